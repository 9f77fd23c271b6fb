// The report families and what each adds to the job registry. A family that is built adds one
// line here calling its own registration function (declared in its folder's public header).
#include "entry/report_families.h"

#include "component/job_registry.h"
#include "dialog/dialog.h"
#include "entry/recording_viewer.h"
#include "layouts/layouts.h"
#include "reports/board/board.h"
#include "reports/breakdown/breakdown.h"
#include "reports/budget/budget_reports.h"
#include "reports/calendar/calendar.h"
#include "reports/day/call_sheet_long.h"
#include "reports/day/day_reports.h"
#include "reports/dood/dood.h"
#include "reports/lists/lists.h"
#include "reports/logs/logs.h"
#include "reports/production/production_report.h"
#include "reports/schedule/schedule_reports.h"
#include "reports/script/script.h"
#include "schedule/schedule.h"

namespace vantprint {

void RegisterReportFamilies(JobRegistry& registry) {
  RegisterScheduleServices(registry);
  dialog::RegisterPrintDialog(registry);
  registry.reportViewer = [](Component& c) -> std::unique_ptr<ReportViewer> {
    return std::make_unique<RecordingViewer>(c, ViewerOptions{});
  };
  registry.printerCollection = PrinterCollection;
  RegisterDayReportJobs(registry);
  RegisterScheduleReportJobs(registry);
  RegisterLayoutReports(registry);
  RegisterDutyLists(registry);
  RegisterProductionLists(registry);
  RegisterSceneListings(registry);
  RegisterBoardJobs(registry);
  RegisterDodJobs(registry);
  RegisterLongCallSheetJobs(registry);
  RegisterScriptJobs(registry);
  RegisterBreakdownJobs(registry);
  RegisterCalendarJobs(registry);
  RegisterBudgetReports(registry);
  RegisterLogJobs(registry);
  RegisterProductionReportJobs(registry);
}

}  // namespace vantprint
