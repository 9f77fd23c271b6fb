// The shooting schedule: per shooting day, every strip with its scene, heading, location, page
// length and screen time, and on request the story day, the breakdown elements by category, the
// planned shots and the pictures of the elements; the day's total pages at the end. Printed for
// one element only ("SCHEDULE FOR ... ONLY"), it keeps just the strips that use the element.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "reports/schedule/schedule_item.h"
#include "reports/schedule/strip_block.h"
#include "reports/schedule/title_block.h"

namespace vantprint {

class CrewDirectory;
class StripFinder;

struct ShootingScheduleOptions {
  StripBlockOptions block;
  // The one element to print the schedule for (its ATTRIBUTE; 0: every strip) and its name.
  std::int32_t onlyElement = 0;
  std::string onlyElementName;
};

class ShootingSchedule {
 public:
  ShootingSchedule(Component& c, ShootingScheduleOptions options);
  ~ShootingSchedule();

  // True when the item is used by the chosen element (always without one).
  bool HasStripsToPrint(const ScheduleItem& item);

  // Prints one item from the current page on; an item without strips for the chosen element
  // prints nothing. False when the user cancelled in the progress window.
  bool PrintItem(const ScheduleItem& item);

 private:
  bool Printed(const GridStrip& row);

  Component& c_;
  ShootingScheduleOptions options_;
  std::unique_ptr<CrewDirectory> crew_;
  std::unique_ptr<StripDetails> details_;
  std::unique_ptr<StripFinder> strips_;
  TitleFacts title_;
};

}  // namespace vantprint
