// Launch code 4: the call sheet through the print dialog's procedure.
#include <gtest/gtest.h>

#include "component/job_registry.h"
#include "dialog/print_procedures.h"
#include "dialog/printing_dialog.h"
#include "output/output.h"
#include "reports/day/call_sheet_board.h"
#include "support/component_fixture.h"

namespace vantprint {
namespace {

// Each test gets the board fixture, a preview recorder and the print dialog with Call Sheet
// already selected. A test then only picks the day in Combo3 and queues any answers before Launch.
struct CallSheetJob : ::testing::Test {
  testing::ComponentFixture f{kBoard};
  PageRecorder device{DeviceKind::Preview, &f.ui};
  dialog::PrintingDialog& d = dialog::PrintDialogInstance(f.component());

  CallSheetJob() {
    f.component().outputDevice = &device;
    d.SelectReport("Call Sheet");
  }
  bool Launch() {
    // Runs the same launch procedure as the dialog's call sheet code, with four empty string
    // arguments.
    return RunLaunchProcedure(f.component(), launch_code::kCallsheet, "", "", "", "");
  }
};

TEST_F(CallSheetJob, OneDayFrontThenBack) {
  // A nonzero index picks one shooting day; index 0 is the all-days choice used below.
  d.Combo3.SetListIndex(2);  // the second shooting day
  ASSERT_TRUE(Launch());
  const Document& doc = device.document();
  ASSERT_EQ(doc.PageCount(), 2);
  EXPECT_NE(doc.PageAt(1).FindText("T O D A Y ' S   S C H E D U L E"), nullptr);
  EXPECT_NE(doc.PageAt(1).FindText("DAY 2"), nullptr);
  EXPECT_NE(doc.PageAt(2).FindText("NO."), nullptr);
  EXPECT_TRUE(f.ui.messages.empty());
}

TEST_F(CallSheetJob, AllDaysAfterYes) {
  // Choosing all days asks a yes/no question. The queued Yes lets all three shooting days print,
  // front then back, which makes six pages.
  d.Combo3.SetListIndex(0);
  f.ui.answers.push_back(MessageAnswer::Yes);
  ASSERT_TRUE(Launch());
  const Document& doc = device.document();
  ASSERT_EQ(doc.PageCount(), 6);
  // Days in list order, each front before its back.
  for (int day = 0; day < 3; ++day) {
    EXPECT_NE(doc.PageAt(2 * day + 1).FindText("C A L L   S H E E T"), nullptr);
    EXPECT_NE(doc.PageAt(2 * day + 2).FindText("C A L L   S H E E T   -   C R E W"), nullptr);
  }
  EXPECT_NE(doc.PageAt(1).FindText("DAY 1"), nullptr);
  // The third day's front is expected to read DAY 4.
  EXPECT_NE(doc.PageAt(5).FindText("DAY 4"), nullptr);
}

TEST_F(CallSheetJob, AllDaysAnsweredNoPrintsNothing) {
  d.Combo3.SetListIndex(0);
  // Answering No makes the launch return false with no pages recorded.
  f.ui.answers.push_back(MessageAnswer::No);
  EXPECT_FALSE(Launch());
  EXPECT_EQ(device.PageCount(), 0);
}

}  // namespace
}  // namespace vantprint
