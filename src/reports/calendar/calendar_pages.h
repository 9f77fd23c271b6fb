// The two page designs of the calendar, drawn on the current page of the device inside the
// printable area: a month (landscape) and a week from Monday to Sunday (portrait).
#pragma once

#include <string>

namespace vantprint {

struct Component;
class CalendarBook;

// The production company and project title the pages print under their title.
struct CalendarTitles {
  std::string company;
  std::string title;
};
CalendarTitles ReadCalendarTitles(Component& c);

// The month of the date serial firstOfMonth.
void PrintMonthPage(Component& c, const CalendarBook& book, const CalendarTitles& titles,
                    long firstOfMonth);

// The week that starts on the Monday monday.
void PrintWeekPage(Component& c, const CalendarBook& book, const CalendarTitles& titles,
                   long monday);

}  // namespace vantprint
