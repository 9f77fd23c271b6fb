// Launch code 33: the production report of the dialog's shooting-date choice, front and back page
// for each day.
#include <algorithm>

#include "component/component.h"
#include "component/job_registry.h"
#include "dialog/dialog.h"
#include "output/output_device.h"
#include "output/page_frame.h"
#include "progress/wait_box.h"
#include "reports/production/production_report.h"

namespace vantprint {

bool PrintProductionReport(Component& c) {
  dialog::PrintingDialog& d = dialog::PrintDialogInstance(c);
  if (d.Combo1.ListCount() == 0) {
    if (c.ui) c.ui->Notify(kNoShootingDays);
    return false;
  }
  if (!ConfirmPrinter(c)) return false;

  // Every shooting day for "All Days", else the one whose RECID the selected entry carries.
  std::vector<ShootDayRow> days = ShootDays(c);
  if (!d.Option7.Value()) {
    const std::int32_t chosen = d.Combo1.ListIndex() < 0 ? 0 : d.Combo1.SelectedItemData();
    std::erase_if(days, [chosen](const ShootDayRow& day) { return day.recId != chosen; });
  }
  if (days.empty()) {
    if (c.ui) c.ui->Notify(kNoProductionReportForDate);
    return false;
  }

  const bool withMealTimes = d.Check13.Checked();
  if (c.ui) c.ui->SetPointer(Pointer::Hourglass);
  OutputDevice& device = *c.outputDevice;
  device.StartDoc();
  for (std::size_t i = 0; i < days.size(); ++i) {
    if (i > 0) device.NewPage();
    PrintProductionReportFront(c, days[i]);
    device.NewPage();
    PrintProductionReportBack(c, days[i], withMealTimes);
    if (ShowProgressWindow(c).cancelButtonPressed()) break;
  }
  device.EndDoc();
  if (c.ui) c.ui->SetPointer(Pointer::Default);
  return true;
}

void RegisterProductionReportJobs(JobRegistry& registry) {
  registry.Register(launch_code::kProductionReport,
                    [](Component& c, const LaunchArguments&) { return PrintProductionReport(c); });
}

}  // namespace vantprint
