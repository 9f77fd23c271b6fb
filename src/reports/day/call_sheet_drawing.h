// The drawing pieces both pages of the call sheet are made of: filled bars, heading rows, rows of
// outlined word-wrapped cells, label and value pairs and the signature block. Positions are twips
// from the top-left corner of the paper; each function returns the bottom of what it drew.
#pragma once

#include <string>
#include <vector>

#include "output/output_device.h"

namespace vantprint {

class CrewDirectory;
struct Component;

// The left edge of every block; the right edge keeps the same distance from the paper's edge.
inline constexpr double kCallSheetLeft = 720;
inline constexpr double kCallSheetSideMargin = 720;
// Fill of the heading rows (light grey) and of the bars (black, under white text).
inline constexpr RgbColor kHeadingFill = Rgb(192, 192, 192);
inline constexpr RgbColor kBarFill = kBlack;
// Space between the outline of a cell and its text.
inline constexpr double kCellInset = 50;

double CallSheetRight(const OutputDevice& device);
// The top and the lowest line of a call sheet page: the printable area every report keeps to,
// and not above the device's top margin.
double CallSheetTop(Component& c);
double CallSheetBottom(Component& c);

// The heading of a page after the first: the title spaced out in bold, centred at top, and under
// it the day line ("DAY 3   19-May-27 ..."). Returns where the page's blocks start.
double DrawSheetHeading(OutputDevice& device, double top, const std::string& title,
                        const std::string& dayLine);

struct Cell {
  std::string text;
  double width = 0;
};

// The project's logo (settings row SYSDATA45 switched on and a stored picture) in the box at the
// block's left edge from top, else the project title centred in that box.
inline constexpr double kLogoWidth = 2800;
inline constexpr double kLogoHeight = 1000;
void DrawLogoOrTitle(Component& c, OutputDevice& device, const std::string& title, double top);

// Text in the device font at (x, y), in a colour.
void PutText(OutputDevice& device, double x, double y, const std::string& text,
             RgbColor color = kBlack);
// The text cut to its longest leading part no wider than width.
std::string CutToWidth(OutputDevice& device, const std::string& text, double width);

// A black bar across the block with the text in bold white, centred.
double DrawBar(OutputDevice& device, double top, const std::string& text);
double BarHeight();
// The height of a row of heading cells in the device font.
double HeadingCellsHeight(OutputDevice& device);
// One row of outlined heading cells on a fill, the text bold in textColor.
double DrawHeadingCells(OutputDevice& device, double top, const std::vector<Cell>& cells,
                        RgbColor fill, RgbColor textColor);
// The height a row of word-wrapped cells takes (the tallest cell), in the device font.
double CellRowHeight(OutputDevice& device, const std::vector<Cell>& cells);
// A row of word-wrapped cells starting at the block's left edge, each outlined, as tall as the
// tallest cell.
double DrawCellRow(OutputDevice& device, double top, const std::vector<Cell>& cells);

// Bold label at x with the value after it, word-wrapped up to the right edge.
double PutLabelValue(OutputDevice& device, double x, double y, const std::string& label,
                     const std::string& value);

// The signature block: the assistant directors, the production manager and the approval line.
double DrawSignatures(OutputDevice& device, CrewDirectory& crew, double top);
// The height the signature block takes, with room for names that wrap.
double SignaturesHeight(OutputDevice& device);

}  // namespace vantprint
