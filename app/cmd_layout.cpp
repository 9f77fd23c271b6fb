// vantprint layout ID -o FILE: prints one stored layout of the reports database as the print
// controller does (launch code 2 behind the progress window) and writes the document.
#include <cstdio>

#include "component/job_registry.h"
#include "component/launch_record.h"
#include "component/query_helpers.h"
#include "data/data.h"
#include "layouts/print_layout.h"
#include "output/output.h"
#include "progress/launch_job.h"
#include "tool.h"

namespace vantprint::tool {

namespace {

// A layout whose rows come from the program that prints it (an APP data source) has nothing to
// print on its own: say so in one line, instead of the messages of an empty query.
void RequirePrintableAlone(Component& c, std::int32_t layoutId) {
  if (!c.SqlText.empty()) return;
  std::shared_ptr<Database> forms = Database::Open(c.UserPath + kReportsDatabaseName);
  const std::string id = std::to_string(layoutId);
  Recordset app = ROsqlString(
      c, "SELECT ID FROM FORMS WHERE ID = " + id + " AND DATASOURCE LIKE \"*APP:*\"", forms.get());
  const bool fromReport = !app.IsEOF();
  CloseRecordset(app);
  if (!fromReport) return;
  Recordset toc = ROsqlString(c, "SELECT NAME FROM TOC WHERE ID = " + id, forms.get());
  const std::string name = toc.IsEOF() ? std::string() : " (" + FieldText(toc, "NAME") + ")";
  CloseRecordset(toc);
  throw ToolFailure("layout " + id + name +
                    " takes its rows from the report that prints it; print that report instead");
}

}  // namespace

void AddLayoutCommand(CLI::App& app, Tool& tool, ExitCode& code) {
  auto* cmd = app.add_subcommand("layout", "print one stored layout of the reports database");
  auto layoutId = std::make_shared<std::int32_t>(0);
  auto output = std::make_shared<std::string>();
  cmd->add_option("ID", *layoutId, "the layout ID")->required();
  cmd->add_option("-o,--output", *output, "output file: .pdf, .png, .svg or .json (required)");
  cmd->callback([&tool, &code, layoutId, output] {
    Component& c = tool.component();
    RequirePrintableAlone(c, *layoutId);
    if (output->empty()) throw ToolFailure("layout: give the output file with -o FILE");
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
