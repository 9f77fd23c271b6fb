// The budget report over a small fixture budget: the topsheet's totals read back from the PDF,
// the detail pages' lines and their placement, one account alone, and the refusal without an
// active budget.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>

#include "component/job_registry.h"
#include "data/data.h"
#include "dialog/print_procedures.h"
#include "dialog/printing_dialog.h"
#include "output/output.h"
#include "reports/budget/budget_fixture.h"
#include "reports/budget/budget_reports.h"
#include "support/component_fixture.h"

namespace vantprint {
namespace {

std::string CommandOutput(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buf[4096];
  while (std::size_t n = std::fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
  pclose(pipe);
  return out;
}

// The amount at the end of the PDF line that holds the label ("" when there is none).
std::string AmountAfter(const std::string& text, const std::string& label) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.find(label) == std::string::npos) continue;
    std::size_t end = line.find_last_not_of(' ');
    std::size_t start = line.find_last_of(' ', end);
    return line.substr(start + 1, end - start);
  }
  return "";
}

struct BudgetReport : ::testing::Test {
  testing::ComponentFixture f{testing::kBudgetSql};
  PageRecorder device{DeviceKind::Preview, &f.ui};

  BudgetReport() { f.component().outputDevice = &device; }
  const Document& doc() { return device.document(); }
  std::string PdfText() {
    std::string pdf = f.settingsDir.File("budget.pdf");
    WriteDocument(doc(), pdf);
    return CommandOutput("pdftotext -layout '" + pdf + "' -");
  }
  std::string Money(const std::string& sql) {
    Recordset rs = f.project.db->OpenRecordset(sql);
    return FormatNumber(rs.Field(rs.FieldNames()[0]).Number(), "Standard");
  }
  // Every text op whose text is exactly this.
  std::vector<TextHit> Exactly(const std::string& text) {
    std::vector<TextHit> hits;
    for (const TextHit& hit : doc().FindTexts(text))
      if (hit.op->text == text) hits.push_back(hit);
    return hits;
  }
};

TEST_F(BudgetReport, TopsheetTotalsAreTheSumsOfTheStoredAmounts) {
  ASSERT_TRUE(PrintBudget(f.component(), BudgetChoice{}));
  EXPECT_TRUE(f.ui.messages.empty());
  ASSERT_EQ(doc().PageCount(), 1);  // the topsheet alone: no detail pages were asked for
  const std::string text = PdfText();
  // Each section's total is its top-level accounts' stored totals with fringes, the suppressed
  // account's too; the fringe line is the sum of the stored fringe lines.
  const std::string sections[] = {"(Above-The-Line)", "(Production)", "(Post-Production)",
                                  "(Below-The-Line)"};
  for (int type = 1; type <= 4; ++type) {
    const std::string label = sections[type - 1];
    EXPECT_EQ(AmountAfter(text, "TOTAL " + label),
              Money("SELECT Nz(SUM(TOTALWF), 0) FROM BUD WHERE BUDGETID = 5 AND PARENTKEY = 0 "
                    "AND TYPE = " +
                    std::to_string(type)))
        << label << "\n"
        << text;
    EXPECT_EQ(AmountAfter(text, "Total Fringes " + label),
              Money("SELECT Nz(SUM(TOTAL), 0) FROM BUD WHERE BUDGETID = 5 AND DETAILFLAG = 'F' "
                    "AND PARENTKEY IN (SELECT BUDKEY FROM BUD WHERE TYPE = " +
                    std::to_string(type) + ")"))
        << label;
  }
  EXPECT_EQ(AmountAfter(text, "Total Fringes (Production)"), "0.00");  // no fringe lines
  EXPECT_EQ(AmountAfter(text, "GRAND TOTAL"),
            Money("SELECT SUM(TOTALWF) FROM BUD WHERE BUDGETID = 5 AND PARENTKEY = 0"));
  // One line per printed account with its stored total; the suppressed one is absent.
  EXPECT_EQ(AmountAfter(text, "Writers"), "50,000.00");
  EXPECT_EQ(AmountAfter(text, "Camera"), "12,000.00");
  EXPECT_EQ(text.find("Secret Reserve"), std::string::npos) << text;
  EXPECT_EQ(text.find("Old writers"), std::string::npos);
  // Posting method 2: the fringes of a section post to that section's fringe account.
  EXPECT_NE(text.find("1999"), std::string::npos);
}

