// Revised printings through the tool: a document kept with --create-document, the project
// changed in a copy, the report printed again with --changes: the change list leads the document,
// exactly the changed lines are marked inside the printable area, and `diff` tells scripts.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "output/page_frame.h"
#include "revisions/revisions.h"
#include "support/fixture_db.h"
#include "support/paper_checks.h"
#include "support/tool_run.h"

namespace vantprint {
namespace {

namespace fs = std::filesystem;

class RevisedPages : public ::testing::Test {
 protected:
  void SetUp() override {
    env_ = "XDG_CONFIG_HOME=" + home_.File("config") + " XDG_DATA_HOME=" + home_.File("data");
    fs::copy_file(std::string(VANTPRINT_DEMO_DIR) + "/project.db", Copy());
  }

  std::string Copy() const { return home_.File("copy.db"); }

  testing::ToolRun Print(const std::string& project, const std::string& arguments,
                         const std::string& now = "2026-12-13 09:30") {
    return testing::RunTool(env_, "--now \"" + now + "\" --project " + project + " --user-path " +
                                      VANTPRINT_DEMO_DIR + "/user print " + arguments);
  }

  void Change(const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(Copy().c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    int status = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    std::string why = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(status, SQLITE_OK) << why;
  }

  // The marks drawn on a page: bars (filled black rectangles) and boxes around changed cells.
  static std::pair<int, int> MarksOn(const Page& page) {
    int bars = 0, boxes = 0;
    for (const RectOp* r : page.OpsOf<RectOp>()) {
      if (r->brush.style == kBrushSolid && r->brush.color == kBlack && r->pen.style == kPenNone)
        ++bars;
      if (r->brush.style == kBrushTransparent && r->pen.width == 12) ++boxes;
    }
    return {bars, boxes};
  }

  testing::TempDir home_;
  std::string env_;
};

TEST_F(RevisedPages, AMovedSceneMarksItsLinesAndTheTwoDaysTotals) {
  const std::string schedule = "\"One-Line Schedule\" --day all";
  testing::ToolRun first = Print(VANTPRINT_DEMO_DIR "/project.db",
                                 schedule + " --changes -o " + home_.File("first.json"));
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_NE(first.err.find("no document of this report, options and project was kept before"),
            std::string::npos)
      << first.err;
  ASSERT_EQ(Print(VANTPRINT_DEMO_DIR "/project.db", schedule + " --create-document").status, 0);

  // Scene 44 leaves day 1 for day 5, in a copy of the project.
  Change(
      "UPDATE SCD SET SEQ_NUM = -10 * SEQ_NUM; UPDATE SCD SET SEQ_NUM = -SEQ_NUM;"
      "UPDATE SCD SET SEQ_NUM = 285 WHERE SEQ_NUM = 40;");
  testing::ToolRun second =
      Print(Copy(), schedule + " --changes --create-document -o " + home_.File("second.json"),
            "2026-12-13 11:05");
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_NE(second.err.find("Scene 44 moved from Day 1 to Day 5"), std::string::npos) << second.err;

  const Document plain = ReadKeptDocument(home_.File("first.json")).document;
  const Document revised = ReadKeptDocument(home_.File("second.json")).document;
  // One page of changes leads the document.
  ASSERT_EQ(revised.PageCount(), plain.PageCount() + 1);
  EXPECT_NE(revised.PageAt(1).AllText().find("Scene 44 moved from Day 1 to Day 5"),
            std::string::npos);
  int bars = 0, boxes = 0, revisedPages = 0;
  for (int n = 2; n <= revised.PageCount(); ++n) {
    auto [b, x] = MarksOn(revised.PageAt(n));
    bars += b;
    boxes += x;
    revisedPages += revised.PageAt(n).FindText("REVISED 12/13/2026 11:05") != nullptr;
  }
  // Scene 44's heading and synopsis lines, and the totals of days 1 and 5 (a box each).
  EXPECT_EQ(bars, 4);
  EXPECT_EQ(boxes, 2);
  EXPECT_EQ(revisedPages, 2);
  // Everything, marks included, stays inside the printable area (half an inch by default).
  const Page& page = revised.PageAt(2);
  EXPECT_EQ(
      testing::OpsOutside(revised, {kPrintableBorder, kPrintableBorder,
                                    page.width - kPrintableBorder, page.height - kPrintableBorder}),
      std::vector<std::string>{});

  // The kept documents compare in scripts: 1 and the change list when they differ.
  const std::string kept = home_.File("data") + "/vantprint/reports";
  std::vector<std::string> lists;
  for (const auto& entry : fs::directory_iterator(kept))
    if (entry.path().string().ends_with(kKeptListExtension)) lists.push_back(entry.path());
  std::sort(lists.begin(), lists.end());
  ASSERT_EQ(lists.size(), 2u);
  testing::ToolRun diff = testing::RunTool(
      env_, "diff " + testing::ShellQuote(lists[0]) + " " + testing::ShellQuote(lists[1]));
  EXPECT_EQ(diff.status, 1);
  EXPECT_NE(diff.out.find("Scene 44 moved from Day 1 to Day 5\n"), std::string::npos) << diff.out;
  EXPECT_EQ(
      testing::RunTool(env_, "diff " + home_.File("first.json") + " " + home_.File("first.json"))
          .status,
      0);
  testing::ToolRun missing =
      testing::RunTool(env_, "diff " + home_.File("first.json") + " " + home_.File("nothing.json"));
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("nothing.json"), std::string::npos) << missing.err;
}

TEST_F(RevisedPages, AChangedCallTimeMarksOneCell) {
  const std::string sheet = "\"Call Sheet\" --day 3";
  ASSERT_EQ(Print(Copy(), sheet + " --create-document").status, 0);
  // Tom Vale's first call on the third day, 6:45 AM, becomes 7:00 AM.
  Change(
      "UPDATE DATA SET DATA1 = '7:00 AM   ' || substr(DATA1, 11) WHERE KEY = '[*CALLTIME*]' "
      "AND DATA1 LIKE '6:45 AM   7:15 AM%' AND XREFNUM = (SELECT STRIPID FROM SCD WHERE SEQ_NUM = "
      "17)");
  testing::ToolRun second = Print(Copy(), sheet + " --changes -o " + home_.File("sheet.json"));
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_NE(second.err.find("1 change\n  Call time for 2. Daniel Okafor 6:45 AM \u2192 7:00 AM"),
            std::string::npos)
      << second.err;
  const Document revised = ReadKeptDocument(home_.File("sheet.json")).document;
  std::pair<int, int> marks{0, 0};
  for (int n = 2; n <= revised.PageCount(); ++n) {
    auto [b, x] = MarksOn(revised.PageAt(n));
    marks.first += b;
    marks.second += x;
  }
  EXPECT_EQ(marks, std::make_pair(1, 1));
}

}  // namespace
}  // namespace vantprint
