// The day-out-of-days grid: one row per element, one column per calendar day from the first
// dated day break to the last, each cell saying what the element does that day ("SW" starts and
// works, "W" works, "WF" works and finishes, "SWF" all three, "H" held, "" not engaged), and each
// row's totals. BuildDodGrid is pure: it takes what was read from the board and returns the grid.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace vantprint::dood {

// The character that joins the fields of a day descriptor and of a row summary.
inline constexpr char kFieldMark = '\x01';

namespace cell {
inline constexpr const char* kWork = "W";
inline constexpr const char* kStartWork = "SW";
inline constexpr const char* kWorkFinish = "WF";
inline constexpr const char* kStartWorkFinish = "SWF";
inline constexpr const char* kHold = "H";
}  // namespace cell

// An element to chart, in the order of the board loader.
struct DodElement {
  std::int32_t id = 0;        // ATTRIBUTE
  std::int32_t category = 0;  // CATEGORY
  std::int32_t number = 0;    // SEQ_NUM
  std::string name;           // DESCRIPT
  int payMode = 0;            // PAYMODE; 1: engaged per stretch of consecutive work days
};

// A charted category and its name (CATEGORIES DESCRIPT).
struct DodCategory {
  std::int32_t number = 0;
  std::string name;
};

// A separator of the board (banners left out), in board order, with the scenes since the
// separator before it.
struct DodSeparator {
  char kind = '\0';        // first character of FLAGS: '0' travel, '1' rehearsal, '2' day end,
                           // '3' holiday
  std::string storedDate;  // columns 1-10 of its day record
  std::vector<std::string> sceneNumbers;  // the scene numbers of the day's scene strips
};

// What the grid is built from.
struct DodSource {
  // One character per weekday, Sunday first; "Y" marks a day off. Shorter texts count as blanks.
  std::string weekdayMask;
  std::vector<DodCategory> categories;  // in the order chosen
  std::vector<DodElement> elements;
  std::vector<DodSeparator> separators;
  // The elements (ATTRIBUTE) of the board scene strips of each scene number, the number in upper
  // case without blanks around it.
  std::unordered_map<std::string, std::vector<std::int32_t>> elementsOfScene;
};

// One calendar day of the chart.
struct DodDay {
  long date = 0;              // date serial (days since 1899-12-30)
  std::string dateText;       // yyyy-mm-dd
  bool hasSeparator = false;  // a day without one has an empty descriptor
  char kind = '\0';           // the day kind of its (last) separator
  int shootingDay = 0;        // for a day end, its running number; else 0
  bool dayOff = false;        // its weekday is a day off in the mask (only days with a separator)
  // The kind code, the shooting-day number ("0" when none) and "Y" or " " for a day off, joined
  // by kFieldMark; "" for a day without a separator.
  std::string Descriptor() const;
};

// The totals at the end of a row. Start and finish are date serials, 0 when the element never
// works.
struct DodSummary {
  int travel = 0, rehearsal = 0, holiday = 0, work = 0, hold = 0;
  long start = 0, finish = 0;
  int Total() const { return travel + rehearsal + holiday + work + hold; }
  // The seven fields in the order travel, rehearsal, holiday, work, hold, start, finish, joined
  // by kFieldMark.
  std::string Text() const;
};

struct DodRow {
  DodElement element;
  std::vector<std::string> cells;  // one per day of the grid
  DodSummary summary;
};

struct DodGrid {
  std::vector<DodCategory> categories;  // as the source names them
  std::vector<DodDay> days;  // calendar days, earliest first; none when the board has no separator
  std::vector<DodRow> rows;  // one per element, in the order given
};

// A scene number as the grid matches it: without blanks around it, in upper case.
std::string SceneKey(const std::string& sceneNumber);

// Builds the grid. Nothing when a separator has no date (blank, or not a date): the chart cannot
// be drawn then. Two separators on one date share its column; the work of both days is marked.
// Linear in days times elements plus the scenes of the board.
std::optional<DodGrid> BuildDodGrid(const DodSource& source);

}  // namespace vantprint::dood
