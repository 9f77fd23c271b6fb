/*
 * Clamps layout item coordinates onto a PrintableArea; each function only computes from the area
 * and its arguments, and none touches a device.
 */
#include "layouts/printable_place.h"

#include <algorithm>

#include "output/text_block.h"

namespace vantprint {

BlockSpan SpanInside(const PrintableArea& area, double left, double width) {
  double lastRight = area.right - kBlockWidthSlack;
  if (width <= 0) return {std::clamp(left, area.left, lastRight), width};
  double from = std::max(left, area.left);
  double to = std::min(left + width, lastRight);
  if (to > from) return {from, to - from};
  // With no overlap left the block moves in whole: with area.left 100, lastRight 900, left 950 and
  // width 200, kept is 200 and left clamps to 700, giving {700, 200}.
  double kept = std::min(width, lastRight - area.left);
  return {std::clamp(left, area.left, lastRight - kept), kept};
}

double TopInside(const PrintableArea& area, double top, double lineHeight) {
  return std::clamp(top, area.top, std::max(area.top, area.bottom - lineHeight));
}

double HeightInside(const PrintableArea& area, double top, double height) {
  double room = std::max(area.bottom - top, 0.0);
  return height > 0 ? std::min(height, room) : room;
}

double XInside(const PrintableArea& area, double x) {
  return std::clamp(x, area.left, area.right);
}

double YInside(const PrintableArea& area, double y) {
  return std::clamp(y, area.top, area.bottom);
}

}  // namespace vantprint
