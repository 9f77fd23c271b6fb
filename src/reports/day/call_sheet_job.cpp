// Launch code 4: the dialog's call sheet procedure, printing the front and then the back page of
// each chosen day.
#include "component/component.h"
#include "component/job_registry.h"
#include "dialog/print_procedures.h"
#include "output/output_device.h"
#include "progress/wait_box.h"
#include "reports/day/day_reports.h"

namespace vantprint {

namespace {

bool PrintCallSheetDay(Component& c, const dialog::PrintItem& day) {
  PrintCallSheetFront(c, static_cast<float>(day.seq), day.id);
  c.outputDevice->NewPage();
  PrintCallSheetBack(c, static_cast<float>(day.seq), day.id);
  return !ShowProgressWindow(c).cancelButtonPressed();
}

}  // namespace

void RegisterDayReportJobs(JobRegistry& registry) {
  registry.Register(launch_code::kCallsheet, [](Component& c, const LaunchArguments&) {
    return dialog::PrintCallsheet(
        dialog::PrintDialogInstance(c),
        [&c](const dialog::PrintItem& day) { return PrintCallSheetDay(c, day); });
  });
}

}  // namespace vantprint
