// The board loader. The board is read in the same few queries whatever its size: the categories
// (and the number of "Cast" when none is chosen), the elements of the chosen categories and their
// breakdown links, the parts of combined strips, the locations and the sub-locations, and the
// board strips themselves (with the count that tells whether the board is sequenced); everything
// else is put together in memory.
#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

#include "component/component.h"
#include "component/query_helpers.h"
#include "layouts/row_values.h"
#include "reports/board/board_strips.h"
#include "reports/board/strip_colours.h"
#include "schedule/schedule.h"

namespace vantprint::board {

namespace {

// Counts a length in eighths of a page, as ReadPageLength splits the text: 2 pages and 3 eighths
// give 19.
int EighthsOf(const std::string& pageText) {
  PageLength length = ReadPageLength(pageText);
  return length.pages * 8 + length.eighths;
}

// Builds the comma-separated numbers for the SQL IN lists. LoadBoardStrips calls it only when
// there is at least one category, so the list is never empty there.
std::string CategoryList(const std::vector<std::int32_t>& categories) {
  std::string list;
  for (std::int32_t category : categories) {
    if (!list.empty()) list += ", ";
    list += std::to_string(category);
  }
  return list;
}

// Scenes and length of the combined strips, by head.
struct CombinedScenes {
  std::string scenes;
  std::string pages;
  bool uncertain = false;
};

// Groups the parts of combined strips by their head's id (BDPARENT), in scene-number order. Scene
// numbers are joined and page lengths summed. A part whose length reads "?" marks its head
// uncertain and adds nothing to the sum.
std::unordered_map<std::int32_t, CombinedScenes> ReadCombinedStrips(Component& c) {
  std::unordered_map<std::int32_t, CombinedScenes> heads;
  Recordset parts = ROsqlString(
      c, "SELECT * FROM SCD WHERE BOARD_STRIP = True AND BDPARENT <> 0 ORDER BY SCENENUM");
  for (; !parts.IsEOF(); parts.MoveNext()) {
    CombinedScenes& head = heads[RowInt32(parts, "BDPARENT")];
    std::string scene = TrimBlanks(FieldText(parts, "SCENENUM"));
    // Example: parts "12" and "12A" give "12, 12A".
    head.scenes += head.scenes.empty() ? scene : ", " + scene;
    std::string pages = StripPageText(parts, c.LinesPerPage);
    if (pages == "?") {
      head.uncertain = true;
    } else {
      head.pages = AddPageLengths(head.pages, pages);
    }
  }
  CloseRecordset(parts);
  return heads;
}

struct Place {
  std::string name;
  std::string city;
};

// Location names and cities by (location, sub-location), as the crew directory names them.
class Places {
 public:
  // Both tables are read into maps up front, so resolving each strip's place is a lookup and not a
  // query. The LEFT JOIN keeps locations that have no address row.
  explicit Places(Component& c) {
    Recordset rs = ROsqlString(c,
                               "SELECT Locations.LOCATIONID, Locations.NAME, ADDRESSES.CITY FROM "
                               "Locations LEFT JOIN ADDRESSES ON Locations.ADDRESSID = "
                               "ADDRESSES.ADDRESSID");
    for (; !rs.IsEOF(); rs.MoveNext()) {
      locations_[RowInt32(rs, "LOCATIONID")] = {TrimBlanks(FieldText(rs, "NAME")),
                                                TrimBlanks(FieldText(rs, "CITY"))};
    }
    CloseRecordset(rs);
    rs = ROsqlString(c, "SELECT SUBLOCID, LOCATIONID, DESCRIPT FROM SUBLOCS");
    for (; !rs.IsEOF(); rs.MoveNext()) {
      subLocations_[{RowInt32(rs, "LOCATIONID"), RowInt32(rs, "SUBLOCID")}] =
          TrimBlanks(FieldText(rs, "DESCRIPT"));
    }
    CloseRecordset(rs);
  }

