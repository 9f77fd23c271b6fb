// What changed between two printings of a report: the change list in words, and where the new
// printing is to be marked. Lines are matched by their content in reading order, within their
// rows, so a scene that moved reads as moved rather than as everything after it changing.
#pragma once

#include <string>
#include <vector>

#include "output/display_list.h"

namespace vantprint {

// A box on a page, twips.
struct MarkBox {
  double left = 0, top = 0, right = 0, bottom = 0;
};

// One line of the new printing that is new or different: a bar beside it, and a box around each
// cell whose text changed.
struct RevisionMark {
  int page = 0;  // 0-based
  double top = 0, bottom = 0;
  std::vector<MarkBox> changedCells;
};

struct Revision {
  // In reading order of the new printing, removals where they stood: "Scene 14 moved from Day 3
  // to Day 5", "Call time for 3. Tom Vale 6:30 AM → 7:00 AM", "Added: Scene 22A",
  // "Removed: ...", "Changed: ... → ...".
  std::vector<std::string> changes;
  std::vector<RevisionMark> marks;

  bool Differs() const { return !changes.empty(); }
};

Revision CompareDocuments(const Document& older, const Document& newer);

}  // namespace vantprint
