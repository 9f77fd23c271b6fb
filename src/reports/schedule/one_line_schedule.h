// The one-line schedule: the title block, then every strip of the item in board order as two
// short lines (scene number, first summary line and page length; second summary line and screen
// time), and the item's total pages.
#pragma once

#include <memory>

#include "reports/schedule/schedule_item.h"
#include "reports/schedule/title_block.h"

namespace vantprint {

class CrewDirectory;
class StripFinder;

class OneLineSchedule {
 public:
  // Reads what every item shares (the title block) once; draws on c.outputDevice.
  explicit OneLineSchedule(Component& c);
  ~OneLineSchedule();

  // Prints one item from the current page on. False when the user cancelled in the progress
  // window (the run stops there). Database and device errors propagate.
  bool PrintItem(const ScheduleItem& item);

 private:
  Component& c_;
  std::unique_ptr<CrewDirectory> crew_;
  std::unique_ptr<StripFinder> strips_;
  TitleFacts title_;
};

}  // namespace vantprint
