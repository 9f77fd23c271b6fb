/*
 * Checks a recorded Document against an area of the page. OpsOutside walks pages 1 to PageCount
 * and reports every text, line or rectangle with a point outside the area; other kinds of op are
 * not checked. TextCounts tallies the texts by their exact content.
 */
#include "support/paper_checks.h"

namespace vantprint::testing {

namespace {

// Half a twip on every side, with inclusive bounds: for a right edge at 100, a point at 100.4 is
// inside and one at 100.6 is outside.
constexpr double kSlack = 0.5;

bool Inside(const PaperRect& area, double x, double y) {
  return x >= area.left - kSlack && x <= area.right + kSlack && y >= area.top - kSlack &&
         y <= area.bottom + kSlack;
}

std::string Where(int page, const std::string& what, double x, double y) {
  return "page " + std::to_string(page) + ": " + what + " at (" + std::to_string(x) + ", " +
         std::to_string(y) + ")";
}

}  // namespace

std::vector<std::string> OpsOutside(const Document& doc, const PaperRect& area) {
  std::vector<std::string> outside;
  for (int p = 1; p <= doc.PageCount(); ++p) {
    for (const DrawOp& op : doc.PageAt(p).ops) {
      if (const auto* t = std::get_if<TextOp>(&op)) {
        // A text is judged by its box: the corner at its position and the opposite corner at width
        // and height beyond it.
        if (!Inside(area, t->x, t->y) || !Inside(area, t->x + t->width, t->y + t->height))
          outside.push_back(Where(p, "text \"" + t->text + "\"", t->x, t->y));
      } else if (const auto* l = std::get_if<LineOp>(&op)) {
        if (!Inside(area, l->x1, l->y1) || !Inside(area, l->x2, l->y2))
          outside.push_back(Where(p, "line", l->x1, l->y1));
      } else if (const auto* r = std::get_if<RectOp>(&op)) {
        if (!Inside(area, r->x1, r->y1) || !Inside(area, r->x2, r->y2))
          outside.push_back(Where(p, "rectangle", r->x1, r->y1));
      }
    }
  }
  return outside;
}

std::map<std::string, int> TextCounts(const Document& doc, const std::string& prefix) {
  std::map<std::string, int> counts;
  for (const Page& page : doc.pages)
    for (const TextOp* t : page.Texts())
      if (t->text.rfind(prefix, 0) == 0) ++counts[t->text];
  return counts;
}

}  // namespace vantprint::testing
