// What both pages of a call sheet read about their day: the day separator and its day record,
// the day's scene strips, the call-time records and the project's title facts.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vantprint {

struct Component;
class CrewDirectory;

// The day separator of a call sheet and the facts read from it.
struct CallSheetDay {
  float seq = 0;
  std::int32_t stripId = 0;
  std::string record;  // NAME: the fixed-column day record
  std::int32_t locationId = 0;
  std::int32_t subLocationId = 0;
  // 1 plus the separators before the day (every kind but a banner).
  int number = 1;
  float previousSeq = -1;
  // StoredDate of the first separator on the board, or of the day itself on the first day.
  std::string startDate;
  std::vector<std::int32_t> stripIds;  // the day's scene strips in board order

  // Ten columns of the day record from a 1-based column, untrimmed.
  std::string Column(int first) const;
  std::string StoredDate() const { return Column(1); }
  std::string CrewCall() const { return Column(11); }
  std::string RehearsalCall() const { return Column(61); }
};

// The day by its separator's SEQ_NUM; nothing when there is no separator there.
std::optional<CallSheetDay> LoadDayBySeq(Component& c, float stripSEQ);
// The day by its separator's STRIPID; nothing when there is no separator with that id.
std::optional<CallSheetDay> LoadDayById(Component& c, std::int32_t dayStripId);

// A call-time record of one element for the day.
struct CallTime {
  std::string times;    // DATA1: first call, make-up, rehearsal, ten columns each
  std::string remarks;  // DATA2
  std::string First() const;
  std::string Makeup() const;
};
// The day's call-time records by element, read in their sort order (DATA3).
std::map<std::int32_t, CallTime> LoadCallTimes(Component& c, std::int32_t dayStripId);

// The project's title entry and company.
struct ProjectFacts {
  std::string title;             // [*PROJECT_TITLE*] DATA1
  std::string productionNumber;  // [*PROJECT_TITLE*] DATA3
  std::string company;           // [*PRODUCTION_COMPANY*] DATA1
};
ProjectFacts LoadProjectFacts(Component& c);

// The StoredDate of the last day break on the board; "" when there is none.
std::string ScheduledFinishDate(Component& c);

// Ids joined with "," for an IN (...) list; "0" for none, so the list stays valid SQL.
std::string IdList(const std::vector<std::int32_t>& ids);

// The time an element is wanted on set: MISC1 of the first of the day's strips (each taken as
// its breakdown owner) whose breakdown holds the element and whose MISC1 is not empty.
std::string OnSetTime(Component& c, const std::vector<std::int32_t>& dayStrips,
                      std::int32_t element);

// The person (or people) assigned to the crew element with this name; "" when there is none.
std::string CrewPerson(CrewDirectory& crew, const char* jobTitle);

// The text without blanks at either end.
std::string Trimmed(const std::string& text);

// The date of a StoredDate in the short display form, or "unk." when it is blank or no date.
std::string ShortDateOrUnknown(Component& c, const std::string& stored);

}  // namespace vantprint
