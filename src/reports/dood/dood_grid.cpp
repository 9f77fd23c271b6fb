// The grid, step by step: the columns from the dated separators, the day descriptors, the work
// cells from each day's scenes, the start and finish pass, the hold pass and the totals.
#include "reports/dood/dood_grid.h"

#include <algorithm>

#include "output/dates.h"

namespace vantprint::dood {

namespace {

// Day kinds are the first FLAGS character of a separator; only the day-end kind gets a
// shooting-day number.
constexpr char kTravel = '0';
constexpr char kRehearsal = '1';
constexpr char kDayEnd = '2';
constexpr char kHoliday = '3';

// Drops any fraction of the serial.
long WholeDays(DateSerial d) {
  return static_cast<long>(d.days);
}

bool IsWork(const std::string& cell) {
  return cell == cell::kWork || cell == cell::kStartWork || cell == cell::kWorkFinish ||
         cell == cell::kStartWorkFinish;
}

bool EndsInFinish(const std::string& cell) {
  return !cell.empty() && cell.back() == 'F';
}

// Start and finish: the first work day starts, the last finishes; a per-stretch element starts
// and finishes every stretch of consecutive work days.
void MarkStartsAndFinishes(const std::vector<DodDay>& days, DodRow& row) {
  const bool perStretch = row.element.payMode == 1;
  std::vector<std::string>& cells = row.cells;
  int lastWork = -1;
  bool stretchOpen = false;
  for (size_t col = 0; col < cells.size(); ++col) {
    // At this point, cells are only "W" or "". Any non-work column, even a calendar day without a
    // separator, closes a per-stretch element's stretch. Example: W W "" W becomes SW WF "" SWF
    // per stretch, and SW W "" WF otherwise.
    if (cells[col] == cell::kWork) {
      if (lastWork < 0) {
        cells[col] = cell::kStartWork;
        row.summary.start = days[col].date;
      } else if (perStretch && !stretchOpen) {
        cells[col] = cell::kStartWork;
      }
      row.summary.finish = days[col].date;
      lastWork = static_cast<int>(col);
      stretchOpen = true;
    } else if (perStretch && stretchOpen) {
      cells[static_cast<size_t>(lastWork)] += "F";
      stretchOpen = false;
    }
  }
  // A per-stretch row whose last stretch was already closed by a later non-work column already
  // ends in F, so no second F is added.
  if (lastWork >= 0 && !EndsInFinish(cells[static_cast<size_t>(lastWork)])) {
    cells[static_cast<size_t>(lastWork)] += "F";
  }
}

// Holds and totals over the engagement, start to finish inclusive.
void MarkHoldsAndCount(const std::vector<DodDay>& days, DodRow& row) {
  DodSummary& s = row.summary;
  // A start of 0 means the element never works, so its cells stay empty and its totals stay zero.
  if (s.start == 0) return;
  const bool perStretch = row.element.payMode == 1;
  for (size_t col = 0; col < row.cells.size(); ++col) {
    const DodDay& day = days[col];
    if (day.date < s.start || day.date > s.finish) continue;
    std::string& cell = row.cells[col];
    if (IsWork(cell)) {
      ++s.work;
    } else if (!day.dayOff && !perStretch) {
      cell = cell::kHold;
      ++s.hold;
    } else {
      cell.clear();
    }
    // Travel, rehearsal and holiday count from the separator's kind whether the cell is work, hold
    // or cleared, so one day can add to two totals.
    if (!day.hasSeparator) continue;
    if (day.kind == kTravel) ++s.travel;
    if (day.kind == kRehearsal) ++s.rehearsal;
    if (day.kind == kHoliday) ++s.holiday;
  }
}

}  // namespace

// Only spaces and tabs are trimmed, and only ASCII letters are upper-cased: " 12a\t" gives "12A",
// and all blanks give "".
std::string SceneKey(const std::string& sceneNumber) {
  const size_t first = sceneNumber.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  const size_t last = sceneNumber.find_last_not_of(" \t");
  std::string key = sceneNumber.substr(first, last - first + 1);
  for (char& ch : key) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  }
  return key;
}

