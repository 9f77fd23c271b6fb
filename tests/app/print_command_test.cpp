/*
 * Runs the tool's print and saved commands as separate processes and checks their exit codes and
 * messages. Each run gets settings and saved documents in a temporary folder, and standard output
 * and standard error are read together as one text. Usage errors give status 2 and name the
 * report, option, entry or day at fault. A refusal by the report itself gives status 1 with its
 * message, and saved lists only the PDF documents in the data folder's reports folder, newest
 * first.
 */
#include <gtest/gtest.h>

#include <utime.h>
#include <cstdio>
#include <fstream>
#include <string>

#include "support/fixture_db.h"
#include "support/tool_run.h"

namespace {

// A single text, because the messages checked here may come on either stream.
struct ToolRun {
  std::string out;  // standard output and standard error together
  int status = -1;
};

// Runs the tool with its settings and saved documents in a folder of the test's own.
ToolRun RunTool(const vantprint::testing::TempDir& home, const std::string& arguments) {
  ToolRun run;
  run.out = vantprint::testing::CommandOutput("env XDG_CONFIG_HOME=" + home.File("config") +
                                                  " XDG_DATA_HOME=" + home.File("data") + " " +
                                                  VANTPRINT_TOOL + " " + arguments + " 2>&1",
                                              &run.status);
  return run;
}

// Each bad argument (an unknown option, entry, day, display mode or report, or --set without a
// value) must give status 2 and a message naming what is wrong.
TEST(PrintCommand, UsageErrorsNameTheControlOrReport) {
  vantprint::testing::TempDir home;
  struct Case {
    const char* arguments;
    const char* named;
  } cases[] = {
      {"print ONELINE --set Combo99=1", "One-Line Schedule has no option \"Combo99\""},
      {"print ONELINE --set Combo3=#99", "Combo3 has no entry #99"},
      {"print ONELINE --set Combo3", "--set takes NAME=VALUE"},
      {"print ONELINE --day 40", "One-Line Schedule has no day 40"},
      {"print Budget --mode 2", "Budget is not listed in display mode 2"},
      {"print \"Nothing Such\"", "there is no report \"Nothing Such\""},
  };
  for (const Case& c : cases) {
    ToolRun run = RunTool(home, c.arguments);
    EXPECT_EQ(run.status, 2) << c.arguments;
    EXPECT_NE(run.out.find(c.named), std::string::npos) << c.arguments << ": " << run.out;
  }
}

TEST(PrintCommand, ARefusalIsAMessageAndStatusOne) {
  vantprint::testing::TempDir home;
  // The report name is given in lower case and is still found, so the refusal comes from the
  // report and not from the name.
  ToolRun run = RunTool(home, "print \"production lists\"");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("You must select a specific production list to be printed."),
            std::string::npos)
      << run.out;
  // Combo13's third entry is the line before the stored strip layouts: no layout.
  ToolRun board = RunTool(home, "print PRODBOARD --mode 2 --set Combo13=#2");
  EXPECT_EQ(board.status, 1);
  EXPECT_NE(board.out.find("You did not select a valid strip layout for this print."),
            std::string::npos)
      << board.out;
}

TEST(SavedCommand, ListsTheSavedDocumentsNewestFirst) {
  vantprint::testing::TempDir home;
  std::string reports = home.File("data") + "/vantprint/reports/";
  std::string older = reports + "Call Sheet 2026-12-01 080000.pdf";
  std::string newer = reports + "One-Line Schedule 2026-12-12 080000.pdf";
  // The reports folder lies under the data folder that RunTool points XDG_DATA_HOME at, so saved
  // finds these files.
  ASSERT_EQ(std::system(("mkdir -p '" + reports + "'").c_str()), 0);
  std::ofstream(older) << "%PDF-1.5\n";
  std::ofstream(newer) << "%PDF-1.5\n";
  std::ofstream(reports + "notes.txt") << "not a document\n";
  // Setting the older file's times into the past makes its modification time earlier than the
  // newer file's, which keeps the time of its writing.
  utimbuf past{1764576000, 1764576000};  // 2025-12-01
  utime(older.c_str(), &past);
  ToolRun run = RunTool(home, "saved");
  EXPECT_EQ(run.status, 0);
  // Both paths must be listed, with the newer before the older, and the text file must be left
  // out.
  size_t first = run.out.find(newer), second = run.out.find(older);
  ASSERT_NE(first, std::string::npos) << run.out;
  ASSERT_NE(second, std::string::npos) << run.out;
  EXPECT_LT(first, second);
  EXPECT_EQ(run.out.find("notes.txt"), std::string::npos);
}

}  // namespace
