/*
 * Builds the rows of the schedule strip grid: for each board strip between two day breaks, a row
 * of its STRIPID, two summary lines made from its scene heading, INT_EXT, DAY_NITE, DESC and cast
 * numbers, and its page length and scenes. Cast numbers and location names are read into maps once
 * and looked up per strip by FactsOf. StripGridOf serves the first one-day request by reading only
 * that day's strips and facts. Later requests read the shooting days once, and a request for all
 * days, or for a second different day, reads the whole board once into per-day rows kept for one
 * lines-per-page value. SetPointers drops the cached facts, days and rows.
 */
#include "schedule/grid_companion.h"

#include <algorithm>

#include "component/component.h"
#include "component/query_helpers.h"
#include "schedule/blank_text.h"
#include "schedule/page_length.h"
#include "schedule/scene_heading.h"
#include "schedule/strip_board.h"

namespace vantprint {

namespace {

using namespace schedule_text;

// Empty parts are skipped along with their separator, so {"", "KITCHEN"} joined by " " gives
// "KITCHEN", and all-empty parts give "".
std::string JoinNonEmpty(const std::vector<std::string>& parts, const std::string& between) {
  std::string joined;
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    if (!joined.empty()) joined += between;
    joined += part;
  }
  return joined;
}

// "INT." or "EXT." from INT_EXT ("I", "E", "I/E", "E/I"), else from the heading's marker.
std::string InteriorExterior(const std::string& intExt, const SceneHeading& heading) {
  const std::string code = Upper(Trim(intExt));
  if (code == "I") return "INT.";
  if (code == "E") return "EXT.";
  if (!code.empty()) return code.back() == '.' ? code : code + ".";
  if (heading.interior) return "INT.";
  if (heading.exterior) return "EXT.";
  return "";
}

// "DAY" or "NIGHT" from DAY_NITE ("D", "N", or a word), else from the heading's time of day.
std::string DayOrNight(const std::string& dayNite, const SceneHeading& heading) {
  const std::string code = Upper(Trim(dayNite));
  if (code == "D") return "DAY";
  if (code == "N") return "NIGHT";
  // A typed word is kept as written; the heading's time is used only when it is a day word, a
  // night word or DUSK, so a heading ending in "LATER" gives "".
  if (!code.empty()) return code;
  const std::string parsed = Upper(heading.time);
  if (heading.day || heading.night || parsed == "DUSK") return parsed;
  return "";
}

}  // namespace

GridCompanion::GridCompanion(Component& c) : c_(&c) {}

void GridCompanion::SetPointers(Component& c) {
  c_ = &c;
  // Clearing loaded_ makes the next FactsOf read the facts again from the new component.
  loaded_ = false;
  castNumbers_.clear();
  locationNames_.clear();
  days_.reset();
  dayRows_.reset();
  dayAsked_ = 0;
}

std::unique_ptr<GridCompanion> CreateGridCompanion(Component& c) {
  auto companion = std::make_unique<GridCompanion>(c);
  ForwardPointers(c, *companion);
  return companion;
}

namespace {

// The cast numbers of the strips, by strip, in number order; `strips` narrows the breakdown rows
// read ("" for the whole board). The numbers are put in order here, each strip's few: asked to
// order them, SQLite looks up every link's element before its category, where unordered it skips
// the links of other categories after one look-up.
std::map<std::int64_t, std::vector<std::int64_t>> CastNumbers(Component& c,
                                                              const std::string& strips) {
  std::map<std::int64_t, std::vector<std::int64_t>> castNumbers;
  // `strips` is appended as it stands to the WHERE clause, so it must be empty or begin with "
  // AND".
  Recordset cast =
      ROsqlString(c,
                  "SELECT BD.STRIPID, ATTRIBUTES.SEQ_NUM FROM BD, ATTRIBUTES, CATEGORIES WHERE "
                  "BD.ATTRIBUTE = ATTRIBUTES.ATTRIBUTE AND BD.CATEGORY = CATEGORIES.CATEGORY AND "
                  "CATEGORIES.DESCRIPT = " +
                      SqlQuote("Cast") + strips);
  const int stripColumn = cast.FieldIndex("STRIPID");
  const int numberColumn = cast.FieldIndex("SEQ_NUM");
  for (; !cast.IsEOF(); cast.MoveNext()) {
    const Value& number = cast.Field(numberColumn);
    // Links with a null SEQ_NUM are skipped, so a strip whose cast links all lack a number gets no
    // entry and no "Cast:" text.
    if (number.IsNull()) continue;
    castNumbers[static_cast<std::int64_t>(cast.Field(stripColumn).Number())].push_back(
        static_cast<std::int64_t>(number.Number()));
  }
  CloseRecordset(cast);
  for (auto& [strip, numbers] : castNumbers) {
    std::sort(numbers.begin(), numbers.end());
    // Repeated links collapse: numbers read as 3, 1, 3 become 1, 3.
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  }
  return castNumbers;
}

std::map<std::int64_t, std::string> LocationNames(Component& c) {
  std::map<std::int64_t, std::string> names;
  Recordset places = ROsqlString(c, "SELECT LOCATIONID, NAME FROM Locations");
  // When a LOCATIONID appears twice, the later row's name wins.
  for (; !places.IsEOF(); places.MoveNext())
    names[static_cast<std::int64_t>(places.Field("LOCATIONID").Number())] =
        Trim(FieldText(places, "NAME"));
  CloseRecordset(places);
  return names;
}

// True when a day break stands at the position.
bool DayBreakAt(Component& c, double position) {
  Recordset day = ROsqlString(c,
                              "SELECT STRIPID FROM SCD WHERE BOARD_STRIP = True AND "
                              "SEPARATOR_STRIP = True AND FLAGS LIKE " +
                                  SqlQuote("2*") + " AND SEQ_NUM = " + NumberText(position));
  const bool found = !day.IsEOF();
  CloseRecordset(day);
  return found;
}

}  // namespace

