#include "reports/schedule/one_line_schedule.h"

#include "companions/crew_directory.h"
#include "component/query_helpers.h"
#include "output/page_frame.h"
#include "progress/progress.h"
#include "reports/schedule/strip_lookup.h"
#include "schedule/schedule.h"

namespace vantprint {

namespace {

// The summary lines start here; the scene number stands at the left edge before them.
constexpr double kSummaryColumn = 1881;
// Air between two strips.
constexpr double kStripGap = 40;

}  // namespace

OneLineSchedule::OneLineSchedule(Component& c)
    : c_(c), crew_(CreateCrewDirectory(c)), strips_(std::make_unique<StripFinder>(c)) {
  title_ = ReadTitleFacts(c, *crew_);
}

OneLineSchedule::~OneLineSchedule() = default;

bool OneLineSchedule::PrintItem(const ScheduleItem& item) {
  OutputDevice& d = *c_.outputDevice;
  WaitBox& progress = ShowProgressWindow(c_);
  progress.setCaptionLine("Printing layout");
  progress.YieldToMessageLoop();

  ScheduleSheet sheet(c_, d, "One-Line Schedule ");
  sheet.PrintPageHeader();
  PrintTitleBlock(sheet, title_);
  PrintTitleRule(sheet, item.caption);

  std::string total = "0";
  const double lengthColumn = sheet.Width() - d.TextWidth(" 99-7/8 pgs. ");
  for (std::size_t r = 0; r < item.strips.size(); ++r) {
    const GridStrip& row = item.strips[r];
    if (row.stripId.empty()) break;
    progress.setProgressBarPercent(static_cast<float>(r) / item.strips.size());
    if (progress.cancelButtonPressed()) return false;

    SetDeviceFont(d, "Arial", 10);
    const double y = d.CurrentY();
    PrintedLength length;
    if (const Recordset* strip = strips_->Find(row.stripId)) {
      sheet.TextAt(0, y, "Scene " + TrimBlanks(FieldText(*strip, "SCENENUM")));
      length = BoardLengthOf(c_, *strip);
      total = AddPageLengths(total, length.pages);
    } else {
      sheet.TextAt(0, y, "Scene ?");
    }

    d.SetFontBold(true);
    sheet.TextAt(kSummaryColumn, y, FitToWidth(d, row.firstLine, lengthColumn - kSummaryColumn));
    d.SetFontBold(false);
    if (!length.pages.empty()) sheet.RightAligned(PageLengthWithUnit(length.pages));
    sheet.NextLine();

    const double y2 = d.CurrentY();
    d.SetFontItalic(true);
    sheet.TextAt(kSummaryColumn, y2, FitToWidth(d, row.secondLine, lengthColumn - kSummaryColumn));
    d.SetFontItalic(false);
    if (!length.time.empty()) sheet.RightAligned(" " + length.time);
    sheet.NextLine();
    d.SetCurrentY(d.CurrentY() + kStripGap);

    if (sheet.LessThanSeventhLeft()) sheet.BreakPage("", true);
  }

  sheet.PrintDayTotal(item.caption, total, " .pgs.");
  return true;
}

}  // namespace vantprint
