// The recorded document: per page, the ordered list of what was drawn on it, in twips from the
// top-left corner of the paper. Renderers turn it into PDF, PNG or SVG; tests and comparisons ask
// it what landed on which page and where.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/picture.h"

namespace vantprint {

// Twips per inch and per point.
inline constexpr double kTwipsPerInch = 1440;
inline constexpr double kTwipsPerPoint = 20;

// A colour as the reports hold it: red in the low byte, then green, then blue.
using RgbColor = std::int32_t;
constexpr RgbColor Rgb(int red, int green, int blue) {
  return red | (green << 8) | (blue << 16);
}
inline constexpr RgbColor kBlack = 0;
inline constexpr RgbColor kWhite = 0xFFFFFF;

struct FontSpec {
  std::string name = "Arial";
  double size = 10;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethru = false;
  bool operator==(const FontSpec&) const = default;
};

// Pen styles: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none, 6 solid inside.
inline constexpr int kPenNone = 5;
struct Pen {
  double width = 1;  // twips; renderers draw at least a hairline
  int style = 0;
  RgbColor color = kBlack;
  bool operator==(const Pen&) const = default;
};

// Brush styles: 0 filled with the colour, 1 (or anything else) no fill.
inline constexpr int kBrushSolid = 0;
inline constexpr int kBrushTransparent = 1;
struct Brush {
  int style = kBrushSolid;
  RgbColor color = kWhite;
  bool operator==(const Brush&) const = default;
};

// One line of text. (x, y) is the top-left corner of the line's box before rotation; a turned text
// turns about that point, counter-clockwise by angle tenths of a degree. width and height are the
// line's measured size.
struct TextOp {
  std::string text;
  FontSpec font;
  RgbColor color = kBlack;
  double x = 0, y = 0;
  double width = 0, height = 0;
  int angle = 0;
};

struct LineOp {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Pen pen;
};

// A rectangle or an ellipse inside the rectangle, given by two opposite corners.
struct RectOp {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Pen pen;
  Brush brush;
};
struct EllipseOp {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Pen pen;
  Brush brush;
};

// A picture drawn into (left, top, width, height): the rectangle it covers, after fitting.
struct PictureOp {
  std::shared_ptr<const Picture> picture;
  double left = 0, top = 0, width = 0, height = 0;
};

using DrawOp = std::variant<TextOp, LineOp, RectOp, EllipseOp, PictureOp>;

struct Page {
  double width = 0, height = 0;  // twips, orientation applied
  std::vector<DrawOp> ops;

  std::vector<const TextOp*> Texts() const;
  // Every text of the page in drawing order, one per line ("\n" between).
  std::string AllText() const;
  // The first text op whose text contains the given part, or null.
  const TextOp* FindText(std::string_view part) const;
  template <class Op>
  std::vector<const Op*> OpsOf() const {
    std::vector<const Op*> out;
    for (const auto& op : ops)
      if (auto* p = std::get_if<Op>(&op)) out.push_back(p);
    return out;
  }
};

struct TextHit {
  int page = 0;  // 1-based
  const TextOp* op = nullptr;
};

struct Document {
  std::vector<Page> pages;
  bool physicalPage = false;

  int PageCount() const { return static_cast<int>(pages.size()); }
  // Page n, counted from 1.
  const Page& PageAt(int n) const { return pages.at(static_cast<std::size_t>(n - 1)); }
  // Every text op containing the part, page by page.
  std::vector<TextHit> FindTexts(std::string_view part) const;
};

// The document as JSON: page by page, every op with its twips, font and text (pictures by their
// pixel size). Stable key order, for tests and for comparing two versions of a report.
std::string DumpJson(const Document& doc);

// The same JSON handed to write piece by piece as it is made, so a large document is never held
// twice in memory; the pieces joined are exactly DumpJson's text.
using JsonSink = std::function<void(std::string_view)>;
void StreamJson(const Document& doc, const JsonSink& write);

}  // namespace vantprint
