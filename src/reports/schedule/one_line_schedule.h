// The one-line schedule: the title block, then every strip of the item in board order as two
// short lines (scene number, first summary line and page length; second summary line and screen
// time), and the item's total pages.
#pragma once

#include <memory>
#include <vector>

#include "reports/schedule/schedule_item.h"
#include "reports/schedule/strip_lookup.h"
#include "reports/schedule/title_block.h"

namespace vantprint {

class CrewDirectory;
class DayEvents;
class GridCompanion;
class StripFinder;
class TableBook;
struct ShootingDay;

class OneLineSchedule {
 public:
  // Reads what every item shares (the title block) once; draws on c.outputDevice.
  explicit OneLineSchedule(Component& c);
  ~OneLineSchedule();

  // Prints one item from the current page on. False when the user cancelled in the progress
  // window (the run stops there). Database and device errors propagate. When the run is asked for
  // the tables, the item is also a table named by its caption: one row per strip with its day
  // and date, scene numbers, set, day or night, interior or exterior, synopsis, cast numbers,
  // length as printed and in eighths, and time. When it is asked for the calendar, the days of
  // the item go there.
  bool PrintItem(const ScheduleItem& item);

 private:
  struct StripRow;
  void StartTable(const ScheduleItem& item);
  void AddTableRow(const Recordset* strip, const PrintedLength& length);

  Component& c_;
  std::unique_ptr<CrewDirectory> crew_;
  std::unique_ptr<StripFinder> strips_;
  TitleFacts title_;
  // Only for the tables and the calendar.
  std::unique_ptr<GridCompanion> grid_;
  std::vector<ShootingDay> days_;
  std::unique_ptr<DayEvents> events_;
};

}  // namespace vantprint
