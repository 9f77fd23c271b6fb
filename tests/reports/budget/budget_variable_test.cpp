// The budget header variables, on their own and as the budget layouts print them.
#include <gtest/gtest.h>

#include "component/job_registry.h"
#include "layouts/layout_fixture.h"
#include "output/text_block.h"
#include "reports/budget/budget_fixture.h"
#include "reports/budget/budget_reports.h"

namespace vantprint {
namespace {

using testing::Item;
using testing::LayoutRun;

TEST(BudgetVariable, AnswersByNameModeAndAccount) {
  LayoutRun run(testing::kBudgetSql);
  const std::string br(kBlockBreakMark);
  struct Row {
    const char* name;
    std::int16_t mode;
    std::int32_t account;
    const char* budget;
    std::string value;
  };
  const Row rows[] = {
      {"p2hd", 0, 0, "5", "Harbor Lights  03-09-2026"},  // the clock's day, mm-dd-yyyy
      {"P2HD2", 0, 20, "5", "1200 - Cast (Planned)"},
      {"P2HD2", 1, 20, "5", "1200 - Cast (Actual)"},
      {"P2HD2", 2, 20, "5", "1200 - Cast (Comparison)"},
      {"P2HD2", 7, 20, "5", "1200 - Cast"},  // no suffix for another mode
      {"P2HD2", 0, 999, "5", "Untitled Account (Planned)"},
      {"PGH", 0, 20, "5", "No."},
      {"PGH", 0, 0, "5", ""},
      {"QTH", 0, 20, "5", "DAYS/WEEKS/" + br + "QUANTITY/%"},
      {"QTH", 2, 0, "5", br + "PLAN"},
      {"QTH", 1, 0, "5", ""},
      {"TH1", 1, 20, "5", "RATE/AMOUNT"},
      {"TH1", 2, 20, "5", "ACTUAL"},
      {"TH1", 0, 0, "5", ""},
      {"TH2", 0, 0, "5", "TOTALS"},
      {"TH2", 2, 0, "5", "VARIANCE"},
      {"SD", 0, 0, "5", "20"},
      {"th", 0, 0, "5", "2"},
      {"HD", 0, 0, "5", "1"},
      {"RH", 0, 0, "5", "3"},
      {"TTL", 0, 0, "5", "26"},
      {"FD", 0, 0, "5", "August 14, 2027"},
      {"SD", 0, 0, "6", "99"},   // the budget named, not the active one
      {"SD", 0, 0, " ", "20"},   // a blank budget ID: the active budget
      {"SD", 0, 0, "7", ""},     // a budget without day counts
      {"TOTAL", 0, 0, "5", ""},  // not a budget variable
  };
  for (const Row& r : rows)
    EXPECT_EQ(BudgetVariable(run.c, r.name, r.mode, r.account, r.budget), r.value)
        << r.name << " mode " << r.mode << " account " << r.account << " budget " << r.budget;
}

// A budget layout's item resolved by name prints the budget variable of that name, given the
// layout's arguments: 1 the mode, 2 the account, 4 the budget.
TEST(BudgetVariable, BudgetLayoutsPrintThem) {
  LayoutRun run(testing::kBudgetSql);
  RegisterBudgetReports(run.c.jobs);
  run.Forms({Item().Id(3).Type(3).Name("P2HD2").Layout(3).Top(400),
             Item().Id(3).Type(3).Name("TH2").Layout(3).Top(700),
             Item().Id(3).Type(3).Name("ACCOUNT").Layout(3).Top(1000)});
  run.c.launchRecord[1] = "2";
  run.c.launchRecord[2] = "10";
  run.c.launchRecord[4] = "5";
  run.Print(3);
  EXPECT_FALSE(run.doc().FindTexts("1100 - Writers (Comparison)").empty());
  EXPECT_FALSE(run.doc().FindTexts("VARIANCE").empty());
  EXPECT_TRUE(run.Messages().empty());
}

}  // namespace
}  // namespace vantprint
