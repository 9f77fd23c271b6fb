// The calendar: the shooting schedule as wall-calendar pages, one month to a landscape page
// ("Monthly Style") or one week to a portrait page ("Weekly Style"), each date telling its
// shooting day with the day's scenes and location, or its travel, rehearsal or holiday marking.
// Launch code 48 prints it between the two dates of the dialog's "Calendar Options".
#pragma once

#include <string>
#include <vector>

namespace vantprint {

struct Component;
class JobRegistry;

enum class CalendarStyle { Weekly, Monthly };

inline constexpr const char* kNoCalendarStart =
    "You must specify at least a starting date for calendar printing.";
inline constexpr const char* kCalendarStartAfterEnd = "Start date cannot be after end date.";

// The first days of the pages between two dates (whole date serials): for the monthly style the
// first of every month from the start date's month to the end date's; for the weekly style the
// Monday of every week from the start date's week to the end date's (weeks run Monday to Sunday).
std::vector<long> CalendarPageStarts(CalendarStyle style, long start, long end);

// Prints the calendar from start to end (date serials; an end of 0 is the start) into a document
// of its own, after confirming the printer. False, with its message, for a start of 0 or a start
// after the end; false without one when the printer confirmation is declined or the user cancels
// in the progress window (the document is then abandoned). Database and device errors propagate.
bool PrintCalendar(Component& c, double start, double end, CalendarStyle style);

// Registers launch code 48: the calendar between arguments 1 and 2, in the style the dialog's
// "Calendar Options" chose.
void RegisterCalendarJobs(JobRegistry& registry);

}  // namespace vantprint
