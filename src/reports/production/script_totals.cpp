/*
 * Gathers the shooting log into a ShotRecord: day values, one strip per scene, takes per day, the
 * first day each scene was taken, and stock rolls per day. From it come two answers: totals of
 * scenes, length, setups, takes and stock over a range of shooting days, and the list of scenes
 * completed on one day. Each entry point taking a Component reads a fresh ShotRecord and passes it
 * to the overload taking the record, so a record read once can serve several calls. Scenes are
 * matched across tables by SceneKey, so " 12a" and "12A" are the same scene.
 */
#include "reports/production/script_totals.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <set>

#include "component/component.h"
#include "component/query_helpers.h"
#include "data/recordset.h"
#include "output/dates.h"
#include "reports/day/day_reports.h"
#include "reports/production/shooting_day.h"
#include "schedule/page_length.h"
#include "schedule/strip_board.h"

namespace vantprint {

namespace {

// The text of a scene number as scenes are matched: trimmed and upper-cased.
std::string SceneKey(const std::string& number) {
  std::string key = Trimmed(number);
  std::transform(key.begin(), key.end(), key.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
  return key;
}

// A null field reads as 0, which also becomes the day id of strips and stock with no day. Numbers
// are rounded, so 2.5 gives 3.
std::int32_t IdOf(const Recordset& rs, const char* field) {
  const Value& v = rs.Field(field);
  return v.IsNull() ? 0 : static_cast<std::int32_t>(std::lround(v.Number()));
}

// "hh:mm:ss" in seconds; "?" and other text count as nothing.
long SecondsOf(const std::string& time) {
  int h = 0, m = 0, s = 0;
  if (std::sscanf(time.c_str(), "%d:%d:%d", &h, &m, &s) != 3) return 0;
  // "01:02:03" gives 3723; "1:02" matches only two fields and so counts as 0.
  return 3600L * h + 60L * m + s;
}

SceneStrip ReadSceneStrip(const Recordset& rs, int linesPerPage) {
  SceneStrip strip;
  strip.onBoard = rs.Field("BOARD_STRIP").Number() != 0;
  strip.omitted = IsOmitted(rs);
  strip.completionDay = IdOf(rs, "COMPLETIONDAYID");
  const StripLength length = StripLengthTexts(rs, false, linesPerPage);
  const PageLength pages = ReadPageLength(length.pages);
  // A length of 2 pages and 3 eighths gives 8*2 + 3 = 19 eighths.
  strip.eighths = 8L * pages.pages + pages.eighths;
  strip.seconds = SecondsOf(length.time);
  strip.setups = IdOf(rs, "SETUPS");
  return strip;
}

}  // namespace

ShotRecord ReadShotRecord(Component& c) {
  ShotRecord shot;
  for (const ShootDayRow& day : ShootDays(c)) shot.dayValues[day.recId] = day.dayValue;

  Recordset strips = ROsqlString(c, "SELECT * FROM SCD WHERE SEPARATOR_STRIP = False");
  for (; !strips.IsEOF(); strips.MoveNext()) {
    const std::string key = SceneKey(FieldText(strips, "SCENENUM"));
    if (key.empty()) continue;
    SceneStrip strip = ReadSceneStrip(strips, c.LinesPerPage);
    auto found = shot.strips.find(key);
    // Of several strips with one scene number, the first read is kept, unless a later one is on
    // the board and the kept one is not.
    if (found == shot.strips.end() || (strip.onBoard && !found->second.onBoard)) {
      shot.strips[key] = strip;
    }
  }
  CloseRecordset(strips);

  Recordset takes = ROsqlString(c, "SELECT SHOOTDAYID, SCENENUM, SC, TYPE FROM SCN");
  for (; !takes.IsEOF(); takes.MoveNext()) {
    const std::int32_t day = IdOf(takes, "SHOOTDAYID");
    const auto value = shot.dayValues.find(day);
    if (value == shot.dayValues.end()) continue;  // a take of no logged shooting day
    ++shot.takes[day];
    // TYPE 1 takes do not count a scene as shot.
    if (!takes.Field("TYPE").IsNull() && takes.Field("TYPE").Number() == 1) continue;
    std::string key = SceneKey(FieldText(takes, "SCENENUM"));
    if (key.empty()) key = SceneKey(FieldText(takes, "SC"));
    if (key.empty()) continue;
    shot.takenOn[day].insert(key);
    // The first-taken day is the one of lowest day value, with ties going to the lower RECID;
    // takes of TYPE 1 never set it.
    auto first = shot.firstTaken.find(key);
    if (first == shot.firstTaken.end() || value->second < shot.dayValues[first->second] ||
        (value->second == shot.dayValues[first->second] && day < first->second)) {
      shot.firstTaken[key] = day;
    }
  }
  CloseRecordset(takes);

  Recordset stock =
      ROsqlString(c, "SELECT SHOOTDAYID, STOCKGOOD, STOCKWASTE, STOCKSHORT FROM STOCKROLLS");
  for (; !stock.IsEOF(); stock.MoveNext()) {
    // Stock is summed for every SHOOTDAYID, logged or not, and a null id collects under 0.
    StockUse& use = shot.stock[IdOf(stock, "SHOOTDAYID")];
    use.good += IdOf(stock, "STOCKGOOD");
    use.waste += IdOf(stock, "STOCKWASTE");
    use.shortEnds += IdOf(stock, "STOCKSHORT");
  }
  CloseRecordset(stock);
  return shot;
}

namespace {

// The shooting day a scene is credited to; nothing when it was neither completed on a logged day
// nor taken.
std::optional<std::int32_t> CreditDay(const ShotRecord& shot, const std::string& key) {
  // An omitted strip credits no day even when the scene has takes. A completion day not among the
  // logged days falls back to the day of the first take.
  const auto strip = shot.strips.find(key);
  if (strip != shot.strips.end()) {
    if (strip->second.omitted) return std::nullopt;
    if (shot.dayValues.count(strip->second.completionDay)) return strip->second.completionDay;
  }
  const auto first = shot.firstTaken.find(key);
  if (first != shot.firstTaken.end()) return first->second;
  return std::nullopt;
}

bool InMode(TotalsMode mode, double value, double dayValue) {
  switch (mode) {
    case TotalsMode::kWholeScript:
      return true;
    case TotalsMode::kBeforeToday:
      return value < dayValue;
    case TotalsMode::kToday:
      return value == dayValue;
    case TotalsMode::kToDate:
      return value <= dayValue;
  }
  return false;
}

}  // namespace

ScriptTotalsResult ScriptTotals(Component& c, TotalsMode mode, double dayValue) {
  return ScriptTotals(ReadShotRecord(c), mode, dayValue);
}

ScriptTotalsResult ScriptTotals(const ShotRecord& shot, TotalsMode mode, double dayValue) {
  // Day values are compared as whole numbers: for 12.7, kToday takes days of value 12 exactly, and
  // kToDate those up to 12.
  dayValue = std::floor(dayValue);
  std::set<std::int32_t> days;
  for (const auto& [recId, value] : shot.dayValues) {
    if (InMode(mode, value, dayValue)) days.insert(recId);
  }

  ScriptTotalsResult totals;
  auto addScene = [&totals](const SceneStrip& strip) {
    ++totals.scenes;
    totals.eighths += strip.eighths;
    totals.seconds += strip.seconds;
    totals.setups += strip.setups;
  };
  std::set<std::string> scenes;  // every scene credited to a shooting day
  for (const auto& [key, strip] : shot.strips) scenes.insert(key);
  for (const auto& [key, day] : shot.firstTaken) scenes.insert(key);
  for (const std::string& key : scenes) {
    const auto strip = shot.strips.find(key);
    const bool onBoard = strip != shot.strips.end() && strip->second.onBoard;
    // In whole-script mode the scene count and lengths come from the board, and every on-board,
    // non-omitted strip counts whether shot or not. The other modes count only scenes credited to
    // a selected day.
    if (mode == TotalsMode::kWholeScript && onBoard && !strip->second.omitted) {
      addScene(strip->second);
    }
    const std::optional<std::int32_t> credit = CreditDay(shot, key);
    if (!credit || !days.count(*credit)) continue;
    // added counts credited scenes that are not on the board, in every mode. In the dated modes
    // such a scene with no strip still counts as a scene, with zero length, seconds and setups.
    if (!onBoard) ++totals.added;
    if (mode != TotalsMode::kWholeScript) {
      addScene(strip == shot.strips.end() ? SceneStrip{} : strip->second);
    }
  }
  // These takes include TYPE 1 takes, which only kept scenes from being credited.
  for (std::int32_t day : days) {
    const auto takes = shot.takes.find(day);
    if (takes != shot.takes.end()) totals.takes += takes->second;
  }

  for (std::int32_t day : days) {
    const auto stock = shot.stock.find(day);
    if (stock == shot.stock.end()) continue;
    totals.stockGood += stock->second.good;
    totals.stockWaste += stock->second.waste;
    totals.stockShort += stock->second.shortEnds;
  }
  return totals;
}

std::vector<std::string> ScenesCompletedOn(Component& c, std::int32_t shootDayId) {
  return ScenesCompletedOn(ReadShotRecord(c), shootDayId);
}

std::vector<std::string> ScenesCompletedOn(const ShotRecord& shot, std::int32_t shootDayId) {
  std::map<std::string, std::string> marks;  // scene key -> mark after the number
  for (const auto& [key, strip] : shot.strips) {
    // Passing 0 lists the strips with no completion day.
    if (strip.completionDay == shootDayId) marks[key] = strip.omitted ? " (omit)" : "";
  }
  const auto taken = shot.takenOn.find(shootDayId);
  if (taken != shot.takenOn.end()) {
    for (const std::string& key : taken->second) {
      // A scene without a strip cannot be marked completed: its takes complete it.
      if (!marks.count(key)) marks[key] = shot.strips.count(key) ? " (pt)" : "";
    }
  }
  std::vector<std::string> keys;
  for (const auto& [key, mark] : marks) keys.push_back(key);
  // The bare keys are sorted by SceneNumberBefore, then each gets its mark: a strip completed that
  // day gives "12A", and one only taken that day gives "7 (pt)".
  std::sort(keys.begin(), keys.end(), SceneNumberBefore);
  std::vector<std::string> listed;
  for (const std::string& key : keys) listed.push_back(key + marks[key]);
  return listed;
}

}  // namespace vantprint
