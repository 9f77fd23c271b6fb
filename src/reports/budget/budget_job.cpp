// Launch code 6: the budget of the print dialog's "Budget Printing Options", and the budget
// variable service of the layout engine.
#include "component/job_registry.h"
#include "dialog/dialog.h"
#include "reports/budget/budget_reports.h"

namespace vantprint {

namespace {

// "Complete Budget", or "Specific Account" with "Budget Topsheet" chosen, prints the whole budget;
// another entry of the account list prints that account (its BUDKEY is the entry's item data).
BudgetChoice ReadBudgetPanel(dialog::PrintingDialog& d) {
  BudgetChoice choice;
  if (d.Option6.Value() && d.AccountList.ListIndex() > 0)
    choice.accountKey = d.AccountList.SelectedItemData();
  choice.detailPages = d.Check2.Checked();
  choice.accountDetail = d.Check7.Checked();
  choice.showFringes = d.Check4.Checked();
  choice.suppressZeros = d.Check3.Checked();
  choice.horizontalLines = d.Check11.Checked();
  choice.verticalLines = d.Check12.Checked();
  return choice;
}

}  // namespace

void RegisterBudgetReports(JobRegistry& registry) {
  registry.Register(launch_code::kBudget, [](Component& c, const LaunchArguments&) {
    dialog::PrintingDialog& d = dialog::PrintDialogInstance(c);
    return PrintBudget(c, ReadBudgetPanel(d), [&d](bool enabled) { d.enabled = enabled; });
  });
  registry.budgetVariable = [](Component& c, const std::string& name, std::int16_t mode,
                               std::int32_t accountKey, const std::string& budgetID) {
    return BudgetVariable(c, name, mode, accountKey, budgetID);
  };
}

}  // namespace vantprint
