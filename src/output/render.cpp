#include "output/render.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <unordered_map>

#include "output/atomic_file.h"
#include "output/output_device.h"
#include "output/pango_text.h"

namespace vantprint {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Lines thinner than this (twips) would vanish on screen and paper; they are drawn this wide.
constexpr double kThinnestLine = 5;

double Pt(double twips) {
  return twips / kTwipsPerPoint;
}

void SetColor(cairo_t* cr, RgbColor c) {
  cairo_set_source_rgb(cr, (c & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                       ((c >> 16) & 0xFF) / 255.0);
}

bool SetPen(cairo_t* cr, const Pen& pen) {
  if (pen.style == kPenNone) return false;
  double width = Pt(std::max(pen.width, kThinnestLine));
  cairo_set_line_width(cr, width);
  double unit = std::max(width, 0.5);
  double dash[] = {6 * unit, 2 * unit};
  double dot[] = {unit, 2 * unit};
  double dashDot[] = {6 * unit, 2 * unit, unit, 2 * unit};
  double dashDotDot[] = {6 * unit, 2 * unit, unit, 2 * unit, unit, 2 * unit};
  switch (pen.style) {
    case 1:
      cairo_set_dash(cr, dash, 2, 0);
      break;
    case 2:
      cairo_set_dash(cr, dot, 2, 0);
      break;
    case 3:
      cairo_set_dash(cr, dashDot, 4, 0);
      break;
    case 4:
      cairo_set_dash(cr, dashDotDot, 6, 0);
      break;
    default:
      cairo_set_dash(cr, nullptr, 0, 0);
      break;
  }
  SetColor(cr, pen.color);
  return true;
}

// Texts laid out by pango for drawing, kept by font and text while a document (a page, where each
// page has its own surface) is drawn: headings, captions, labels and numbers come again and
// again, and pango shapes each of them once. Long texts seldom repeat and are not kept; the count
// kept is bounded, so the memory is too.
class TextLayouts {
 public:
  TextLayouts(cairo_t* cr, FontSystem& fonts)
      : fonts_(fonts),
        context_(pango_font_map_create_context(static_cast<PangoFontMap*>(fonts.FontMap()))) {
    pango_cairo_update_context(cr, context_);
    ConfigurePangoContext(context_);
    // Measuring shapes text in points, unscaled: its layouts draw as they are on a surface in
    // points and nowhere else (a scaled surface hints the glyphs at its own size).
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    inPoints_ = matrix.xx == 1 && matrix.yy == 1 && matrix.xy == 0 && matrix.yx == 0;
  }
  ~TextLayouts() {
    Forget();
    g_object_unref(context_);
  }
  TextLayouts(const TextLayouts&) = delete;
  TextLayouts& operator=(const TextLayouts&) = delete;

  // The layout of the text in the font; the caller unrefs it.
  PangoLayout* Of(const FontSpec& font, const std::string& text) {
    if (text.size() > kLongestKept) return Made(font, text);
    WriteTextKey(key_, font, text);
    auto found = kept_.find(key_);
    if (found == kept_.end()) {
      if (kept_.size() >= kMostKept) Forget();
      found = kept_.emplace(key_, Made(font, text)).first;
    }
    return static_cast<PangoLayout*>(g_object_ref(found->second));
  }

 private:
  static constexpr std::size_t kLongestKept = 256;  // bytes
  static constexpr std::size_t kMostKept = 4096;

  void Forget() {
    for (auto& [key, layout] : kept_) g_object_unref(layout);
    kept_.clear();
  }

  // The layout measuring made of the text, or a new one. In points a new one is shaped in the
  // measuring context too: its fonts are loaded already, and every text of the page is drawn
  // with the same faces, whether measuring shaped it or not.
  PangoLayout* Made(const FontSpec& font, const std::string& text) {
    if (inPoints_) {
      if (void* measured = fonts_.TakeMeasuredLayout(font, text))
        return static_cast<PangoLayout*>(measured);
      return static_cast<PangoLayout*>(fonts_.NewMeasuringLayout(font, text));
    }
    return NewLayout(context_, font, text);
  }

  FontSystem& fonts_;
  bool inPoints_ = false;
  std::string key_;  // written for each look-up
  PangoContext* context_;
  std::unordered_map<std::string, PangoLayout*> kept_;
};

struct Painter {
  cairo_t* cr;
  TextLayouts& layouts;

  void operator()(const TextOp& t) const {
    PangoLayout* layout = layouts.Of(t.font, t.text);
    cairo_save(cr);
    cairo_translate(cr, Pt(t.x), Pt(t.y));
    if (t.angle != 0) cairo_rotate(cr, -t.angle * kPi / 1800);
    cairo_move_to(cr, 0, 0);
    SetColor(cr, t.color);
    pango_cairo_show_layout(cr, layout);
    cairo_restore(cr);
    g_object_unref(layout);
  }

  void operator()(const LineOp& l) const {
    if (!SetPen(cr, l.pen)) return;
    cairo_move_to(cr, Pt(l.x1), Pt(l.y1));
    cairo_line_to(cr, Pt(l.x2), Pt(l.y2));
    cairo_stroke(cr);
  }

  void FillAndStroke(const Pen& pen, const Brush& brush) const {
    if (brush.style == kBrushSolid) {
      SetColor(cr, brush.color);
      cairo_fill_preserve(cr);
    }
    if (SetPen(cr, pen)) cairo_stroke(cr);
    cairo_new_path(cr);
  }

  void operator()(const RectOp& r) const {
    cairo_rectangle(cr, Pt(std::min(r.x1, r.x2)), Pt(std::min(r.y1, r.y2)),
                    Pt(std::fabs(r.x2 - r.x1)), Pt(std::fabs(r.y2 - r.y1)));
    FillAndStroke(r.pen, r.brush);
  }

  void operator()(const EllipseOp& e) const {
    double rx = Pt(std::fabs(e.x2 - e.x1)) / 2, ry = Pt(std::fabs(e.y2 - e.y1)) / 2;
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, Pt(std::min(e.x1, e.x2)) + rx, Pt(std::min(e.y1, e.y2)) + ry);
    cairo_scale(cr, rx, ry);
    cairo_new_path(cr);  // a text leaves a current point; the arc must not join it with a line
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);  // the path keeps its shape; the pen is not stretched
    FillAndStroke(e.pen, e.brush);
  }