void GridCompanion::LoadBoardFacts() {
  // While one day is served, the day's narrower cast map from LoadDayFacts must stay in use.
  // LoadDayFacts leaves loaded_ false, so the first FactsOf after a one-day print replaces those
  // maps with the board's.
  if (loaded_ || servingOneDay_) return;
  loaded_ = true;
  castNumbers_ = CastNumbers(*c_, "");
  locationNames_ = LocationNames(*c_);
}

void GridCompanion::LoadDayFacts(double after, double before) {
  castNumbers_ =
      CastNumbers(*c_, " AND BD.STRIPID IN (SELECT STRIPID FROM SCD WHERE SEQ_NUM > " +
                           NumberText(after) + " AND SEQ_NUM < " + NumberText(before) + ")");
  locationNames_ = LocationNames(*c_);
}

GridCompanion::StripFacts GridCompanion::FactsOf(const Recordset& strip) {
  LoadBoardFacts();
  StripFacts facts;
  const SceneHeading heading = ParseSceneHeading(FieldText(strip, "NAME"));
  facts.set = heading.location;
  // The location's name is used only when the heading yields no location; an unknown LOCATIONID
  // leaves the set empty.
  if (facts.set.empty()) {
    auto found = locationNames_.find(static_cast<std::int64_t>(strip.Field("LOCATIONID").Number()));
    if (found != locationNames_.end()) facts.set = found->second;
  }
  facts.interiorExterior = InteriorExterior(FieldText(strip, "INT_EXT"), heading);
  facts.dayNight = DayOrNight(FieldText(strip, "DAY_NITE"), heading);
  facts.synopsis = Trim(FieldText(strip, "DESC"));
  auto found = castNumbers_.find(static_cast<std::int64_t>(strip.Field("STRIPID").Number()));
  if (found != castNumbers_.end()) {
    for (std::int64_t n : found->second)
      facts.castNumbers += (facts.castNumbers.empty() ? "" : ", ") + std::to_string(n);
  }
  return facts;
}

namespace {

std::string FirstLineOf(const GridCompanion::StripFacts& facts) {
  // "INT.", "KITCHEN", "NIGHT" gives "INT. KITCHEN - NIGHT"; with no set it gives "INT. - NIGHT".
  return JoinNonEmpty({JoinNonEmpty({facts.interiorExterior, facts.set}, " "), facts.dayNight},
                      " - ");
}

std::string SecondLineOf(const GridCompanion::StripFacts& facts) {
  // With no cast numbers only the synopsis remains; with neither field the line is "".
  return JoinNonEmpty(
      {facts.synopsis, facts.castNumbers.empty() ? "" : "Cast: " + facts.castNumbers}, " - ");
}

}  // namespace

namespace {

// The board strips that stand alone, in board order, after one position and before another.
std::string BoardStripsBetween(double after, double before) {
  // Separator strips are left out, and of a combined strip only the parent (BDPARENT = STRIPID) is
  // kept. Both bounds are exclusive.
  return "SELECT * FROM SCD WHERE BOARD_STRIP = True AND SEPARATOR_STRIP = False AND (BDPARENT = 0 "
         "OR BDPARENT = STRIPID) AND SEQ_NUM > " +
         NumberText(after) + " AND SEQ_NUM < " + NumberText(before) + " ORDER BY SEQ_NUM";
}

}  // namespace

StripGrid::Row GridCompanion::RowOf(const Recordset& strip, int linesPerPage) {
  const StripScenes scenes = StripSceneAndLength(*c_, strip, linesPerPage);
  const StripFacts facts = FactsOf(strip);
  return {FieldText(strip, "STRIPID"), FirstLineOf(facts), SecondLineOf(facts), scenes.pages,
          scenes.scenes};
}

