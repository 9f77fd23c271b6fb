// Launch code 4: the dialog's call sheet procedure, printing the front and then the back page of
// each chosen day.
#include <memory>

#include "component/component.h"
#include "component/job_registry.h"
#include "dialog/print_procedures.h"
#include "output/output_device.h"
#include "progress/wait_box.h"
#include "reports/day/day_reports.h"
#include "reports/schedule/schedule_reports.h"

namespace vantprint {

namespace {

// The board's days are read on the first day printed, and only when the run is asked for them.
bool PrintCallSheetDay(Component& c, const dialog::PrintItem& day,
                       std::unique_ptr<DayEvents>& events) {
  PrintCallSheetFront(c, static_cast<float>(day.seq), day.id);
  c.outputDevice->NewPage();
  PrintCallSheetBack(c, static_cast<float>(day.seq), day.id);
  if (c.shootingDays) {
    if (!events) events = std::make_unique<DayEvents>(c);
    if (const BoardDay* printed = events->At(day.seq)) DayEvents::Add(c, {printed});
  }
  return !ShowProgressWindow(c).cancelButtonPressed();
}

}  // namespace

void RegisterDayReportJobs(JobRegistry& registry) {
  registry.Register(launch_code::kCallsheet, [](Component& c, const LaunchArguments&) {
    std::unique_ptr<DayEvents> events;
    return dialog::PrintCallsheet(
        dialog::PrintDialogInstance(c),
        [&c, &events](const dialog::PrintItem& day) { return PrintCallSheetDay(c, day, events); });
  });
}

}  // namespace vantprint
