/*
 * Tests the progress window's life cycle against a scripted Ui. Load takes a job number from the
 * component's launch record when entry 1 holds the marker, and blanks entries 1 onward. The first
 * Activate runs the registered job, leaves "Y" or "N" in entry 1 and unloads the window. Further
 * tests show that progress reports redraw the bar only when its rounded value changes, that the Ui
 * can press Cancel while a job runs, and that command lines drive the window's setters.
 */
#include "progress/wait_box.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "component/component.h"
#include "component/job_registry.h"
#include "support/scripted_ui.h"

namespace vantprint {
namespace {

using testing::ScriptedUi;

// The Ui pointer is set in the constructor body, after both members are built, so
// ShowProgressWindow and ProgressWindow reach this test's ScriptedUi from a test's first line.
struct WaitBoxTest : ::testing::Test {
  WaitBoxTest() { c.ui = &ui; }
  ScriptedUi ui;
  Component c;
};

TEST_F(WaitBoxTest, LoadTakesTheJobAndClearsTheLaunchRecord) {
  // A distinct value in every entry lets the loop below prove that Load blanks each entry from 1
  // on and leaves only index 0 alone.
  for (size_t i = 0; i < c.launchRecord.size(); ++i) c.launchRecord[i] = "x" + std::to_string(i);
  c.launchRecord[1] = kLaunchProcedureMarker;
  // The padded " 7 " shows that the job number is read with its spaces trimmed, giving 7.
  c.launchRecord[2] = " 7 ";
  WaitBox& window = ProgressWindow(c);
  window.Load();
  EXPECT_EQ(window.launchProcedure(), 7);
  EXPECT_EQ(c.launchRecord[0], "x0");  // index 0 is never used
  for (size_t i = 1; i < c.launchRecord.size(); ++i) EXPECT_EQ(c.launchRecord[i], "") << i;
  EXPECT_FALSE(window.cancelButtonPressed());
  EXPECT_EQ(window.CaptionLine(), "");
}

TEST_F(WaitBoxTest, WithoutTheMarkerThereIsNoJob) {
  // Entry 1 without the marker: no job number is taken, yet entry 2 is still cleared, and Activate
  // then has nothing to run.
  c.launchRecord[1] = "SOMETHING_ELSE";
  c.launchRecord[2] = "7";
  WaitBox& window = ProgressWindow(c);
  window.Load();
  EXPECT_EQ(window.launchProcedure(), 0);
  EXPECT_EQ(c.launchRecord[2], "");
  window.Activate();
  EXPECT_TRUE(window.IsLoaded());  // no job: the window stays until its owner unloads it
}

TEST_F(WaitBoxTest, OnlyTheFirstActivationRunsTheJob) {
  int runs = 0;
  LaunchArguments seen;
  // The job counts its runs and keeps its arguments. Returning true is the success that later
  // reads back as "Y" in entry 1.
  c.jobs.Register(42, [&](Component&, const LaunchArguments& args) {
    ++runs;
    seen = args;
    return true;
  });
  c.launchRecord[1] = kLaunchProcedureMarker;
  c.launchRecord[2] = "42";
  c.launchRecord[3] = "a";
  // Entries 3 to 6 become the four launch arguments in order; the unset entries 4 and 5 arrive as
  // empty strings.
  c.launchRecord[6] = "d";
  WaitBox& window = ProgressWindow(c);
  window.Load();
  window.Activate();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(seen, (LaunchArguments{"a", "", "", "d"}));
  // On success the window unloads itself and drops its job number, which is why the second
  // Activate below finds nothing to run.
  EXPECT_EQ(c.launchRecord[1], "Y");
  EXPECT_FALSE(window.IsLoaded());
  EXPECT_EQ(window.launchProcedure(), 0);
  window.Activate();  // another window was in front and this one comes back
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(c.launchRecord[1], "Y");
}

TEST_F(WaitBoxTest, AFailingJobLeavesNAndClosesTheWindow) {
  c.jobs.Register(42, [](Component&, const LaunchArguments&) -> bool {
    // The exception leaves Activate, but only after entry 1 has been set to "N" and the window
    // unloaded.
    throw std::runtime_error("no such table: SCD");
  });
  c.launchRecord[1] = kLaunchProcedureMarker;
  c.launchRecord[2] = "42";
  WaitBox& window = ProgressWindow(c);
  window.Load();
  EXPECT_THROW(window.Activate(), std::runtime_error);
  EXPECT_EQ(c.launchRecord[1], "N");
  EXPECT_FALSE(window.IsLoaded());
}

TEST_F(WaitBoxTest, ReportsSetTheBarOnlyWhenItsValueChanges) {
  WaitBox& window = ShowProgressWindow(c);
  // The fraction 0.5 shows as 50; 0.501 rounds to the same 50, so the Ui gets no second progress
  // entry. 1.005 shows as 99, and -0.25 as -25 because there is no lower bound.
  window.setProgressBarPercent(0.5f);
  size_t shown = ui.progress.size();
  window.setProgressBarPercent(0.501f);  // still 50
  EXPECT_EQ(ui.progress.size(), shown);
  EXPECT_EQ(window.ProgressValue(), 50);
  window.setProgressBarPercent(1.005f);
  EXPECT_EQ(window.ProgressValue(), 99);
  window.setProgressBarPercent(-0.25f);
  EXPECT_EQ(window.ProgressValue(), -25);
  EXPECT_GT(ui.yields, 0);  // every update lets the Ui through
}

TEST_F(WaitBoxTest, TheUiCanPressCancelWhileAReportRuns) {
  // The scripted Ui presses Cancel when the bar reaches 30.
  ui.cancelAtProgress = 30;
  int printed = 0;
  c.jobs.Register(42, [&](Component& c, const LaunchArguments&) {
    WaitBox& window = ShowProgressWindow(c);
    window.setCaptionLine("Printing Detail");
    window.setCancelButtonVisible(true);
    for (int record = 0; record < 10; ++record) {
      // Records 0, 1 and 2 report 0, 10 and 20 % and are counted. Record 3 reports 30 %, the Ui
      // presses Cancel during that update, and the job returns false before counting it.
      window.setProgressBarPercent(record / 10.0f);
      if (window.cancelButtonPressed()) return false;
      ++printed;
    }
    return true;
  });
  c.launchRecord[1] = kLaunchProcedureMarker;
  c.launchRecord[2] = "42";
  // Showing the window modally runs its job, so the job's false return lands as "N" in entry 1.
  ui.ShowModal(ProgressWindow(c));
  EXPECT_EQ(printed, 3);  // records 0, 1 and 2; the cancel came with 30 %
  EXPECT_EQ(c.launchRecord[1], "N");
  EXPECT_EQ(ui.CaptionLines(), std::vector<std::string>{"Printing Detail"});
  EXPECT_EQ(ui.progressClosings, 1);
}

TEST_F(WaitBoxTest, CommandsActOnTheWindow) {
  WaitBox& window = ShowProgressWindow(c);
  // A line reads target|sender|word argument, and the target must be DDEWBOX or *. Word 12 sets
  // the bar from a fraction, 11 hides the bar, 10 shows it, 101 shows Cancel, 102 hides it, 8 sets
  // the title, and 1 shows a message titled DDEWBOX.
  window.ReceiveCommand("DDEWBOX|host|12 0.5");
  EXPECT_EQ(window.ProgressValue(), 50);
  window.ReceiveCommand("other|host|12 0.7");
  EXPECT_EQ(window.ProgressValue(), 50);
  window.ReceiveCommand("*|x|12 1.5");
  EXPECT_EQ(window.ProgressValue(), 99);
  window.ReceiveCommand("*|x|11");
  EXPECT_FALSE(window.ProgressBarVisible());
  window.ReceiveCommand("*|x|10");
  EXPECT_TRUE(window.ProgressBarVisible());
  window.ReceiveCommand("*|x|101");
  EXPECT_TRUE(window.CancelButtonVisible());
  window.ReceiveCommand("*|x|102");
  EXPECT_FALSE(window.CancelButtonVisible());
  window.ReceiveCommand("*|x|8 Call sheets");
  EXPECT_EQ(window.Title(), "Call sheets");
  // Unknown words, a line with one bar and a line with none change nothing and show no message;
  // the bar keeps its 99.
  for (const char* nothing : {"*|x|0", "*|x|6", "*|x|7 a", "*|x|9", "*|x|99", "*|x", "12 0.1"}) {
    window.ReceiveCommand(nothing);
  }
  EXPECT_EQ(window.ProgressValue(), 99);
  EXPECT_TRUE(ui.messages.empty());
  window.ReceiveCommand("*|x|1 hello");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "hello");
  EXPECT_EQ(ui.messages[0].title, "DDEWBOX");
}

}  // namespace
}  // namespace vantprint
