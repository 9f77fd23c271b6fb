#include "reports/calendar/calendar_pages.h"

#include <algorithm>
#include <optional>
#include <string>

#include "component/component.h"
#include "component/query_helpers.h"
#include "data/civil_date.h"
#include "output/dates.h"
#include "output/page_frame.h"
#include "output/value_format.h"
#include "reports/calendar/calendar_book.h"
#include "reports/calendar/day_cell.h"
#include "schedule/blank_text.h"

namespace vantprint {

namespace {

// Positions inside the printable area, twips from its top-left corner.
constexpr double kFramePen = 20;
constexpr double kTitleInset = 100;   // the title's distance from the frame's top and left
constexpr double kGridTop = 1650;     // the column headings of the month, the first day of a week
constexpr double kHeadingBand = 260;  // the column-heading band and a week day's heading band
constexpr double kDayBand = 200;      // the band of a month cell that holds the day of the month
constexpr double kCellInset = 50;     // between a cell's edge and its text

// The two small month calendars at the top right of a month page.
constexpr double kMiniCell = 210;  // width of one day column
constexpr double kMiniRow = 160;   // height of one row
constexpr double kMiniGap = 200;   // between the two calendars
constexpr const char* kWeekdayInitials = "SMTWTFS";

constexpr RgbColor kLightGrey = Rgb(224, 224, 224);
constexpr RgbColor kDarkGrey = Rgb(192, 192, 192);

constexpr int kMonthColumns = 6;  // Monday to Friday, then Saturday and Sunday sharing one
constexpr const char* kColumnHeadings[kMonthColumns] = {"Monday",   "Tuesday", "Wednesday",
                                                        "Thursday", "Friday",  "Sat/Sun"};

const CellFont kMonthFont{"Arial", 8, 5};
const CellFont kWeekFont{"Courier New", 10, 6};

int DaysInMonth(int year, int month) {
  return static_cast<int>(SerialDayOf(year, month + 1, 1) - SerialDayOf(year, month, 1));
}

// 0 Monday to 6 Sunday.
int MondayFirstWeekday(long date) {
  return (WeekdayOf(DateSerial{static_cast<double>(date)}) + 6) % 7;
}

std::string Formatted(long date, const char* format) {
  return FormatDate(DateSerial{static_cast<double>(date)}, format);
}

void Box(OutputDevice& d, double x1, double y1, double x2, double y2, double penWidth,
         std::optional<RgbColor> fill) {
  d.SetPenWidth(penWidth);
  d.SetBrushStyle(fill ? kBrushSolid : kBrushTransparent);
  if (fill) d.SetBrushColor(*fill);
  d.DrawRectangle(x1, y1, x2, y2);
}

void TextAt(OutputDevice& d, double x, double y, const std::string& text) {
  d.SetTextAlign(0);
  MoveTo(d, x, y);
  d.Text(text);
}

// The frame, the title and the company and project lines under it.
void PrintPageHead(OutputDevice& d, const PrintableArea& a, const std::string& title,
                   const CalendarTitles& titles) {
  Box(d, a.left, a.top, a.right, a.bottom, kFramePen, std::nullopt);
  SetDeviceFont(d, "Arial", 24, true);
  const double x = a.left + kTitleInset;
  double y = a.top + kTitleInset;
  TextAt(d, x, y, title);
  y += d.TextHeight(title);
  SetDeviceFont(d, "Arial", 10, true);
  for (const std::string* line : {&titles.company, &titles.title}) {
    if (line->empty()) continue;
    TextAt(d, x, y, *line);
    y += LineHeight(d);
  }
}

// A small calendar of a month: its caption, the weekday initials and the days, Sunday first.
void PrintMiniMonth(OutputDevice& d, double left, double top, long firstOfMonth) {
  const CivilDate first = CivilOfSerialDay(firstOfMonth);
  const double right = left + 7 * kMiniCell;
  SetDeviceFont(d, "Arial", 7, true);
  PrintCentered(d, left, right, top, Formatted(firstOfMonth, "mmmm yyyy"));
  SetDeviceFont(d, "Arial", 7);
  double y = top + kMiniRow;
  for (int i = 0; i < 7; ++i)
    PrintCentered(d, left + i * kMiniCell, left + (i + 1) * kMiniCell, y,
                  std::string(1, kWeekdayInitials[i]));
  d.SetPenWidth(1);
  d.DrawLine(left, y + kMiniRow - 10, right, y + kMiniRow - 10);
  int column = WeekdayOf(DateSerial{static_cast<double>(firstOfMonth)});
  y += kMiniRow;
  for (int day = 1; day <= DaysInMonth(first.year, first.month); ++day) {
    PrintCentered(d, left + column * kMiniCell, left + (column + 1) * kMiniCell, y,
                  std::to_string(day));
    if (++column == 7 && day < DaysInMonth(first.year, first.month)) {
      column = 0;
      y += kMiniRow;
    }
  }
}

// One date of the month grid. Dates outside the month are shaded and left empty; a date of the
// month shows its day in a band (darker on a shooting day) and what happens on it below.
void PrintMonthCell(OutputDevice& d, const CalendarBook& book, long date, bool inMonth,
                    const CellBox& cell) {
  const double right = cell.left + cell.width, bottom = cell.top + cell.height;
  if (!inMonth) {
    Box(d, cell.left, cell.top, right, bottom, 1, kLightGrey);
    return;
  }
  const std::vector<CalendarEntry> entries = book.EntriesOn(date);
  const bool shooting = !entries.empty() && entries.front().shooting;
  Box(d, cell.left, cell.top, right, bottom, 1, std::nullopt);
  Box(d, cell.left, cell.top, right, cell.top + kDayBand, 1, shooting ? kDarkGrey : kLightGrey);
  SetDeviceFont(d, "Arial", 8, true);
  TextAt(d, cell.left + kCellInset, cell.top + (kDayBand - LineHeight(d)) / 2,
         std::to_string(CivilOfSerialDay(date).day));
  DrawDayEntries(d, entries,
                 {cell.left + kCellInset, cell.top + kDayBand + kCellInset / 2,
                  cell.width - 2 * kCellInset, cell.height - kDayBand - kCellInset},
                 kMonthFont);
}

}  // namespace

CalendarTitles ReadCalendarTitles(Component& c) {
  using schedule_text::Trim;
  return {Trim(DataLookup(c, "[*PRODUCTION_COMPANY*]", "", "DATA1")),
          Trim(DataLookup(c, "[*PROJECT_TITLE*]", "", "DATA1"))};
}

void PrintMonthPage(Component& c, const CalendarBook& book, const CalendarTitles& titles,
                    long firstOfMonth) {
  OutputDevice& d = *c.outputDevice;
  DeviceStateSaver saved(d);
  const PrintableArea a = PrintableAreaOf(c);
  const CivilDate month = CivilOfSerialDay(firstOfMonth);
  PrintPageHead(d, a, Formatted(firstOfMonth, "mmmm yyyy"), titles);

  const double nextLeft = a.right - kTitleInset - 7 * kMiniCell;
  const double previousLeft = nextLeft - kMiniGap - 7 * kMiniCell;
  PrintMiniMonth(d, previousLeft, a.top + kTitleInset, SerialDayOf(month.year, month.month - 1, 1));
  PrintMiniMonth(d, nextLeft, a.top + kTitleInset, SerialDayOf(month.year, month.month + 1, 1));

  // The column headings.
  const double gridTop = a.top + kGridTop;
  const double columnWidth = (a.right - a.left) / kMonthColumns;
  Box(d, a.left, gridTop, a.right, gridTop + kHeadingBand, 1, kLightGrey);
  SetDeviceFont(d, "Arial", 8);
  for (int i = 0; i < kMonthColumns; ++i) {
    const double left = a.left + i * columnWidth;
    PrintCentered(d, left, left + columnWidth, gridTop + (kHeadingBand - LineHeight(d)) / 2,
                  kColumnHeadings[i]);
  }

  // One row per week that holds a day of the month, Monday first.
  const long lastOfMonth = firstOfMonth + DaysInMonth(month.year, month.month) - 1;
  const long firstMonday = firstOfMonth - MondayFirstWeekday(firstOfMonth);
  const int weeks = static_cast<int>((lastOfMonth - firstMonday) / 7 + 1);
  const double rowsTop = gridTop + kHeadingBand;
  const double rowHeight = (a.bottom - rowsTop) / weeks;
  for (int week = 0; week < weeks; ++week) {
    const double top = rowsTop + week * rowHeight;
    for (int weekday = 0; weekday < 7; ++weekday) {
      const long date = firstMonday + week * 7 + weekday;
      const bool inMonth = date >= firstOfMonth && date <= lastOfMonth;
      CellBox cell{a.left + std::min(weekday, kMonthColumns - 1) * columnWidth, top, columnWidth,
                   rowHeight};
      if (weekday >= 5) {  // Saturday above Sunday
        cell.height = rowHeight / 2;
        if (weekday == 6) cell.top += rowHeight / 2;
      }
      PrintMonthCell(d, book, date, inMonth, cell);
    }
  }
  Box(d, a.left, gridTop, a.right, a.bottom, kFramePen, std::nullopt);
}

void PrintWeekPage(Component& c, const CalendarBook& book, const CalendarTitles& titles,
                   long monday) {
  OutputDevice& d = *c.outputDevice;
  DeviceStateSaver saved(d);
  const PrintableArea a = PrintableAreaOf(c);
  PrintPageHead(d, a, Formatted(monday, "mmmm dd-") + Formatted(monday + 6, "mmmm dd"), titles);

  const double daysTop = a.top + kGridTop;
  const double blockHeight = (a.bottom - daysTop) / 7;
  for (int i = 0; i < 7; ++i) {
    const long date = monday + i;
    const double top = daysTop + i * blockHeight;
    const std::vector<CalendarEntry> entries = book.EntriesOn(date);
    const bool shooting = !entries.empty() && entries.front().shooting;
    Box(d, a.left, top, a.right, top + blockHeight, 1, std::nullopt);
    Box(d, a.left, top, a.right, top + kHeadingBand, 1, shooting ? kDarkGrey : kLightGrey);
    SetDeviceFont(d, "Arial", 10, true);
    TextAt(d, a.left + kTitleInset, top + (kHeadingBand - LineHeight(d)) / 2,
           Formatted(date, "dddd, mmmm dd"));
    DrawDayEntries(
        d, entries,
        {a.left + kTitleInset, top + kHeadingBand + kCellInset, a.right - a.left - 2 * kTitleInset,
         blockHeight - kHeadingBand - 2 * kCellInset},
        kWeekFont);
  }
  Box(d, a.left, daysTop, a.right, a.bottom, kFramePen, std::nullopt);
}

}  // namespace vantprint
