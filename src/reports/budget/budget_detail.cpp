// An account's detail: the heading of a top-level account, then its lines top to bottom, each
// line in the fixed columns (number, description, the two multipliers, quantity and unit, rate per
// unit, total), sub-accounts opened up with their own total, and the account's total last.
#include <algorithm>

#include "reports/budget/budget_pages.h"
#include "reports/budget/budget_table.h"
#include "reports/budget/budget_text.h"

namespace vantprint {

namespace {

using namespace budget_column;

constexpr double kHeadingGap = 330;       // under a top-level account's centred heading
constexpr double kTotalGap = 60;          // above an account's total
constexpr double kAfterAccount = 250;     // after a top-level account's total
constexpr double kAfterSubAccount = 120;  // after a sub-account's total
// The description of a total or a text line runs on to the totals.
constexpr double kWideDescriptionWidth = kTotal - kDescription - 150;
constexpr const char* kFringeIndent = "   ";
// Sub-accounts deeper than this are listed, not opened: a stored tree that loops ends here.
constexpr int kDeepestAccount = 32;

bool Skipped(const BudgetSheet& s, const BudgetLine& line) {
  if (s.book().IsSuppressed(line.key)) return true;
  return s.choice().suppressZeros && line.total == 0 && !line.IsText();
}

std::string UnitText(const BudgetBook& book, std::int32_t unit, bool plural) {
  return book.UnitName(unit, plural).value_or("?");
}

// A detail line in every column; returns its bottom.
double PrintFigures(BudgetSheet& s, const BudgetLine& line, double y) {
  const BudgetBook& book = s.book();
  double bottom = std::max(s.Block(kAccount, y, kAccountWidth, line.account),
                           s.Block(kDescription, y, kDescriptionWidth, line.description));
  if (line.multiplier) s.Figure(kMultiplier + kMultiplierWidth, y, QuantityText(*line.multiplier));
  if (line.multiplier2)
    s.Figure(kMultiplier2 + kMultiplier2Width, y, QuantityText(*line.multiplier2));
  if (line.quantity) {
    s.Figure(kQuantity + kQuantityWidth, y, QuantityText(*line.quantity));
    s.Text(kUnit, y, UnitText(book, line.quantityUnit, *line.quantity != 1));
  }
  if (line.rate) {
    s.Figure(kRate + kRateWidth, y, RateText(*line.rate));
    s.Text(kPer, y, "/" + UnitText(book, line.rateUnit, false));
  }
  s.Figure(s.TotalRight(), y, MoneyText(line.total));
  TableFigures(s, line, line.quantity ? UnitText(book, line.quantityUnit, *line.quantity != 1) : "",
               "/" + UnitText(book, line.rateUnit, false));
  return bottom;
}

// A line with its number, description and total only (fringe lines, a summary's lines).
double PrintSummary(BudgetSheet& s, const BudgetLine& line, double y, double amount,
                    bool bold = false) {
  double bottom = std::max(s.Block(kAccount, y, kAccountWidth, line.account, bold),
                           s.Block(kDescription, y, kWideDescriptionWidth, line.description, bold));
  s.Figure(s.TotalRight(), y, MoneyText(amount), bold);
  TableLine(s, line.account, line.description, amount);
  return bottom;
}

double RowHeight(BudgetSheet& s, const BudgetLine& line, double width) {
  return std::max({kBudgetRowHeight, s.MeasureBlock(width, line.description),
                   s.MeasureBlock(kAccountWidth, line.account)});
}

void PrintAccountTotal(BudgetSheet& s, const BudgetLine& account, int depth) {
  const std::string text = "Total " + account.account + " " + account.description;
  s.MakeRoom(kTotalGap + s.MeasureBlock(kWideDescriptionWidth, text, true));
  s.Advance(kTotalGap);
  const double y = s.y();
  if (depth == 1) s.ShadeRow(y, kBudgetRowHeight);
  s.SumRule(y);
  double bottom = s.Block(kDescription, y, kWideDescriptionWidth, text, true);
  s.Figure(s.TotalRight(), y, MoneyText(AccountTotal(s.book(), account)), true);
  TableLine(s, "", text, AccountTotal(s.book(), account));
  s.MoveTo(std::max(bottom, y + kBudgetRowHeight) +
           (depth == 1 ? kAfterAccount : kAfterSubAccount));
}

void PrintLine(BudgetSheet& s, const BudgetLine& line, int depth, bool openSubAccounts) {
  for (int i = 0; i < line.blanksBefore; ++i) s.Advance(kBudgetBlankLine);
  if (line.IsAccount()) {
    if (openSubAccounts && depth < kDeepestAccount) {
      s.MakeRoom(RowHeight(s, line, kWideDescriptionWidth) + 2 * kBudgetRowHeight);
      const double y = s.y();
      TableText(s, line.account, line.description);
      s.MoveTo(std::max({s.Block(kAccount, y, kAccountWidth, line.account, true),
                         s.Block(kDescription, y, kWideDescriptionWidth, line.description, true),
                         y + kBudgetRowHeight}));
      PrintAccountDetail(s, line, depth + 1, true);
    } else {
      s.MakeRoom(RowHeight(s, line, kWideDescriptionWidth));
      const double y = s.y();
      s.MoveTo(
          std::max(PrintSummary(s, line, y, AccountTotal(s.book(), line)), y + kBudgetRowHeight));
    }
    return;
  }
  if (line.IsText()) {
    s.MakeRoom(RowHeight(s, line, kWideDescriptionWidth));
    const double y = s.y();
    TableText(s, "", line.description);
    s.MoveTo(std::max(s.Block(kDescription, y, kWideDescriptionWidth, line.description),
                      y + kBudgetRowHeight));
    return;
  }
  if (line.IsSubtotal()) {
    s.MakeRoom(kTotalGap + RowHeight(s, line, kWideDescriptionWidth));
    s.Advance(kTotalGap);
    const double y = s.y();
    s.SumRule(y);
    s.MoveTo(std::max(PrintSummary(s, line, y, line.total, true), y + kBudgetRowHeight));
    return;
  }
  if (line.IsFringe() || !openSubAccounts) {
    s.MakeRoom(RowHeight(s, line, kWideDescriptionWidth));
    const double y = s.y();
    s.MoveTo(std::max(PrintSummary(s, line, y, line.total), y + kBudgetRowHeight));
    return;
  }
  // A detail line (or a percentage line) in every column, its fringes below it when asked.
  const std::string fringes =
      s.choice().showFringes ? s.book().FringeNames(line.key) : std::string();
  double height = RowHeight(s, line, kDescriptionWidth);
  if (!fringes.empty()) height += s.MeasureBlock(kDescriptionWidth, kFringeIndent + fringes);
  s.MakeRoom(height);
  const double y = s.y();
  double bottom = std::max(PrintFigures(s, line, y), y + kBudgetRowHeight);
  if (!fringes.empty())
    bottom = s.GreyBlock(kDescription, bottom, kDescriptionWidth, kFringeIndent + fringes);
  s.MoveTo(bottom);
}

}  // namespace

double AccountTotal(const BudgetBook& book, const BudgetLine& account) {
  return book.HasFringeLines(account.key) ? account.totalWithFringes : account.total;
}

void PrintAccountDetail(BudgetSheet& s, const BudgetLine& account, int depth,
                        bool openSubAccounts) {
  if (depth == 1) {
    s.SetAccountInHand(&account, false);
    s.MakeRoomForAccount();
    s.CenteredHeading(s.y(), UpperCased(account.description));
    TableText(s, account.account, UpperCased(account.description));
    s.Advance(kHeadingGap);
    s.SetAccountInHand(&account, true);
  }
  for (const BudgetLine* line : s.book().Children(account.key)) {
    if (Skipped(s, *line)) continue;
    PrintLine(s, *line, depth, openSubAccounts);
  }
  PrintAccountTotal(s, account, depth);
}

}  // namespace vantprint
