/*
 * Draws the call sheet's shared pieces on an OutputDevice in twips, each laid from kCallSheetLeft
 * out to CallSheetRight, and hands back the y where the next block can start, so the page code
 * stacks blocks by feeding one result into the next call. BarHeight, HeadingCellsHeight,
 * CellRowHeight and SignaturesHeight repeat the arithmetic of DrawBar, DrawHeadingCells,
 * DrawCellRow and DrawSignatures, so a caller can check the room left before drawing; a change to
 * one side must be matched on the other. Functions that change font, colour or alignment take a
 * DeviceStateSaver before doing so.
 */
#include "reports/day/call_sheet_drawing.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "companions/crew_directory.h"
#include "component/component.h"
#include "component/query_helpers.h"
#include "component/stored_image.h"
#include "data/recordset.h"
#include "output/page_frame.h"
#include "output/text_block.h"
#include "reports/day/call_sheet_day.h"

namespace vantprint {

namespace {

// Shared by DrawBar and BarHeight, so room reserved for a bar matches what is drawn.
constexpr double kBarHeight = 260;
constexpr double kHeadingPad = 40;
constexpr double kOpenHeight = 20000;  // a measuring box with no height limit
constexpr double kLabelGap = 80;
// The signature block: labels at the left and at the right column, a rule for the approval.
constexpr double kSignatureLeft = kCallSheetLeft + 50;
// A fixed distance from the paper's left, not from CallSheetRight, so on narrow paper the
// right-hand values reach the edge sooner and PutLabelValue moves them under their labels.
constexpr double kSignatureRight = 8500;
constexpr double kSignatureRow = 330;
constexpr double kSignatureFontSize = 8;
// The heading of a later page.
constexpr double kSheetTitleFontSize = 11;
constexpr double kSheetDayFontSize = 8;
constexpr double kSheetTitleGap = 80;
constexpr double kSheetHeadingGap = 160;

// A transparent brush, so an outline drawn after Fill leaves the fill showing.
void Outline(OutputDevice& device, double x1, double y1, double x2, double y2) {
  device.SetBrushStyle(kBrushTransparent);
  device.SetPenStyle(0);
  device.DrawRectangle(x1, y1, x2, y2);
}

void Fill(OutputDevice& device, double x1, double y1, double x2, double y2, RgbColor color) {
  device.SetBrush({kBrushSolid, color});
  device.SetPenStyle(0);
  device.DrawRectangle(x1, y1, x2, y2);
}

constexpr double kProjectTitleFontSize = 14;

}  // namespace

// The logo needs all three: a SYSDATA45 row whose trimmed DATA1 is "Y", a non-Null XREFNUM, and
// LoadStoredImage giving a Picture for that id; any other outcome falls through to the centred
// title.
void DrawLogoOrTitle(Component& c, OutputDevice& d, const std::string& title, double top) {
  Recordset logo =
      ROsqlString(c, "SELECT DATA1, XREFNUM FROM DATA WHERE KEY = " + SqlQuote("SYSDATA45"));
  const bool showLogo = !logo.IsEOF() && Trimmed(FieldText(logo, "DATA1")) == "Y";
  // XREFNUM is taken out before CloseRecordset, because the image is loaded after the recordset is
  // closed.
  const Value imageId = showLogo ? logo.Field("XREFNUM") : Value();
  CloseRecordset(logo);
  if (showLogo && !imageId.IsNull()) {
    // The id is stored as a number and rounded, so 45.0 and 44.6 both load image 45.
    auto image = LoadStoredImage(c, static_cast<std::int32_t>(std::lround(imageId.Number())));
    if (auto* picture = std::get_if<Picture>(&image)) {
      d.DrawPicture(*picture, kCallSheetLeft, top, kLogoWidth, kLogoHeight);
      return;
    }
  }
  DeviceStateSaver saved(d);
  SetDeviceFont(d, "Arial", kProjectTitleFontSize, true);
  d.SetTextAlign(1 + 3 * 2);  // centred, middle of the box
  d.TextBox(title, kCallSheetLeft, top, kLogoWidth, kLogoHeight);
}

double CallSheetRight(const OutputDevice& device) {
  return device.PageWidth() - kCallSheetSideMargin;
}

// Example: printable top 500 with a device top margin of 720 gives 720.
double CallSheetTop(Component& c) {
  return std::max<double>(PrintableAreaOf(c).top, c.outputDevice->MarginTop());
}

double CallSheetBottom(Component& c) {
  return PrintableAreaOf(c).bottom;
}

// The day line starts one title line plus 80 below top; with a title line of 250 at top 1000 it is
// at 1330, and with an 8-point line of 180 the blocks start at 1330 + 180 + 160 = 1670.
double DrawSheetHeading(OutputDevice& device, double top, const std::string& title,
                        const std::string& dayLine) {
  DeviceStateSaver saved(device);
  const double right = CallSheetRight(device);
  SetDeviceFont(device, "Arial", kSheetTitleFontSize, true);
  PrintCentered(device, kCallSheetLeft, right, top, title);
  const double y = top + device.TextHeight("X") + kSheetTitleGap;
  SetDeviceFont(device, "Arial", kSheetDayFontSize);
  PrintCentered(device, kCallSheetLeft, right, y, dayLine);
  return y + device.TextHeight("X") + kSheetHeadingGap;
}

void PutText(OutputDevice& device, double x, double y, const std::string& text, RgbColor color) {
  DeviceStateSaver saved(device);
  device.SetTextColor(color);
  device.SetForeColor(color);
  device.SetTextAlign(0);
  MoveTo(device, x, y);
  device.Text(text);
}

// FittingPrefixBytes gives a byte count, so the cut keeps a leading substring; a width too small
// for any character gives an empty string.
std::string CutToWidth(OutputDevice& device, const std::string& text, double width) {
  return text.substr(0, FittingPrefixBytes(device, text, width));
}

double DrawBar(OutputDevice& device, double top, const std::string& text) {
  DeviceStateSaver saved(device);
  const double right = CallSheetRight(device);
  Fill(device, kCallSheetLeft, top, right, top + kBarHeight, kBarFill);
  device.SetFontBold(true);
  device.SetTextColor(kWhite);
  device.SetForeColor(kWhite);
  // Centres the text vertically: with a text height of 180 it starts 40 below the bar's top.
  const double textTop = top + (kBarHeight - device.TextHeight(text)) / 2;
  PrintCentered(device, kCallSheetLeft, right, textTop, text);
  return top + kBarHeight;
}

double BarHeight() {
  return kBarHeight;
}

// Must stay equal to the height DrawHeadingCells computes: bold TextHeight("X") plus a pad above
// and below.
double HeadingCellsHeight(OutputDevice& device) {
  DeviceStateSaver saved(device);
  device.SetFontBold(true);
  return device.TextHeight("X") + 2 * kHeadingPad;
}

double DrawHeadingCells(OutputDevice& device, double top, const std::vector<Cell>& cells,
                        RgbColor fill, RgbColor textColor) {
  DeviceStateSaver saved(device);
  device.SetFontBold(true);
  const double height = device.TextHeight("X") + 2 * kHeadingPad;
  double x = kCallSheetLeft;
  for (const Cell& cell : cells) {
    // Fill before Outline, so the border is drawn over the fill.
    Fill(device, x, top, x + cell.width, top + height, fill);
    Outline(device, x, top, x + cell.width, top + height);
    // Cells with empty text are still filled and outlined; the text is cut, not wrapped, to the
    // width inside both insets.
    if (!cell.text.empty()) {
      PutText(device, x + kCellInset, top + kHeadingPad,
              CutToWidth(device, cell.text, cell.width - 2 * kCellInset), textColor);
    }
    x += cell.width;
  }
  return top + height;
}

double CellRowHeight(OutputDevice& device, const std::vector<Cell>& cells) {
  // Starting from one line keeps a row of empty cells one line tall rather than zero.
  double tallest = device.TextHeight("X");
  for (const Cell& cell : cells) {
    if (cell.text.empty()) continue;
    // Each cell is measured at its inner width, at least 1 for very narrow cells, in a box with no
    // height limit, and the tallest TextHei reading wins; three wrapped lines of 180 give a row of
    // 540 + 100 = 640.
    device.TextBox(cell.text, 0, 0, std::max(1.0, cell.width - 2 * kCellInset), kOpenHeight,
                   TextBoxMode::Measure);
    tallest = std::max(tallest, device.TextHei());
  }
  return tallest + 2 * kCellInset;
}

double DrawCellRow(OutputDevice& device, double top, const std::vector<Cell>& cells) {
  // Measured before the saver, in the caller's font, which is the font the row is then drawn in,
  // since only the alignment changes below.
  const double height = CellRowHeight(device, cells);
  DeviceStateSaver saved(device);
  device.SetTextAlign(0);
  double x = kCallSheetLeft;
  for (const Cell& cell : cells) {
    Outline(device, x, top, x + cell.width, top + height);
    if (!cell.text.empty()) {
      device.TextBox(cell.text, x + kCellInset, top + kCellInset,
                     std::max(1.0, cell.width - 2 * kCellInset), height - 2 * kCellInset);
    }
    x += cell.width;
  }
  return top + height;
}

double PutLabelValue(OutputDevice& device, double x, double y, const std::string& label,
                     const std::string& value) {
  DeviceStateSaver saved(device);
  device.SetFontBold(true);
  PutText(device, x, y, label);
  double valueLeft = x + device.TextWidth(label) + kLabelGap;
  device.SetFontBold(false);
  double bottom = y + device.TextHeight("X");
  // Example: a label at 8500 that is 1500 wide puts the value at 10080; a 2000-wide value would
  // end at 12080, past a right edge of 11520, so it moves to x on the next line, 20 below.
  if (!value.empty() && valueLeft + device.TextWidth(value) > CallSheetRight(device)) {
    // No room after the label: the value goes on the line below it.
    valueLeft = x;
    y = bottom + 20;
  }
  // The value wraps within the width left to the right edge; the result is the lower of the label
  // line and the wrapped value.
  const double width = CallSheetRight(device) - valueLeft;
  if (!value.empty() && width > 0) {
    device.SetTextAlign(0);
    device.TextBox(value, valueLeft, y, width, kOpenHeight);
    bottom = std::max(bottom, y + device.TextHei());
  }
  return bottom;
}

double SignaturesHeight(OutputDevice& device) {
  DeviceStateSaver saved(device);
  device.SetFontSize(kSignatureFontSize);
  // Two rows, each with room for a name that goes on the line below its label.
  return 2 * kSignatureRow + 2 * (device.TextHeight("X") + 80);
}

double DrawSignatures(OutputDevice& device, CrewDirectory& crew, double top) {
  DeviceStateSaver saved(device);
  device.SetFontSize(kSignatureFontSize);
  double y = top;
  double row = PutLabelValue(device, kSignatureLeft, y,
                             "1ST ASSISTANT DIRECTOR:", CrewPerson(crew, "1st A.D."));
  row = std::max(row, PutLabelValue(device, kSignatureRight, y,
                                    "PRODUCTION MANAGER:", CrewPerson(crew, "Production Manager")));
  // The second row starts a full row below the first, or 60 under the lowest wrapped name of the
  // first row when that is lower.
  y = std::max(y + kSignatureRow, row + 60);
  row = PutLabelValue(device, kSignatureLeft, y,
                      "2ND ASSISTANT DIRECTOR:", CrewPerson(crew, "2nd A.D."));
  // An empty value draws only the bold label; the rule below then starts just past the label's
  // bold width.
  PutLabelValue(device, kSignatureRight, y, "APPROVED:", "");
  device.SetFontBold(true);
  const double ruleLeft = kSignatureRight + device.TextWidth("APPROVED:") + kLabelGap;
  const double ruleY = y + device.TextHeight("X");
  device.SetPen({10, 0, kBlack});
  device.DrawLine(ruleLeft, ruleY, CallSheetRight(device), ruleY);
  return std::max(row, ruleY);
}

}  // namespace vantprint
