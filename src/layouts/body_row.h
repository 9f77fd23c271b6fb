// One row of a detail body, laid out before it prints: its texts with their place below the row's
// top and their measured heights, so the body can see whether the row fits in the room left on
// the page, and where to cut a row taller than a whole page.
#pragma once

#include <string>
#include <vector>

namespace vantprint {

// One text of a row.
struct RowText {
  int column = 0;           // the column of table A whose font and colour it prints in
  bool breakTitle = false;  // a break title: bold and underlined
  std::string text;
  double left = 0;    // twips on the page
  double width = 0;   // of its block
  int alignment = 0;  // of its block
  double dy = 0;      // its top below the row's top
  double height = 0;  // from its top to the foot of its last line
};

// The row's height: the foot of its lowest text below the row's top (0 for a row with no text).
double RowHeight(const std::vector<RowText>& texts);

// Where a row whose texts from dy `from` on start at the top of the room must be cut: the texts
// with a dy below the cut fit in `room` and print there, the rest go on. Answers a cut past every
// text when all of them fit. A text that alone is taller than the room prints where it starts
// rather than never: the cut is then put below it.
double RowCut(const std::vector<RowText>& texts, double from, double room);

}  // namespace vantprint
