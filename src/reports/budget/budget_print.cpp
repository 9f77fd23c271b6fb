// The budget run: find the active budget, confirm the printer, load the budget once, then the
// topsheet and the accounts' detail pages, or one account alone.
#include "component/component.h"
#include "component/query_helpers.h"
#include "output/page_frame.h"
#include "progress/wait_box.h"
#include "reports/budget/budget_pages.h"
#include "reports/budget/budget_reports.h"
#include "reports/budget/budget_table.h"

namespace vantprint {

namespace {

constexpr const char* kCaption = "Printing Budget";

// Lets the progress window through; true when the user pressed "Cancel".
bool Cancelled(Component& c) {
  // The window gets a turn at the message loop so that a click on "Cancel" is seen. The
  // whole-budget run asks once per account, so a cancel takes effect between accounts.
  WaitBox& window = ShowProgressWindow(c);
  window.YieldToMessageLoop();
  return window.cancelButtonPressed();
}

bool PrintWholeBudget(BudgetSheet& sheet) {
  Component& c = sheet.component();
  const BudgetBook& book = sheet.book();
  sheet.BeginFirstPage(BudgetPageKind::FirstTopsheet);
  PrintTopsheet(sheet);
  // Without detail pages, the run ends after the topsheet, and PrintBudget finishes its page.
  if (!sheet.choice().detailPages) return true;
  std::vector<const BudgetLine*> accounts;
  // Only the top-level lines (children of key 0) that are accounts and are not suppressed get
  // detail pages.
  for (const BudgetLine* line : book.Children(0))
    if (line->IsAccount() && !book.IsSuppressed(line->key)) accounts.push_back(line);
  for (std::size_t i = 0; i < accounts.size(); ++i) {
    if (Cancelled(c)) return false;
    // The value is the fraction done so far: with 4 accounts it is 0, 0.25, 0.5, 0.75.
    ShowProgressWindow(c).setProgressBarPercent(static_cast<float>(i) / accounts.size());
    if (i == 0) {
      // The first account is put in hand, not yet started, before the page break, so the first
      // detail page names it without "(continued)". NewPage also finishes the topsheet's last
      // page.
      sheet.SetAccountInHand(accounts[0], false);
      sheet.NewPage(BudgetPageKind::Detail);
      StartDetailTable(sheet);
    }
    PrintAccountDetail(sheet, *accounts[i], 1, true);
  }
  return true;
}

bool PrintOneAccount(BudgetSheet& sheet, std::int32_t key) {
  const BudgetLine* found = sheet.book().Find(key);
  BudgetLine unknown;
  unknown.key = key;
  unknown.account = "???";
  const BudgetLine& account = found ? *found : unknown;
  sheet.SetAccountInHand(&account, false);
  sheet.BeginFirstPage(BudgetPageKind::Detail);
  StartDetailTable(sheet);
  // This run checks for cancel only once, after the detail heading is drawn.
  if (Cancelled(sheet.component())) return false;
  PrintAccountDetail(sheet, account, 1, sheet.choice().accountDetail);
  return true;
}

}  // namespace

bool PrintBudget(Component& c, const BudgetChoice& choice,
                 const std::function<void(bool)>& setDialogEnabled) {
  std::optional<ActiveBudget> budget = FindActiveBudget(c);
  // A missing budget is reported before the printer is confirmed or any document is started.
  if (!budget) {
    if (c.ui) c.ui->Notify(kNoActiveBudget);
    return false;
  }
  if (!ConfirmPrinter(c, setDialogEnabled)) return false;
  OutputDevice& device = *c.outputDevice;
  if (c.ui) c.ui->SetPointer(Pointer::Hourglass);
  ShowProgressWindow(c).setCaptionLine(kCaption);
  // The document starts before the budget loads, so a failure while loading reaches the catch
  // block and the document is killed.
  device.StartDoc();
  bool printed = false;
  try {
    const BudgetBook book = BudgetBook::Load(c, budget->id);
    BudgetSheet sheet(c, book, choice);
    printed = choice.accountKey != 0 ? PrintOneAccount(sheet, choice.accountKey)
                                     : PrintWholeBudget(sheet);
    // Only a completed run gets the footer, and on the topsheet the rules, on its last page; a
    // cancelled run's page is left for KillDoc.
    if (printed) sheet.FinishPage();
  } catch (...) {
    device.KillDoc();
    if (c.ui) c.ui->SetPointer(Pointer::Default);
    throw;
  }
  if (printed)
    device.EndDoc();
  else
    device.KillDoc();
  if (c.ui) c.ui->SetPointer(Pointer::Default);
  return printed;
}

}  // namespace vantprint
