// What the grid is built from, read from the project in a fixed number of queries whatever the
// size of the board: the weekday mask, the board loader's strips and elements, the elements' pay
// modes, and the elements of every board scene strip by scene number.
#include "reports/dood/dood_source.h"

#include <algorithm>
#include <unordered_map>

#include "component/component.h"
#include "component/query_helpers.h"
#include "layouts/row_values.h"
#include "progress/wait_box.h"

namespace vantprint::dood {

namespace {

// These are the DATA key of the weekday mask and the message LoadDodGrid shows when the grid
// cannot be built.
constexpr const char* kWeekdayMaskKey = "SYSDATA25";
constexpr const char* kNoDateTitle = "Printing Error";
constexpr const char* kNoDateText =
    "Cannot print the DOD report because some day separator strips have no date.";

std::string ReadWeekdayMask(Component& c) {
  Recordset rs = ROsqlString(c, "SELECT DATA1 FROM DATA WHERE KEY = " + SqlQuote(kWeekdayMaskKey));
  std::string mask = rs.IsEOF() ? "" : FieldText(rs, "DATA1");
  CloseRecordset(rs);
  // The mask is padded or cut to exactly seven characters, so a missing row or short text gives
  // blanks, and a blank is not a day off.
  mask.resize(7, ' ');
  return mask;
}

std::string NumberList(const std::vector<std::int32_t>& numbers) {
  std::string list;
  // Comma-separated for an SQL IN list: {3, 5} gives "3, 5".
  for (std::int32_t n : numbers) list += (list.empty() ? "" : ", ") + std::to_string(n);
  return list;
}

// The scene numbers of a strip: one, or the comma-separated list of a combined strip.
void AddScenes(const std::string& sceneNumbers, std::vector<std::string>& scenes) {
  size_t start = 0;
  // The <= lets the piece after the last comma through. Empty pieces, as in "12,,14" or "", are
  // skipped, and "12, 14a" adds "12" and "14A".
  while (start <= sceneNumbers.size()) {
    size_t comma = sceneNumbers.find(',', start);
    if (comma == std::string::npos) comma = sceneNumbers.size();
    std::string key = SceneKey(sceneNumbers.substr(start, comma - start));
    if (!key.empty()) scenes.push_back(std::move(key));
    start = comma + 1;
  }
}

}  // namespace

DodSource ReadDodSource(Component& c, const board::BoardRange& range,
                        const std::vector<std::int32_t>& categories) {
  DodSource source;
  source.weekdayMask = ReadWeekdayMask(c);
  // The categories the loader returns, not those asked for, drive the later queries. With none,
  // both queries are skipped, every pay mode is 0 and no scene has elements.
  const board::Board loaded = board::LoadBoardStrips(c, range, categories);

  std::vector<std::int32_t> chosen;
  for (const board::BoardCategory& category : loaded.categories) {
    chosen.push_back(category.number);
    source.categories.push_back({category.number, category.name});
  }
  std::unordered_map<std::int32_t, int> payModes;
  if (!chosen.empty()) {
    const std::string list = NumberList(chosen);
    Recordset rs = ROsqlString(
        c, "SELECT ATTRIBUTE, PAYMODE FROM ATTRIBUTES WHERE CATEGORY IN (" + list + ")");
    for (; !rs.IsEOF(); rs.MoveNext())
      payModes[RowInt32(rs, "ATTRIBUTE")] = RowInt32(rs, "PAYMODE");
    CloseRecordset(rs);
    // This covers every board scene strip in the chosen categories, not just the range, and each
    // scene key lists an element only once.
    rs = ROsqlString(c,
                     "SELECT SCD.SCENENUM, BD.ATTRIBUTE FROM BD INNER JOIN SCD ON BD.STRIPID = "
                     "SCD.STRIPID WHERE SCD.BOARD_STRIP = True AND SCD.SEPARATOR_STRIP = False "
                     "AND BD.CATEGORY IN (" +
                         list + ")");
    for (; !rs.IsEOF(); rs.MoveNext()) {
      std::vector<std::int32_t>& elements =
          source.elementsOfScene[SceneKey(FieldText(rs, "SCENENUM"))];
      const std::int32_t element = RowInt32(rs, "ATTRIBUTE");
      if (std::find(elements.begin(), elements.end(), element) == elements.end()) {
        elements.push_back(element);
      }
    }
    CloseRecordset(rs);
  }
  for (const board::BoardElement& element : loaded.elements) {
    auto pay = payModes.find(element.id);
    // An element with no PAYMODE read gets pay mode 0.
    source.elements.push_back({element.id, element.category, element.number, element.name,
                               pay == payModes.end() ? 0 : pay->second});
  }

  std::vector<std::string> scenes;
  // Scenes gather until the next non-banner separator, which takes them and starts a fresh list.
  // Banners neither take nor reset the list, and scenes after the last separator are dropped.
  for (const board::BoardStrip& strip : loaded.strips) {
    if (strip.kind == board::StripKind::Scene) {
      AddScenes(strip.sceneNumbers, scenes);
    } else if (strip.dayKind != board::day_kind::kBanner) {
      // The stored date is the first ten characters of the strip's set text. clear() is needed
      // because a moved-from vector is left in an unspecified state.
      source.separators.push_back({strip.dayKind, strip.set.substr(0, 10), std::move(scenes)});
      scenes.clear();
    }
  }
  return source;
}

std::optional<DodGrid> LoadDodGrid(Component& c, const board::BoardRange& range,
                                   const std::vector<std::int32_t>& categories) {
  WaitBox& progress = ShowProgressWindow(c);
  progress.setCaptionLine("Loading Elements");
  std::optional<DodGrid> grid = BuildDodGrid(ReadDodSource(c, range, categories));
  // The message shows only when there is a user interface; the caller gets nothing either way.
  if (!grid && c.ui) c.ui->Notify(kNoDateText, kNoDateTitle, MessageIcon::Exclamation);
  return grid;
}

}  // namespace vantprint::dood
