/*
 * Draws the production report's grey heading cells and outlined body cells on an output device.
 * Each row is laid left to right from kCallSheetLeft; only DrawHeadingCellsAt takes its own left
 * edge. Each drawing function returns the bottom of what it drew, so the caller can place the next
 * row there. The bold font, pen and brush changes are all made while a DeviceStateSaver is held.
 */
#include "reports/production/report_cells.h"

#include <algorithm>

#include "output/output_device.h"
#include "output/page_frame.h"

namespace vantprint {

namespace {

// The space above the first line and below the second inside a two-line heading cell; kLineGap
// separates the two lines.
constexpr double kHeadingPad = 30;
constexpr double kLineGap = 10;
// The narrow heading cells of the time columns keep less space at their sides than body cells.
constexpr double kHeadingInset = 10;

// Outlines in a one-unit black pen, either grey-filled or see-through. The brush and pen are left
// as set, which is why each caller holds a DeviceStateSaver first.
void Box(OutputDevice& device, double x1, double y1, double x2, double y2, bool filled) {
  if (filled) {
    device.SetBrush({kBrushSolid, kHeadingFill});
  } else {
    device.SetBrushStyle(kBrushTransparent);
  }
  device.SetPen({1, 0, kBlack});
  device.SetPenStyle(0);
  device.DrawRectangle(x1, y1, x2, y2);
}

}  // namespace

double TwoLineHeadingHeight(OutputDevice& device) {
  DeviceStateSaver saved(device);
  device.SetFontBold(true);
  return 2 * device.TextHeight("X") + kLineGap + 2 * kHeadingPad;
}

double DrawTwoLineHeadings(OutputDevice& device, double top,
                           const std::vector<HeadingCell>& cells) {
  const double height = TwoLineHeadingHeight(device);
  DeviceStateSaver saved(device);
  device.SetFontBold(true);
  const double line = device.TextHeight("X");
  double x = kCallSheetLeft;
  for (const HeadingCell& cell : cells) {
    Box(device, x, top, x + cell.width, top + height, true);
    const double inner = cell.width - 2 * kHeadingInset;
    // One caption alone sits in the middle of the cell; two fill both lines.
    const double firstTop = cell.second.empty() ? top + (height - line) / 2 : top + kHeadingPad;
    if (!cell.first.empty()) {
      PrintCentered(device, x, x + cell.width, firstTop,
                    CutToWidth(device, Trimmed(cell.first), inner));
    }
    if (!cell.second.empty()) {
      PrintCentered(device, x, x + cell.width, firstTop + line + kLineGap,
                    CutToWidth(device, Trimmed(cell.second), inner));
    }
    x += cell.width;
  }
  return top + height;
}

double DrawHeadingCellsAt(OutputDevice& device, double left, double top, double width,
                          const std::string& caption) {
  const double height = HeadingCellsHeight(device);
  DeviceStateSaver saved(device);
  Box(device, left, top, left + width, top + height, true);
  device.SetFontBold(true);
  PrintCentered(device, left, left + width, top + (height - device.TextHeight("X")) / 2,
                CutToWidth(device, caption, width - 2 * kCellInset));
  return top + height;
}

// Cells before index firstCentred are always wrapped at the left, and a firstCentred past the last
// cell wraps them all. Centred text starts one inset below the top, not in the middle of the row.
double DrawCentredCellRow(OutputDevice& device, double top, const std::vector<Cell>& cells,
                          std::size_t firstCentred) {
  const double height = CellRowHeight(device, cells);
  DeviceStateSaver saved(device);
  double x = kCallSheetLeft;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const Cell& cell = cells[i];
    Box(device, x, top, x + cell.width, top + height, false);
    // Kept at least 1, so a cell narrower than its two insets still gets a positive text box.
    const double inner = std::max(1.0, cell.width - 2 * kCellInset);
    if (!cell.text.empty()) {
      if (i >= firstCentred && device.TextWidth(cell.text) <= inner) {
        PrintCentered(device, x, x + cell.width, top + kCellInset, cell.text);
      } else {
        device.SetTextAlign(0);
        device.TextBox(cell.text, x + kCellInset, top + kCellInset, inner, height - 2 * kCellInset);
      }
    }
    x += cell.width;
  }
  return top + height;
}

}  // namespace vantprint
