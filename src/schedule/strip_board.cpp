#include "schedule/strip_board.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "component/component.h"
#include "component/query_helpers.h"
#include "data/database_error.h"
#include "output/date_formats.h"
#include "schedule/blank_text.h"
#include "schedule/page_length.h"

namespace vantprint {

namespace {

// Strips that stand on the board by themselves: ordinary strips and heads of combined strips.
constexpr const char* kStandsAlone = "(BDPARENT = 0 OR BDPARENT = STRIPID)";

// Separators of kind "4" are banners that the day counts and the day ranges leave out.
std::string NotABanner() {
  return "(FLAGS Is Null OR FLAGS <> " + SqlQuote("4") + ")";
}

bool TiedToScript(const Recordset& strip) {
  return strip.Field("SEQ_START").Number() != -1 && strip.Field("SEQ_END").Number() != -1;
}

std::string Position(double seqNum) {
  return NumberText(seqNum);
}

// "hh:mm:ss" of the time of day held in a date value.
std::string TimeOfDayText(double dateValue) {
  double fraction = dateValue - std::floor(dateValue);
  long long seconds = std::llround(fraction * 86400.0) % 86400;
  return TimeText(std::chrono::seconds(seconds));
}

}  // namespace

const char* OtherDayName(char dayKind) {
  switch (dayKind) {
    case '0':
      return "Travel Day";
    case '1':
      return "Rehearsal";
    case '3':
      return "Holiday";
    default:
      return "";
  }
}

SeparatorKind SeparatorKindOf(const std::string& flags) {
  switch (flags.empty() ? ' ' : flags.front()) {
    case '0':
      return SeparatorKind::Travel;
    case '1':
      return SeparatorKind::Rehearsal;
    case '2':
      return SeparatorKind::DayBreak;
    case '3':
      return SeparatorKind::Holiday;
    case '4':
      return SeparatorKind::Banner;
    default:
      return SeparatorKind::Other;
  }
}

std::int16_t BoardIsSequenced(Component& c) {
  Recordset rs =
      ROsqlString(c, std::string("SELECT COUNT(*) AS SEQUENCED FROM SCD WHERE BOARD_STRIP = "
                                 "True AND ") +
                         kStandsAlone + " AND SEQ_NUM <> 0 AND SEQ_NUM Is Not Null");
  const double count = rs.IsEOF() ? 0 : rs.Field("SEQUENCED").Number();
  CloseRecordset(rs);
  return static_cast<std::int16_t>(std::min(count, 32767.0));
}

std::string BoardStripQuery(Component& c, std::int16_t* orderFlag) {
  std::int16_t order = orderFlag ? *orderFlag : 0;
  if (order == 0) {
    order = BoardIsSequenced(c);
    if (orderFlag) *orderFlag = order;
  }
  std::string sql = std::string("SELECT * FROM SCD WHERE BOARD_STRIP = True AND ") + kStandsAlone;
  sql += order != 0 ? " ORDER BY SEQ_NUM" : " ORDER BY SEQ_START, SCENENUM";
  return sql;
}

std::string DayBreakQuery() {
  return "SELECT * FROM SCD WHERE BOARD_STRIP = True AND SEPARATOR_STRIP = True AND SEQ_NUM >= 0 "
         "AND FLAGS LIKE " +
         SqlQuote("2*") + " ORDER BY SEQ_NUM";
}

bool IsOmitted(const Recordset& strip) {
  if (!strip.HasField("OMITTED")) return false;
  const Value& omitted = strip.Field("OMITTED");
  return !omitted.IsNull() && omitted.Number() != 0;
}

bool SceneNumberBefore(const std::string& a, const std::string& b) {
  struct Parts {
    bool numbered;
    std::string number;  // without leading zeros
    std::string rest;
  };
  auto split = [](const std::string& s) {
    std::size_t digits = 0;
    while (digits < s.size() && std::isdigit(static_cast<unsigned char>(s[digits]))) ++digits;
    std::size_t zeros = 0;
    while (zeros + 1 < digits && s[zeros] == '0') ++zeros;
    return Parts{digits > 0, s.substr(zeros, digits - zeros), s.substr(digits)};
  };
  const Parts pa = split(a), pb = split(b);
  if (pa.numbered != pb.numbered) return pa.numbered;
  if (!pa.numbered) return a < b;
  if (pa.number.size() != pb.number.size()) return pa.number.size() < pb.number.size();
  if (pa.number != pb.number) return pa.number < pb.number;
  return pa.rest < pb.rest;
}

std::string StripPageText(const Recordset& strip, int linesPerPage) {
  if (IsOmitted(strip)) return "";
  std::string typedIn = schedule_text::Trim(FieldText(strip, "OVERRIDEPAGES"));
  if (!typedIn.empty()) return typedIn;
  if (!TiedToScript(strip)) return "?";
  return FormatPageLength(static_cast<long>(strip.Field("LINECOUNT").Number()), linesPerPage);
}

StripLength StripLengthTexts(const Recordset& strip, bool shortTime, int linesPerPage) {
  StripLength length;
  if (IsOmitted(strip)) return length;
  length.pages = StripPageText(strip, linesPerPage);
  const Value& typedTime = strip.Field("OVERRIDETIME");
  if (typedTime.IsNull() || typedTime.Number() == -1) {
    length.time = length.pages == "?" ? "?" : TimeText(PageLengthToTime(length.pages));
  } else {
    length.time = TimeOfDayText(typedTime.Number());
  }
  if (shortTime) length.time = ShortTimeText(length.time);
  return length;
}

StripScenes StripSceneAndLength(Component& c, const Recordset& strip, int linesPerPage) {
  StripScenes out;
  const double parent = strip.Field("BDPARENT").Number();
  if (parent == 0) {
    out.pages = StripPageText(strip, linesPerPage);
    out.scenes = schedule_text::Trim(FieldText(strip, "SCENENUM"));
    out.quotedScenes = SqlQuote(FieldText(strip, "SCENENUM"));
    out.omitted = IsOmitted(strip);
    if (out.omitted) out.scenes += std::string(" ") + kOmittedMark;
    return out;
  }
  struct Part {
    std::string scene;
    double scriptPosition = 0;
    bool tied = false, omitted = false;
    std::string pages;  // "" when it adds nothing
  };
  std::vector<Part> parts;
  Recordset rs = ROsqlString(c, "SELECT * FROM SCD WHERE BOARD_STRIP = True AND BDPARENT = " +
                                    Position(strip.Field("STRIPID").Number()));
  for (; !rs.IsEOF(); rs.MoveNext()) {
    Part part;
    part.scene = schedule_text::Trim(FieldText(rs, "SCENENUM"));
    part.tied = TiedToScript(rs);
    part.scriptPosition =
        part.tied ? rs.Field("SEQ_START").Number() : std::numeric_limits<double>::infinity();
    part.omitted = IsOmitted(rs);
    std::string typedIn = schedule_text::Trim(FieldText(rs, "OVERRIDEPAGES"));
    if (!part.tied || part.omitted) {
      // No length: an omitted part adds nothing; a part off the script makes the sum uncertain.
    } else if (!typedIn.empty()) {
      part.pages = typedIn;
    } else if (double lines = rs.Field("LINECOUNT").Number(); lines > 0) {
      part.pages = FormatPageLength(static_cast<long>(lines), linesPerPage);
    }
    parts.push_back(std::move(part));
  }
  CloseRecordset(rs);
  // Script order, so that a combined strip reads "20, 21, 22" whichever part heads it.
  std::stable_sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) {
    if (a.scriptPosition != b.scriptPosition) return a.scriptPosition < b.scriptPosition;
    return SceneNumberBefore(a.scene, b.scene);
  });
  bool uncertain = false;
  out.omitted = !parts.empty();
  for (const Part& part : parts) {
    if (!out.scenes.empty()) {
      out.scenes += ", ";
      out.quotedScenes += ", ";
    }
    out.scenes += part.scene;
    if (part.omitted) out.scenes += std::string(" ") + kOmittedMark;
    out.quotedScenes += SqlQuote(part.scene);
    out.omitted = out.omitted && part.omitted;
    if (!part.tied && !part.omitted) uncertain = true;
    out.pages = AddPageLengths(out.pages, part.pages);
  }
  if (uncertain) out.pages += "?";
  return out;
}

