// Launch code 98 ("ALL"): the day out of days of the whole board for the categories of pbCombo,
// built before the document opens so that a separator without a date prints nothing.
#include <optional>

#include "component/component.h"
#include "component/job_registry.h"
#include "dialog/print_procedures.h"
#include "reports/dood/dood.h"

namespace vantprint {

namespace {

bool PrintDayOutOfDaysJob(Component& c) {
  dialog::PrintingDialog& d = dialog::PrintDialogInstance(c);
  std::optional<dood::DodGrid> grid;
  return dialog::PrintDODReport(
      d,
      [&] {
        if (c.ui) c.ui->SetPointer(Pointer::Hourglass);
        grid = dood::LoadDodGrid(c, board::BoardRange{}, dialog::SelectedCategories(d));
        if (c.ui) c.ui->SetPointer(Pointer::Default);
        return grid.has_value();
      },
      [&] { return dood::PrintDodGrid(c, *grid); });
}

}  // namespace

void RegisterDodJobs(JobRegistry& registry) {
  registry.Register(launch_code::kDayOutOfDays,
                    [](Component& c, const LaunchArguments&) { return PrintDayOutOfDaysJob(c); });
}

}  // namespace vantprint
