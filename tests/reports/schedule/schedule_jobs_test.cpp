// The schedule reports run by launch code through the report dialog's print procedures, the grid
// companion filling the dialog's grid for each day.
#include <gtest/gtest.h>

#include <string>

#include "component/job_registry.h"
#include "dialog/dialog.h"
#include "dialog/print_procedures.h"
#include "reports/schedule/schedule_fixture.h"

namespace vantprint::testing {
namespace {

struct JobRun : RecordedRun {
  explicit JobRun(const char* report, const std::string& sql = kScheduleFixture)
      : RecordedRun(sql) {
    Component& c = component();
    c.launchRecord[2] = "0";
    dialog = &dialog::PrintDialogInstance(c);
    dialog->SelectReport(report);
  }
  bool Launch(std::int16_t code) { return RunLaunchProcedure(component(), code, "", "", "", ""); }
  dialog::PrintingDialog* dialog = nullptr;
};

TEST(ScheduleJobs, OneLineScheduleOfAllDaysOnePagePerDay) {
  JobRun run("One-Line Schedule");
  run.dialog->Combo3.SetListIndex(0);  // <All Days>
  ASSERT_TRUE(run.Launch(launch_code::kOneLineSchedule));
  const Document& doc = run.document();
  ASSERT_EQ(doc.PageCount(), 2);
  EXPECT_NE(doc.PageAt(1).FindText("Day 1: Monday May 17, 2027"), nullptr);
  EXPECT_NE(doc.PageAt(1).FindText("End of Day 1: - Total Pages 2-5/8 .pgs."), nullptr);
  EXPECT_NE(doc.PageAt(2).FindText("Page 1"), nullptr);  // each day numbers its own pages
  // The second day has no date: its caption is "Day 2", without a colon to cut at; one page
  // is singular.
  EXPECT_NE(doc.PageAt(2).FindText("End of Day 2 - Total Pages 1 .pg."), nullptr);
  // The grid's summary lines, from the grid companion.
  EXPECT_NE(doc.PageAt(2).FindText("EXT. PIER - DAWN"), nullptr);
  // The procedure handed the last day over in the launch record's slots 1 and 2.
  EXPECT_EQ(run.component().launchRecord[2].rfind("Day 2", 0), 0u);
}

// The fixture's two days followed by `days` more, each of `strips` scenes closed by a day break.
std::string ManyDays(int days, int strips) {
  std::string sql = kScheduleFixture;
  int seq = 100;
  for (int day = 1; day <= days; ++day) {
    for (int n = 1; n <= strips; ++n) {
      const std::string id = std::to_string(1000 + day * 10 + n);
      sql +=
          "INSERT INTO SCD (STRIPID, SEQ_NUM, BOARD_STRIP, SEPARATOR_STRIP, FLAGS, NAME, "
          "SCENENUM, SEQ_START, SEQ_END, LINECOUNT, OVERRIDEPAGES, LOCATIONID) VALUES (" +
          id + ", " + std::to_string(seq++) + ", -1, 0, '', 'INT. ROOM " + id + " - DAY', '" + id +
          "', 1, 2, 0, '1/8', 1);\n";
      sql += "INSERT INTO BD (STRIPID, CATEGORY, ATTRIBUTE) VALUES (" + id + ", 1, 11);\n";
    }
    sql +=
        "INSERT INTO SCD (STRIPID, SEQ_NUM, BOARD_STRIP, SEPARATOR_STRIP, FLAGS, NAME) VALUES (" +
        std::to_string(5000 + day) + ", " + std::to_string(seq++) + ", -1, -1, '2NNNN', '2027-06-" +
        (day < 10 ? "0" : "") + std::to_string(day) + "');\n";
  }
  return sql;
}

// A one-day print reads the strips of that day (twice: for the day's grid and for its lines) and
// three day breaks (its own, the board's first and last for the title block), not the board.
TEST(ScheduleJobs, OneDayOfTheOneLineScheduleReadsThatDaysStrips) {
  constexpr int kStrips = 4;
  JobRun run("One-Line Schedule", ManyDays(20, kStrips));
  dialog::ChooseReportDay(*run.dialog, "9");  // the seventh added day
  Database& db = *run.component().prjDatabase;
  db.ClearReadCounts();
  ASSERT_TRUE(run.Launch(launch_code::kOneLineSchedule));
  EXPECT_NE(run.document().PageAt(1).FindText("INT. ROOM 1071 - DAY"), nullptr);
  EXPECT_EQ(run.document().FindTexts("INT. ROOM 1081").size(), 0u);
  EXPECT_LE(db.RowsRead("SCD"), 2 * kStrips + 3);
  EXPECT_LE(db.RowsRead("BD"), kStrips);
}

TEST(ScheduleJobs, ShootingScheduleForOneCastMemberLeavesNoBlankPages) {
  JobRun run("Shooting Schedule");
  run.dialog->Option23.Choose();
  ASSERT_TRUE(run.dialog->Combo16.ListCount() >= 2);
  for (int i = 0; i < run.dialog->Combo16.ListCount(); ++i)
    if (run.dialog->Combo16.List(i) == "TOM") run.dialog->Combo16.SetListIndex(i);
  ASSERT_TRUE(run.Launch(launch_code::kShootingSchedule));
  const Document& doc = run.document();
  ASSERT_EQ(doc.PageCount(), 1);  // day 2 does not use him
  EXPECT_NE(doc.PageAt(1).FindText("SCHEDULE FOR TOM ONLY"), nullptr);
  EXPECT_NE(doc.PageAt(1).FindText("Shooting Schedule for TOM"), nullptr);
  EXPECT_NE(doc.PageAt(1).FindText("End of Day 1: - Total Pages 1-2/8 pgs."), nullptr);
}

TEST(ScheduleJobs, SceneListWithTheOptionsOfItsPanel) {
  JobRun run("Scene List");
  run.dialog->Check17.SetValue(1);  // Elements
  run.dialog->Check20.SetValue(1);  // Location
  run.dialog->Option22.Choose();    // by city
  ASSERT_TRUE(run.Launch(launch_code::kSceneList));
  const Document& doc = run.document();
  ASSERT_TRUE(run.device.DocumentEnded());
  EXPECT_NE(doc.PageAt(1).FindText("1. ANNA"), nullptr);
  EXPECT_NE(doc.PageAt(1).FindText("Port Fairly"), nullptr);
  EXPECT_EQ(doc.PageAt(1).FindText("PLANNED SHOTS:"), nullptr);
}

}  // namespace
}  // namespace vantprint::testing