StripLength BoardStripLength(Component& c, const Recordset& strip, bool shortTime,
                             int linesPerPage) {
  StripLength length = StripLengthTexts(strip, shortTime, linesPerPage);
  if (strip.Field("BDPARENT").Number() == 0) return length;
  const StripScenes scenes = StripSceneAndLength(c, strip, linesPerPage);
  if (scenes.omitted) return {};
  length.pages = scenes.pages;
  const Value& typedTime = strip.Field("OVERRIDETIME");
  if (!IsOmitted(strip) && !typedTime.IsNull() && typedTime.Number() != -1) return length;
  const bool uncertain = !length.pages.empty() && length.pages.back() == '?';
  if (length.pages == "?") {
    length.time = "?";
    return length;
  }
  length.time = TimeText(PageLengthToTime(length.pages));
  if (shortTime) length.time = ShortTimeText(length.time);
  if (uncertain) length.time += "?";
  return length;
}

namespace {

// The separators a day's strips start after, on or off the board (banners left out), as the
// condition of a Jet SQL WHERE on SCD.
std::string DayOpeningSeparators() {
  return "SEPARATOR_STRIP = True AND " + NotABanner();
}

}  // namespace

double PreviousDayBreak(Component& c, double position) {
  Recordset rs =
      ROsqlString(c, "SELECT MAX(SEQ_NUM) AS PREVIOUS FROM SCD WHERE " + DayOpeningSeparators() +
                         " AND SEQ_NUM < " + Position(position));
  double previous = -1;
  if (!rs.IsEOF() && !rs.Field("PREVIOUS").IsNull()) previous = rs.Field("PREVIOUS").Number();
  CloseRecordset(rs);
  return previous;
}

