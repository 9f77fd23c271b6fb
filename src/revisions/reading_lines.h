// The lines of a document as they read on the page: the texts whose boxes share a line, left to
// right, page after page from the top down. A line that starts at the left edge of the page's
// text heads a row; the lines after it, starting further in, belong to that row (a scene's
// synopsis under its heading, a wrapped location under its set). The page footer is left out: it
// carries the moment of printing and differs every time.
#pragma once

#include <string>
#include <vector>

#include "output/display_list.h"

namespace vantprint {

struct ReadingCell {
  std::string text;
  double left = 0, top = 0, right = 0, bottom = 0;  // twips, on the page
};

struct ReadingLine {
  int page = 0;  // 0-based
  double left = 0, top = 0, right = 0, bottom = 0;
  std::vector<ReadingCell> cells;  // left to right
  std::string text;                // the cells joined by tabs
  bool heading = false;            // heads a row
  std::string key;                 // the text, within its row: what is matched between printings

  const std::string& FirstCell() const { return cells.front().text; }
};

std::vector<ReadingLine> ReadingLines(const Document& doc);

// The box a text covers on the page, a turned text's included.
ReadingCell CellOf(const TextOp& t);

// The day a line reads under: "Day 5" from the last day heading at or before it ("Day 5: ...",
// "Shoot Day 5: ...", "DAY 5", "End of Day 5: ..."), "" before the first.
std::vector<std::string> DaySections(const std::vector<ReadingLine>& lines);

}  // namespace vantprint
