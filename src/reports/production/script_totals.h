// The running totals of the production report: scenes, pages, minutes and set-ups shot, added
// scenes and film stock, for the whole script or for the shooting days before, on or up to a day.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace vantprint {

struct Component;

// Which shooting days a total takes, by their DATEVALUE against the report day's.
enum class TotalsMode : std::int16_t {
  kWholeScript = 1,  // the script on the board; stock and added scenes of every shooting day
  kBeforeToday = 2,  // DATEVALUE < the day's
  kToday = 3,        // DATEVALUE = the day's
  kToDate = 4,       // DATEVALUE <= the day's
};

struct ScriptTotalsResult {
  long scenes = 0;
  long eighths = 0;  // pages, in eighths of a page
  long seconds = 0;  // screen time
  long setups = 0;
  long added = 0;  // scenes shot that are on no strip of the board
  long stockGood = 0;
  long stockWaste = 0;
  long stockShort = 0;
  long takes = 0;  // takes logged (SCN rows)
};

// A scene strip as the totals count it.
struct SceneStrip {
  bool onBoard = false;
  bool omitted = false;
  std::int32_t completionDay = 0;  // COMPLETIONDAYID, 0 when none
  long eighths = 0;
  long seconds = 0;
  long setups = 0;
};

struct StockUse {
  long good = 0;
  long waste = 0;
  long shortEnds = 0;
};

// What was shot, read once for as many totals as a page needs: the shooting days, the scene
// strips by scene number (trimmed, upper-cased), the takes and the film stock.
struct ShotRecord {
  std::map<std::int32_t, double> dayValues;        // SHOOTDAY RECID -> whole-day DATEVALUE
  std::map<std::string, SceneStrip> strips;        // a board strip wins over one off the board
  std::map<std::string, std::int32_t> firstTaken;  // scene -> first day with a counted take
  std::map<std::int32_t, std::set<std::string>> takenOn;  // day -> scenes with a counted take
  std::map<std::int32_t, long> takes;                     // day -> every take logged
  std::map<std::int32_t, StockUse> stock;                 // day -> film stock used
};
ShotRecord ReadShotRecord(Component& c);

// The totals of a mode for the shooting day whose DATEVALUE is dayValue (not used by
// kWholeScript).
//
// The whole script counts the board's scene strips that are not omitted. The other modes count
// each scene shot once, on the day it is credited to: the day its strip was completed
// (COMPLETIONDAYID), or, while it is not completed, the first shooting day with a take of it
// whose TYPE is not 1. So before today plus today always makes to date, also for a scene shot
// over several days. Omitted strips count nowhere. A scene's pages and time are its strip's
// (typed-in lengths win; the time is otherwise worked out from the pages), its set-ups the
// strip's SETUPS. Database errors propagate.
ScriptTotalsResult ScriptTotals(Component& c, TotalsMode mode, double dayValue);
ScriptTotalsResult ScriptTotals(const ShotRecord& shot, TotalsMode mode, double dayValue);

}  // namespace vantprint

namespace vantprint {

// The scene numbers of the "SCENES COMPLETED TODAY" list of a shooting day, in scene-number
// order: the strips completed on the day ("(omit)" after an omitted one) and the scenes with a
// take that day that were not completed on it ("(pt)", partly shot).
std::vector<std::string> ScenesCompletedOn(Component& c, std::int32_t shootDayId);
std::vector<std::string> ScenesCompletedOn(const ShotRecord& shot, std::int32_t shootDayId);

}  // namespace vantprint
