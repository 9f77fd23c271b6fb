/*
 * Mirrors the budget pages as rows in the component's TableBook, when it has one; with no table
 * book, every function returns without effect. Each Start function opens a new table with its
 * header, and the row functions append to the last table opened. Cells are typed as numbers, text,
 * amounts or blanks.
 */
#include "reports/budget/budget_table.h"

#include <cstdlib>

#include "component/component.h"
#include "output/table_book.h"

namespace vantprint {

namespace {

// An account number is a number in the table when it is one ("1100"), else its text ("11-00A").
TableCell AccountCell(const std::string& account) {
  // Only an all-digit account without a leading zero becomes a number, so "1100" gives 1100.
  // "0100" stays text and keeps its zero, and a lone "0" is a number.
  if (account.empty()) return TableCell::Blank();
  char* end = nullptr;
  const long long n = std::strtoll(account.c_str(), &end, 10);
  if (*end == '\0' && account.find_first_not_of("0123456789") == std::string::npos &&
      (account.size() == 1 || account[0] != '0'))
    return TableCell::Number(static_cast<double>(n));
  return TableCell::Text(account);
}

TableCell Optional(const std::optional<double>& figure) {
  return figure ? TableCell::Number(*figure) : TableCell::Blank();
}

}  // namespace

void StartTopsheetTable(BudgetSheet& s) {
  if (TableBook* tables = s.component().tables)
    tables->StartTable("Topsheet", {"Account", "Description", "Total"});
}

void StartDetailTable(BudgetSheet& s) {
  if (TableBook* tables = s.component().tables) {
    tables->StartTable("Detail", {"Account", "Description", "Multiplier", "Multiplier 2",
                                  "Quantity", "Unit", "Rate", "Per", "Total"});
  }
}

void TableLine(BudgetSheet& s, const std::string& account, const std::string& description,
               double amount) {
  TableBook* tables = s.component().tables;
  if (!tables) return;
  // The table's kind is read from the last table's header count: 9 for Detail, 3 for Topsheet. A
  // table must therefore have been started first.
  const bool detail = tables->Tables().back().header.size() > 3;
  std::vector<TableCell> row = {AccountCell(account), TableCell::Text(description)};
  // On a detail table the six figure columns are left blank and the amount lands ninth, under
  // "Total".
  if (detail) row.resize(8);
  row.push_back(TableCell::Amount(amount));
  tables->AddRow(std::move(row));
}

void TableText(BudgetSheet& s, const std::string& account, const std::string& description) {
  if (TableBook* tables = s.component().tables)
    tables->AddRow({AccountCell(account), TableCell::Text(description)});
}

void TableFigures(BudgetSheet& s, const BudgetLine& line, const std::string& quantityUnit,
                  const std::string& rateUnit) {
  TableBook* tables = s.component().tables;
  if (!tables) return;
  // The unit and per columns are blank when the line has no quantity or no rate.
  tables->AddRow({AccountCell(line.account), TableCell::Text(line.description),
                  Optional(line.multiplier), Optional(line.multiplier2), Optional(line.quantity),
                  line.quantity ? TableCell::Text(quantityUnit) : TableCell::Blank(),
                  line.rate ? TableCell::Amount(*line.rate) : TableCell::Blank(),
                  line.rate ? TableCell::Text(rateUnit) : TableCell::Blank(),
                  TableCell::Amount(line.total)});
}

}  // namespace vantprint
