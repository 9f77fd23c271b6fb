// What the production report reads about an actual shooting day (a SHOOTDAY row) and what hangs
// from it: the sets and location shot, the rolls used, and the work times of cast, extras and
// crew.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/value.h"

namespace vantprint {

struct Component;
class CrewDirectory;

struct ShootDayRow {
  std::int32_t recId = 0;
  int ordinal = 0;      // 1 for the first SHOOTDAY row by DATE
  std::string date;     // DATE, the stored yyyy-mm-dd text
  double dayValue = 0;  // DATEVALUE as a whole day; from DATE when DATEVALUE is Null
  Value rehearsalCall;  // the times of day, Null when not logged
  Value crewCall;
  Value firstShot;
  Value meal1Start;
  Value meal1End;
  Value wrap;
  std::int32_t locationId = 0;
  std::int32_t subLocationId = 0;
  std::string comments;  // COMMENTS1
};

// Every shooting day by DATE (then RECID), numbered from 1.
std::vector<ShootDayRow> ShootDays(Component& c);

// A time of day in "Medium Time" ("07:30 AM"); "" for Null.
std::string MediumTime(const Value& time);
// An hour quantity in "##.0"; "" for Null.
std::string HoursText(const Value& hours);
// The day's date in "Medium Date", or the stored text when it is no date.
std::string MediumDateOf(const ShootDayRow& day);

// "MEAL:" of the times line: the start, "-" and the end, "-?" standing for a missing end.
std::string MealText(const ShootDayRow& day);
// "WRAP:" of the times line: "?" when the wrap is missing.
std::string WrapText(const ShootDayRow& day);

// The sets shot on the day: the set of each board strip with a take that day (the heading's set,
// or the whole NAME when the heading has none), in board order, each set once whatever its case,
// joined by " / ".
std::string SetsShotOn(Component& c, std::int32_t shootDayId);

// The sub-location, the location's name and its first address line, joined by ", "; a missing
// location prints "<not specified>".
std::string LocationOf(Component& c, const ShootDayRow& day);

// The day's sound rolls ("SR 3", "SR 4 MOS") and film rolls ("CR 5"), joined by ", ".
std::string SoundRollsOn(Component& c, std::int32_t shootDayId);
std::string FilmRollsOn(Component& c, std::int32_t shootDayId);

// A WORKTIMES row.
struct WorkTime {
  std::int32_t element = 0;  // ATTRIBUTE
  std::int32_t personId = 0;
  std::string status;
  Value wardrobe, onSet, dismissSet, dismissWardrobe, mealOut, mealIn;
  Value leaveForLocation, arriveOnLocation, leaveLocation, arriveAtBase;
  Value quantity, rate, adjust, overtime, mealPenalty;
};
// The rows of a category on the day that are not hidden, in the order they were logged.
std::vector<WorkTime> WorkTimesOn(Component& c, std::int32_t shootDayId, std::int32_t category);

// An element of the breakdown: its number (SEQ_NUM), name (DESCRIPT) and department (SUBCAT1).
struct ElementFacts {
  std::int32_t number = 0;
  std::string name;
};
ElementFacts ElementFactsOf(Component& c, std::int32_t element);

// The status letters of a day code for the four status columns of the cast block: W or H, S and
// F, R, TR. "SWF" gives {"W", "SF", "", ""}.
struct StatusColumns {
  std::string workedOrHeld;
  std::string startOrFinish;
  std::string rehearsal;
  std::string travel;
};
StatusColumns SplitStatus(const std::string& code);

}  // namespace vantprint
