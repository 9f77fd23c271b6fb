/*
 * Turns each page's text draws into reading lines. Level texts are sorted top then left and join
 * the current line while their boxes overlap it enough. Each turned text makes a line of its own
 * after them. Every line's cells are then put left to right and joined by tabs. The lines starting
 * at the page's leftmost edge become headings, and every other line is keyed under the last
 * heading seen on that page. DaySections afterwards walks the finished lines and carries the last
 * day heading forward.
 */
#include "revisions/reading_lines.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "output/page_frame.h"

namespace vantprint {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Two texts share a line when their boxes overlap by more than this part of the lower one.
constexpr double kSameLineOverlap = 0.5;
// A line starting within this of the leftmost line of its page starts at the left edge (twips).
constexpr double kLeftEdgeSlack = 1;
// Separates a row's heading from the line in a key; never part of a printed text.
constexpr char kRowSeparator = '\x1f';

// An empty string counts as blank too, since find_first_not_of then finds nothing.
bool Blank(const std::string& text) {
  return text.find_first_not_of(" \t") == std::string::npos;
}

}  // namespace

ReadingCell CellOf(const TextOp& t) {
  ReadingCell cell{t.text, t.x, t.y, t.x + t.width, t.y + t.height};
  if (t.angle == 0) return cell;
  // The angle is in tenths of a degree: 900 gives pi/2, a quarter turn.
  double turn = t.angle * kPi / 1800;
  double c = std::cos(turn), s = std::sin(turn);
  const double corners[4][2] = {{0, 0}, {t.width, 0}, {0, t.height}, {t.width, t.height}};
  // The box is the bounding box of the four corners turned about (t.x, t.y); y subtracts the sine
  // term because page y grows downward.
  cell.left = cell.top = 1e300;
  cell.right = cell.bottom = -1e300;
  for (const auto& corner : corners) {
    double x = t.x + corner[0] * c + corner[1] * s;
    double y = t.y - corner[0] * s + corner[1] * c;
    cell.left = std::min(cell.left, x);
    cell.right = std::max(cell.right, x);
    cell.top = std::min(cell.top, y);
    cell.bottom = std::max(cell.bottom, y);
  }
  return cell;
}

