// Which lines of two versions of a text are the same line: a patience diff. Lines that occur once
// in each version anchor the match (the longest run of them in the same order); between anchors
// the same is done again, and a stretch without such lines is matched by a longest common
// subsequence. A line that moved elsewhere stays unmatched here: the caller pairs it by content.
#pragma once

#include <cstdint>
#include <vector>

namespace vantprint {

inline constexpr int kUnmatched = -1;

struct LineMatch {
  std::vector<int> oldToNew;  // per old line, the new line it is, or kUnmatched
  std::vector<int> newToOld;  // per new line, the old line it is, or kUnmatched
};

// Lines are given as numbers: equal numbers are equal lines.
LineMatch MatchLines(const std::vector<std::uint32_t>& oldLines,
                     const std::vector<std::uint32_t>& newLines);

}  // namespace vantprint
