// The budget reports: the topsheet of the active budget with its detail pages, one account on its
// own, and the budget header variables that the budget layouts (3 and 4) print.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace vantprint {

struct Component;
class JobRegistry;

inline constexpr const char* kNoActiveBudget = "There is no active budget to print.";

// What the print dialog's "Budget Printing Options" chose.
struct BudgetChoice {
  // The account to print on its own (its BUDKEY); 0 for the whole budget with its topsheet.
  std::int32_t accountKey = 0;
  bool detailPages = false;      // "Print Sub-Accounts": the whole budget's accounts follow
  bool accountDetail = false;    // "Print Detail": one account's sub-accounts opened up
  bool showFringes = false;      // "Show Fringes": the fringes under each line that has them
  bool suppressZeros = false;    // "Suppress Zeros": no line whose total is 0
  bool horizontalLines = false;  // "Horzontal Lines": the topsheet boxed and ruled row by row
  bool verticalLines = false;    // "Vertical Lines": topsheet rules at x = 1740 and x = 9900
};

// Prints the active budget into one document on c.outputDevice (confirming the printer first):
// the topsheet and, when asked, every account's detail; or one account. False with the message
// kNoActiveBudget when the project has no active budget, and false when the printer confirmation
// is cancelled or fails (no output device: its message) or the user cancels the run (the document
// is then discarded). setDialogEnabled, when given, disables the print dialog while the printer is
// confirmed.
bool PrintBudget(Component& c, const BudgetChoice& choice,
                 const std::function<void(bool)>& setDialogEnabled = nullptr);

// The budget header variable of that name (compared upper-cased): "P2HD", "P2HD2", "PGH", "QTH",
// "TH1", "TH2", and the day counts "SD", "TH", "HD", "RH", "TTL" and the finish date "FD" of the
// budget. mode: 0 planned, 1 actual, 2 comparison. accountKey: 0 for none. budgetID: the budget's
// number as text (blank: the active budget). Any other name answers "".
std::string BudgetVariable(Component& c, const std::string& name, std::int16_t mode,
                           std::int32_t accountKey, const std::string& budgetID);

// Registers launch code 6 (the print dialog's budget) and the budget variable service.
void RegisterBudgetReports(JobRegistry& registry);

}  // namespace vantprint
