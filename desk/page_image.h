// A recorded page as a screen image, drawn by the renderer that writes the PDF, so the preview
// shows what prints.
#pragma once

#include <QImage>

#include "output/display_list.h"

namespace vantprint::desk {

// The page at dpi pixels per inch, on white.
QImage RenderPageImage(const Page& page, double dpi);

}  // namespace vantprint::desk
