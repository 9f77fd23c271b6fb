/*
 * Prints the block of one strip: its lines (scene, bold heading, location, page length, italic
 * description and time), then, by option, its story day, element lists in columns, planned shots
 * and element pictures. MeasureLines computes one layout that LeadHeight and PrintLines both use,
 * so the space checked before a block is the space the block takes. Breaks between blocks go
 * through the caller's breakPage callback. Breaks inside a block go through BreakInsideBlock,
 * which also heads the new page with the scene and "(continued)".
 */
#include "reports/schedule/strip_block.h"

#include <algorithm>

#include "output/page_frame.h"

namespace vantprint {

namespace {

// Element columns: a quarter of the area's width each, from the text column on.
constexpr double kColumnGap = 120;
// The element lists, the planned shots and the lead height are all measured and printed at this
// size.
constexpr double kElementFontSize = 9;
// Printed at the foot of a full element column.
constexpr const char* kMore = "(more...)";
// Pictures: each fitted into a box of this size, side by side.
constexpr double kPictureWidth = 1800;
// Each picture is fitted into a 4:3 box.
constexpr double kPictureHeight = 1350;
constexpr double kPictureGap = 144;
// A little air between the parts of a block, and between two rows of element columns.
constexpr double kBlockGap = 60;
constexpr double kRowGap = 100;
// The hairline between two blocks and the air around it.
constexpr double kDividerGap = 90;
constexpr RgbColor kDividerColor = Rgb(160, 160, 160);
// The element lines kept on the page with the strip's lines.
constexpr int kLeadElementLines = 4;

}  // namespace

StripBlockPrinter::StripBlockPrinter(ScheduleSheet& sheet, StripDetails& details,
                                     StripBlockOptions options, std::function<void()> breakPage)
    : sheet_(sheet), details_(details), options_(options), breakPage_(std::move(breakPage)) {}

// Empty when locations are off. With locationCity it is the location's city; otherwise it is the
// name looked up from both ids.
std::string StripBlockPrinter::LocationText(std::int32_t locationId, std::int32_t subLocationId) {
  if (!options_.location) return "";
  return options_.locationCity ? details_.LocationCity(locationId)
                               : details_.LocationName(locationId, subLocationId);
}

StripBlockPrinter::LinesLayout StripBlockPrinter::MeasureLines(const StripBlockText& strip) {
  OutputDevice& d = sheet_.device();
  SetDeviceFont(d, "Arial", 10);
  LinesLayout lines;
  // The page-length column starts the width of kWidestPageLength short of the right edge, so every
  // length fits flush right.
  lines.lengthColumn = sheet_.Width() - d.TextWidth(kWidestPageLength);
  lines.headingEnd = lines.lengthColumn;
  if (!strip.location.empty()) {
    // The location ends where the page-length column begins, at most half the room wide.
    lines.locationWidth =
        std::min(d.TextWidth(strip.location), (lines.lengthColumn - kStripTextColumn) / 2);
    // The heading ends one column gap before the location.
    lines.headingEnd = lines.lengthColumn - lines.locationWidth - kColumnGap;
    lines.locationHeight = sheet_.WrappedHeight(lines.locationWidth, strip.location);
  }
  // Scene numbers wrap in the column left of the text column.
  lines.sceneHeight = sheet_.WrappedHeight(kStripTextColumn - kColumnGap, strip.scene);
  d.SetFontBold(true);
  // Measured in the same bold and italic fonts that PrintLines uses, so the heights agree.
  lines.headingHeight = sheet_.WrappedHeight(lines.headingEnd - kStripTextColumn, strip.heading);
  d.SetFontBold(false);
  lines.time = strip.timeText.empty() ? "" : " " + strip.timeText;
  d.SetFontItalic(true);
  // Room for the time and four blanks is kept right of the description.
  lines.descriptionWidth = sheet_.Width() - kStripTextColumn - d.TextWidth(lines.time + "    ");
  lines.descriptionHeight = sheet_.WrappedHeight(lines.descriptionWidth, strip.description);
  d.SetFontItalic(false);
  return lines;
}

double StripBlockPrinter::LinesLayout::Height() const {
  // The description sits under the taller of heading and location, and the scene column runs
  // beside both. For example, scene 240, heading 240, location 480 and description 240 give 720.
  return std::max(sceneHeight, std::max(headingHeight, locationHeight) + descriptionHeight);
}

double StripBlockPrinter::LeadHeight(const StripBlockText& strip) {
  OutputDevice& d = sheet_.device();
  double height = MeasureLines(strip).Height();
  // A strip that was not found prints only its lines.
  if (strip.stripId == 0) return height;
  SetDeviceFont(d, "Arial", kElementFontSize);
  if (!strip.storyDay.empty()) height += LineHeight(d);
  // Four element lines must fit together with the strip's lines, so the elements never start alone
  // at the top of the next page.
  if (options_.elements) height += kLeadElementLines * LineHeight(d) + kBlockGap;
  SetDeviceFont(d, "Arial", 10);
  return height;
}

void StripBlockPrinter::BreakInsideBlock(double usedTo) {
  OutputDevice& d = sheet_.device();
  // The font is saved and restored, so the caller goes on in the font it had.
  const FontSpec font = d.Font();
  // The pen is set to where the printed part of the block ends, so the continuation text falls
  // below it.
  d.SetCurrentY(usedTo);
  breakPage_();
  SetDeviceFont(d, "Arial", 8, false, true);
  // For example, "Scene 12A (continued)" in 8 pt italic below the new page's header.
  sheet_.TextAt(0, d.CurrentY(), scene_ + " (continued)");
  sheet_.NextLine();
  d.SetFont(font);
}

void StripBlockPrinter::Print(const StripBlockText& strip, bool divided) {
  scene_ = strip.scene;
  OutputDevice& d = sheet_.device();
  const double gap = divided ? kDividerGap : 0;
  // When the lead does not fit above the block limit, the block starts on a new page with no
  // divider.
  if (d.CurrentY() + gap + LeadHeight(strip) > sheet_.BlockLimit()) {
    breakPage_();
  } else if (divided) {
    // The hairline goes in the middle of the gap: 45 twips below the pen for a gap of 90, and the
    // pen then moves down 90.
    const double y = d.CurrentY() + gap / 2;
    d.SetPenColor(kDividerColor);
    d.DrawLine(sheet_.X(0), y, sheet_.area().right, y);
    d.SetPenColor(kBlack);
    d.SetCurrentY(d.CurrentY() + gap);
  }
  PrintLines(strip);
  // A strip that was not found stops after its lines.
  if (strip.stripId == 0) return;
  if (!strip.storyDay.empty()) {
    SetDeviceFont(d, "Arial", 8);
    sheet_.TextAt(kStripTextColumn, d.CurrentY(), "(Storyday: " + strip.storyDay + ")");
    sheet_.NextLine();
  }
  if (options_.elements) PrintElements(strip.stripId);
  if (options_.plannedShots) PrintPlannedShots(strip.stripId);
  if (options_.pictures) PrintPictures(strip.stripId);
  SetDeviceFont(d, "Arial", 10);
}

void StripBlockPrinter::PrintLines(const StripBlockText& strip) {
  OutputDevice& d = sheet_.device();
  const LinesLayout lines = MeasureLines(strip);
  const double y = d.CurrentY();
  SetDeviceFont(d, "Arial", 10);
  sheet_.Wrapped(0, y, kStripTextColumn - kColumnGap, strip.scene);

  // First line: the heading, the location ending where the page-length column begins, the length.
  if (!strip.location.empty()) {
    sheet_.Wrapped(lines.lengthColumn - lines.locationWidth, y, lines.locationWidth,
                   strip.location);
  }
  d.SetFontBold(true);
  sheet_.Wrapped(kStripTextColumn, y, lines.headingEnd - kStripTextColumn, strip.heading);
  d.SetFontBold(false);
  if (!strip.pageText.empty()) {
    d.SetCurrentY(y);
    sheet_.RightAligned(PageLengthWithUnit(strip.pageText));
  }

  // Second line: the description, wrapped short of the time.
  const double lineY = y + std::max(lines.headingHeight, lines.locationHeight);
  if (!lines.time.empty()) {
    d.SetCurrentY(lineY);
    sheet_.RightAligned(lines.time);
  }
  d.SetFontItalic(true);
  sheet_.Wrapped(kStripTextColumn, lineY, lines.descriptionWidth, strip.description);
  d.SetFontItalic(false);
  MoveTo(d, sheet_.X(0), y + lines.Height());
}

bool StripBlockPrinter::BreakUnlessFits(double height) {
  OutputDevice& d = sheet_.device();
  if (d.CurrentY() + height <= sheet_.BlockLimit()) return false;
  BreakInsideBlock(d.CurrentY());
  return true;
}

void StripBlockPrinter::PrintElements(std::int32_t stripId) {
  const std::vector<ElementList> lists = details_.ElementLists(stripId);
  if (lists.empty()) return;
  OutputDevice& d = sheet_.device();
  SetDeviceFont(d, "Arial", kElementFontSize);
  const double line = LineHeight(d);
  // A quarter of the width in whole twips: a 10800-twip area gives 2700-twip columns.
  const auto columnWidth = static_cast<double>(static_cast<long>(sheet_.Width()) / 4);
  const int columns =
      std::max(1, static_cast<int>((sheet_.Width() - kStripTextColumn) / columnWidth));
  const double limit = sheet_.BlockLimit();

  // A row of columns starts at rowTop; the next row starts below its longest list.
  d.SetCurrentY(d.CurrentY() + kBlockGap);
  // The lists start on a new page unless two lines fit above the limit.
  if (d.CurrentY() + 2 * line >= limit) BreakInsideBlock(d.CurrentY());
  // Set again because a break may have happened.
  SetDeviceFont(d, "Arial", kElementFontSize);
  double rowTop = d.CurrentY();
  double rowBottom = rowTop;
  int column = 0;
  auto nextColumn = [&] {
    // Past the last column, a new row starts below the previous row's longest list plus kRowGap.
    if (++column < columns) return;
    column = 0;
    rowTop = rowBottom + kRowGap;
    // Breaks at rowBottom, so the continuation follows the finished row.
    if (rowTop + 2 * line >= limit) {
      BreakInsideBlock(rowBottom);
      SetDeviceFont(d, "Arial", kElementFontSize);
      rowTop = d.CurrentY();
    }
    rowBottom = rowTop;
  };
  for (std::size_t i = 0; i < lists.size(); ++i) {
    // Each list after the first begins in the next column.
    if (i > 0) nextColumn();
    const ElementList& list = lists[i];
    auto x = [&] { return kStripTextColumn + column * columnWidth; };
    const double width = columnWidth - kColumnGap;
    auto heading = [&](double y) {
      d.SetFontBold(true);
      const double height = sheet_.Wrapped(x(), y, width, list.category);
      d.SetFontBold(false);
      return y + height;
    };
    double y = heading(rowTop);
    double columnTop = y;  // a name taller than a whole column still prints there
    for (const std::string& element : list.lines) {
      // A long name wraps in its column; the column is full when it would not end above the limit.
      const double height = sheet_.WrappedHeight(width, element);
      // The test y > columnTop keeps at least one name in each column, so a name taller than a
      // whole column is printed rather than moved on forever.
      if (y + height >= limit && y > columnTop) {
        // The column is full: "(more...)" at its foot, the rest in the next column.
        sheet_.TextAt(x(), y, kMore);
        rowBottom = std::max(rowBottom, y + line);
        nextColumn();
        // The continuation column repeats the category heading at the row's top.
        y = columnTop = heading(rowTop);
      }
      y += sheet_.Wrapped(x(), y, width, element);
    }
    // The row ends below its tallest column.
    rowBottom = std::max(rowBottom, y);
  }
  MoveTo(d, sheet_.X(0), rowBottom + kBlockGap);
}

void StripBlockPrinter::PrintPlannedShots(std::int32_t stripId) {
  const std::vector<std::string>& shots = details_.PlannedShots(stripId);
  if (shots.empty()) return;
  OutputDevice& d = sheet_.device();
  SetDeviceFont(d, "Arial", kElementFontSize, true);
  // Starts on a new page unless the heading and one more line fit.
  BreakUnlessFits(2 * LineHeight(d));
  // Set again so the heading is 9 pt bold whether or not a page broke.
  SetDeviceFont(d, "Arial", kElementFontSize, true);
  d.SetCurrentY(d.CurrentY() + kBlockGap);
  sheet_.TextAt(kStripTextColumn, d.CurrentY(), "PLANNED SHOTS:");
  sheet_.NextLine();
  d.SetFontBold(false);
  const double left = sheet_.X(kStripTextColumn);
  const double width = sheet_.area().right - left;
  for (const std::string& shot : shots) {
    // Each shot is measured first in measure mode; it takes at least one line.
    d.TextBox(shot, left, d.CurrentY(), width, 0, TextBoxMode::Measure);
    const double height = std::max(d.TextHei(), LineHeight(d));
    // After a break, the shots go on in 9 pt regular.
    if (BreakUnlessFits(height)) SetDeviceFont(d, "Arial", kElementFontSize);
    d.TextBox(shot, left, d.CurrentY(), width, height);
    MoveTo(d, sheet_.X(0), d.CurrentY() + height);
  }
  d.SetCurrentY(d.CurrentY() + kBlockGap);
}

void StripBlockPrinter::PrintPictures(std::int32_t stripId) {
  OutputDevice& d = sheet_.device();
  const double right = sheet_.area().right;
  double x = sheet_.X(kStripTextColumn);
  bool any = false;
  for (const StripElement& element : details_.Elements(stripId)) {
    for (std::int32_t imageId : details_.PictureIds(element.category, element.attribute)) {
      // The first picture adds a gap and starts a new page unless one picture's height fits.
      if (!any) {
        d.SetCurrentY(d.CurrentY() + kBlockGap);
        BreakUnlessFits(kPictureHeight);
        any = true;
      } else if (x + kPictureWidth > right) {
        // The row is full: the next row below it, on a new page when it would pass the bottom.
        x = sheet_.X(kStripTextColumn);
        // The next row starts one picture height plus the gap below.
        d.SetCurrentY(d.CurrentY() + kPictureHeight + kPictureGap);
        BreakUnlessFits(kPictureHeight);
      }
      std::string failure;
      std::shared_ptr<const Picture> picture = details_.LoadPicture(imageId, failure);
      SetDeviceFont(d, "Arial", 8);
      d.DrawPicture(picture, x, d.CurrentY(), kPictureWidth, kPictureHeight);
      x += kPictureWidth + kPictureGap;
    }
  }
  // The pen moves below the last row, but only when a picture was printed.
  if (any) MoveTo(d, sheet_.X(0), d.CurrentY() + kPictureHeight + kBlockGap);
  SetDeviceFont(d, "Arial", 10);
}

}  // namespace vantprint