namespace {

// The separators on the board (banners left out) in board order, read once per run.
struct BoardSeparator {
  double position = 0;
  std::string flags;
  std::string name;
};
struct BoardSeparators {
  std::vector<BoardSeparator> inOrder;
};

const BoardSeparators& ReadBoardSeparators(Component& c) {
  if (!c.prjDatabase) throw DatabaseError("No project database is open.");
  return c.boardFacts.Get<BoardSeparators>(*c.prjDatabase, [&c] {
    BoardSeparators separators;
    Recordset rs = ROsqlString(c,
                               "SELECT SEQ_NUM, FLAGS, NAME FROM SCD WHERE BOARD_STRIP = True "
                               "AND SEPARATOR_STRIP = True AND " +
                                   NotABanner() + " ORDER BY SEQ_NUM");
    for (; !rs.IsEOF(); rs.MoveNext()) {
      if (rs.Field("SEQ_NUM").IsNull()) continue;
      separators.inOrder.push_back(
          {rs.Field("SEQ_NUM").Number(), FieldText(rs, "FLAGS"), FieldText(rs, "NAME")});
    }
    CloseRecordset(rs);
    return separators;
  });
}

// The StoredDate of the day break that is the next separator after a board position.
std::string DayBreakNameAt(Component& c, double position) {
  const std::vector<BoardSeparator>& inOrder = ReadBoardSeparators(c).inOrder;
  auto next = std::upper_bound(
      inOrder.begin(), inOrder.end(), position,
      [](double at, const BoardSeparator& separator) { return at < separator.position; });
  if (next == inOrder.end() || SeparatorKindOf(next->flags) != SeparatorKind::DayBreak) return "";
  return next->name.substr(0, 10);
}

}  // namespace

std::string DayBreakNameAfter(Component& c, std::int32_t stripId) {
  Recordset strip = ROsqlString(c, "SELECT SEQ_NUM FROM SCD WHERE BOARD_STRIP = True AND " +
                                       NotABanner() + " AND STRIPID = " + std::to_string(stripId));
  if (strip.IsEOF() || strip.Field("SEQ_NUM").IsNull()) return "";
  const double position = strip.Field("SEQ_NUM").Number();
  CloseRecordset(strip);
  return DayBreakNameAt(c, position);
}

Recordset& StripTable(Component& c) {
  if (!c.tbSCD.IsOpen()) c.tbSCD = c.prjDatabase->OpenTable("SCD");
  return c.tbSCD;
}

