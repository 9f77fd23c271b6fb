// The tool's launch command, run as a separate process on a fixture project.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "support/fixture_db.h"

namespace vantprint {
namespace {

struct ToolRun {
  std::string out;
  int status = -1;
};

ToolRun RunTool(const std::string& environment, const std::string& arguments) {
  ToolRun run;
  std::string command =
      environment + " " + std::string(VANTPRINT_TOOL) + " " + arguments + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  char buffer[256];
  while (pipe && fgets(buffer, sizeof buffer, pipe)) run.out += buffer;
  int status = pipe ? pclose(pipe) : -1;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(LaunchCommand, PrintsTheOutcomeAndExitsWithIt) {
  testing::FixtureDatabase project("");
  const std::string options =
      "--project " + project.path + " --user-path " + project.dir.path() + " launch ";
  // The settings store of the run goes to the fixture's folder.
  const std::string env = "XDG_CONFIG_HOME=" + project.dir.path();
  ToolRun ten = RunTool(env, options + "10");
  EXPECT_EQ(ten.out, "Y\n");
  EXPECT_EQ(ten.status, 0);
  ToolRun twelve = RunTool(env, options + "12 some argument");
  EXPECT_EQ(twelve.out, "N\n");
  EXPECT_EQ(twelve.status, 1);
  EXPECT_EQ(RunTool(env, options + "twelve").status, 2);        // not a number: a usage error
  EXPECT_EQ(RunTool(env, options + "10 a b c d e").status, 2);  // at most four arguments
}

}  // namespace
}  // namespace vantprint