void GridCompanion::AddDayStrips(StripGrid& grid, int linesPerPage, double after, double before) {
  Recordset strips = ROsqlString(*c_, BoardStripsBetween(after, before));
  for (; !strips.IsEOF(); strips.MoveNext()) grid.rows.push_back(RowOf(strips, linesPerPage));
  CloseRecordset(strips);
}

const std::vector<StripGrid::Row>& GridCompanion::RowsOfDay(std::size_t day, int linesPerPage) {
  // A run asks for every day in turn: the board's strips are read in one pass, in board order,
  // and each goes to the day whose breaks enclose it.
  if (!dayRows_ || dayRowsLinesPerPage_ != linesPerPage) {
    // This needs days_ to be read already, in ascending SEQ_NUM order; StripGridOf reads it before
    // calling.
    std::vector<std::vector<StripGrid::Row>> rows(days_->size());
    if (!days_->empty()) {
      Recordset strips =
          ROsqlString(*c_, BoardStripsBetween(days_->front().previousBreak, days_->back().seqNum));
      const int position = strips.FieldIndex("SEQ_NUM");
      std::size_t d = 0;
      for (; !strips.IsEOF(); strips.MoveNext()) {
        const double seq = strips.Field(position).Number();
        while (d < days_->size() && seq >= (*days_)[d].seqNum) ++d;
        if (d == days_->size()) break;
        // A strip at or before its day's previous break belongs to no listed day and is dropped.
        if (seq > (*days_)[d].previousBreak) rows[d].push_back(RowOf(strips, linesPerPage));
      }
      CloseRecordset(strips);
    }
    dayRows_ = std::move(rows);
    dayRowsLinesPerPage_ = linesPerPage;
  }
  // `day` must be below days_->size().
  return (*dayRows_)[day];
}

double GridCompanion::DayStartOf(double daySeq) {
  if (days_) {
    auto day =
        std::lower_bound(days_->begin(), days_->end(), daySeq,
                         [](const ShootingDay& d, double position) { return d.seqNum < position; });
    if (day != days_->end() && day->seqNum == daySeq) return day->previousBreak;
  }
  // This is reached when the days have not been read yet, or when daySeq is not one of their
  // breaks.
  return PreviousDayBreak(*c_, daySeq);
}

StripGrid GridCompanion::StripGridOf(int linesPerPage, std::string_view dayKey) {
  StripGrid grid;
  const std::string key(dayKey);
  // Key "120~45" gives daySeq 120; "0~0" gives 0, which means all days.
  const double daySeq = Value(key.substr(0, key.find('~'))).Number();
  // The one-day shortcut is taken at most once per companion, and only before anything else has
  // been read.
  if (daySeq != 0 && !days_ && !loaded_ && !firstDayServed_) {
    firstDayServed_ = true;
    // A key that names no day break gives no rows and an end position of 0.
    if (!DayBreakAt(*c_, daySeq)) return grid;
    const double previous = PreviousDayBreak(*c_, daySeq);
    LoadDayFacts(previous, daySeq);
    servingOneDay_ = true;
    // The flag is cleared on the exception path as well; otherwise every later FactsOf would skip
    // loading the board's facts.
    try {
      AddDayStrips(grid, linesPerPage, previous, daySeq);
    } catch (...) {
      servingOneDay_ = false;
      throw;
    }
    servingOneDay_ = false;
    grid.endPosition = daySeq;
    return grid;
  }
  if (!days_) days_ = ShootingDays(*c_);
  for (std::size_t d = 0; d < days_->size(); ++d) {
    const ShootingDay& day = (*days_)[d];
    // For daySeq 0 every day's rows are appended in turn, so endPosition ends at the last day's
    // break.
    if (daySeq != 0 && day.seqNum != daySeq) continue;
    // Before the board's rows have been read, the day after the first one-day print, or that same
    // day asked for again, is read on its own. A different day triggers the one-pass read of the
    // whole board in RowsOfDay.
    if (daySeq != 0 && !dayRows_ && (dayAsked_ == 0 || dayAsked_ == daySeq)) {
      // The same day again (a one-day print reads only its own strips).
      dayAsked_ = daySeq;
      AddDayStrips(grid, linesPerPage, day.previousBreak, day.seqNum);
    } else {
      const std::vector<StripGrid::Row>& rows = RowsOfDay(d, linesPerPage);
      grid.rows.insert(grid.rows.end(), rows.begin(), rows.end());
    }
    // When no day matches, the grid keeps no rows and an end position of 0.
    grid.endPosition = day.seqNum;
  }
  return grid;
}

}  // namespace vantprint