Recordset& BreakdownTable(Component& c) {
  if (!c.tbBKDN.IsOpen()) c.tbBKDN = c.prjDatabase->OpenTable("BD");
  return c.tbBKDN;
}

std::int32_t StripParent(Component& c, std::int32_t stripId) {
  Recordset& scd = StripTable(c);
  scd.SetIndex("SCD6");
  scd.Seek("=", {Value(static_cast<std::int64_t>(stripId))});
  if (scd.NoMatch()) return 0;
  return static_cast<std::int32_t>(scd.Field("BDPARENT").Number());
}

namespace {

// The first board strip of each element between two day positions: the strip's position, scene
// number and MISC1.
struct FirstUse {
  double position = 0;
  std::string scene;
  std::string misc1;
};
using Element = std::pair<std::int32_t, std::int32_t>;  // category, element

// A list asks for a few hundred elements of a board of many thousand links, and most are first
// used early on the board. The links are therefore walked in board order only as far as the
// element asked for: the walk stops at the end of the position where that element is first used,
// and the next element not found yet takes it on from the position after. One that is never used
// walks the board to its end, once.
struct FirstUses {
  std::map<Element, FirstUse> byElement;
  // The position the walk goes on from (none: the start of the board), and whether it has
  // reached the end.
  std::optional<double> goOnFrom;
  bool atEnd = false;
};

// The board strips S that stand alone and hold the links L, between the day positions (-1: not
// bounded), as the condition of a Jet SQL WHERE.
std::string LinksOnTheBoard(double currentDayPosition, double previousDayPosition) {
  std::string sql = "S.BOARD_STRIP = True AND (S.FLAGS Is Null OR S.FLAGS <> " + SqlQuote("4") +
                    ") AND (S.BDPARENT = 0 OR S.BDPARENT = S.STRIPID)";
  if (currentDayPosition != -1) sql += " AND S.SEQ_NUM < " + Position(currentDayPosition);
  if (previousDayPosition != -1) sql += " AND S.SEQ_NUM > " + Position(previousDayPosition);
  return sql;
}

// A position written with every digit it has, so that the walk goes on exactly where it stopped.
std::string ExactPosition(double position) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, position);
  return std::string(text, written.ptr);
}

// Two positions are one when both are blank or both the same number.
bool SamePosition(const Value& a, const Value& b) {
  if (a.IsNull() || b.IsNull()) return a.IsNull() && b.IsNull();
  return a.Number() == b.Number();
}

// Takes the walk on until it has passed the position where the element asked for is first used
// (or the board's end): the links of the board strips in board order, the first of each element
// not found before kept, then the scene number and MISC1 of the strips so found. Walking the
// position index costs no sort. Strips sharing a position come in the order the index gives and
// the first of them counts, as a TOP 1 ordered by position would take it; the walk stops only
// between positions, so that order holds when it goes on. Strips without a position come first,
// as they do in board order.
void WalkOn(Component& c, FirstUses& uses, const Element& asked, double currentDayPosition,
            double previousDayPosition) {
  std::map<std::int32_t, std::vector<FirstUse*>> usesOfStrip;
  std::optional<Value> askedAt;  // where the element asked for was found
  bool stopped = false;
  c.prjDatabase->ReadEachRow(
      "SELECT L.CATEGORY, L.ATTRIBUTE, S.SEQ_NUM, S.STRIPID FROM SCD AS S INNER JOIN BD AS L ON "
      "L.STRIPID = S.STRIPID WHERE " +
          LinksOnTheBoard(currentDayPosition, previousDayPosition) +
          (uses.goOnFrom ? " AND S.SEQ_NUM >= " + ExactPosition(*uses.goOnFrom) : "") +
          " ORDER BY S.SEQ_NUM",
      [&](const std::vector<Value>& link) {
        const Value& position = link[2];
        if (askedAt && !SamePosition(*askedAt, position) && !position.IsNull()) {
          uses.goOnFrom = position.Number();
          stopped = true;
          return false;
        }
        const Value& category = link[0];
        const Value& attribute = link[1];
        if (category.IsNull() || attribute.IsNull()) return true;
        Element element{static_cast<std::int32_t>(category.Number()),
                        static_cast<std::int32_t>(attribute.Number())};
        auto [use, isFirst] =
            uses.byElement.try_emplace(element, FirstUse{position.Number(), "", ""});
        if (isFirst) {
          usesOfStrip[static_cast<std::int32_t>(link[3].Number())].push_back(&use->second);
          if (element == asked) askedAt = position;
        }
        return true;
      });
  if (!stopped) uses.atEnd = true;
  if (usesOfStrip.empty()) return;

  std::string ids;
  for (const auto& [stripId, firstUses] : usesOfStrip)
    ids += (ids.empty() ? "" : ", ") + std::to_string(stripId);
  Recordset strips =
      ROsqlString(c, "SELECT STRIPID, SCENENUM, MISC1 FROM SCD WHERE STRIPID IN (" + ids + ")");
  for (; !strips.IsEOF(); strips.MoveNext()) {
    auto found = usesOfStrip.find(static_cast<std::int32_t>(strips.Field("STRIPID").Number()));
    if (found == usesOfStrip.end()) continue;
    for (FirstUse* use : found->second) {
      use->scene = FieldText(strips, "SCENENUM");
      use->misc1 = FieldText(strips, "MISC1");
    }
  }
  CloseRecordset(strips);
}

