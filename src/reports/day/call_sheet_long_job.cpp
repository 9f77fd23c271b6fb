// Launch code 30: the call sheet's "Alternate Format", the long form on legal paper for the day
// of Combo3 or every day. The day out of days is built once for the run, before the printer is
// confirmed, so that a separator without a date stops the run with nothing printed.
#include "component/component.h"
#include "component/job_registry.h"
#include "dialog/print_procedures.h"
#include "dialog/printing_dialog.h"
#include "output/output_device.h"
#include "progress/wait_box.h"
#include "reports/day/call_sheet_long.h"
#include "reports/dood/dood.h"

namespace vantprint {

namespace {

bool PrintLongCallSheetsJob(Component& c) {
  dialog::PrintingDialog& d = dialog::PrintDialogInstance(c);
  LongCallSheetRun run;
  run.categories = dialog::SelectedCategories(d);
  if (!dialog::SelectedDays(d, d.Combo3).empty()) {
    if (c.ui) c.ui->SetPointer(Pointer::Hourglass);
    run.grid = dood::LoadDodGrid(c, board::BoardRange{}, {});
    if (c.ui) c.ui->SetPointer(Pointer::Default);
    if (!run.grid) return false;
  }
  return dialog::PrintCallSheetLong(d, [&](const dialog::PrintItem& day) {
    return PrintLongCallSheet(c, static_cast<float>(day.seq), day.id, run) &&
           !ShowProgressWindow(c).cancelButtonPressed();
  });
}

}  // namespace

void RegisterLongCallSheetJobs(JobRegistry& registry) {
  registry.Register(launch_code::kCallSheetLong,
                    [](Component& c, const LaunchArguments&) { return PrintLongCallSheetsJob(c); });
}

}  // namespace vantprint
