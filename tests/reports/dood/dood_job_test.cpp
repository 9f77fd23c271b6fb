// The day out of days from the project through the dialog's procedure (launch code 98): what the
// grid reads from the database, the chart on the page recorder, and the refusals.
#include <gtest/gtest.h>

#include <string>

#include "component/job_registry.h"
#include "dialog/print_procedures.h"
#include "dialog/printing_dialog.h"
#include "output/output.h"
#include "reports/dood/dood.h"
#include "support/component_fixture.h"

namespace vantprint {
namespace {

// A week of shooting from Monday 2027-05-17 with weekends off; ANNA works Mon, Tue and Fri in
// one engagement, TOM (per stretch) the same days, LEE in scene 3 on Wednesday only. Scene 2
// is a combined strip (2 with part 2A); the part carries TOM. Strip 9 is off the board.
constexpr const char* kWeekSql = R"SQL(
INSERT INTO DATA ("KEY", SUBKEY, DATA1) VALUES
  ('[*PROJECT_TITLE*]', '', 'SALT HARBOR'), ('[*PRODUCTION_COMPANY*]', '', 'Lanternfish Pictures'),
  ('SYSDATA25', '', 'YNNNNNY');
INSERT INTO CATEGORIES (CATEGORY, DESCRIPT, ABBREV, TYPE) VALUES (1, 'Cast', 'CAST', 1);
INSERT INTO ATTRIBUTES (ATTRIBUTE, CATEGORY, DESCRIPT, SEQ_NUM, PAYMODE) VALUES
  (11, 1, 'ANNA', 1, 0), (12, 1, 'TOM', 2, 1), (13, 1, 'LEE', 3, NULL);
INSERT INTO SCD (STRIPID, SEQ_NUM, BOARD_STRIP, SEPARATOR_STRIP, FLAGS, NAME, BDPARENT, SCENENUM,
                 OVERRIDEPAGES) VALUES
  (1, 10, -1, 0, '', 'KITCHEN', 0, '1', '1'),
  (100, 15, -1, -1, '2', '2027-05-17', 0, '', ''),
  (2, 20, -1, 0, '', 'HALL', 2, '2', '1'),
  (3, NULL, -1, 0, '', 'HALL', 2, '2a', '1'),
  (101, 25, -1, -1, '2', '2027-05-18', 0, '', ''),
  (4, 30, -1, 0, '', 'PIER', 0, '3', '1'),
  (102, 35, -1, -1, '2', '2027-05-19', 0, '', ''),
  (103, 40, -1, -1, '4', 'BANNER', 0, '', ''),
  (104, 45, -1, -1, '2', '2027-05-20', 0, '', ''),
  (5, 50, -1, 0, '', 'ROAD', 0, '5', '1'),
  (105, 55, -1, -1, '2', '2027-05-21', 0, '', ''),
  (9, NULL, 0, 0, '', 'OFF BOARD', 0, '3', '1');
INSERT INTO BD (STRIPID, CATEGORY, ATTRIBUTE) VALUES
  (1, 1, 11), (3, 1, 12), (1, 1, 12), (2, 1, 11), (5, 1, 11), (5, 1, 12), (4, 1, 13), (9, 1, 11);
)SQL";

bool HasText(const Page& page, const std::string& text) {
  for (const TextOp* op : page.Texts()) {
    if (op->text == text) return true;
  }
  return false;
}

std::string Cells(const dood::DodRow& row) {
  std::string text;
  for (size_t i = 0; i < row.cells.size(); ++i) text += (i ? "|" : "") + row.cells[i];
  return text;
}

struct DodJob {
  explicit DodJob(const std::string& sql = kWeekSql) : f(sql) {
    f.component().outputDevice = &device;
    d.SelectReport("Day Out of Days Report");
  }
  ~DodJob() { f.component().outputDevice = nullptr; }
  bool Launch() {
    return RunLaunchProcedure(f.component(), launch_code::kDayOutOfDays, "ALL", "", "", "");
  }
  testing::ComponentFixture f;
  PageRecorder device{DeviceKind::Preview, &f.ui};
  dialog::PrintingDialog& d = dialog::PrintDialogInstance(f.component());
};

TEST(DodSource, TheGridOfTheProject) {
  testing::ComponentFixture f(kWeekSql);
  std::optional<dood::DodGrid> grid = dood::LoadDodGrid(f.component(), {}, {});
  ASSERT_TRUE(grid);
  ASSERT_EQ(grid->days.size(), 5u);  // the banner is no day
  ASSERT_EQ(grid->rows.size(), 3u);
  // Scene 2A (typed "2a") is part of the combined strip of day 2; scene 3 of the strip off the
  // board gives ANNA no work on Wednesday.
  EXPECT_EQ(Cells(grid->rows[0]), "SW|W|H|H|WF");
  EXPECT_EQ(Cells(grid->rows[1]), "SW|WF|||SWF");
  EXPECT_EQ(Cells(grid->rows[2]), "||SWF||");
  EXPECT_EQ(grid->rows[1].element.payMode, 1);
}

TEST(DodSource, ASeparatorWithoutADateStopsWithTheMessage) {
  DodJob job(std::string(kWeekSql) + "UPDATE SCD SET NAME = '' WHERE STRIPID = 102;");
  EXPECT_FALSE(job.Launch());
  EXPECT_EQ(job.device.PageCount(), 0);
  ASSERT_EQ(job.f.ui.messages.size(), 1u);
  EXPECT_EQ(job.f.ui.messages[0].title, "Printing Error");
  EXPECT_EQ(job.f.ui.messages[0].text,
            "Cannot print the DOD report because some day separator strips have no date.");
}

TEST(DodChart, PrintsTheWeek) {
  DodJob job;
  ASSERT_TRUE(job.Launch());
  const Document& doc = job.device.document();
  ASSERT_EQ(doc.PageCount(), 1);
  const Page& page = doc.PageAt(1);
  for (const char* text : {"Lanternfish Pictures",
                           "Day Out of Days - SALT HARBOR",
                           "Page 1",
                           "Calendar Day",
                           "Day of Week",
                           "Shooting Day",
                           "05/17",
                           "Mon",
                           "Fri",
                           "1. ANNA",
                           "2. TOM",
                           "3. LEE",
                           " Rehearse",
                           " Travel",
                           " Work",
                           " Hold",
                           " Holiday",
                           " Start",
                           " Finish",
                           " Total",
                           "SWF",
                           "H"}) {
    EXPECT_NE(page.FindText(text), nullptr) << text;
  }
  // The totals headings read upwards.
  EXPECT_EQ(page.FindText(" Holiday")->angle, 900);
  // Nothing runs outside the 1080-twip margins (the running header sits in the top one).
  for (const TextOp* text : page.Texts()) {
    EXPECT_GE(text->x, 1080 - 1) << text->text;
    EXPECT_LE(text->x + (text->angle ? text->height : text->width), page.width - 1080 + 1)
        << text->text;
  }
  EXPECT_TRUE(job.f.ui.messages.empty());
}

TEST(DodChart, CategoriesAreHeadedWhenThereAreSeveral) {
  testing::ComponentFixture f(kWeekSql);
  Component& c = f.component();
  std::optional<dood::DodGrid> grid = dood::LoadDodGrid(c, {}, {});
  ASSERT_TRUE(grid);
  grid->categories.push_back({5, "Props"});
  grid->rows[2].element.category = 5;
  PageRecorder device{DeviceKind::Preview, &f.ui};
  device.SetOrientation(kOrientationLandscape);
  device.StartDoc();
  c.outputDevice = &device;
  ASSERT_TRUE(dood::PrintDodGrid(c, *grid));
  device.EndDoc();
  c.outputDevice = nullptr;
  const Page& page = device.document().PageAt(1);
  ASSERT_TRUE(HasText(page, "Cast"));
  ASSERT_TRUE(HasText(page, "Props"));
  // Each heading in bold above its first row.
  EXPECT_TRUE(page.FindText("Props")->font.bold);
  EXPECT_LT(page.FindText("Cast")->y, page.FindText("1. ANNA")->y);
  EXPECT_LT(page.FindText("2. TOM")->y, page.FindText("Props")->y);
  EXPECT_LT(page.FindText("Props")->y, page.FindText("3. LEE")->y);
}

// A board of 60 weekdays and 70 cast: the days run over three blocks and the rows over two pages
// per block, all rows of a block before the next block.
std::string LongBoardSql() {
  std::string sql = "INSERT INTO CATEGORIES (CATEGORY, DESCRIPT, TYPE) VALUES (1, 'Cast', 1);\n";
  for (int e = 1; e <= 70; ++e) {
    sql += "INSERT INTO ATTRIBUTES (ATTRIBUTE, CATEGORY, DESCRIPT, SEQ_NUM, PAYMODE) VALUES (" +
           std::to_string(e) + ", 1, 'ACTOR " + std::to_string(e) + "', " + std::to_string(e) +
           ", 0);\n";
  }
  for (int day = 0; day < 60; ++day) {
    const int scene = day + 1, stripId = 1000 + day;
    const std::string month = day < 30 ? "06" : "07";
    const std::string stored =
        "2027-" + month + "-" + (day % 30 + 1 < 10 ? "0" : "") + std::to_string(day % 30 + 1);
    sql +=
        "INSERT INTO SCD (STRIPID, SEQ_NUM, BOARD_STRIP, SEPARATOR_STRIP, FLAGS, NAME, "
        "BDPARENT, SCENENUM) VALUES (" +
        std::to_string(scene) + ", " + std::to_string(day * 10 + 1) + ", -1, 0, '', 'SET', 0, '" +
        std::to_string(scene) + "'), (" + std::to_string(stripId) + ", " +
        std::to_string(day * 10 + 5) + ", -1, -1, '2', '" + stored + "', 0, '');\n";
    sql += "INSERT INTO BD (STRIPID, CATEGORY, ATTRIBUTE) VALUES (" + std::to_string(scene) +
           ", 1, " + std::to_string(day % 70 + 1) + ");\n";
  }
  return sql;
}

TEST(DodChart, DaysAndRowsRunOverPagesInReadingOrder) {
  DodJob job(LongBoardSql());
  ASSERT_TRUE(job.Launch());
  const Document& doc = job.device.document();
  ASSERT_GT(doc.PageCount(), 3);
  int previousFirstDay = 0;
  bool sawFirstActorTwice = false;
  for (int p = 1; p <= doc.PageCount(); ++p) {
    const Page& page = doc.PageAt(p);
    SCOPED_TRACE("page " + std::to_string(p));
    // Every page says which days it holds and repeats the header and the element column.
    const TextOp* caption = page.FindText("Days ");
    const TextOp* totals = page.FindText("Totals");
    ASSERT_TRUE(caption || totals);
    EXPECT_NE(page.FindText("Shooting Day"), nullptr);
    if (caption) {
      const int firstDay = std::stoi(caption->text.substr(5));
      EXPECT_GE(firstDay, previousFirstDay);  // blocks in order
      previousFirstDay = firstDay;
    }
    if (p > 1 && HasText(page, "1. ACTOR 1")) sawFirstActorTwice = true;
  }
  EXPECT_TRUE(sawFirstActorTwice);
  // The first page holds the first rows, the second the rest of the same days.
  EXPECT_TRUE(HasText(doc.PageAt(1), "1. ACTOR 1"));
  EXPECT_FALSE(HasText(doc.PageAt(2), "1. ACTOR 1"));
  EXPECT_TRUE(HasText(doc.PageAt(2), "70. ACTOR 70"));
  EXPECT_EQ(doc.PageAt(1).FindText("Days 1 to ")->text.find("Days 1 to "), 0u);
  EXPECT_NE(doc.PageAt(doc.PageCount()).FindText(" Total"), nullptr);
}

}  // namespace
}  // namespace vantprint
