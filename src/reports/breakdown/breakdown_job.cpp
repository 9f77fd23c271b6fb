// Launch code 1: the dialog's breakdown procedure, one sheet per chosen scene strip.
#include "component/job_registry.h"
#include "dialog/dialog.h"
#include "dialog/print_procedures.h"
#include "reports/breakdown/breakdown.h"

namespace vantprint {

namespace {

bool RunBreakdown(Component& c, const LaunchArguments&) {
  dialog::PrintingDialog& d = dialog::PrintDialogInstance(c);
  return dialog::PrintBreakdown(
      d, [&c](const dialog::PrintItem& scene) { return PrintBreakdownSheet(c, scene.id); });
}

}  // namespace

void RegisterBreakdownJobs(JobRegistry& registry) {
  registry.Register(launch_code::kBreakdown, RunBreakdown);
}

}  // namespace vantprint
