// What the back page of the call sheet reads: the crew positions by department, how many of each
// the day's strips need, who is assigned, and the day's comments.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vantprint {

struct Component;
class CrewDirectory;
struct CallSheetDay;

struct CrewPosition {
  std::int32_t element = 0;
  std::string title;            // DESCRIPT
  std::int32_t department = 0;  // SUBCAT1
  std::string departmentName;
};
// Every element of the crew category, by department order and then by position order; positions
// without a department come last, under "OTHER".
std::vector<CrewPosition> CrewPositions(Component& c, std::int32_t crewCategory);

// The most of each crew element any one of the day's strips needs.
std::map<std::int32_t, int> CrewRequired(Component& c, const CallSheetDay& day,
                                         std::int32_t crewCategory);

// The shortened names of the people assigned to each element for the day's strips or for the day
// separator itself, each once, in the order they were assigned.
std::map<std::int32_t, std::vector<std::string>> AssignedPeople(Component& c, CrewDirectory& crew,
                                                                const CallSheetDay& day);

// A name with a blank in it as its first letter, ". " and the rest: "Mo Farah" gives "M. Farah".
std::string ShortName(const std::string& name);

// The day's comment lines (SYSDATA47 of the day break): DATA1, DATA2 and DATA4 of each row, rows
// in SUBKEY order; trailing empty lines dropped.
std::vector<std::string> DayComments(Component& c, std::int32_t dayStripId);

}  // namespace vantprint