TEST_F(BudgetReport, TopsheetHeaderCarriesTheProjectTheDaysAndTheFinishDate) {
  ASSERT_TRUE(PrintBudget(f.component(), BudgetChoice{}));
  const Page& page = doc().PageAt(1);
  const TextOp* title = page.FindText("PRODUCTION BUDGET");
  ASSERT_NE(title, nullptr);
  // The sheet's positions (the title at 5010, 255) moved into the printable area, half an inch
  // from the paper's edges: everything else keeps its place relative to them.
  const double dx = title->x - 5010, dy = title->y - 255;
  EXPECT_DOUBLE_EQ(dx, 720 - 330);
  EXPECT_DOUBLE_EQ(dy, 720 - 255);
  EXPECT_NE(page.FindText("Tidewater Films"), nullptr);
  EXPECT_NE(page.FindText("HL-101"), nullptr);
  EXPECT_NE(page.FindText("n/a"), nullptr);  // the blank episode
  const TextOp* total = nullptr;             // 20 + 2 + 1 + 3 days
  for (const TextOp* op : page.Texts())
    if (op->text == "26") total = op;
  ASSERT_NE(total, nullptr);
  EXPECT_DOUBLE_EQ(total->x, 2160 + dx);
  EXPECT_NE(page.FindText("August 14, 2027"), nullptr);
  // The column headings of the first topsheet page sit lower than on the pages after it.
  ASSERT_NE(page.FindText("TOTALS"), nullptr);
  EXPECT_DOUBLE_EQ(page.FindText("ACCT. #")->y, 4040 + dy);
}

TEST_F(BudgetReport, DetailPagesFollowWithEveryLineInItsColumns) {
  BudgetChoice choice;
  choice.detailPages = true;
  choice.showFringes = true;
  ASSERT_TRUE(PrintBudget(f.component(), choice));
  ASSERT_GE(doc().PageCount(), 2);
  const Page& detail = doc().PageAt(2);
  EXPECT_NE(detail.FindText("WRITERS"), nullptr);  // the account's heading, upper-cased
  EXPECT_NE(detail.FindText("PER"), nullptr);
  // 2 Weeks at 15000.00 per week; the rate in the "Fixed" form, the total "Standard".
  const TextOp* lead = detail.FindText("Lead");
  ASSERT_NE(lead, nullptr);
  auto onLine = [&](const std::string& text) {
    for (const TextOp* op : detail.Texts())
      if (op->text == text && std::abs(op->y - lead->y) < 1) return true;
    return false;
  };
  EXPECT_TRUE(onLine("Weeks"));
  EXPECT_TRUE(onLine("15000.00"));
  EXPECT_TRUE(onLine("/Week"));
  EXPECT_TRUE(onLine("30,000.00"));
  // Its fringes under it, in grey italics.
  const TextOp* fringes = detail.FindText("FICA 7.65%, Union P&H 21%");
  ASSERT_NE(fringes, nullptr);
  EXPECT_GT(fringes->y, lead->y);
  EXPECT_TRUE(fringes->font.italic);
  EXPECT_EQ(fringes->color, Rgb(150, 150, 150));
  // An unknown unit prints as "?" and "/?".
  const TextOp* op = detail.FindText("Operator");
  ASSERT_NE(op, nullptr);
  bool question = false, perQuestion = false;
  for (const TextOp* t : detail.Texts()) {
    if (std::abs(t->y - op->y) >= 1) continue;
    question |= t->text == "?";
    perQuestion |= t->text == "/?";
  }
  EXPECT_TRUE(question && perQuestion);
  // Account totals include the fringe lines printed above them; the sub-account is opened up.
  const std::string text = PdfText();
  EXPECT_EQ(AmountAfter(text, "Total 1100 Writers"), "53,825.00");
  EXPECT_EQ(AmountAfter(text, "Total 6510 Policies"), "5,000.00");
  EXPECT_EQ(AmountAfter(text, "Package policy"), "5,000.00");
  EXPECT_NE(text.find("Quote of July, renewed yearly"), std::string::npos);
  EXPECT_EQ(text.find("Hidden line"), std::string::npos);  // the suppressed account
}

