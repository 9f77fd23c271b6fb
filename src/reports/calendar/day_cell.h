// The content of one date drawn into a box of a calendar page: each entry's heading in bold, then
// its location, scenes and note, word-wrapped. The font shrinks step by step until everything
// fits the box.
#pragma once

#include <string>
#include <vector>

#include "reports/calendar/calendar_book.h"

namespace vantprint {

class OutputDevice;

struct CellBox {
  double left = 0, top = 0, width = 0, height = 0;
};

struct CellFont {
  std::string name;
  double size = 0;      // points: the size it is drawn in when it fits
  double smallest = 0;  // points: the size below which it does not shrink
};

// The size the entries are drawn in: the largest, in half points from font.size down to
// font.smallest, at which they fit the box (font.smallest when none does).
double FittingSize(OutputDevice& d, const std::vector<CalendarEntry>& entries, const CellBox& box,
                   const CellFont& font);

// Draws the entries into the box at the fitting size. The device's font is as before afterwards.
void DrawDayEntries(OutputDevice& d, const std::vector<CalendarEntry>& entries, const CellBox& box,
                    const CellFont& font);

}  // namespace vantprint
