// What the front page of the call sheet reads for its blocks: the rows of today's schedule, the
// day's elements of a category with their day status, and the next shooting day's scenes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantprint {

struct Component;
class CrewDirectory;
struct CallSheetDay;

// One row of today's schedule: consecutive strips of the same set and the same day or night.
struct ScheduleRow {
  std::string set;  // the strips' NAME
  // The scenes of the strips, each with its combined parts in script order, joined by ", ";
  // omitted scenes marked "OMITTED"
  std::string scenes;
  std::string cast;      // cast numbers in the row's breakdown, ascending, joined by ","
  std::string dayNight;  // DAY_NITE
  std::string pages;     // the summed page length (PageText), omitted scenes left out
  std::string location;  // the location name, or "<not specified>"
};
std::vector<ScheduleRow> ScheduleRows(Component& c, CrewDirectory& crew, const CallSheetDay& day,
                                      std::int32_t castCategory);

// An element of a category used by any of the day's strips.
struct DayElement {
  std::int32_t element = 0;
  std::int32_t number = 0;  // SEQ_NUM: the cast number
  std::string name;         // DESCRIPT
};
// In the order of their numbers.
std::vector<DayElement> DayElements(Component& c, const CallSheetDay& day, std::int32_t category);

// "W", with "S" before it when no scene strip before the day uses the element, and "F" after it
// when no scene strip after the day does.
std::string DayStatusCode(Component& c, const CallSheetDay& day, std::int32_t element);

// The next shooting day after this one: its scenes joined by ", " and its StoredDate.
struct AdvanceDay {
  bool found = false;  // a day break follows the day
  std::string storedDate;
  std::string scenes;
};
AdvanceDay NextShootDay(Component& c, const CallSheetDay& day);

// The day's date in the medium form ("19-May-27"); "" for a day without a date.
std::string MediumDate(const CallSheetDay& day);

}  // namespace vantprint
