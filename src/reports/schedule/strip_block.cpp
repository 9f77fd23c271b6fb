#include "reports/schedule/strip_block.h"

#include <algorithm>

#include "output/page_frame.h"

namespace vantprint {

namespace {

// Element columns: a quarter of the area's width each, from the text column on.
constexpr double kColumnGap = 120;
constexpr double kElementFontSize = 9;
constexpr const char* kMore = "(more...)";
// Pictures: each fitted into a box of this size, side by side.
constexpr double kPictureWidth = 1800;
constexpr double kPictureHeight = 1350;
constexpr double kPictureGap = 144;
// A little air between the parts of a block, and between two rows of element columns.
constexpr double kBlockGap = 60;
constexpr double kRowGap = 100;
// The hairline between two blocks and the air around it.
constexpr double kDividerGap = 90;
constexpr RgbColor kDividerColor = Rgb(160, 160, 160);
// A description is cut after this many lines.
constexpr int kDescriptionLines = 6;
// The element lines kept on the page with the strip's lines.
constexpr int kLeadElementLines = 4;

}  // namespace

StripBlockPrinter::StripBlockPrinter(ScheduleSheet& sheet, StripDetails& details,
                                     StripBlockOptions options, std::function<void()> breakPage)
    : sheet_(sheet), details_(details), options_(options), breakPage_(std::move(breakPage)) {}

std::string StripBlockPrinter::LocationText(std::int32_t locationId, std::int32_t subLocationId) {
  if (!options_.location) return "";
  return options_.locationCity ? details_.LocationCity(locationId)
                               : details_.LocationName(locationId, subLocationId);
}

double StripBlockPrinter::LeadHeight(const StripBlockText& strip) {
  OutputDevice& d = sheet_.device();
  SetDeviceFont(d, "Arial", 10);
  double height = 2 * LineHeight(d);
  if (strip.stripId == 0) return height;
  SetDeviceFont(d, "Arial", kElementFontSize);
  if (!strip.storyDay.empty()) height += LineHeight(d);
  if (options_.elements) height += kLeadElementLines * LineHeight(d) + kBlockGap;
  SetDeviceFont(d, "Arial", 10);
  return height;
}

void StripBlockPrinter::BreakInsideBlock(double usedTo) {
  OutputDevice& d = sheet_.device();
  const FontSpec font = d.Font();
  d.SetCurrentY(usedTo);
  breakPage_();
  SetDeviceFont(d, "Arial", 8, false, true);
  sheet_.TextAt(0, d.CurrentY(), scene_ + " (continued)");
  sheet_.NextLine();
  d.SetFont(font);
}

void StripBlockPrinter::Print(const StripBlockText& strip, bool divided) {
  scene_ = strip.scene;
  OutputDevice& d = sheet_.device();
  const double gap = divided ? kDividerGap : 0;
  if (d.CurrentY() + gap + LeadHeight(strip) > sheet_.BlockLimit()) {
    breakPage_();
  } else if (divided) {
    const double y = d.CurrentY() + gap / 2;
    d.SetPenColor(kDividerColor);
    d.DrawLine(sheet_.X(0), y, sheet_.area().right, y);
    d.SetPenColor(kBlack);
    d.SetCurrentY(d.CurrentY() + gap);
  }
  PrintLines(strip);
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
  const double y = d.CurrentY();
  SetDeviceFont(d, "Arial", 10);
  sheet_.TextAt(0, y, strip.scene);

  // First line: the heading, the location ending where the page-length column begins, the length.
  const double lengthColumn = sheet_.Width() - d.TextWidth(kWidestPageLength);
  double headingEnd = lengthColumn;
  if (!strip.location.empty()) {
    const std::string location =
        FitToWidth(d, strip.location, (lengthColumn - kStripTextColumn) / 2);
    const double at = lengthColumn - d.TextWidth(location);
    sheet_.TextAt(at, y, location);
    headingEnd = at - kColumnGap;
  }
  d.SetFontBold(true);
  sheet_.TextAt(kStripTextColumn, y, FitToWidth(d, strip.heading, headingEnd - kStripTextColumn));
  d.SetFontBold(false);
  if (!strip.pageText.empty()) {
    d.SetCurrentY(y);
    sheet_.RightAligned(PageLengthWithUnit(strip.pageText));
  }
  sheet_.NextLine();

  // Second line: the description, wrapped short of the time.
  const double lineY = d.CurrentY();
  const std::string time = strip.timeText.empty() ? "" : " " + strip.timeText;
  if (!time.empty()) sheet_.RightAligned(time);
  d.SetFontItalic(true);
  const double width = sheet_.Width() - kStripTextColumn - d.TextWidth(time + "    ");
  double height = LineHeight(d);
  if (!strip.description.empty()) {
    // Drawn in a box deep enough for any description; the box reports the height it took.
    d.TextBox(strip.description, sheet_.X(kStripTextColumn), lineY, width,
              kDescriptionLines * height);
    height = std::max(height, std::min(d.TextHei(), kDescriptionLines * height));
  }
  d.SetFontItalic(false);
  MoveTo(d, sheet_.X(0), lineY + height);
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
  const auto columnWidth = static_cast<double>(static_cast<long>(sheet_.Width()) / 4);
  const int columns =
      std::max(1, static_cast<int>((sheet_.Width() - kStripTextColumn) / columnWidth));
  const double limit = sheet_.BlockLimit();

  // A row of columns starts at rowTop; the next row starts below its longest list.
  d.SetCurrentY(d.CurrentY() + kBlockGap);
  if (d.CurrentY() + 2 * line >= limit) BreakInsideBlock(d.CurrentY());
  SetDeviceFont(d, "Arial", kElementFontSize);
  double rowTop = d.CurrentY();
  double rowBottom = rowTop;
  int column = 0;
  auto nextColumn = [&] {
    if (++column < columns) return;
    column = 0;
    rowTop = rowBottom + kRowGap;
    if (rowTop + 2 * line >= limit) {
      BreakInsideBlock(rowBottom);
      SetDeviceFont(d, "Arial", kElementFontSize);
      rowTop = d.CurrentY();
    }
    rowBottom = rowTop;
  };
  for (std::size_t i = 0; i < lists.size(); ++i) {
    if (i > 0) nextColumn();
    const ElementList& list = lists[i];
    auto x = [&] { return kStripTextColumn + column * columnWidth; };
    auto heading = [&](double y) {
      d.SetFontBold(true);
      sheet_.TextAt(x(), y, FitToWidth(d, list.category, columnWidth - kColumnGap));
      d.SetFontBold(false);
      return y + line;
    };
    double y = heading(rowTop);
    for (const std::string& element : list.lines) {
      if (y + line >= limit) {
        // The column is full: "(more...)" at its foot, the rest in the next column.
        sheet_.TextAt(x(), y, kMore);
        rowBottom = std::max(rowBottom, y + line);
        nextColumn();
        y = heading(rowTop);
      }
      sheet_.TextAt(x(), y, FitToWidth(d, element, columnWidth - kColumnGap));
      y += line;
    }
    rowBottom = std::max(rowBottom, y);
  }
  MoveTo(d, sheet_.X(0), rowBottom + kBlockGap);
}

void StripBlockPrinter::PrintPlannedShots(std::int32_t stripId) {
  const std::vector<std::string>& shots = details_.PlannedShots(stripId);
  if (shots.empty()) return;
  OutputDevice& d = sheet_.device();
  SetDeviceFont(d, "Arial", kElementFontSize, true);
  BreakUnlessFits(2 * LineHeight(d));
  SetDeviceFont(d, "Arial", kElementFontSize, true);
  d.SetCurrentY(d.CurrentY() + kBlockGap);
  sheet_.TextAt(kStripTextColumn, d.CurrentY(), "PLANNED SHOTS:");
  sheet_.NextLine();
  d.SetFontBold(false);
  const double left = sheet_.X(kStripTextColumn);
  const double width = sheet_.area().right - left;
  for (const std::string& shot : shots) {
    d.TextBox(shot, left, d.CurrentY(), width, 0, TextBoxMode::Measure);
    const double height = std::max(d.TextHei(), LineHeight(d));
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
      if (!any) {
        d.SetCurrentY(d.CurrentY() + kBlockGap);
        BreakUnlessFits(kPictureHeight);
        any = true;
      } else if (x + kPictureWidth > right) {
        // The row is full: the next row below it, on a new page when it would pass the bottom.
        x = sheet_.X(kStripTextColumn);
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
  if (any) MoveTo(d, sheet_.X(0), d.CurrentY() + kPictureHeight + kBlockGap);
  SetDeviceFont(d, "Arial", 10);
}

}  // namespace vantprint
