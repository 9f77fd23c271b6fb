/*
 * Prints the one-line schedule item by item on c.outputDevice. It can also mirror each strip as a
 * table row and hand the item's days to the shooting calendar. The constructor reads the title
 * facts once; it loads the grid companion and shooting days only when c.tables is set, and
 * DayEvents only when c.shootingDays is set. StartTable and AddTableRow rely on this and are
 * called only under the same c.tables check. PrintItem measures each strip's lines before drawing
 * them, so a strip is not split across pages, and it adds up page lengths for the closing total.
 */
#include "reports/schedule/one_line_schedule.h"

#include <algorithm>

#include "companions/crew_directory.h"
#include "component/query_helpers.h"
#include "output/dates.h"
#include "output/page_frame.h"
#include "output/table_book.h"
#include "progress/progress.h"
#include "reports/schedule/day_events.h"
#include "reports/schedule/length_cells.h"
#include "reports/schedule/strip_lookup.h"
#include "schedule/schedule.h"

namespace vantprint {

namespace {

// The summary lines start here; the scene number stands at the left edge before them.
constexpr double kSummaryColumn = 1881;
// Air between two strips, and between the scene numbers and the summary.
constexpr double kStripGap = 40;
// Subtracted from kSummaryColumn to give the scene-number column its width, so the scene text
// stops short of the summary.
constexpr double kColumnGap = 120;

}  // namespace

OneLineSchedule::OneLineSchedule(Component& c)
    : c_(c), crew_(CreateCrewDirectory(c)), strips_(std::make_unique<StripFinder>(c)) {
  title_ = ReadTitleFacts(c, *crew_);
  if (c.tables) {
    grid_ = CreateGridCompanion(c);
    days_ = ShootingDays(c);
  }
  // Events are built only when the run has a calendar; PrintItem checks events_ before using it.
  if (c.shootingDays) events_ = std::make_unique<DayEvents>(c);
}

OneLineSchedule::~OneLineSchedule() = default;

void OneLineSchedule::StartTable(const ScheduleItem& item) {
  c_.tables->StartTable(item.caption, {"Day", "Date", "Scenes", "Set", "D/N", "I/E", "Synopsis",
                                       "Cast", "Pages", "Eighths", "Time"});
}

// A row of the item's table, from the same strip and length the lines of the page print.
void OneLineSchedule::AddTableRow(const Recordset* strip, const PrintedLength& length) {
  if (!strip) {
    // A strip id that no longer resolves gives a row with "?" in the Scenes column, matching the
    // "Scene ?" the page prints.
    c_.tables->AddRow({TableCell::Blank(), TableCell::Blank(), TableCell::Text("?")});
    return;
  }
  const double seq = strip->Field("SEQ_NUM").Number();
  TableCell day, date;
  for (const ShootingDay& shootingDay : days_) {
    // The strip belongs to the day whose break follows it: strictly after the previous break and
    // before this one. A strip in no day keeps default day and date cells.
    if (seq > shootingDay.previousBreak && seq < shootingDay.seqNum) {
      day = TableCell::Number(shootingDay.number);
      date = TableCell::Date(ParseStoredDate(shootingDay.StoredDate()).days);
      break;
    }
  }
  const GridCompanion::StripFacts facts = grid_->FactsOf(*strip);
  c_.tables->AddRow({std::move(day), std::move(date), TableCell::Text(length.scenes),
                     TableCell::Text(facts.set), TableCell::Text(facts.dayNight),
                     TableCell::Text(facts.interiorExterior), TableCell::Text(facts.synopsis),
                     TableCell::Text(facts.castNumbers), TableCell::Text(length.pages),
                     EighthsCell(length.pages), TableCell::Text(length.time)});
}

bool OneLineSchedule::PrintItem(const ScheduleItem& item) {
  OutputDevice& d = *c_.outputDevice;
  WaitBox& progress = ShowProgressWindow(c_);
  progress.setCaptionLine("Printing layout");
  progress.YieldToMessageLoop();

  ScheduleSheet sheet(c_, d, "One-Line Schedule ");
  sheet.PrintPageHeader();
  if (c_.tables) StartTable(item);
  // The events go out before the strips print, for the board stretch from the item's start
  // position to its end position.
  if (events_) DayEvents::Add(c_, events_->Between(item.startPosition, item.endPosition));
  PrintTitleBlock(sheet, title_);
  PrintTitleRule(sheet, item.caption);

  // Lengths accumulate as page text, starting from "0", through AddPageLengths.
  std::string total = "0";
  // The length column reserves room for the widest length expected, " 99-7/8 pgs. ".
  const double lengthColumn = sheet.Width() - d.TextWidth(" 99-7/8 pgs. ");
  for (std::size_t r = 0; r < item.strips.size(); ++r) {
    const GridStrip& row = item.strips[r];
    // An empty strip id ends the item; later rows are neither printed nor totalled.
    if (row.stripId.empty()) break;
    progress.setProgressBarPercent(static_cast<float>(r) / item.strips.size());
    // Cancelling returns false before the day total is printed.
    if (progress.cancelButtonPressed()) return false;

    SetDeviceFont(d, "Arial", 10);
    std::string scene = "Scene ?";
    PrintedLength length;
    const Recordset* strip = strips_->Find(row.stripId);
    if (strip) {
      length = BoardLengthOf(c_, *strip);
      scene = "Scene " + length.scenes;
      total = AddPageLengths(total, length.pages);
    }
    if (c_.tables) AddTableRow(strip, length);
    const std::string time = length.time.empty() ? "" : " " + length.time;
    const double timeColumn = sheet.Width() - d.TextWidth(time + "    ");

    // Every text wraps in its own column: the scene numbers left of the summary, the summary
    // lines short of the length and the time.
    const double sceneHeight = sheet.WrappedHeight(kSummaryColumn - kColumnGap, scene);
    // The first line is measured in bold and the second in italic, the fonts they are printed in,
    // so the measured heights match what is drawn.
    d.SetFontBold(true);
    const double firstHeight = sheet.WrappedHeight(lengthColumn - kSummaryColumn, row.firstLine);
    d.SetFontBold(false);
    d.SetFontItalic(true);
    const double secondHeight = sheet.WrappedHeight(timeColumn - kSummaryColumn, row.secondLine);
    d.SetFontItalic(false);
    // The taller of the scene column and the two summary lines must fit above the block limit;
    // otherwise the whole strip moves to a new page.
    if (d.CurrentY() + std::max(sceneHeight, firstHeight + secondHeight) > sheet.BlockLimit()) {
      sheet.BreakPage("", true);
      SetDeviceFont(d, "Arial", 10);
    }

    const double y = d.CurrentY();
    sheet.Wrapped(0, y, kSummaryColumn - kColumnGap, scene);
    d.SetFontBold(true);
    sheet.Wrapped(kSummaryColumn, y, lengthColumn - kSummaryColumn, row.firstLine);
    d.SetFontBold(false);
    if (!length.pages.empty()) {
      // Wrapped moved the current y down, so it is set back so the length prints on the first
      // line's row.
      d.SetCurrentY(y);
      sheet.RightAligned(PageLengthWithUnit(length.pages));
    }

    // The second line starts below the first line's measured height, not at the device's current
    // y.
    const double y2 = y + firstHeight;
    d.SetFontItalic(true);
    sheet.Wrapped(kSummaryColumn, y2, timeColumn - kSummaryColumn, row.secondLine);
    d.SetFontItalic(false);
    if (!time.empty()) {
      d.SetCurrentY(y2);
      sheet.RightAligned(time);
    }
    // The next strip starts below whichever column ran longer, plus the gap.
    MoveTo(d, sheet.X(0), std::max(y + sceneHeight, y2 + secondHeight) + kStripGap);

    // The page also breaks when less than a seventh of it remains after the strip.
    if (sheet.LessThanSeventhLeft()) sheet.BreakPage("", true);
  }

  sheet.PrintDayTotal(item.caption, total, " .pgs.");
  return true;
}

}  // namespace vantprint
