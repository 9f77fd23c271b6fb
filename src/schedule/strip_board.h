// The strip board: the strips of table SCD in board order, the day breaks that cut it into
// shooting days, and the length of each strip in pages and screen time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/recordset.h"

namespace vantprint {

struct Component;

// What a separator strip marks, by the first character of its FLAGS.
enum class SeparatorKind { Travel, Rehearsal, DayBreak, Holiday, Banner, Other };
SeparatorKind SeparatorKindOf(const std::string& flags);
// The name of a day that is not a shooting day, by its separator's day kind (the first character
// of FLAGS): "Travel Day", "Rehearsal", "Holiday"; "" for another kind.
const char* OtherDayName(char dayKind);

// The query of every strip on the board that stands by itself (ordinary strips and the heads of
// combined strips). Ordered by SEQ_NUM when orderFlag points to a non-zero value, or when the
// board has been sequenced (then *orderFlag, when given, takes BoardIsSequenced's count);
// otherwise in script order (SEQ_START, then SCENENUM).
std::string BoardStripQuery(Component& c, std::int16_t* orderFlag = nullptr);

// The number of board strips that have a SEQ_NUM (neither 0 nor Null); 0 means the board has
// never been ordered.
std::int16_t BoardIsSequenced(Component& c);

// The query of the day breaks of the board in board order, as the schedules read them: board
// separator strips with SEQ_NUM >= 0 and FLAGS beginning "2".
std::string DayBreakQuery();

struct StripLength {
  std::string time;   // "hh:mm:ss" (or its short form), "?" when it cannot be worked out
  std::string pages;  // PageText, "?" for a strip not tied to the script without an override
};

// True when the current row of a recordset over SCD is an omitted scene (OMITTED true): it is
// listed, marked "OMITTED", and counts in no page or time total.
bool IsOmitted(const Recordset& strip);

// The mark the schedules print for an omitted scene.
inline constexpr const char* kOmittedMark = "OMITTED";

// The page and time texts of the current row of a recordset over SCD. Typed-in lengths
// (OVERRIDEPAGES, OVERRIDETIME) win; otherwise the length comes from LINECOUNT and the time from
// the length. An OVERRIDETIME of -1 counts as not set. An omitted scene has neither ("" and "").
StripLength StripLengthTexts(const Recordset& strip, bool shortTime, int linesPerPage);

// The page text alone, as StripLengthTexts gives it.
std::string StripPageText(const Recordset& strip, int linesPerPage);

struct StripScenes {
  std::string pages;  // the summed PageText, with "?" after it when a part has no length
  // Scene numbers joined by ", " in script order; an omitted part is followed by " OMITTED".
  std::string scenes;
  std::string quotedScenes;  // the scene numbers alone, each quoted for Jet SQL, joined by ", "
  bool omitted = false;      // every scene of the strip is omitted
};

// The scenes and length of a strip; for the head of a combined strip, of all its parts (the head
// included) in script order: by SEQ_START, parts not tied to the script last, equal positions by
// scene number. Omitted parts add no length.
StripScenes StripSceneAndLength(Component& c, const Recordset& strip, int linesPerPage);

// True when scene number a comes before b: the leading numbers compared as numbers ("9" before
// "10"), then the rest as text ("12" before "12A"); numbers before letters.
bool SceneNumberBefore(const std::string& a, const std::string& b);

// The length of a strip as it stands on the board: for the head of a combined strip, the pages of
// all its parts (StripSceneAndLength) and, unless a time was typed in, their screen time, with "?"
// after both when a part has no length; for any other strip, StripLengthTexts. A strip whose
// scenes are all omitted has neither text.
StripLength BoardStripLength(Component& c, const Recordset& strip, bool shortTime,
                             int linesPerPage);

// The SEQ_NUM of the last separator strip (of any kind but "4") before position, or -1.
double PreviousDayBreak(Component& c, double position);

// The StoredDate of the day the strip belongs to: the first ten characters of the next day break
// after it on the board; "" when the next separator is not a day break, or there is none.
std::string DayBreakNameAfter(Component& c, std::int32_t stripId);

// BDPARENT of a strip, found through the SCD6 index of the strip table; 0 when there is no such
// strip.
std::int32_t StripParent(Component& c, std::int32_t stripId);

// Where an element is first used: the first board strip (between the previous and the current
// day position, each -1 when not given) linked to the element. "SC " + scene number + two
// blanks + MISC1, preceded by the day's date and " - " when no current day position is given;
// "" when no strip uses the element. currentDayId is not used.
std::string FirstSetCallText(Component& c, std::int32_t element, std::int32_t category,
                             double currentDayPosition, std::int32_t currentDayId,
                             double previousDayPosition);

// The strip table of the component (its tbSCD), opened on the project when the host did not hand
// one over.
Recordset& StripTable(Component& c);
// The breakdown table (tbBKDN), likewise.
Recordset& BreakdownTable(Component& c);

// A shooting day: the day break that closes it and the board positions it spans.
struct ShootingDay {
  int number = 0;             // 1 for the first day break on the board
  double seqNum = 0;          // SEQ_NUM of the day break
  std::int32_t stripId = 0;   // STRIPID of the day break
  double previousBreak = -1;  // PreviousDayBreak(seqNum): the day's strips lie after it
  std::string record;         // NAME: the day record (date, calls, sunrise, sunset)
  std::string StoredDate() const { return record.substr(0, 10); }
};

// The shooting days of the board in order (the rows of DayBreakQuery).
std::vector<ShootingDay> ShootingDays(Component& c);

}  // namespace vantprint
