// The production-day paperwork: the call sheet, front and back, and its launch code.
#pragma once

#include "reports/day/call_sheet.h"

namespace vantprint {

class JobRegistry;

// Registers launch code 4 (the call sheet through the print dialog).
void RegisterDayReportJobs(JobRegistry& registry);

}  // namespace vantprint
