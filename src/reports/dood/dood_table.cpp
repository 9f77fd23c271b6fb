// The day-out-of-days chart as tables, from the grid the page is drawn from: the same day
// headings, codes and totals, the counts as numbers and the dates as dates.
#include "output/dates.h"
#include "output/table_book.h"
#include "output/value_format.h"
#include "reports/dood/print_dod.h"
#include "schedule/strip_board.h"

namespace vantprint::dood {

namespace {

// Passed to StartTable with the header and counted again when a row's cells are reserved; it
// equals the two cells each element row opens with.
constexpr std::size_t kLeadingColumns = 2;  // the element's number and name

// Drops the blank that each totals heading starts with, so " Rehearse" becomes "Rehearse" in the
// table while the page keeps the blank.
std::string Trimmed(const char* heading) {
  std::string text = heading;
  return text.substr(text.find_first_not_of(' '));
}

// Opens a table whose header row is the two leading labels, one "mm/dd" date per grid day and the
// eight totals headings; the weekday row and the shooting-day row follow it, and headingRows is
// set to match those two rows.
void StartCategory(TableBook& book, const DodGrid& grid, const std::string& name) {
  std::vector<std::string> header = {"No.", "Calendar Day"};
  for (const DodDay& day : grid.days)
    header.push_back(FormatDate(DateSerial{double(day.date)}, "mm/dd"));
  for (const char* heading : kTotalsHeadings) header.push_back(Trimmed(heading));
  Table& table = book.StartTable(name, std::move(header), kLeadingColumns);
  table.headingRows = 2;

  std::vector<TableCell> weekdays = {TableCell::Blank(), TableCell::Text("Day of Week")};
  std::vector<TableCell> shooting = {TableCell::Blank(), TableCell::Text("Shooting Day")};
  for (const DodDay& day : grid.days) {
    weekdays.push_back(
        TableCell::Text(FormatDate(DateSerial{double(day.date)}, "ddd")).Shaded(day.dayOff));
    TableCell kind;
    // Only a day with a separator gets a shooting-day cell: kind '2' shows its shooting-day
    // number, any other kind shows its OtherDayName, and a day without a separator keeps a default
    // cell, shaded like the rest of its column.
    if (day.hasSeparator && day.kind == '2') {
      kind = TableCell::Number(day.shootingDay);
    } else if (day.hasSeparator) {
      kind = TableCell::Text(OtherDayName(day.kind));
    }
    shooting.push_back(std::move(kind).Shaded(day.dayOff));
  }
  book.AddRow(std::move(weekdays));
  book.AddRow(std::move(shooting));
}

void AddElement(TableBook& book, const DodGrid& grid, const DodRow& row) {
  std::vector<TableCell> cells;
  cells.reserve(kLeadingColumns + grid.days.size() + kTotalsHeadings.size());
  cells.push_back(TableCell::Number(row.element.number));
  cells.push_back(TableCell::Text(row.element.name));
  for (std::size_t i = 0; i < grid.days.size(); ++i) {
    // An element with no cells still gets one blank code per day, so its totals line up under the
    // totals headings.
    const std::string code = row.cells.empty() ? "" : row.cells[i];
    cells.push_back(TableCell::Text(code).Shaded(grid.days[i].dayOff));
  }
  const DodSummary& s = row.summary;
  if (s.start != 0) {  // an element that never works has no totals on paper either
    for (int count : {s.rehearsal, s.travel, s.work, s.hold, s.holiday})
      cells.push_back(TableCell::Number(count));
    cells.push_back(TableCell::Date(double(s.start)));
    cells.push_back(TableCell::Date(double(s.finish)));
    cells.push_back(TableCell::Number(s.Total()));
  }
  book.AddRow(std::move(cells));
}

}  // namespace

void TabulateDodGrid(TableBook& book, const DodGrid& grid) {
  // Rows are split into tables only when the grid has several categories. A new table starts on
  // the first row and at each change of category between consecutive rows, so a category that
  // comes back after another opens a second table of the same name. A category number missing from
  // grid.categories gives an empty name.
  const bool byCategory = grid.categories.size() > 1;
  if (!byCategory) StartCategory(book, grid, "Day Out of Days");
  std::int32_t category = 0;
  for (std::size_t r = 0; r < grid.rows.size(); ++r) {
    const DodRow& row = grid.rows[r];
    if (byCategory && (r == 0 || row.element.category != category)) {
      category = row.element.category;
      std::string name;
      for (const DodCategory& known : grid.categories)
        if (known.number == category) name = known.name;
      StartCategory(book, grid, name);
    }
    AddElement(book, grid, row);
  }
  // With several categories but no rows, the loop opens no table, so one "Day Out of Days" table
  // is opened here and the book still gets its headings.
  if (byCategory && grid.rows.empty()) StartCategory(book, grid, "Day Out of Days");
}

}  // namespace vantprint::dood
