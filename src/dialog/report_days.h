// The day list a report offers in the selection dialog, numbered as a user counts it: the board's
// days for the schedules, call sheet, board and duty lists ("<All Days>" first, day n at entry n);
// the logged shooting dates for the production report, shoot sheet, the shot log by shooting date
// and the script by shoot days (day n at entry n - 1).
#pragma once

#include <string>
#include <vector>

namespace vantprint::dialog {

class ListControl;
class PrintingDialog;

struct ReportDayList {
  ListControl* list = nullptr;  // nullptr: the report has no day list
  // The entry of day 1: 1 when "<All Days>" comes first, else 0.
  int firstDay = 0;
};

// Makes the selected report show its day list (choosing "Shooting Day:", "&Select Day" or
// "Specific Shoot Days" where the list sits behind that choice) and answers it.
ReportDayList ShowReportDayList(PrintingDialog& dialog);

struct ReportDay {
  int number = 0;        // as --day counts it, from 1
  std::string date;      // yyyy-mm-dd; "" for a day without a date
  std::string label;     // the entry the dialog shows
  std::string firstSet;  // the day's first location and set; "" when it has none
};

// The days of the selected report's day list; empty when it has none.
std::vector<ReportDay> ReportDays(PrintingDialog& dialog);

}  // namespace vantprint::dialog
