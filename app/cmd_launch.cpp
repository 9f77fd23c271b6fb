// vantprint launch CODE [ARG1 ... ARG4]: runs a launch code behind the progress window, as the
// print controller does, and prints the outcome from launch record 1: "Y" (exit status 0) or "N"
// (exit status 1).
#include <cstdio>

#include "component/launch_record.h"
#include "progress/launch_job.h"
#include "tool.h"

namespace vantprint::tool {

void AddLaunchCommand(CLI::App& app, Tool& tool, ExitCode& code) {
  auto* cmd = app.add_subcommand("launch", "run a launch code and print Y or N");
  auto launchCode = std::make_shared<std::int16_t>(0);
  auto arguments = std::make_shared<std::vector<std::string>>();
  cmd->add_option("CODE", *launchCode, "the launch code")->required();
  cmd->add_option("ARGS", *arguments, "up to four job arguments")->expected(0, 4);
  cmd->callback([&tool, &code, launchCode, arguments] {
    Component& c = tool.component();
    LaunchArguments launchArguments;
    for (size_t i = 0; i < arguments->size() && i < launchArguments.size(); ++i) {
      launchArguments[i] = (*arguments)[i];
    }
    bool succeeded = LaunchJob(c, *launchCode, launchArguments);
    // A window that ran no job (code 0) leaves launch record 1 empty: no success either.
    std::puts(succeeded ? "Y" : "N");
    code = succeeded ? 0 : 1;
  });
}

}  // namespace vantprint::tool
