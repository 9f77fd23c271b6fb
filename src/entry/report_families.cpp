// The report families and what each adds to the job registry. A family that is built adds one
// line here calling its own registration function (declared in its folder's public header).
#include "entry/job_registry.h"
#include "layouts/layouts.h"
#include "schedule/schedule.h"

namespace vantprint {

void RegisterReportFamilies(JobRegistry& registry) {
  RegisterLayoutReports(registry);
  RegisterScheduleServices(registry);
}

}  // namespace vantprint