// The element's first use, the walk taken on as far as it takes to find it; none when the
// element is not used between the day positions.
std::optional<FirstUse> FindFirstUse(Component& c, const Element& element,
                                     double currentDayPosition, double previousDayPosition) {
  // Kept once per pair of day positions, since a list asks for each of its elements in turn.
  FirstUses& uses = c.boardFacts.GetToExtend<FirstUses>(
      *c.prjDatabase, Position(currentDayPosition) + "~" + Position(previousDayPosition),
      [] { return FirstUses{}; });
  for (;;) {
    auto found = uses.byElement.find(element);
    if (found != uses.byElement.end()) return found->second;
    if (uses.atEnd) return std::nullopt;
    WalkOn(c, uses, element, currentDayPosition, previousDayPosition);
  }
}

}  // namespace

std::string FirstSetCallText(Component& c, std::int32_t element, std::int32_t category,
                             double currentDayPosition, std::int32_t /*currentDayId*/,
                             double previousDayPosition) {
  if (!c.prjDatabase) throw DatabaseError("No project database is open.");
  std::optional<FirstUse> use =
      FindFirstUse(c, {category, element}, currentDayPosition, previousDayPosition);
  if (!use) return "";
  std::string text;
  if (currentDayPosition == -1)
    text = FormatShortDayDate(c.DateFormats, DayBreakNameAt(c, use->position)) + " - ";
  text += "SC " + schedule_text::Trim(use->scene) + "  " + schedule_text::Trim(use->misc1);
  return text;
}

std::vector<ShootingDay> ShootingDays(Component& c) {
  std::vector<ShootingDay> days;
  Recordset rs = ROsqlString(c, DayBreakQuery());
  for (; !rs.IsEOF(); rs.MoveNext()) {
    ShootingDay day;
    day.number = static_cast<int>(days.size()) + 1;
    day.seqNum = rs.Field("SEQ_NUM").Number();
    day.stripId = static_cast<std::int32_t>(rs.Field("STRIPID").Number());
    day.record = FieldText(rs, "NAME");
    days.push_back(std::move(day));
  }
  CloseRecordset(rs);
  // Each day's previous break as PreviousDayBreak finds it, from one reading of the separators.
  std::vector<double> separators;
  Recordset all = ROsqlString(c, "SELECT SEQ_NUM FROM SCD WHERE " + DayOpeningSeparators() +
                                     " AND SEQ_NUM Is Not Null ORDER BY SEQ_NUM");
  for (; !all.IsEOF(); all.MoveNext()) separators.push_back(all.Field(0).Number());
  CloseRecordset(all);
  for (ShootingDay& day : days) {
    auto after = std::lower_bound(separators.begin(), separators.end(), day.seqNum);
    day.previousBreak = after == separators.begin() ? -1 : *std::prev(after);
  }
  return days;
}

}  // namespace vantprint
