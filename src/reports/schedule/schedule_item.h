// What the print procedures hand the one-line and shooting schedules for one selected item (a
// shooting day, or all days): the strips of the item as the grid companion filled the dialog's
// grid, and the item's place on the board and caption.
#pragma once

#include <string>
#include <vector>

namespace vantprint {

// One row of the strip grid: column 0 the STRIPID, columns 1 and 2 the two summary lines.
struct GridStrip {
  std::string stripId;
  std::string firstLine;
  std::string secondLine;
};

struct ScheduleItem {
  double endPosition = 0;     // SEQ_NUM of the day break that ends the item
  std::string caption;        // "Day 3: Wednesday May 19, 2027", "<All Days>"
  double startPosition = -1;  // SEQ_NUM where the item starts (the previous day break)
  std::vector<GridStrip> strips;
};

}  // namespace vantprint
