// The schedule reports: the one-line schedule, the shooting schedule and the scene list, and the
// jobs through which the launcher runs them (launch codes 8, 19 and 42); the days of the schedule
// as calendar events, which the calendar and the call sheet hand over too.
#pragma once

#include "reports/schedule/day_events.h"
#include "reports/schedule/one_line_schedule.h"
#include "reports/schedule/scene_list.h"
#include "reports/schedule/schedule_item.h"
#include "reports/schedule/shooting_schedule.h"
#include "reports/schedule/strip_block.h"

namespace vantprint {

class JobRegistry;

// Registers the one-line schedule (8), the shooting schedule (19) and the scene list (42).
void RegisterScheduleReportJobs(JobRegistry& jobs);

}  // namespace vantprint
