// The two kinds of budget page body: the topsheet (one line per top-level account, by section,
// with the fringe, section and grand totals) and an account's detail (its lines, sub-accounts and
// totals). Both print on a BudgetSheet from its current line on.
#pragma once

#include "reports/budget/budget_book.h"
#include "reports/budget/budget_sheet.h"

namespace vantprint {

// The topsheet of the whole budget. The sheet is on the topsheet's first page.
void PrintTopsheet(BudgetSheet& sheet);

// An account's lines on detail pages: its centred heading when it is a top-level account, then
// each of its lines (sub-accounts opened up when openSubAccounts, else one line each), then its
// total. depth: 1 for a top-level account.
void PrintAccountDetail(BudgetSheet& sheet, const BudgetLine& account, int depth,
                        bool openSubAccounts);

// The total printed for an account on its detail page: TOTALWF when fringe lines are among its
// own lines (they were printed above it), else TOTAL.
double AccountTotal(const BudgetBook& book, const BudgetLine& account);

}  // namespace vantprint
