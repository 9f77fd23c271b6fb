#include "layouts/body_row.h"

#include <algorithm>
#include <limits>

namespace vantprint {

namespace {
constexpr double kPastEveryText = std::numeric_limits<double>::infinity();
}  // namespace

double RowHeight(const std::vector<RowText>& texts) {
  double height = 0;
  for (const RowText& t : texts) height = std::max(height, t.dy + t.height);
  return height;
}

double RowCut(const std::vector<RowText>& texts, double from, double room) {
  double cut = kPastEveryText;
  for (const RowText& t : texts)
    if (t.dy >= from && t.dy - from + t.height > room) cut = std::min(cut, t.dy);
  if (cut > from) return cut;
  // The text at the top is taller than the room: it goes here, and the cut is at the next text.
  double next = kPastEveryText;
  for (const RowText& t : texts)
    if (t.dy > from) next = std::min(next, t.dy);
  return next;
}

}  // namespace vantprint
