/*
 * Prints the shooting schedule one item at a time. The constructor builds the crew directory
 * first, then the strip details and the strip finder, and reads the title facts once. PrintItem
 * lays each item out on a new ScheduleSheet, prints one strip block per grid row, and closes with
 * the day's page total. When an element is chosen, Printed filters the rows through the strip
 * details, and HasStripsToPrint lets the caller skip days that would print nothing.
 */
#include "reports/schedule/shooting_schedule.h"

#include <algorithm>
#include <cctype>

#include "companions/crew_directory.h"
#include "component/number_text.h"
#include "component/query_helpers.h"
#include "output/page_frame.h"
#include "progress/progress.h"
#include "reports/schedule/strip_lookup.h"
#include "schedule/schedule.h"

namespace vantprint {

namespace {

// Upper-cases through unsigned char, so characters above 127 never reach toupper as negative
// values.
std::string Capitals(std::string text) {
  for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return text;
}

}  // namespace

ShootingSchedule::ShootingSchedule(Component& c, ShootingScheduleOptions options)
    : c_(c),
      options_(std::move(options)),
      crew_(CreateCrewDirectory(c)),
      details_(std::make_unique<StripDetails>(c, *crew_)),
      strips_(std::make_unique<StripFinder>(c)) {
  // Read once here; every item reuses the same title facts.
  title_ = ReadTitleFacts(c, *crew_);
}

ShootingSchedule::~ShootingSchedule() = default;

bool ShootingSchedule::Printed(const GridStrip& row) {
  // With no element chosen, every row prints.
  if (options_.onlyElement == 0) return true;
  return details_->Uses(TextToInt32(row.stripId), options_.onlyElement);
}

bool ShootingSchedule::HasStripsToPrint(const ScheduleItem& item) {
  for (const GridStrip& row : item.strips) {
    // The grid's first empty row ends the strips.
    if (row.stripId.empty()) break;
    if (Printed(row)) return true;
  }
  return false;
}

bool ShootingSchedule::PrintItem(const ScheduleItem& item) {
  // Nothing for the chosen element: the item prints nothing and returns true, so the run goes on
  // to the next day.
  if (!HasStripsToPrint(item) && options_.onlyElement != 0) return true;
  OutputDevice& d = *c_.outputDevice;
  WaitBox& progress = ShowProgressWindow(c_);
  progress.setCaptionLine("Printing Shooting Schedule");
  progress.YieldToMessageLoop();

  const bool oneElement = options_.onlyElement != 0;
  ScheduleSheet sheet(c_, d,
                      "Shooting Schedule " +
                          (oneElement ? "for " + options_.onlyElementName + " " : std::string()));
  // Written at every page break, together with the footer.
  const std::string continued = TrimBlanks(item.caption) + " - Continued on next page";
  auto breakPage = [&] { sheet.BreakPage(continued, true); };
  StripBlockPrinter block(sheet, *details_, options_.block, breakPage);

  sheet.PrintPageHeader();
  PrintTitleBlock(sheet, title_,
                  oneElement ? "SCHEDULE FOR " + Capitals(options_.onlyElementName) + " ONLY" : "");
  PrintTitleRule(sheet, "Shoot " + TrimBlanks(item.caption));

  // The total is summed as text by AddPageLengths, starting from "0".
  std::string total = "0";
  bool first = true;
  for (std::size_t r = 0; r < item.strips.size(); ++r) {
    const GridStrip& row = item.strips[r];
    if (row.stripId.empty()) break;
    // Set before the element filter, so skipped rows still move the bar.
    progress.setProgressBarPercent(static_cast<float>(r) / item.strips.size());
    if (progress.cancelButtonPressed()) return false;
    if (!Printed(row)) continue;

    // A strip the finder cannot find prints with the grid's two summary lines, and its stripId of
    // 0 keeps the block to its lines.
    StripBlockText text{"Scene ?", row.firstLine, row.secondLine, "", "", "", "", 0};
    if (const Recordset* strip = strips_->Find(row.stripId)) {
      const PrintedLength length = BoardLengthOf(c_, *strip);
      text.scene = "Scene " + length.scenes;
      text.pageText = length.pages;
      text.timeText = length.time;
      total = AddPageLengths(total, length.pages);
      text.location = block.LocationText(TextToInt32(FieldText(*strip, "LOCATIONID")),
                                         TextToInt32(FieldText(*strip, "SUBLOCID")));
      if (options_.block.storyDay) text.storyDay = TrimBlanks(FieldText(*strip, "STORYDAY"));
      text.stripId = TextToInt32(row.stripId);
    }
    // A divider goes above every block except the item's first.
    block.Print(text, !first);
    first = false;
    // Between blocks, the page breaks once less than a seventh of the page is left.
    if (sheet.LessThanSeventhLeft()) breakPage();
  }

  sheet.PrintDayTotal(item.caption, total, " pgs.");
  return true;
}

}  // namespace vantprint
