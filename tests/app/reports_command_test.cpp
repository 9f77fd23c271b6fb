/*
 * Runs the tool's reports command, which lists report names one per line, and checks its exact
 * output and exit codes. Standard error is discarded, and only standard output and the exit status
 * are kept. Display mode 2 gives a fixed list in dialog order, no mode gives a list beginning with
 * Audio Log, and an unknown mode is a usage error with status 2.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <string>

namespace {

struct ToolRun {
  std::string out;
  int status = -1;
};

ToolRun RunTool(const std::string& arguments) {
  ToolRun run;
  FILE* pipe = popen((std::string(VANTPRINT_TOOL) + " " + arguments + " 2>/dev/null").c_str(), "r");
  // If popen fails, status stays -1.
  if (!pipe) return run;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
  int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(ReportsCommand, ListsTheStripBoardContextInDialogOrder) {
  ToolRun run = RunTool("reports --mode 2");
  EXPECT_EQ(run.status, 0);
  // The whole output is compared, so both the names and their order are checked.
  EXPECT_EQ(run.out,
            "Production Board\nDay Out of Days Report\nCalendar\nCall Sheet\nScene List\n"
            "Shooting Schedule\nShort Rundown\n");
}

TEST(ReportsCommand, DefaultModeListsEverythingAndABadModeIsAUsageError) {
  ToolRun all = RunTool("reports");
  EXPECT_EQ(all.status, 0);
  // The full list starts with Audio Log.
  EXPECT_EQ(all.out.rfind("Audio Log\n", 0), 0u);
  EXPECT_NE(all.out.find("\nScript (Right Page)\n"), std::string::npos);
  EXPECT_EQ(RunTool("reports --mode 7").status, 2);
}

}  // namespace
