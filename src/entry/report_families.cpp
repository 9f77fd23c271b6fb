// The report families and what each adds to the job registry. A family that is built adds one
// line here calling its own registration function (declared in its folder's public header).
#include "dialog/dialog.h"
#include "entry/job_registry.h"
#include "layouts/layouts.h"
#include "reports/budget/budget_reports.h"
#include "reports/day/day_reports.h"
#include "reports/lists/lists.h"
#include "reports/schedule/schedule_reports.h"
#include "schedule/schedule.h"

namespace vantprint {

void RegisterReportFamilies(JobRegistry& registry) {
  RegisterScheduleServices(registry);
  dialog::RegisterPrintDialog(registry);
  RegisterDayReportJobs(registry);
  RegisterScheduleReportJobs(registry);
  RegisterLayoutReports(registry);
  RegisterDutyLists(registry);
  RegisterBudgetReports(registry);
}

}  // namespace vantprint
