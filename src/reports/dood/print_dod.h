// The day-out-of-days chart on paper.
#pragma once

#include "reports/dood/dood_grid.h"

namespace vantprint {

struct Component;

namespace dood {

// Draws the chart on c.outputDevice, whose document is open: the running header (company, "Day
// Out of Days" and the title, the page number), three header rows of dates, weekdays and
// shooting days over the day columns, the turned totals headings, then one outlined row per
// element. Rows that do not fit continue on a new page under the repeated header. Days that do
// not fit across the page go on further pages with the element column repeated: every row for
// the first block of days, then every row for the next, each page saying which days it holds;
// the totals stand after the last day. Margins of 1080 twips, never inside the printable area's
// border. False when the user cancelled. Device errors propagate.
bool PrintDodGrid(Component& c, const DodGrid& grid);

}  // namespace dood
}  // namespace vantprint
