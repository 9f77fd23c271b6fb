/*
 * Tests the C entry points of the component against fixture and demo projects. Each test gets a
 * component created on its own settings database in a temporary directory, freed by the fixture's
 * destructor. vantprint_set_pointers binds a project file and user folder; launch codes, callsheet
 * variables, catalogue listing and report printing are then called through it. Every call returns
 * a status code, with detail read from vantprint_last_error. Strings handed out by the component
 * are returned through vantprint_free_string.
 */
#include "vantprint/vantprint_c.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sstream>
#include <string>
#include <vector>

#include "support/fixture_db.h"
#include "support/tool_run.h"

namespace vantprint {
namespace {

struct CApiTest : ::testing::Test {
  testing::TempDir dir;
  // Each fixture instance builds its component from a fresh settings file before the test body
  // runs.
  vantprint_component* component = vantprint_create(dir.File("settings.db").c_str());
  ~CApiTest() override { vantprint_free(component); }
};

TEST_F(CApiTest, RunsLaunchCodesOnAProjectFile) {
  testing::FixtureDatabase project("");
  ASSERT_EQ(vantprint_set_pointers(component, project.path.c_str(), dir.path().c_str(), nullptr),
            VANTPRINT_OK)
      << vantprint_last_error(component);
  // Starts at -1 so the checks prove that launch wrote the flag.
  int succeeded = -1;
  ASSERT_EQ(vantprint_launch(component, 10, nullptr, nullptr, nullptr, nullptr, &succeeded),
            VANTPRINT_OK);
  EXPECT_EQ(succeeded, 1);
  ASSERT_EQ(vantprint_launch(component, 12, "a", nullptr, nullptr, nullptr, &succeeded),
            VANTPRINT_OK);
  EXPECT_EQ(succeeded, 0);
  char* value = nullptr;
  // The returned string belongs to the caller and goes back through vantprint_free_string. After
  // these successful calls, last error is empty.
  ASSERT_EQ(vantprint_get_callsheet_variable(component, "DAYNUM", 3, &value), VANTPRINT_OK);
  EXPECT_EQ(std::string(value), "\xC3\xBF");
  vantprint_free_string(value);
  EXPECT_STREQ(vantprint_last_error(component), "");
}

// A host may launch a printing job before any printer was confirmed: the job answers no success
// and the host's process goes on.
TEST_F(CApiTest, APrintingJobWithoutAnOutputDeviceFailsAndTheHostGoesOn) {
  testing::FixtureDatabase project("");
  ASSERT_EQ(vantprint_set_pointers(component, project.path.c_str(), dir.path().c_str(), nullptr),
            VANTPRINT_OK)
      << vantprint_last_error(component);
  // Codes 2 and 17 with argument "22" return OK as calls but report succeeded as 0.
  for (int code : {2, 17}) {
    int succeeded = -1;
    EXPECT_EQ(vantprint_launch(component, code, "22", nullptr, nullptr, nullptr, &succeeded),
              VANTPRINT_OK)
        << code << ": " << vantprint_last_error(component);
    EXPECT_EQ(succeeded, 0) << code;
  }
}

// A missing database fails with a message naming the file. A database with a DATA table but no
// schema fails with "CR" in the message. A null component or null project path is an invalid
// argument.
TEST_F(CApiTest, ReportsFailuresAsCodesWithAMessage) {
  int succeeded = 0;
  EXPECT_EQ(vantprint_launch(component, 10, nullptr, nullptr, nullptr, nullptr, &succeeded),
            VANTPRINT_INVALID_ARGUMENT);  // no project yet
  EXPECT_NE(std::string(vantprint_last_error(component)), "");

  const std::string missing = dir.File("missing.db");
  EXPECT_EQ(vantprint_set_pointers(component, missing.c_str(), dir.path().c_str(), nullptr),
            VANTPRINT_DATABASE_ERROR);
  EXPECT_NE(std::string(vantprint_last_error(component)).find("missing.db"), std::string::npos);

  testing::FixtureDatabase bare("CREATE TABLE DATA (KEY TEXT);", /*withSchema=*/false);
  EXPECT_EQ(vantprint_set_pointers(component, bare.path.c_str(), dir.path().c_str(), nullptr),
            VANTPRINT_DATABASE_ERROR);
  EXPECT_NE(std::string(vantprint_last_error(component)).find("CR"), std::string::npos);

  EXPECT_EQ(vantprint_set_pointers(nullptr, "x", "y", nullptr), VANTPRINT_INVALID_ARGUMENT);
  EXPECT_EQ(vantprint_set_pointers(component, nullptr, "y", nullptr), VANTPRINT_INVALID_ARGUMENT);
}

// The demo project with its reports database.
const std::string kDemoProject = std::string(VANTPRINT_DEMO_DIR) + "/project.db";
const std::string kDemoUser = std::string(VANTPRINT_DEMO_DIR) + "/user";

TEST_F(CApiTest, ListsTheCatalogueAndPrintsAReportIntoAFile) {
  int count = 0;
  // Mode 1 of the catalogue is read before any project is bound. The names must equal, in order,
  // the lines printed by the tool's "reports --mode 1".
  ASSERT_EQ(vantprint_report_count(component, 1, &count), VANTPRINT_OK);
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) {
    char* name = nullptr;
    ASSERT_EQ(vantprint_report_name(component, 1, i, &name), VANTPRINT_OK);
    names.push_back(name);
    vantprint_free_string(name);
  }
  std::vector<std::string> listed;
  std::istringstream tool(testing::RunTool("", "reports --mode 1").out);
  for (std::string line; std::getline(tool, line);) listed.push_back(line);
  EXPECT_EQ(names, listed);
  char* beyond = nullptr;
  // An index equal to count is one past the end and is rejected, as is mode 6.
  EXPECT_EQ(vantprint_report_name(component, 1, count, &beyond), VANTPRINT_INVALID_ARGUMENT);
  EXPECT_EQ(vantprint_report_count(component, 6, &count), VANTPRINT_INVALID_ARGUMENT);

