// Renderers from a recorded document to files. Every file is written beside its target under a
// temporary name and renamed into place once complete, so a failed write never replaces a good
// file; a file that cannot be written throws OutputError naming it.
#pragma once

#include <string>
#include <vector>

#include "output/display_list.h"
#include "output/font_system.h"

namespace vantprint {

// One PDF page per page, at the page's paper size and orientation, fonts embedded.
void RenderPdf(const Document& doc, const std::string& path,
               FontSystem& fonts = *FontSystem::Shared());

// One PNG per page at dpi pixels per inch: "out.png" gives "out-1.png", "out-2.png", ...
// Returns the files written.
std::vector<std::string> RenderPng(const Document& doc, const std::string& path, double dpi = 150,
                                   FontSystem& fonts = *FontSystem::Shared());

// Draws page n of the document into a pixel buffer the caller owns, at dpi pixels per inch, on
// white: width x height pixels of 32-bit premultiplied ARGB in the machine's byte order (cairo's
// ARGB32, which is also what window toolkits take for a screen image), stride bytes per row. What
// does not fit the buffer is cut off. This is how a preview shows the same page the PDF prints.
void RenderPageToPixels(const Page& page, unsigned char* pixels, int width, int height, int stride,
                        double dpi, FontSystem& fonts = *FontSystem::Shared());

// The size in pixels of a page drawn at dpi pixels per inch (at least 1 x 1).
struct PixelSize {
  int width = 1, height = 1;
};
PixelSize PagePixels(const Page& page, double dpi);

// One SVG per page, numbered as the PNG files.
std::vector<std::string> RenderSvg(const Document& doc, const std::string& path,
                                   FontSystem& fonts = *FontSystem::Shared());

// The JSON dump of the display list (DumpJson) as a file.
void WriteJson(const Document& doc, const std::string& path);

// Writes the document in the format of the path's extension (.pdf, .png, .svg, .json) and returns
// the files written. Another extension throws OutputError.
std::vector<std::string> WriteDocument(const Document& doc, const std::string& path);

// The numbered file of page n for a per-page format: "dir/out.png", 3 gives "dir/out-3.png".
std::string PageFileName(const std::string& path, int page);

}  // namespace vantprint
