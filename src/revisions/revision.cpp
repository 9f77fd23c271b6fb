/*
 * Compares two documents by their reading lines. Line keys are first turned into numbers and
 * patience-matched. New lines left unmatched whose key occurs exactly once in each printing, and
 * unmatched in the older one, are then taken as moves. Run walks both sides in step, and each
 * stretch of unmatched lines becomes a hunk. There, new lines become moved, added or a change of
 * an old line, and old lines left over are removed. Each kind is told once per row, and marks come
 * from the new lines' positions.
 */
#include "revisions/revision.h"

#include <cmath>
#include <string_view>
#include <unordered_map>

#include "revisions/line_matching.h"
#include "revisions/reading_lines.h"

namespace vantprint {

namespace {

// Cells of two printings stand in the same column when an edge or the middle is within this.
constexpr double kSameColumn = 1;
// The arrow between the old and new wording.
constexpr const char* kArrow = " \u2192 ";

// "6:30 AM", "18:45", "7:00pm".
bool IsTime(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // Only the shape is checked: one or two digits, a colon, two digits, then optionally a space and
  // AM or PM in any case. Clearing bit 0x20 upper-cases an ASCII letter.
  std::size_t i = 0;
  auto digit = [&](std::size_t k) { return k < text.size() && text[k] >= '0' && text[k] <= '9'; };
  if (!digit(i)) return false;
  ++i;
  if (digit(i)) ++i;
  if (i >= text.size() || text[i] != ':' || !digit(i + 1) || !digit(i + 2)) return false;
  i += 3;
  if (i == text.size()) return true;
  if (text[i] == ' ') ++i;
  if (text.size() - i != 2) return false;
  char half = static_cast<char>(text[i] & ~0x20), m = static_cast<char>(text[i + 1] & ~0x20);
  return (half == 'A' || half == 'P') && m == 'M';
}

bool SameColumn(const ReadingCell& a, const ReadingCell& b) {
  // The middles are compared as doubled sums, so 2 * kSameColumn on the sums is kSameColumn on the
  // middles.
  return std::abs(a.left - b.left) <= kSameColumn || std::abs(a.right - b.right) <= kSameColumn ||
         std::abs((a.left + a.right) - (b.left + b.right)) <= 2 * kSameColumn;
}

// Two lines are one line changed when their cells stand in the same columns, or when they name
// the same row by their first cell.
bool SameLineChanged(const ReadingLine& a, const ReadingLine& b) {
  if (a.cells.size() == b.cells.size()) {
    bool columns = true;
    for (std::size_t k = 0; k < a.cells.size() && columns; ++k)
      columns = SameColumn(a.cells[k], b.cells[k]);
    if (columns) return true;
  }
  // The fallback requires both the same first text and a first cell in the same column.
  return a.FirstCell() == b.FirstCell() && SameColumn(a.cells.front(), b.cells.front());
}

std::string Spoken(const ReadingLine& line) {
  std::string out;
  for (const ReadingCell& cell : line.cells) {
    // Spoken joins cells with two spaces for the change list, where the line's own text uses tabs.
    if (!out.empty()) out += "  ";
    out += cell.text;
  }
  return out;
}

MarkBox BoxOf(const ReadingCell& cell) {
  return {cell.left, cell.top, cell.right, cell.bottom};
}

class Comparison {
 public:
  // daysA_ and daysB_ read a_ and b_, which works because those members are declared first.
  Comparison(const Document& older, const Document& newer)
      : a_(ReadingLines(older)),
        b_(ReadingLines(newer)),
        daysA_(DaySections(a_)),
        daysB_(DaySections(b_)) {}

