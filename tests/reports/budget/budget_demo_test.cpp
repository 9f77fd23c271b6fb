// The demo production's budget: the complete budget with its detail pages loses no line, keeps
// every line inside the printable area and above the page footer, and its topsheet totals are the
// sums of the stored amounts.
#include <gtest/gtest.h>

#include "data/data.h"
#include "output/output.h"
#include "reports/budget/budget_reports.h"
#include "support/component_fixture.h"
#include "support/paper_checks.h"

namespace vantprint {
namespace {

struct DemoBudget : ::testing::Test {
  testing::ScriptedUi ui;
  PageRecorder device{DeviceKind::Preview, &ui};
  FixedClock clock{std::tm{}};
  Component c;

  DemoBudget() {
    c.ui = &ui;
    c.clock = &clock;
    c.prjDatabase = Database::Open(std::string(VANTPRINT_DEMO_DIR) + "/project.db");
    c.outputDevice = &device;
  }
  std::vector<std::string> Column(const std::string& sql) {
    std::vector<std::string> values;
    for (Recordset rs = c.prjDatabase->OpenRecordset(sql); !rs.IsEOF(); rs.MoveNext())
      values.push_back(rs.Field(rs.FieldNames()[0]).Text());
    return values;
  }
  double Number(const std::string& sql) {
    Recordset rs = c.prjDatabase->OpenRecordset(sql);
    return rs.Field(rs.FieldNames()[0]).Number();
  }
  // The amount printed on the line of the label's text op.
  std::string AmountOnLineOf(const std::string& label) {
    for (const TextHit& hit : device.document().FindTexts(label)) {
      if (hit.op->text != label) continue;
      for (const TextOp* op : device.document().PageAt(hit.page).Texts())
        if (op->y == hit.op->y && op->x > 9000) return op->text;
    }
    return "";
  }
};

TEST_F(DemoBudget, CompleteBudgetWithDetailLosesNothingAndAddsUp) {
  BudgetChoice choice;
  choice.detailPages = true;
  choice.showFringes = true;
  ASSERT_TRUE(PrintBudget(c, choice));
  EXPECT_TRUE(ui.messages.empty());
  const Document& doc = device.document();
  ASSERT_GT(doc.PageCount(), 3);

  const std::string suppressed =
      "SELECT BUDKEY FROM BUDCAT WHERE CATKEY IN (SELECT CATKEY FROM BUDCATDESC WHERE SUPPRESS <> "
      "0)";
  // Every line of every account that is not suppressed is printed.
  for (const std::string& text :
       Column("SELECT [DESC] FROM BUD WHERE BUDGETID = 1 AND DETAILFLAG <> '+' AND PARENTKEY "
              "NOT IN (" +
              suppressed + ")"))
    EXPECT_FALSE(doc.FindTexts(text.substr(0, 12)).empty()) << text;
  EXPECT_TRUE(doc.FindTexts("Contingency 10%").empty());

  // Section and grand totals are the stored totals with fringes of the top-level accounts.
  const char* labels[] = {"(Above-The-Line)", "(Production)", "(Post-Production)",
                          "(Below-The-Line)"};
  for (int type = 1; type <= 4; ++type) {
    const double stored =
        Number("SELECT SUM(TOTALWF) FROM BUD WHERE BUDGETID = 1 AND PARENTKEY = 0 AND TYPE = " +
               std::to_string(type));
    EXPECT_GT(stored, 0);
    EXPECT_EQ(AmountOnLineOf(std::string("TOTAL ") + labels[type - 1]),
              FormatNumber(stored, "Standard"));
  }
  EXPECT_EQ(AmountOnLineOf("GRAND TOTAL"),
            FormatNumber(Number("SELECT SUM(TOTALWF) FROM BUD WHERE BUDGETID = 1 AND "
                                "PARENTKEY = 0"),
                         "Standard"));

  // Nothing outside the printable area (half an inch from the edges: no margins were confirmed);
  // the body stays above the footer line.
  const Page& first = doc.PageAt(1);
  EXPECT_EQ(testing::OpsOutside(doc, {720, 720, first.width - 720, first.height - 720}),
            std::vector<std::string>{});
  for (int p = 1; p <= doc.PageCount(); ++p) {
    const Page& page = doc.PageAt(p);
    double footerTop = page.height;
    for (const TextOp* op : page.Texts())
      if (op->text == kBannerLine) footerTop = op->y;
    ASSERT_LT(footerTop, page.height - 200) << "page " << p;
    for (const TextOp* op : page.Texts()) {
      if (op->text != kBannerLine && op->y < footerTop) {
        EXPECT_LE(op->y + op->height, footerTop) << "page " << p << ": " << op->text;
      }
    }
  }
}

}  // namespace
}  // namespace vantprint
