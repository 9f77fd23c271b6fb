// The tool's launch command, run as a separate process on a fixture project.
#include <gtest/gtest.h>

#include <string>

#include "support/fixture_db.h"
#include "support/tool_run.h"

namespace vantprint {
namespace {

using testing::RunTool;

TEST(LaunchCommand, PrintsTheOutcomeAndExitsWithIt) {
  testing::FixtureDatabase project("");
  const std::string options =
      "--project " + project.path + " --user-path " + project.dir.path() + " launch ";
  // The settings store of the run goes to the fixture's folder.
  const std::string env = "XDG_CONFIG_HOME=" + project.dir.path();
  testing::ToolRun ten = RunTool(env, options + "10");
  EXPECT_EQ(ten.out, "Y\n");
  EXPECT_EQ(ten.status, 0);
  testing::ToolRun twelve = RunTool(env, options + "12 some argument");
  EXPECT_EQ(twelve.out, "N\n");
  EXPECT_EQ(twelve.status, 1);
  EXPECT_EQ(RunTool(env, options + "twelve").status, 2);        // not a number: a usage error
  EXPECT_EQ(RunTool(env, options + "10 a b c d e").status, 2);  // at most four arguments
}

}  // namespace
}  // namespace vantprint
