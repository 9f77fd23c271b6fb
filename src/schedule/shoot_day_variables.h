// The shoot-day variables: named facts of one shooting day (its number, the number of days, its
// date, call times, sunrise and sunset, weather, first location and day flags), read from the
// day separator strip in SCD and its fixed-column day record in NAME.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantprint {

struct Component;

// The value of the named variable (blanks around it and case do not matter) for the day whose
// separator strip has SEQ_NUM stripSEQ. Names:
//   DAYNUM, TOTDAYS                the day's number among the day breaks (from 1), their count
//   DATADATE, DATE                 the StoredDate as kept; the date in display format 3
//   CREWCALL, CREWLVCALL, CREWSHOOTCALL, SUNRISE, SUNSET, REHEARSAL
//                                  the 10 columns of the day record, untrimmed
//   W, R, S, B                     "X" when the day flag is "Y"
//   WEATHER                        the first 75 characters of DESC
//   INITLOCID, INITSUBLOCID, INITLOC   the day's first location and sub-location, and its name
// Answers the nothing-to-print marker (kNothingToPrint) for an unknown name (without reading the
// project), for a day whose separator is not found, and for a day flag that is not set.
// Database errors propagate.
std::string GetCallsheetVariable(Component& c, std::string_view itemName, float stripSEQ);

// The SEQ_NUM of the separator that closes shooting day n (from 1) as the shoot-day variables
// count the days; nothing when the board has fewer days.
std::optional<double> DaySeparatorPosition(Component& c, int n);

}  // namespace vantprint