  // An unknown location gives an empty place even when a sub-location is set. A known sub-location
  // with text is appended: "Ranch" and "Barn" give "Ranch - Barn", or just "Barn" when the
  // location's name is empty.
  Place Of(std::int32_t location, std::int32_t subLocation) const {
    auto found = locations_.find(location);
    if (found == locations_.end()) return {};
    Place place = found->second;
    if (subLocation == 0) return place;
    auto sub = subLocations_.find({location, subLocation});
    if (sub != subLocations_.end() && !sub->second.empty()) {
      place.name = place.name.empty() ? sub->second : place.name + " - " + sub->second;
    }
    return place;
  }

 private:
  std::unordered_map<std::int32_t, Place> locations_;
  std::map<std::pair<std::int32_t, std::int32_t>, std::string> subLocations_;
};

std::vector<BoardCategory> ReadCategories(Component& c, const std::vector<std::int32_t>& chosen) {
  std::unordered_map<std::int32_t, BoardCategory> all;
  Recordset rs = ROsqlString(c, "SELECT * FROM CATEGORIES");
  for (; !rs.IsEOF(); rs.MoveNext()) {
    BoardCategory category;
    category.number = RowInt32(rs, "CATEGORY");
    category.name = TrimBlanks(FieldText(rs, "DESCRIPT"));
    category.abbreviation = TrimBlanks(FieldText(rs, "ABBREV"));
    category.type = RowInt32(rs, "TYPE");
    all[category.number] = category;
  }
  CloseRecordset(rs);
  std::vector<BoardCategory> categories;
  std::set<std::int32_t> seen;
  for (std::int32_t number : chosen) {
    // Keeps the chosen order and drops duplicates. A number missing from CATEGORIES still gets an
    // entry, with empty texts and type 0, so the column indexes built from this list cover every
    // chosen number.
    if (!seen.insert(number).second) continue;
    auto found = all.find(number);
    if (found != all.end()) {
      categories.push_back(found->second);
    } else {
      categories.push_back({number, "", "", 0});
    }
  }
  return categories;
}

// The chosen categories, "Cast" when none was chosen.
std::vector<std::int32_t> ChosenCategories(Component& c, const std::vector<std::int32_t>& chosen) {
  if (!chosen.empty()) return chosen;
  // Only the first matching row is taken. With no "Cast" row the result is empty, and the board
  // then has no category columns.
  Recordset rs =
      ROsqlString(c, "SELECT CATEGORY FROM CATEGORIES WHERE DESCRIPT = " + SqlQuote("Cast"));
  std::vector<std::int32_t> cast;
  if (!rs.IsEOF()) cast.push_back(RowInt32(rs, "CATEGORY"));
  CloseRecordset(rs);
  return cast;
}

bool InRange(const BoardRange& range, double seqNum) {
  // Keeps the half-open range (after, through], and a negative bound leaves that side open.
  // Example: after 10 and through 20 keep 20 but not 10.
  return (range.after < 0 || seqNum > range.after) &&
         (range.through < 0 || seqNum <= range.through);
}

}  // namespace

BoardRange DayRange(Component& c, double daySeqNum) {
  // Covers the strips after PreviousDayBreak's sequence number, up to and including the day's own
  // separator at daySeqNum.
  return {PreviousDayBreak(c, daySeqNum), daySeqNum};
}

Board LoadBoardStrips(Component& c, const BoardRange& range,
                      const std::vector<std::int32_t>& chosenCategories) {
  Board board;
  const std::vector<std::int32_t> chosen = ChosenCategories(c, chosenCategories);
  board.categories = ReadCategories(c, chosen);

  // The elements of the chosen categories, and where each stands in the list.
  std::unordered_map<std::int32_t, size_t> categoryIndex;
  for (size_t i = 0; i < board.categories.size(); ++i) {
    // Because ReadCategories dropped duplicates, each category number maps to exactly one column.
    categoryIndex[board.categories[i].number] = i;
  }
  // elementOf holds pointers into board.elements, so it is filled only after every element has
  // been moved in; pushing to the vector afterwards would leave the pointers dangling.
  std::unordered_map<std::int32_t, const BoardElement*> elementOf;
  std::unordered_map<std::int32_t, std::vector<std::pair<size_t, std::int32_t>>> linksOf;
  if (!board.categories.empty()) {
    const std::string list = CategoryList(chosen);
    // The rows come ordered by SEQ_NUM and DESCRIPT across all categories. Bucketing them by
    // column and then concatenating lists the elements category by category, in chosen order, and
    // keeps that order within each category.
    std::vector<std::vector<BoardElement>> byCategory(board.categories.size());
    Recordset rs = ROsqlString(c,
                               "SELECT ATTRIBUTE, CATEGORY, SEQ_NUM, DESCRIPT FROM ATTRIBUTES "
                               "WHERE CATEGORY IN (" +
                                   list + ") ORDER BY SEQ_NUM, DESCRIPT");
    for (; !rs.IsEOF(); rs.MoveNext()) {
      BoardElement element{RowInt32(rs, "CATEGORY"), RowInt32(rs, "ATTRIBUTE"),
                           RowInt32(rs, "SEQ_NUM"), TrimBlanks(FieldText(rs, "DESCRIPT"))};
      byCategory[categoryIndex.at(element.category)].push_back(std::move(element));
    }
    CloseRecordset(rs);
    for (auto& elements : byCategory) {
      for (BoardElement& element : elements) board.elements.push_back(std::move(element));
    }
    for (const BoardElement& element : board.elements) elementOf[element.id] = &element;

    // Each breakdown link becomes a pair of column index and element number, filed under its strip
    // id. Links to elements that were not loaded are skipped.
    rs = ROsqlString(c, "SELECT STRIPID, ATTRIBUTE FROM BD WHERE CATEGORY IN (" + list + ")");
    for (; !rs.IsEOF(); rs.MoveNext()) {
      auto element = elementOf.find(RowInt32(rs, "ATTRIBUTE"));
      if (element == elementOf.end()) continue;
      linksOf[RowInt32(rs, "STRIPID")].emplace_back(categoryIndex.at(element->second->category),
                                                    element->second->number);
    }
    CloseRecordset(rs);
  }

  // Combined parts and places are read once, before the strip loop, which then only looks them up.
  const auto combined = ReadCombinedStrips(c);
  const Places places(c);

  Recordset rs = ROsqlString(c, BoardStripQuery(c));
  // Running totals since the last separator. Scene eighths add up until a day-end separator takes
  // them as its day's length. Any other non-banner separator resets them without recording them,
  // and banners leave them running.
  int shootingDay = 0;
  int eighthsSinceSeparator = 0;
  bool uncertainSinceSeparator = false;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    BoardStrip s;
    s.kind = RowFlag(rs, "SEPARATOR_STRIP") ? StripKind::Separator : StripKind::Scene;
    std::string flags = FieldText(rs, "FLAGS");
    // The first character of FLAGS is the day kind; an empty FLAGS gives '\0'.
    s.dayKind = flags.empty() ? '\0' : flags[0];
    s.set = FieldText(rs, "NAME");
    s.stripId = RowInt32(rs, "STRIPID");
    s.seqNum = RowNumber(rs, "SEQ_NUM");
    s.dayNight = FieldText(rs, "DAY_NITE");
    s.intExt = FieldText(rs, "INT_EXT");
    s.synopsis = FieldText(rs, "DESC");
    s.storyDay = FieldText(rs, "STORYDAY");
    s.scriptPage = FieldText(rs, "PAGE");
    s.completed = RowFlag(rs, "COMPLETED");
    s.omitted = RowFlag(rs, "OMITTED");
    s.shotsAvailable = RowInt32(rs, "SHOTSAVAIL");
    Place place = places.Of(RowInt32(rs, "LOCATIONID"), RowInt32(rs, "SUBLOCID"));
    s.location = std::move(place.name);
    s.city = std::move(place.city);

    if (s.kind == StripKind::Scene) {
      // A strip takes the combined scenes filed under its own id only when its BDPARENT is
      // nonzero; otherwise its own scene number and length are used.
      auto head = RowInt32(rs, "BDPARENT") != 0 ? combined.find(s.stripId) : combined.end();
      if (head != combined.end()) {
        s.sceneNumbers = head->second.scenes;
        s.pageText = head->second.pages;
        s.lengthUncertain = head->second.uncertain;
      } else {
        s.sceneNumbers = TrimBlanks(FieldText(rs, "SCENENUM"));
        s.pageText = StripPageText(rs, c.LinesPerPage);
        // An unreadable length is kept as empty page text with lengthUncertain set, so the "?"
        // never reaches the page text.
        if (s.pageText == "?") {
          s.pageText.clear();
          s.lengthUncertain = true;
        }
      }
      s.eighths = EighthsOf(s.pageText);
      // An omitted scene is not shot: it does not add to its day.
      if (!s.omitted) {
        eighthsSinceSeparator += s.eighths;
        uncertainSinceSeparator = uncertainSinceSeparator || s.lengthUncertain;
      }
      // Each category column gets one sorted list of element numbers with duplicates removed.
      // Strips without links still get the right number of empty lists.
      s.elementNumbers.resize(board.categories.size());
      auto links = linksOf.find(s.stripId);
      if (links != linksOf.end()) {
        for (const auto& [category, number] : links->second) {
          s.elementNumbers[category].push_back(number);
        }
        for (auto& numbers : s.elementNumbers) {
          std::sort(numbers.begin(), numbers.end());
          numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
        }
      }
    } else if (s.dayKind != day_kind::kBanner) {
      if (s.dayKind == day_kind::kDayEnd) {
        // Example: scenes of 3/8 and 1 2/8 plus an omitted 5/8 before a day end give dayEighths
        // 13, and the day text comes from PageLengthText({0, 13}), with "?" added if any counted
        // scene was uncertain.
        s.shootingDay = ++shootingDay;
        s.dayEighths = eighthsSinceSeparator;
        s.dayPageText = PageLengthText({0, eighthsSinceSeparator});
        if (uncertainSinceSeparator) s.dayPageText += "?";
      }
      eighthsSinceSeparator = 0;
      uncertainSinceSeparator = false;
    }

    // Own colours when FORECOLOR is set, else the project's strip colour table.
    const Value& fore = rs.Field("FORECOLOR");
    // BACKCOLOR is read only when FORECOLOR is non-null. Otherwise both colours index
    // c.StripColorTable through the entries chosen by kind, day kind, INT_EXT and DAY_NITE.
    if (!fore.IsNull()) {
      s.textColour = Int32Of(fore);
      s.fillColour = RowInt32(rs, "BACKCOLOR");
    } else {
      ColourEntries entries =
          StripColourEntries(s.kind == StripKind::Separator, s.dayKind, s.intExt, s.dayNight);
      s.textColour = c.StripColorTable[entries.text];
      s.fillColour = c.StripColorTable[entries.fill];
    }

    // The range is checked only after the totals and day numbers are updated. A day separator
    // inside the range therefore still carries the length of its whole day, and shooting days
    // count from the start of the board.
    if (!InRange(range, s.seqNum)) continue;
    if (s.kind == StripKind::Scene) {
      // sceneCount includes omitted scenes, and dayCount counts only the day-end separators within
      // the range.
      ++board.sceneCount;
    } else {
      ++board.separatorCount;
      if (s.dayKind == day_kind::kDayEnd) ++board.dayCount;
    }
    board.strips.push_back(std::move(s));
  }
  CloseRecordset(rs);
  return board;
}

}  // namespace vantprint::board
