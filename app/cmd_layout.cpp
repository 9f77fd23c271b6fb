// vantprint layout ID -o FILE: prints one stored layout of the reports database as the print
// controller does (launch code 2 behind the progress window) and writes the document.
#include <cstdio>

#include "component/job_registry.h"
#include "component/launch_record.h"
#include "output/output.h"
#include "progress/launch_job.h"
#include "tool.h"

namespace vantprint::tool {

void AddLayoutCommand(CLI::App& app, Tool& tool, ExitCode& code) {
  auto* cmd = app.add_subcommand("layout", "print one stored layout of the reports database");
  auto layoutId = std::make_shared<std::int32_t>(0);
  auto output = std::make_shared<std::string>();
  cmd->add_option("ID", *layoutId, "the layout ID")->required();
  cmd->add_option("-o,--output", *output, "output file: .pdf, .png, .svg or .json")->required();
  cmd->callback([&tool, &code, layoutId, output] {
    Component& c = tool.component();
    PageRecorder device(DeviceKind::Preview, &tool.ui);
    c.outputDevice = &device;
    bool printed = false;
    try {
      printed = LaunchJob(c, launch_code::kSimpleReport, {std::to_string(*layoutId)});
    } catch (...) {
      c.outputDevice = nullptr;
      throw;
    }
    c.outputDevice = nullptr;
    if (!printed || !device.DocumentEnded()) {
      code = 1;
      return;
    }
    for (const std::string& file : WriteDocument(device.document(), *output))
      std::printf("%s\n", file.c_str());
    code = 0;
  });
}

}  // namespace vantprint::tool