  void operator()(const PictureOp& p) const {
    const Picture& pic = *p.picture;
    if (pic.Empty() || p.width <= 0 || p.height <= 0) return;
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pic.width, pic.height);
    cairo_surface_flush(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    int stride = cairo_image_surface_get_stride(image);
    for (int y = 0; y < pic.height; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
      for (int x = 0; x < pic.width; ++x) {
        const std::uint8_t* px = &pic.rgba[(static_cast<std::size_t>(y) * pic.width + x) * 4];
        std::uint32_t a = px[3];
        std::uint32_t r = px[0] * a / 255, g = px[1] * a / 255, b = px[2] * a / 255;
        row[x] = (a << 24) | (r << 16) | (g << 8) | b;
      }
    }
    cairo_surface_mark_dirty(image);
    cairo_save(cr);
    cairo_translate(cr, Pt(p.left), Pt(p.top));
    cairo_scale(cr, Pt(p.width) / pic.width, Pt(p.height) / pic.height);
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_rectangle(cr, 0, 0, pic.width, pic.height);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_surface_destroy(image);
  }
};

// Draws one page on a cairo context whose units are points, with layouts made for that context.
void PaintPage(cairo_t* cr, const Page& page, TextLayouts& layouts) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  Painter painter{cr, layouts};
  for (const DrawOp& op : page.ops) std::visit(painter, op);
}

// Draws one page on a context of its own.
void PaintPage(cairo_t* cr, const Page& page, FontSystem& fonts) {
  TextLayouts layouts(cr, fonts);
  PaintPage(cr, page, layouts);
}

cairo_status_t WriteToFile(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<AtomicFile*>(closure)->Write(data, length);
  return CAIRO_STATUS_SUCCESS;
}

void RequirePages(const Document& doc, const std::string& path) {
  if (doc.pages.empty()) throw OutputError("cannot write " + path + ": the document has no pages");
}

void ThrowUnlessWritten(cairo_status_t status, const std::string& path) {
  if (status != CAIRO_STATUS_SUCCESS)
    throw OutputError("cannot write " + path + ": " + cairo_status_to_string(status));
}

void CheckSurface(cairo_surface_t* surface, const std::string& path) {
  ThrowUnlessWritten(cairo_surface_status(surface), path);
}