// Example: a day-off day end numbered 5 gives '2', kFieldMark, "5", kFieldMark, 'Y'.
std::string DodDay::Descriptor() const {
  if (!hasSeparator) return "";
  std::string text(1, kind);
  text += kFieldMark;
  text += std::to_string(shootingDay);
  text += kFieldMark;
  text += dayOff ? 'Y' : ' ';
  return text;
}

std::string DodSummary::Text() const {
  std::string text;
  for (long field :
       {static_cast<long>(travel), static_cast<long>(rehearsal), static_cast<long>(holiday),
        static_cast<long>(work), static_cast<long>(hold), start, finish}) {
    if (!text.empty()) text += kFieldMark;
    text += std::to_string(field);
  }
  return text;
}

std::optional<DodGrid> BuildDodGrid(const DodSource& source) {
  // Every separator needs its date; the first and last dates give the columns.
  std::vector<long> dates;
  dates.reserve(source.separators.size());
  for (const DodSeparator& separator : source.separators) {
    const long date = WholeDays(ParseStoredDate(separator.storedDate));
    // A serial of 0 is taken as no date, and one such separator fails the whole grid.
    if (date == 0) return std::nullopt;
    dates.push_back(date);
  }
  DodGrid grid;
  grid.categories = source.categories;
  // With no separator there are no columns, so each element gets a row with no cells and zero
  // totals.
  if (dates.empty()) {
    for (const DodElement& element : source.elements) grid.rows.push_back({element, {}, {}});
    return grid;
  }
  const long first = *std::min_element(dates.begin(), dates.end());
  const long last = *std::max_element(dates.begin(), dates.end());
  // Every calendar day between the extremes is a column, with or without a separator: serials
  // 45000 to 45006 give 7 columns.
  const size_t columns = static_cast<size_t>(last - first + 1);
  grid.days.resize(columns);
  for (size_t col = 0; col < columns; ++col) {
    DodDay& day = grid.days[col];
    day.date = first + static_cast<long>(col);
    day.dateText = StoredDateFromValue(DateSerial{static_cast<double>(day.date)});
  }

  // Where each element stands in the rows.
  std::unordered_map<std::int32_t, std::vector<size_t>> rowsOf;
  grid.rows.reserve(source.elements.size());
  for (const DodElement& element : source.elements) {
    // An element listed twice gets two rows, and both are marked.
    rowsOf[element.id].push_back(grid.rows.size());
    grid.rows.push_back({element, std::vector<std::string>(columns), {}});
  }

  // Descriptors and work, separator by separator.
  int shootingDay = 0;
  for (size_t i = 0; i < source.separators.size(); ++i) {
    const DodSeparator& separator = source.separators[i];
    const size_t col = static_cast<size_t>(dates[i] - first);
    DodDay& day = grid.days[col];
    day.hasSeparator = true;
    day.kind = separator.kind;
    // Day ends are numbered in board order, not date order. When two separators share a date, the
    // later one's kind, number and day-off flag win.
    day.shootingDay = separator.kind == kDayEnd ? ++shootingDay : 0;
    const size_t weekday =
        static_cast<size_t>(WeekdayOf(DateSerial{static_cast<double>(dates[i])}));
    // A weekday index past the end of the mask is not a day off.
    day.dayOff = weekday < source.weekdayMask.size() && source.weekdayMask[weekday] == 'Y';
    for (const std::string& scene : separator.sceneNumbers) {
      // Scene numbers match through SceneKey, the same key the source uses. Unknown scenes, and
      // elements without a row, are skipped.
      auto elements = source.elementsOfScene.find(SceneKey(scene));
      if (elements == source.elementsOfScene.end()) continue;
      for (std::int32_t id : elements->second) {
        auto rows = rowsOf.find(id);
        if (rows == rowsOf.end()) continue;
        for (size_t row : rows->second) grid.rows[row].cells[col] = cell::kWork;
      }
    }
  }

  // This order is required: the hold pass reads summary.start and finish, and recognises the SW,
  // WF and SWF codes that the start and finish pass writes.
  for (DodRow& row : grid.rows) {
    MarkStartsAndFinishes(grid.days, row);
    MarkHoldsAndCount(grid.days, row);
  }
  return grid;
}

}  // namespace vantprint::dood