  Revision Run() {
    Intern();
    match_ = MatchLines(keysA_, keysB_);
    FindMoves();
    std::size_t i = 0, j = 0;
    while (i < a_.size() || j < b_.size()) {
      if (i < a_.size() && j < b_.size() && match_.oldToNew[i] == static_cast<int>(j)) {
        ++i, ++j;
        continue;
      }
      // A pair not in step means at least one side is unmatched here. The runs of unmatched lines
      // on each side form one hunk.
      std::vector<std::size_t> gone, come;
      while (i < a_.size() && match_.oldToNew[i] == kUnmatched) gone.push_back(i++);
      while (j < b_.size() && match_.newToOld[j] == kUnmatched) come.push_back(j++);
      Hunk(gone, come);
    }
    return std::move(revision_);
  }

 private:
  void Intern() {
    std::unordered_map<std::string_view, std::uint32_t> ids;
    ids.reserve(a_.size() + b_.size());
    // The keys are views into the lines of a_ and b_, which are not changed afterwards. The same
    // key in either printing gets the same number, in first-seen order.
    auto id = [&](const std::string& key) {
      auto [it, added] = ids.try_emplace(key, static_cast<std::uint32_t>(ids.size()));
      return it->second;
    };
    for (const ReadingLine& line : a_) keysA_.push_back(id(line.key));
    for (const ReadingLine& line : b_) keysB_.push_back(id(line.key));
  }

  // A line that left one place and arrived in another, found once in each printing, moved.
  void FindMoves() {
    std::unordered_map<std::uint32_t, int> countA, countB, goneAt;
    for (std::size_t i = 0; i < a_.size(); ++i) {
      ++countA[keysA_[i]];
      // Since the move test below requires the key once in each printing, goneAt then holds that
      // one old position.
      if (match_.oldToNew[i] == kUnmatched) goneAt[keysA_[i]] = static_cast<int>(i);
    }
    for (std::uint32_t key : keysB_) ++countB[key];
    movedFrom_.assign(b_.size(), kUnmatched);
    movedAway_.assign(a_.size(), false);
    for (std::size_t j = 0; j < b_.size(); ++j) {
      if (match_.newToOld[j] != kUnmatched || countA[keysB_[j]] != 1 || countB[keysB_[j]] != 1)
        continue;
      auto it = goneAt.find(keysB_[j]);
      if (it == goneAt.end()) continue;
      movedFrom_[j] = it->second;
      movedAway_[static_cast<std::size_t>(it->second)] = true;
    }
  }

  void Mark(std::size_t j, std::vector<MarkBox> cells = {}) {
    const ReadingLine& line = b_[j];
    revision_.marks.push_back({line.page, line.top, line.bottom, std::move(cells)});
  }

  void Say(std::string words) { revision_.changes.push_back(std::move(words)); }

  // Consecutive lines of one kind, told row by row: a row starts at a heading line.
  template <class Tell>
  void ByRow(const std::vector<ReadingLine>& lines, const std::vector<std::size_t>& run,
             Tell tell) {
    for (std::size_t k = 0; k < run.size(); ++k) {
      bool rowStart = k == 0 || run[k] != run[k - 1] + 1 || lines[run[k]].heading;
      if (rowStart) tell(run[k]);
    }
  }

  std::string RowName(const ReadingLine& line) const {
    return line.heading ? line.FirstCell() : Spoken(line);
  }

