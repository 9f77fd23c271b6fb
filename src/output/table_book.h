// The tables of a report as data: what a report that is a table at heart (the day-out-of-days
// chart, the one-line schedule, the budget, the lists, the logs) writes beside its pages, row by
// row, at the point where it decides each printed row. The spreadsheet and CSV writers turn the
// book into files, so the figures in them are the figures on the page.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace vantprint {

// A cell: empty, a text, a number, an amount of money, a date (a date serial: days since
// 1899-12-30) or a time of day (the fraction of a day). A shaded cell is greyed as on paper (the
// days off of the DOOD chart).
struct TableCell {
  enum class Kind { Empty, Text, Number, Amount, Date, Time };
  Kind kind = Kind::Empty;
  std::string text;
  double number = 0;
  bool shaded = false;

  static TableCell Blank() { return {}; }
  static TableCell Text(std::string text) { return {Kind::Text, std::move(text), 0, false}; }
  static TableCell Number(double n) { return {Kind::Number, "", n, false}; }
  // Money: a number shown with two decimals and thousands separators.
  static TableCell Amount(double n) { return {Kind::Amount, "", n, false}; }
  // A whole date serial (a day); 0 is no date and gives an empty cell.
  static TableCell Date(double serial) {
    return serial == 0 ? TableCell{} : TableCell{Kind::Date, "", serial, false};
  }
  // A time of day as the fraction of a day (0.25 is 6:00 AM).
  static TableCell Time(double fraction) { return {Kind::Time, "", fraction, false}; }
  TableCell Shaded(bool on = true) && {
    shaded = on;
    return std::move(*this);
  }
};

// One table: a sheet of the workbook, a section of the CSV file. The header is the first row;
// the first `headingRows` rows after it continue the heading (the weekdays and shooting days of
// the DOOD chart): bold in the workbook, and frozen with the header. The first `frozenColumns`
// columns stay in view when the sheet scrolls sideways.
struct Table {
  std::string name;
  std::vector<std::string> header;
  std::vector<std::vector<TableCell>> rows;
  std::size_t frozenColumns = 0;
  std::size_t headingRows = 0;
};

class TableBook {
 public:
  // Starts a table; the rows that follow go into it. A name already in the book gets " (2)", ...
  Table& StartTable(std::string name, std::vector<std::string> header,
                    std::size_t frozenColumns = 0);
  // Adds a row to the table last started (an unnamed one without a header when none was); a row
  // shorter than the header is padded with empty cells.
  void AddRow(std::vector<TableCell> cells);

  bool Empty() const { return tables_.empty(); }
  const std::vector<Table>& Tables() const { return tables_; }

 private:
  std::vector<Table> tables_;
};

}  // namespace vantprint
