// Layout items kept on the part of the paper that prints (PrintableAreaOf): a stored layout places
// its items in absolute twips, and one drawn for other paper or other margins may reach past the
// area, where a printer clips it.
#pragma once

#include "output/page_frame.h"

namespace vantprint {

// Where a text block goes across the page: its left edge and its width.
struct BlockSpan {
  double left = 0;
  double width = 0;
};

// The span of a block kept inside the area: it starts at the area's left edge at the earliest, and
// its lines (which may reach kBlockWidthSlack past its width) end at the area's right edge at the
// latest. A block that would keep no width that way is moved in whole, as wide as it was where the
// area allows. A width of 0 (no width given) is left as it is.
BlockSpan SpanInside(const PrintableArea& area, double left, double width);

// A block's top kept inside the area with room for one line of lineHeight below it.
double TopInside(const PrintableArea& area, double top, double lineHeight);

// A block's height limit inside the area: the room from its top to the foot of the area, or the
// block's own limit (height, 0 for none) when that is less.
double HeightInside(const PrintableArea& area, double top, double height);

// A point of a line or a corner of a rectangle moved onto the area.
double XInside(const PrintableArea& area, double x);
double YInside(const PrintableArea& area, double y);

}  // namespace vantprint
