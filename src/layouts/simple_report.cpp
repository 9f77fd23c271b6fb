/*
 * Prints one stored layout as a whole document and registers that print under its launch code. The
 * document is started before the layout prints and ended only when the layout was not cancelled.
 */
#include "layouts/simple_report.h"

#include "component/component.h"
#include "component/job_registry.h"
#include "component/number_text.h"
#include "layouts/print_layout.h"
#include "output/page_frame.h"

namespace vantprint {

bool PrintSimpleReport(Component& c, std::int32_t layoutId) {
  if (!HasOutputDevice(c) || !ConfirmPrinter(c)) return false;
  OutputDevice& device = *c.outputDevice;
  device.StartDoc();
  ColumnTables tables;
  VariableTable variables;
  // On a cancel this returns before EndDoc is reached.
  if (PrintLayout(c, layoutId, true, true, tables, variables) == LayoutResult::Cancelled)
    return false;
  device.EndDoc();
  return true;
}

void RegisterLayoutReports(JobRegistry& registry) {
  registry.Register(launch_code::kSimpleReport, [](Component& c, const LaunchArguments& args) {
    return PrintSimpleReport(c, TextToInt32(args[0]));
  });
}

}  // namespace vantprint
