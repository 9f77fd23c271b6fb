/*
 * Turns a date range into page start dates and prints the calendar from them. PrintCalendar checks
 * the dates, sets the orientation and confirms the printer before it reads anything; it then
 * builds one CalendarBook and prints a month or week page for each start that CalendarPageStarts
 * returns, all in one document. The progress window is updated after each page, and a cancel there
 * kills the document instead of ending it.
 */
#include "reports/calendar/calendar.h"

#include <cmath>

#include "component/component.h"
#include "data/civil_date.h"
#include "output/dates.h"
#include "output/page_frame.h"
#include "progress/progress.h"
#include "reports/calendar/calendar_book.h"
#include "reports/calendar/calendar_pages.h"
#include "reports/schedule/schedule_reports.h"

namespace vantprint {

namespace {

// Used here with 1 as Monday and 0 as Sunday.
int SundayFirstWeekday(long date) {
  return WeekdayOf(DateSerial{static_cast<double>(date)});
}

long FirstOfMonth(long date) {
  const CivilDate d = CivilOfSerialDay(date);
  return static_cast<long>(SerialDayOf(d.year, d.month, 1));
}

long FirstOfNextMonth(long date) {
  const CivilDate d = CivilOfSerialDay(date);
  return static_cast<long>(SerialDayOf(d.year, d.month + 1, 1));
}

}  // namespace

std::vector<long> CalendarPageStarts(CalendarStyle style, long start, long end) {
  std::vector<long> starts;
  if (style == CalendarStyle::Monthly) {
    // Comparing first days of months includes the end date's month even when the end falls
    // mid-month.
    for (long first = FirstOfMonth(start); first <= FirstOfMonth(end);
         first = FirstOfNextMonth(first))
      starts.push_back(first);
    return starts;
  }
  while (SundayFirstWeekday(start) != 1) --start;  // back to the Monday
  while (SundayFirstWeekday(end) != 0) ++end;      // on to the Sunday
  for (long monday = start; monday <= end; monday += 7) starts.push_back(monday);
  return starts;
}

bool PrintCalendar(Component& c, double startDate, double endDate, CalendarStyle style) {
  // Flooring drops any time-of-day fraction from the date serials.
  const long start = static_cast<long>(std::floor(startDate));
  long end = static_cast<long>(std::floor(endDate));
  if (start == 0) {
    if (c.ui) c.ui->Notify(kNoCalendarStart);
    return false;
  }
  if (end == 0) end = start;
  if (start > end) {
    if (c.ui) c.ui->Notify(kCalendarStartAfterEnd);
    return false;
  }
  if (!HasOutputDevice(c)) return false;
  OutputDevice& d = *c.outputDevice;
  // The orientation is set before the printer confirmation runs.
  d.SetOrientation(style == CalendarStyle::Monthly ? kOrientationLandscape : kOrientationPortrait);
  if (!ConfirmPrinter(c)) return false;

  const CalendarBook book(c);
  if (c.shootingDays) DayEvents::Add(c, DayEvents(c).OnDates(start, end));
  const CalendarTitles titles = ReadCalendarTitles(c);
  const std::vector<long> pages = CalendarPageStarts(style, start, end);
  WaitBox& progress = ShowProgressWindow(c);
  progress.setCaptionLine("Printing Calendar");
  progress.setProgressBarVisible(true);
  progress.setProgressBarPercent(0);
  d.StartDoc();
  for (std::size_t i = 0; i < pages.size(); ++i) {
    // A new page comes between pages, never before the first.
    if (i > 0) d.NewPage();
    if (style == CalendarStyle::Monthly) {
      PrintMonthPage(c, book, titles, pages[i]);
    } else {
      PrintWeekPage(c, book, titles, pages[i]);
    }
    // Progress is a fraction, e.g. 3 pages give 0.33, 0.67 and 1; start is at most end here, so at
    // least one page exists.
    progress.setProgressBarPercent(static_cast<float>(i + 1) / pages.size());
    if (progress.cancelButtonPressed()) {
      d.KillDoc();
      return false;
    }
  }
  d.EndDoc();
  return true;
}

}  // namespace vantprint