// Flushes a stream surface into its file, releases it, and keeps the file when all went well.
void FinishSurface(cairo_surface_t* surface, AtomicFile& file, const std::string& path) {
  cairo_surface_finish(surface);
  cairo_status_t status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  ThrowUnlessWritten(status, path);
  file.Commit();
}

}  // namespace

std::string PageFileName(const std::string& path, int page) {
  std::filesystem::path p(path);
  std::string name = p.stem().string() + "-" + std::to_string(page) + p.extension().string();
  return (p.parent_path() / name).string();
}

void RenderPdf(const Document& doc, const std::string& path, FontSystem& fonts) {
  RequirePages(doc, path);
  AtomicFile file(path);
  const Page& first = doc.PageAt(1);
  cairo_surface_t* surface =
      cairo_pdf_surface_create_for_stream(WriteToFile, &file, Pt(first.width), Pt(first.height));
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "vantprint");
  cairo_t* cr = cairo_create(surface);
  {
    // Every page is drawn on the one context, in the same units: layouts serve all of them.
    TextLayouts layouts(cr, fonts);
    for (const Page& page : doc.pages) {
      cairo_pdf_surface_set_size(surface, Pt(page.width), Pt(page.height));
      PaintPage(cr, page, layouts);
      cairo_show_page(cr);
    }
  }
  cairo_destroy(cr);
  FinishSurface(surface, file, path);
}

PixelSize PagePixels(const Page& page, double dpi) {
  return {std::max(1, static_cast<int>(std::lround(page.width / kTwipsPerInch * dpi))),
          std::max(1, static_cast<int>(std::lround(page.height / kTwipsPerInch * dpi)))};
}

void RenderPageToPixels(const Page& page, unsigned char* pixels, int width, int height, int stride,
                        double dpi, FontSystem& fonts) {
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, width, height, stride);
  cairo_status_t status = cairo_surface_status(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    throw OutputError(std::string("cannot draw a page on the screen: ") +
                      cairo_status_to_string(status));
  }
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_scale(cr, dpi / 72, dpi / 72);
  PaintPage(cr, page, fonts);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
}

std::vector<std::string> RenderPng(const Document& doc, const std::string& path, double dpi,
                                   FontSystem& fonts) {
  RequirePages(doc, path);
  std::vector<std::string> written;
  for (int n = 1; n <= doc.PageCount(); ++n) {
    const Page& page = doc.PageAt(n);
    double scale = dpi / 72;
    auto [w, h] = PagePixels(page, dpi);
    std::string target = PageFileName(path, n);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    CheckSurface(surface, target);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_scale(cr, scale, scale);
    PaintPage(cr, page, fonts);
    cairo_destroy(cr);
    AtomicFile file(target);
    cairo_status_t status = cairo_surface_write_to_png_stream(surface, WriteToFile, &file);
    cairo_surface_destroy(surface);
    ThrowUnlessWritten(status, target);
    file.Commit();
    written.push_back(target);
  }
  return written;
}

std::vector<std::string> RenderSvg(const Document& doc, const std::string& path,
                                   FontSystem& fonts) {
  RequirePages(doc, path);
  std::vector<std::string> written;
  for (int n = 1; n <= doc.PageCount(); ++n) {
    const Page& page = doc.PageAt(n);
    std::string target = PageFileName(path, n);
    AtomicFile file(target);
    cairo_surface_t* surface =
        cairo_svg_surface_create_for_stream(WriteToFile, &file, Pt(page.width), Pt(page.height));
    cairo_t* cr = cairo_create(surface);
    PaintPage(cr, page, fonts);
    cairo_destroy(cr);
    FinishSurface(surface, file, target);
    written.push_back(target);
  }
  return written;
}

void WriteJson(const Document& doc, const std::string& path) {
  AtomicFile file(path);
  StreamJson(doc, [&file](std::string_view piece) { file.Write(piece.data(), piece.size()); });
  file.Commit();
}

std::vector<std::string> WriteDocument(const Document& doc, const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  if (ext == ".pdf") {
    RenderPdf(doc, path);
    return {path};
  }
  if (ext == ".png") return RenderPng(doc, path);
  if (ext == ".svg") return RenderSvg(doc, path);
  if (ext == ".json") {
    WriteJson(doc, path);
    return {path};
  }
  throw OutputError("cannot write " + path + ": the output format is taken from the extension, " +
                    "one of .pdf, .png, .svg or .json");
}

}  // namespace vantprint
