#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/tool_run.h"

namespace {

struct ToolRun {
  std::string out;
  int status = -1;
};

ToolRun RunTool(const std::string& arguments) {
  ToolRun run;
  run.out = vantprint::testing::CommandOutput(
      std::string(VANTPRINT_TOOL) + " " + arguments + " 2>/dev/null", &run.status);
  return run;
}

TEST(ReportsCommand, ListsTheStripBoardContextInDialogOrder) {
  ToolRun run = RunTool("reports --mode 2");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "Production Board\nDay Out of Days Report\nCalendar\nCall Sheet\nScene List\n"
            "Shooting Schedule\nShort Rundown\n");
}

TEST(ReportsCommand, DefaultModeListsEverythingAndABadModeIsAUsageError) {
  ToolRun all = RunTool("reports");
  EXPECT_EQ(all.status, 0);
  EXPECT_EQ(all.out.rfind("Audio Log\n", 0), 0u);
  EXPECT_NE(all.out.find("\nScript (Right Page)\n"), std::string::npos);
  EXPECT_EQ(RunTool("reports --mode 7").status, 2);
}

}  // namespace
