/*
 * Exercises the launch path: a job is looked up by its code in the component's registry and given
 * four arguments. The launch record is cleared and its entry 1 set to Y or N from the job's
 * result. Each launch opens and closes the progress window once. The job runs inside one database
 * transaction, and each code takes only one job. Without an output device, each printing code
 * tried returns false without throwing.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <stdexcept>

#include "component/component.h"
#include "component/job_registry.h"
#include "component/launch_record.h"
#include "data/database.h"
#include "entry/report_families.h"
#include "output/page_frame.h"
#include "progress/launch_job.h"
#include "support/component_fixture.h"
#include "support/fixture_db.h"
#include "support/scripted_ui.h"
#include "vantprint/host.h"
#include "vantprint/vantprint.h"

namespace vantprint {
namespace {

struct LaunchTest : ::testing::Test {
  LaunchTest() {
    c.ui = &ui;
    // Registering the report families is what gives code 10 a job in the tests below.
    RegisterReportFamilies(c.jobs);
  }
  testing::ScriptedUi ui;
  Component c;
};

TEST_F(LaunchTest, CodeTenSucceedsAndCodesWithoutAJobFail) {
  EXPECT_TRUE(RunLaunchProcedure(c, 10, "", "", "", ""));
  // Codes with no registered job return false, including 0, a negative code and the int16 maximum.
  for (std::int16_t code : {0, 11, 12, 99, -1, 32767}) {
    EXPECT_FALSE(RunLaunchProcedure(c, code, "", "", "", "")) << code;
  }
}

TEST_F(LaunchTest, TheProtocolClearsTheRecordAndLeavesTheOutcome) {
  // Every entry is filled first so the test can see which ones LaunchJob clears.
  for (std::string& entry : c.launchRecord) entry = "old";
  EXPECT_TRUE(LaunchJob(c, 10, {"a", "b", "c", "d"}));
  // Entry 1 holds the outcome, and entries from 2 up end empty even though the arguments were a to
  // d.
  EXPECT_EQ(c.launchRecord[1], "Y");
  for (size_t i = 2; i < c.launchRecord.size(); ++i) EXPECT_EQ(c.launchRecord[i], "") << i;

  EXPECT_FALSE(LaunchJob(c, 12));
  EXPECT_EQ(c.launchRecord[1], "N");
  // Each of the two launches showed the progress window modally once and closed it once, the
  // failing one included.
  EXPECT_EQ(ui.modalShows, 2);
  EXPECT_EQ(ui.progressClosings, 2);
}

TEST_F(LaunchTest, ARegisteredJobGetsItsArgumentsAndGivesItsResult) {
  LaunchArguments seen;
  bool result = false;
  c.jobs.Register(launch_code::kCalendar, [&](Component& component, const LaunchArguments& args) {
    EXPECT_EQ(&component, &c);
    seen = args;
    return result;
  });
  // Two arguments are padded with empty strings to the four the job receives, and the job's false
  // comes back as the result.
  EXPECT_FALSE(LaunchJob(c, launch_code::kCalendar, {"40000", "40010"}));
  EXPECT_EQ(seen, (LaunchArguments{"40000", "40010", "", ""}));
  result = true;
  // Called with no arguments, the job still runs, and its true is recorded as Y.
  EXPECT_TRUE(LaunchJob(c, launch_code::kCalendar));
  EXPECT_EQ(c.launchRecord[1], "Y");
}

TEST_F(LaunchTest, ACodeHasOneJob) {
  c.jobs.Register(88, [](Component&, const LaunchArguments&) { return true; });
  // A second job for a code throws, and so does code 10, which RegisterReportFamilies has already
  // taken.
  EXPECT_THROW(c.jobs.Register(88, [](Component&, const LaunchArguments&) { return true; }),
               std::logic_error);
  EXPECT_THROW(c.jobs.Register(10, [](Component&, const LaunchArguments&) { return false; }),
               std::logic_error);
}

}  // namespace
}  // namespace vantprint

namespace vantprint {
namespace {

TEST(LaunchedJob, ReadsInsideOneTransaction) {
  testing::ComponentFixture f;
  Component& c = f.component();
  bool insideTransaction = false;
  c.jobs.Register(88, [&](Component& c, const LaunchArguments&) {
    // Autocommit off on the project handle shows that a transaction is open while the job runs.
    insideTransaction = sqlite3_get_autocommit(c.prjDatabase->Handle()) == 0;
    return true;
  });
  EXPECT_TRUE(LaunchJob(c, 88));
  EXPECT_TRUE(insideTransaction);
  EXPECT_NE(sqlite3_get_autocommit(c.prjDatabase->Handle()), 0);  // and it ends with the job
}

// A host may launch any printing code without a device (no viewer, no confirmed printer): every
// job ends with false, never an exception or a crash, and a job that got as far as the printer
// says why.
TEST(LaunchWithoutADevice, EveryPrintingCodeAnswersFalse) {
  testing::TempDir dir;
  testing::ScriptedUi ui;
  cVantrelReports reports(ui, dir.File("settings.db"));
  testing::TestHost host;
  // The host gives the demo user folder, and no viewer is connected, so the output device stays
  // null.
  host.userPath = std::string(VANTPRINT_DEMO_DIR) + "/user/";
  reports.SetPointersFromFile(host, std::string(VANTPRINT_DEMO_DIR) + "/project.db", "/", "/",
                              dir.path() + "/", "SQLite", kCurrentUserRoot);
  Component& c = reports.component();
  // If a device were connected, the false results below would prove nothing, so the test stops
  // here.
  ASSERT_EQ(c.outputDevice, nullptr);
  for (std::int16_t code :
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 17, 19, 27, 30, 33, 36, 37, 42, 43, 48, 49, 98}) {
    // Each code runs once with no arguments and once with ALL, 1, 1, so both default and filled
    // arguments are tried.
    for (const LaunchArguments& arguments : {LaunchArguments{}, LaunchArguments{"ALL", "1", "1"}}) {
      ui.messages.clear();
      bool printed = true;
      EXPECT_NO_THROW(printed = LaunchJob(c, code, arguments)) << "code " << code;
      EXPECT_FALSE(printed) << "code " << code;
      for (const auto& message : ui.messages) {
        // A message may mention the missing device only in the exact wording of kNoOutputDevice.
        EXPECT_TRUE(message.text.find("no output device") == std::string::npos ||
                    message.text == kNoOutputDevice)
            << "code " << code << ": " << message.text;
      }
    }
  }
}

}  // namespace
}  // namespace vantprint