  ASSERT_EQ(vantprint_set_pointers(component, kDemoProject.c_str(), kDemoUser.c_str(), nullptr),
            VANTPRINT_OK)
      << vantprint_last_error(component);
  const std::string pdf = dir.File("scenes.pdf");
  // Settings are a null-terminated array of "NAME=VALUE" strings.
  const char* settings[] = {"Check21=1", nullptr};
  int pages = 0;
  ASSERT_EQ(
      vantprint_print_report(component, "Scene List", 0, nullptr, settings, 0, pdf.c_str(), &pages),
      VANTPRINT_OK)
      << vantprint_last_error(component);
  EXPECT_GT(pages, 0);
  EXPECT_NE(testing::PdfText(pdf).find("Scene List"), std::string::npos);

  // The extension picks the data forms too: the scene list's table as CSV; a report without a
  // calendar form fails, naming it, and writes nothing.
  const std::string csv = dir.File("scenes.csv");
  ASSERT_EQ(
      vantprint_print_report(component, "Scene List", 0, nullptr, settings, 0, csv.c_str(), &pages),
      VANTPRINT_OK)
      << vantprint_last_error(component);
  // Python reads the CSV and prints its first cell and whether a data row follows the header.
  const std::string rows = testing::CommandOutput(
      "python3 -c 'import csv,sys; r=list(csv.reader(open(sys.argv[1], newline=\"\"))); "
      "print(r[0][0], len(r) > 1)' " +
      csv);
  EXPECT_EQ(rows, "Scene True\n");
  const std::string ics = dir.File("scenes.ics");
  EXPECT_EQ(
      vantprint_print_report(component, "Scene List", 0, nullptr, settings, 0, ics.c_str(), &pages),
      VANTPRINT_FAILED);
  EXPECT_NE(std::string(vantprint_last_error(component)).find("Scene List has no calendar form"),
            std::string::npos)
      << vantprint_last_error(component);
  // A rejected output form creates no file.
  EXPECT_FALSE(std::filesystem::exists(ics));
}

TEST_F(CApiTest, APrintThatStopsOrIsMisnamedSaysWhy) {
  ASSERT_EQ(vantprint_set_pointers(component, kDemoProject.c_str(), kDemoUser.c_str(), nullptr),
            VANTPRINT_OK);
  const std::string pdf = dir.File("out.pdf");
  int pages = -1;
  // The question for all days is answered "no": nothing printed, the message kept.
  ASSERT_EQ(
      vantprint_print_report(component, "Call Sheet", 0, "all", nullptr, 0, pdf.c_str(), &pages),
      VANTPRINT_OK);
  // Last error keeps the message even though the call returned OK.
  EXPECT_EQ(pages, 0);
  EXPECT_NE(std::string(vantprint_last_error(component)).find("ALL days"), std::string::npos);

  struct Case {
    const char* report;
    const char* setting;
    const char* expected;
  };
  // An unknown report, an unknown control and a setting without '=' are each invalid arguments,
  // and each message names the problem.
  for (const Case& c : {Case{"Nothing Such", nullptr, "there is no report"},
                        Case{"Scene List", "Combo99=1", "Combo99"},
                        Case{"Scene List", "Check21", "CONTROL=VALUE"}}) {
    const char* settings[] = {c.setting, nullptr};
    EXPECT_EQ(
        vantprint_print_report(component, c.report, 0, nullptr, settings, 0, pdf.c_str(), &pages),
        VANTPRINT_INVALID_ARGUMENT)
        << c.report;
    EXPECT_NE(std::string(vantprint_last_error(component)).find(c.expected), std::string::npos)
        << vantprint_last_error(component);
  }
}

// Runs the example host as a subprocess with VANTPRINT_SETTINGS pointing at a temporary file. Its
// arguments are the project, user folder, report name, output path and "all", and stderr is merged
// into the captured output.
TEST(CApiExample, TheExampleHostPrintsTheDemoSchedule) {
  testing::TempDir dir;
  const std::string pdf = dir.File("oneline.pdf");
  int status = -1;
  std::string out = testing::CommandOutput(
      "VANTPRINT_SETTINGS=" + testing::ShellQuote(dir.File("settings.db")) + " " +
          testing::ShellQuote(VANTPRINT_EXAMPLE_PRINT_REPORT) + " " +
          testing::ShellQuote(kDemoProject) + " " + testing::ShellQuote(kDemoUser) +
          " \"One-Line Schedule\" " + testing::ShellQuote(pdf) + " all 2>&1",
      &status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("Shooting Schedule\n"), std::string::npos) << out;
  EXPECT_NE(out.find("One-Line Schedule: "), std::string::npos) << out;
  EXPECT_NE(testing::PdfText(pdf).find("Day 1: Monday May 17, 2027"), std::string::npos);
}

}  // namespace
}  // namespace vantprint