TEST_F(BudgetReport, BlankLinesAndWrappedDescriptionsPushTheNextLineDown) {
  BudgetChoice choice;
  choice.detailPages = true;
  ASSERT_TRUE(PrintBudget(f.component(), choice));
  const Page& detail = doc().PageAt(2);
  const TextOp* dp = detail.FindText("Director of photography");
  const TextOp* wrapped = detail.FindText("several");
  const TextOp* op = detail.FindText("Operator");
  ASSERT_TRUE(dp && wrapped && op);
  // The long description wraps inside its 3255-twip block ...
  EXPECT_DOUBLE_EQ(dp->x - detail.FindText("ACCT. #")->x, 1790 - 520);
  EXPECT_GT(wrapped->y, dp->y);
  for (const TextOp* t : detail.Texts()) {
    if (t->x == dp->x && t->y >= dp->y && t->y <= wrapped->y) {
      EXPECT_LE(t->width, 3255 + 30);
    }
  }
  // ... and the next line, after its two blank lines (250 twips each), starts below it.
  EXPECT_GE(op->y, wrapped->y + wrapped->height + 2 * 250 - 1);
  EXPECT_LE(op->y, wrapped->y + 2 * 250 + 420);
}

TEST_F(BudgetReport, OneAccountWithAndWithoutItsDetail) {
  BudgetChoice choice;
  choice.accountKey = 50;
  choice.accountDetail = true;
  ASSERT_TRUE(PrintBudget(f.component(), choice));
  std::string text = PdfText();
  EXPECT_EQ(text.find("PRODUCTION BUDGET"), std::string::npos);  // no topsheet
  EXPECT_NE(text.find("INSURANCE"), std::string::npos);
  EXPECT_NE(text.find("Package policy"), std::string::npos);  // the sub-account opened up
  EXPECT_EQ(text.find("Writers"), std::string::npos);
  EXPECT_EQ(AmountAfter(text, "Total 6500 Insurance"), "5,000.00");

  choice.accountDetail = false;
  ASSERT_TRUE(PrintBudget(f.component(), choice));
  text = PdfText();
  EXPECT_EQ(text.find("Package policy"), std::string::npos);  // listed, not opened
  EXPECT_EQ(AmountAfter(text, "6510"), "5,000.00");
  EXPECT_EQ(AmountAfter(text, "Total 6500 Insurance"), "5,000.00");

  choice.accountKey = 4242;  // not in the budget
  ASSERT_TRUE(PrintBudget(f.component(), choice));
  EXPECT_NE(PdfText().find("???"), std::string::npos);
}

TEST_F(BudgetReport, SuppressZerosLeavesOutZeroLinesButNotTheTotals) {
  BudgetChoice choice;
  choice.suppressZeros = true;
  ASSERT_TRUE(PrintBudget(f.component(), choice));
  const std::string text = PdfText();
  EXPECT_EQ(AmountAfter(text, "TOTAL (Post-Production)"), "0.00");
  EXPECT_EQ(AmountAfter(text, "Total Fringes (Production)"), "0.00");
}

TEST(BudgetReportRefusal, NoActiveBudgetPrintsNothing) {
  testing::ComponentFixture f{
      "INSERT INTO DATA (\"KEY\", XREFNUM, DATA5) VALUES "
      "('BUDGETNAME', 1, 'N');"};
  PageRecorder device{DeviceKind::Preview, &f.ui};
  f.component().outputDevice = &device;
  EXPECT_FALSE(PrintBudget(f.component(), BudgetChoice{}));
  ASSERT_EQ(f.ui.messages.size(), 1u);
  EXPECT_EQ(f.ui.messages[0].text, "There is no active budget to print.");
  EXPECT_EQ(device.PageCount(), 0);
}

// Launch code 6 reads the dialog's budget panel.
TEST_F(BudgetReport, LaunchCodeSixPrintsWhatThePanelChose) {
  dialog::PrintingDialog& d = dialog::PrintDialogInstance(f.component());
  d.SelectReport("Budget");
  d.Option6.Choose();
  for (int i = 0; i < d.AccountList.ListCount(); ++i)
    if (d.AccountList.List(i) == "2000 Camera") d.AccountList.SetListIndex(i);
  d.Check7.SetValue(1);
  ASSERT_TRUE(RunLaunchProcedure(f.component(), launch_code::kBudget, "", "", "", ""));
  const std::string text = PdfText();
  EXPECT_NE(text.find("CAMERA"), std::string::npos);
  EXPECT_NE(text.find("Operator"), std::string::npos);
  EXPECT_EQ(text.find("PRODUCTION BUDGET"), std::string::npos);
}

}  // namespace
}  // namespace vantprint
