// The production report: the daily record of what was shot on an actual shooting day (SHOOTDAY),
// a front page (calls and wrap, the running totals, film and sound, the cast's and extras' work
// times, signatures) and a back page that runs over as many pages as it needs (the crew's times
// with their meal penalties, and the day's comments). Launch code 33.
#pragma once

#include "reports/production/script_totals.h"
#include "reports/production/shooting_day.h"

namespace vantprint {

struct Component;
class JobRegistry;

inline constexpr const char* kNoShootingDays =
    "There are no shooting days available for printing a production report.";
inline constexpr const char* kNoProductionReportForDate =
    "There is no production report available for the selected date.";
inline constexpr const char* kContinuedOnNextPage = "Continued on next page...";

// The report of the dialog's shooting-date choice: every shooting day for "All Days", else the
// one selected in its list. kNoShootingDays when the list is empty, kNoProductionReportForDate
// when the choice names no SHOOTDAY row; false then, and when the printer set-up is cancelled.
// Database and device errors propagate.
bool PrintProductionReport(Component& c);

// The front page of a day, with continuation sheets when the cast or extras do not fit on one.
void PrintProductionReportFront(Component& c, const ShootDayRow& day);
// The back page of a day, page after page as the crew list needs; withMealTimes adds each crew
// member's meal-out and meal-in columns.
void PrintProductionReportBack(Component& c, const ShootDayRow& day, bool withMealTimes);

// Registers launch code 33.
void RegisterProductionReportJobs(JobRegistry& registry);

}  // namespace vantprint
