// The report families and what each adds to the job registry. A family that is built adds one
// line here calling its own registration function (declared in its folder's public header).
#include "dialog/dialog.h"
#include "entry/job_registry.h"
#include "layouts/layouts.h"
#include "reports/lists/lists.h"
#include "schedule/schedule.h"

namespace vantprint {

void RegisterReportFamilies(JobRegistry& registry) {
  dialog::RegisterPrintDialog(registry);
  RegisterLayoutReports(registry);
  RegisterDutyLists(registry);
  RegisterScheduleServices(registry);
}

}  // namespace vantprint
