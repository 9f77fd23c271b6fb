// The budget's lines as tables beside its pages: a "Topsheet" table (account, description, total)
// and a "Detail" table (account, description, the two multipliers, quantity and unit, rate and
// per, total), filled by the topsheet and detail code line by line as it prints them. Account
// numbers that are plain numbers and every amount are numbers in the tables. Nothing happens when
// the run is not asked for the tables.
#pragma once

#include <string>

#include "reports/budget/budget_book.h"
#include "reports/budget/budget_sheet.h"

namespace vantprint {

void StartTopsheetTable(BudgetSheet& s);
void StartDetailTable(BudgetSheet& s);

// A line with an account number, a description and an amount (topsheet lines, totals, fringe
// lines); the account may be empty.
void TableLine(BudgetSheet& s, const std::string& account, const std::string& description,
               double amount);
// A line with no amount: an account's heading, a text line.
void TableText(BudgetSheet& s, const std::string& account, const std::string& description);
// A detail line in every column.
void TableFigures(BudgetSheet& s, const BudgetLine& line, const std::string& quantityUnit,
                  const std::string& rateUnit);

}  // namespace vantprint
