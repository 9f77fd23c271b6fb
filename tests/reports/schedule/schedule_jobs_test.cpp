// The schedule reports run by launch code through the report dialog's print procedures, the grid
// companion filling the dialog's grid for each day.
#include <gtest/gtest.h>

#include "component/job_registry.h"
#include "dialog/dialog.h"
#include "dialog/print_procedures.h"
#include "reports/schedule/schedule_fixture.h"

namespace vantprint::testing {
namespace {

struct JobRun : RecordedRun {
  explicit JobRun(const char* report) {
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