  void Hunk(const std::vector<std::size_t>& gone, const std::vector<std::size_t>& come) {
    std::vector<std::size_t> removed, moved, added;
    // g is the first line of gone not yet spent on a change or a removal.
    std::size_t g = 0;
    auto flushRemoved = [&] {
      ByRow(a_, removed, [&](std::size_t i) { Say("Removed: " + RowName(a_[i])); });
      removed.clear();
    };
    auto flushMoved = [&] {
      ByRow(b_, moved, [&](std::size_t j) {
        const std::string& from = daysA_[static_cast<std::size_t>(movedFrom_[j])];
        const std::string& to = daysB_[j];
        std::string words = RowName(b_[j]) + " moved";
        if (!from.empty() && !to.empty() && from != to) {
          words += " from " + from + " to " + to;
        } else if (!to.empty()) {
          words += " within " + to;
        }
        Say(words);
      });
      moved.clear();
    };
    auto flushAdded = [&] {
      ByRow(b_, added, [&](std::size_t j) { Say("Added: " + RowName(b_[j])); });
      added.clear();
    };
    for (std::size_t j : come) {
      if (movedFrom_[j] != kUnmatched) {
        // Each flush before starting another kind keeps the told changes in the new printing's
        // reading order.
        flushAdded();
        moved.push_back(j);
        Mark(j);
        continue;
      }
      flushMoved();
      // The first old line still open that this one is a change of; the old lines before it went.
      std::size_t k = g;
      while (k < gone.size() && (movedAway_[gone[k]] || !SameLineChanged(a_[gone[k]], b_[j]))) ++k;
      // When no old line fits, g stays put, so the old lines remain open for later new lines.
      if (k == gone.size()) {
        added.push_back(j);
        Mark(j);
        continue;
      }
      flushAdded();
      // Old lines that moved away are skipped here because their move is told at the new line.
      for (; g < k; ++g)
        if (!movedAway_[gone[g]]) removed.push_back(gone[g]);
      flushRemoved();
      Changed(a_[gone[k]], j);
      g = k + 1;
    }
    flushMoved();
    flushAdded();
    for (; g < gone.size(); ++g)
      if (!movedAway_[gone[g]]) removed.push_back(gone[g]);
    flushRemoved();
  }

  void Changed(const ReadingLine& was, std::size_t j) {
    const ReadingLine& is = b_[j];
    // In that case no mark and no words are added.
    if (was.text == is.text) return;  // only the row it stands in changed
    std::vector<MarkBox> boxes;
    // When the cell counts differ, every cell is boxed and both whole lines are spoken.
    if (was.cells.size() != is.cells.size()) {
      for (const ReadingCell& cell : is.cells) boxes.push_back(BoxOf(cell));
      Mark(j, std::move(boxes));
      Say("Changed: " + Spoken(was) + kArrow + Spoken(is));
      return;
    }
    std::string before, after, times;
    bool allTimes = true, firstChanged = false;
    // For example, "3. Tom Vale\t6:30 AM" becoming "3. Tom Vale\t7:00 AM" changes only cell 1 and
    // both are times, which reads "Call time for 3. Tom Vale 6:30 AM → 7:00 AM".
    for (std::size_t k = 0; k < is.cells.size(); ++k) {
      const std::string& old = was.cells[k].text;
      const std::string& now = is.cells[k].text;
      if (old == now) continue;
      boxes.push_back(BoxOf(is.cells[k]));
      firstChanged = firstChanged || k == 0;
      // The texts differ and the counts match, so at least one cell differs, and allTimes is never
      // left true by default.
      allTimes = allTimes && IsTime(old) && IsTime(now);
      if (!before.empty()) before += "  ", after += "  ";
      before += old;
      after += now;
      if (!times.empty()) times += ", ";
      times += old + kArrow + now;
    }
    Mark(j, std::move(boxes));
    if (allTimes && !firstChanged) {
      Say("Call time for " + is.FirstCell() + " " + times);
    } else if (!firstChanged) {
      Say("Changed: " + is.FirstCell() + ": " + before + kArrow + after);
    } else {
      Say("Changed: " + before + kArrow + after);
    }
  }

  std::vector<ReadingLine> a_, b_;
  std::vector<std::string> daysA_, daysB_;
  std::vector<std::uint32_t> keysA_, keysB_;
  LineMatch match_;
  // movedFrom_ holds, per new line, the old line it moved from, or kUnmatched; movedAway_ flags
  // each old line that moved.
  std::vector<int> movedFrom_;
  std::vector<bool> movedAway_;
  Revision revision_;
};

}  // namespace

Revision CompareDocuments(const Document& older, const Document& newer) {
  return Comparison(older, newer).Run();
}

}  // namespace vantprint