namespace {

bool SharesLine(const ReadingLine& line, const ReadingCell& cell) {
  // The overlap is judged against the shorter height. For a line spanning 0-200 and a cell
  // spanning 120-300, the overlap is 80 and the shorter height is 180; 80 is not above 90, so the
  // cell starts a new line.
  double overlap = std::min(line.bottom, cell.bottom) - std::max(line.top, cell.top);
  double lower = std::min(line.bottom - line.top, cell.bottom - cell.top);
  return overlap > kSameLineOverlap * lower;
}

void FinishLine(ReadingLine& line) {
  std::sort(line.cells.begin(), line.cells.end(),
            [](const ReadingCell& a, const ReadingCell& b) { return a.left < b.left; });
  // Every line is created holding one cell, so front() is never taken on an empty line. right
  // takes the maximum because an earlier wide cell can reach past later ones.
  line.left = line.cells.front().left;
  line.right = line.cells.front().right;
  for (const ReadingCell& cell : line.cells) {
    if (!line.text.empty()) line.text += '\t';
    line.text += cell.text;
    line.right = std::max(line.right, cell.right);
  }
}

bool IsFooter(const ReadingLine& line) {
  for (const ReadingCell& cell : line.cells)
    if (cell.text == kBannerLine) return true;
  return false;
}

void AddPage(const Page& page, int number, std::vector<ReadingLine>& out) {
  std::vector<ReadingCell> cells;
  std::vector<ReadingCell> turned;
  for (const DrawOp& op : page.ops) {
    const auto* t = std::get_if<TextOp>(&op);
    if (!t || Blank(t->text)) continue;
    (t->angle == 0 ? cells : turned).push_back(CellOf(*t));
  }
  // Because the line's bottom grows as taller cells join, a tall cell can draw later cells into
  // its line.
  std::stable_sort(cells.begin(), cells.end(), [](const ReadingCell& a, const ReadingCell& b) {
    return a.top != b.top ? a.top < b.top : a.left < b.left;
  });
  std::vector<ReadingLine> lines;
  for (ReadingCell& cell : cells) {
    if (lines.empty() || !SharesLine(lines.back(), cell)) {
      ReadingLine line;
      line.page = number;
      line.top = cell.top;
      line.bottom = cell.bottom;
      lines.push_back(std::move(line));
    }
    ReadingLine& line = lines.back();
    line.bottom = std::max(line.bottom, cell.bottom);
    line.cells.push_back(std::move(cell));
  }
  // A turned text reads on its own, after the level ones, left to right.
  std::stable_sort(turned.begin(), turned.end(), [](const ReadingCell& a, const ReadingCell& b) {
    return a.left != b.left ? a.left < b.left : a.top < b.top;
  });
  for (ReadingCell& cell : turned) {
    ReadingLine line;
    line.page = number;
    line.top = cell.top;
    line.bottom = cell.bottom;
    line.cells.push_back(std::move(cell));
    lines.push_back(std::move(line));
  }
  // The left edge is found over all lines, the footer and turned texts included.
  double leftEdge = 1e300;
  for (ReadingLine& line : lines) {
    FinishLine(line);
    leftEdge = std::min(leftEdge, line.left);
  }
  // The heading starts empty on each page, so lines above a page's first heading are keyed as ""
  // plus the separator plus their text.
  std::string heading;
  for (ReadingLine& line : lines) {
    if (IsFooter(line)) continue;
    line.heading = line.left <= leftEdge + kLeftEdgeSlack;
    if (line.heading) {
      heading = line.text;
      // A heading's key is its text alone; other lines carry their heading before the separator,
      // so equal lines under different rows stay distinct.
      line.key = line.text;
    } else {
      line.key = heading + kRowSeparator + line.text;
    }
    out.push_back(std::move(line));
  }
}

// Only the text is upper-cased, so the word must be given in capitals.
bool StartsWithWord(std::string_view text, std::string_view word) {
  if (text.size() < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    char a = text[i];
    if (a >= 'a' && a <= 'z') a = static_cast<char>(a - 'a' + 'A');
    if (a != word[i]) return false;
  }
  return true;
}

// "Day 5" when the cell begins as a day heading does, else "".
std::string DayOfCell(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  // Each lead is stripped at most once and in this order. For example, "Shoot Day #12: Ext"
  // reduces to "Day 12".
  for (std::string_view lead : {"SHOOT ", "END OF "})
    if (StartsWithWord(text, lead)) text.remove_prefix(lead.size());
  if (!StartsWithWord(text, "DAY ")) return "";
  text.remove_prefix(4);
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  std::size_t digits = 0;
  while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
  if (digits == 0) return "";
  // The digits must end the text or be followed by a colon, space or tab, so "Day 5a" yields "".
  if (digits < text.size() && text[digits] != ':' && text[digits] != ' ' && text[digits] != '\t')
    return "";
  return "Day " + std::string(text.substr(0, digits));
}

}  // namespace

std::vector<ReadingLine> ReadingLines(const Document& doc) {
  std::vector<ReadingLine> lines;
  for (int n = 0; n < doc.PageCount(); ++n)
    AddPage(doc.pages[static_cast<std::size_t>(n)], n, lines);
  return lines;
}

std::vector<std::string> DaySections(const std::vector<ReadingLine>& lines) {
  std::vector<std::string> sections;
  sections.reserve(lines.size());
  // The day is carried across pages; lines before the first day heading get "".
  std::string day;
  for (const ReadingLine& line : lines) {
    for (const ReadingCell& cell : line.cells) {
      std::string found = DayOfCell(cell.text);
      if (!found.empty()) {
        day = found;
        break;
      }
    }
    sections.push_back(day);
  }
  return sections;
}

}  // namespace vantprint
