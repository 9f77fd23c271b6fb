// The production-day paperwork: the call sheet, front and back, and its launch code; and the
// drawing pieces, day facts and crew order other day paperwork (the production report) draws with
// in the call sheet's manner.
#pragma once

#include "reports/day/call_sheet.h"
#include "reports/day/call_sheet_back_parts.h"
#include "reports/day/call_sheet_day.h"
#include "reports/day/call_sheet_drawing.h"

namespace vantprint {

class JobRegistry;

// Registers launch code 4 (the call sheet through the print dialog).
void RegisterDayReportJobs(JobRegistry& registry);

}  // namespace vantprint
