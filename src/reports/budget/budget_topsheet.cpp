// The topsheet: for each section, its top-level accounts one line each, the section's fringes and
// its total; at the end the grand total. Section totals are the stored totals of all the section's
// accounts (suppressed ones too) plus the stored totals of their fringe lines.
#include <algorithm>
#include <vector>

#include "reports/budget/budget_pages.h"
#include "reports/budget/budget_table.h"
#include "reports/budget/budget_text.h"

namespace vantprint {

namespace {

using namespace budget_column;

constexpr double kTotalsLift = 60;   // air above a fringe line
constexpr double kSectionGap = 250;  // after a section's total
// A section's fringe line and total line, kept together.
constexpr double kTotalsRoom = 2 * (kTotalsLift + kBudgetRowHeight);
constexpr double kGrandTotalRoom = kBudgetRowHeight + kTotalsLift;
constexpr const char* kOtherSection = "(Other)";

// The four sections in order, then any other TYPE the top-level accounts carry.
std::vector<std::int32_t> SectionsInOrder(const std::vector<const BudgetLine*>& accounts) {
  std::vector<std::int32_t> sections{1, 2, 3, 4};
  for (const BudgetLine* line : accounts) {
    if (std::find(sections.begin(), sections.end(), line->section) == sections.end())
      sections.push_back(line->section);
  }
  return sections;
}

std::string LabelOf(std::int32_t section) {
  std::string label = SectionLabel(section);
  return label.empty() ? kOtherSection : label;
}

// One account's line: number, description (wrapped), total.
void PrintAccountLine(BudgetSheet& s, const BudgetLine& account) {
  const double height =
      std::max(kBudgetRowHeight, s.MeasureBlock(kTopsheetDescriptionWidth, account.description));
  s.MakeRoom(height);
  const double y = s.y();
  s.Text(kAccount, y, account.account);
  double bottom = s.Block(kDescription, y, kTopsheetDescriptionWidth, account.description);
  s.Figure(s.TotalRight(), y, MoneyText(account.total));
  TableLine(s, account.account, account.description, account.total);
  bottom = std::max(bottom, y + kBudgetRowHeight);
  if (s.choice().horizontalLines) s.RowRule(bottom - 20);
  s.MoveTo(bottom);
}

// The section's fringe line and its total, kept together on one page.
void PrintSectionTotals(BudgetSheet& s, std::int32_t section, const std::string& fringeAccount,
                        double fringes, double total) {
  s.MakeRoom(kTotalsRoom);
  s.Advance(kTotalsLift);
  double y = s.y();
  s.Text(kAccount, y, fringeAccount);
  s.Text(kDescription, y, "Total Fringes " + LabelOf(section));
  s.Figure(s.TotalRight(), y, MoneyText(fringes));
  TableLine(s, fringeAccount, "Total Fringes " + LabelOf(section), fringes);
  s.Advance(kBudgetRowHeight + kTotalsLift);
  y = s.y();
  s.ShadeRow(y, kBudgetRowHeight);
  s.SumRule(y);
  s.Text(kDescription, y, "TOTAL " + LabelOf(section), true);
  s.Figure(s.TotalRight(), y, MoneyText(total), true);
  TableLine(s, "", "TOTAL " + LabelOf(section), total);
  s.Advance(kBudgetRowHeight + kSectionGap);
}

void PrintGrandTotal(BudgetSheet& s, double total) {
  s.MakeRoom(kGrandTotalRoom);
  const double y = s.y();
  s.ShadeRow(y, kBudgetRowHeight);
  s.SumRule(y);
  s.SumRule(y - 40);
  s.Text(kDescription, y, "GRAND TOTAL", true);
  s.Figure(s.TotalRight(), y, MoneyText(total), true);
  TableLine(s, "", "GRAND TOTAL", total);
  s.Advance(kBudgetRowHeight);
}

}  // namespace

void PrintTopsheet(BudgetSheet& s) {
  StartTopsheetTable(s);
  const BudgetBook& book = s.book();
  const std::vector<const BudgetLine*>& topLevel = book.Children(0);
  double grandTotal = 0;
  for (std::int32_t section : SectionsInOrder(topLevel)) {
    double accounts = 0;
    std::vector<std::int32_t> fringeKeys;
    for (const BudgetLine* line : topLevel) {
      if (line->section != section || line->IsSubtotal() || line->IsText()) continue;
      if (line->IsFringe()) {
        fringeKeys.push_back(line->key);
        continue;
      }
      // Every account counts in the totals, printed or not.
      accounts += line->total;
      std::vector<std::int32_t> keys = book.DescendantKeys(line->key, true);
      fringeKeys.insert(fringeKeys.end(), keys.begin(), keys.end());
      if (book.IsSuppressed(line->key)) continue;
      if (s.choice().suppressZeros && line->total == 0) continue;
      PrintAccountLine(s, *line);
    }
    const double fringes = book.FringeTotal(fringeKeys);
    const double total = accounts + fringes;
    PrintSectionTotals(s, section, book.FringeAccount(0, section), fringes, total);
    grandTotal += total;
  }
  PrintGrandTotal(s, grandTotal);
}

}  // namespace vantprint
