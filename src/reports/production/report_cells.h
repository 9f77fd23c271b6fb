// The table pieces of the production report beyond the call sheet's: heading cells of two lines
// (a caption and its second line under it), and grey group headings spanning several columns.
#pragma once

#include <string>
#include <vector>

#include "reports/day/day_reports.h"

namespace vantprint {

class OutputDevice;

// A heading cell of up to two lines; the second may be empty.
struct HeadingCell {
  std::string first;
  std::string second;
  double width = 0;
};

// The height of a row of two-line heading cells in the device font.
double TwoLineHeadingHeight(OutputDevice& device);
// A row of outlined two-line heading cells on the grey fill, each line centred in bold, starting
// at the block's left edge. Returns the bottom of the row.
double DrawTwoLineHeadings(OutputDevice& device, double top, const std::vector<HeadingCell>& cells);

// One heading cell of a single caption at any x, on the grey fill; returns its bottom.
double DrawHeadingCellsAt(OutputDevice& device, double left, double top, double width,
                          const std::string& caption);

// The text of a cell centred when it fits on one line (times and numbers), else wrapped as the
// call sheet's cells are.
double DrawCentredCellRow(OutputDevice& device, double top, const std::vector<Cell>& cells,
                          std::size_t firstCentred);

}  // namespace vantprint
