// Checks of a recorded document against the paper it prints on: what lies outside the printable
// area, and how often each text was printed.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "output/display_list.h"

namespace vantprint::testing {

// A rectangle of the page in twips.
struct PaperRect {
  double left = 0, top = 0, right = 0, bottom = 0;
};

// One line per op of the document that reaches outside the rectangle (texts by their box, lines
// by their end points, rectangles by their corners), naming its page and what it is; empty when
// everything is inside. Half a twip of slack covers rounding.
std::vector<std::string> OpsOutside(const Document& doc, const PaperRect& area);

// The texts of every page that start with prefix, and how many times each was printed.
std::map<std::string, int> TextCounts(const Document& doc, const std::string& prefix);

}  // namespace vantprint::testing
