#include "page_image.h"

#include "output/render.h"

namespace vantprint::desk {

QImage RenderPageImage(const Page& page, double dpi) {
  PixelSize size = PagePixels(page, dpi);
  // Premultiplied ARGB32 in the machine's byte order is one format to cairo and to Qt.
  QImage image(size.width, size.height, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return image;
  RenderPageToPixels(page, image.bits(), image.width(), image.height(),
                     static_cast<int>(image.bytesPerLine()), dpi);
  return image;
}

}  // namespace vantprint::desk
