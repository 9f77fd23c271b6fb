// The day-out-of-days chart on paper.
#pragma once

#include <array>

#include "reports/dood/dood_grid.h"

namespace vantprint {

struct Component;
class TableBook;

namespace dood {

// Draws the chart on c.outputDevice, whose document is open: the running header (company, "Day
// Out of Days" and the title, the page number), three header rows of dates, weekdays and
// shooting days over the day columns, the turned totals headings, then one outlined row per
// element. Rows that do not fit continue on a new page under the repeated header. Days that do
// not fit across the page go on further pages with the element column repeated: every row for
// the first block of days, then every row for the next, each page saying which days it holds;
// the totals stand after the last day. Margins of 1080 twips, never inside the printable area's
// border. False when the user cancelled. Device errors propagate.
// When the run is asked for the tables (c.tables), the chart goes there too (TabulateDodGrid).
bool PrintDodGrid(Component& c, const DodGrid& grid);

// The chart as tables: one per charted category when the page heads several, else one "Day Out
// of Days". Its header row holds "No.", "Calendar Day", the days as "mm/dd" and the totals
// headings; two heading rows follow ("Day of Week", "Shooting Day"); then one row per element:
// its number, its name, the day codes, the counts as numbers and start and finish as dates. The
// days off are shaded as on paper.
void TabulateDodGrid(TableBook& book, const DodGrid& grid);

// The totals headings of the chart, as the page turns them.
inline constexpr std::array<const char*, 8> kTotalsHeadings = {
    " Rehearse", " Travel", " Work", " Hold", " Holiday", " Start", " Finish", " Total"};

}  // namespace dood
}  // namespace vantprint
