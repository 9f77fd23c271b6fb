#include "revisions/line_matching.h"

#include <algorithm>
#include <unordered_map>

namespace vantprint {

namespace {

// A stretch without unique lines is matched cell by cell only up to this many cells (old lines
// times new lines); beyond it, its lines stay unmatched.
constexpr std::size_t kLargestTable = std::size_t{1} << 22;

class Matcher {
 public:
  Matcher(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) : a_(a), b_(b) {
    match_.oldToNew.assign(a.size(), kUnmatched);
    match_.newToOld.assign(b.size(), kUnmatched);
  }

  LineMatch Run() {
    Match(0, a_.size(), 0, b_.size());
    return std::move(match_);
  }

 private:
  void Pair(std::size_t i, std::size_t j) {
    match_.oldToNew[i] = static_cast<int>(j);
    match_.newToOld[j] = static_cast<int>(i);
  }

  void Match(std::size_t a0, std::size_t a1, std::size_t b0, std::size_t b1) {
    while (a0 < a1 && b0 < b1 && a_[a0] == b_[b0]) Pair(a0++, b0++);
    while (a0 < a1 && b0 < b1 && a_[a1 - 1] == b_[b1 - 1]) Pair(--a1, --b1);
    if (a0 == a1 || b0 == b1) return;
    std::vector<std::pair<std::size_t, std::size_t>> anchors = UniqueAnchors(a0, a1, b0, b1);
    if (anchors.empty()) {
      Common(a0, a1, b0, b1);
      return;
    }
    std::size_t i = a0, j = b0;
    for (auto [ai, bj] : anchors) {
      Match(i, ai, j, bj);
      Pair(ai, bj);
      i = ai + 1;
      j = bj + 1;
    }
    Match(i, a1, j, b1);
  }

  // The lines found once in each stretch, as (old, new) positions, the longest run of them that
  // keeps the same order in both (patience sorting).
  std::vector<std::pair<std::size_t, std::size_t>> UniqueAnchors(std::size_t a0, std::size_t a1,
                                                                 std::size_t b0, std::size_t b1) {
    struct Seen {
      std::uint32_t inOld = 0, inNew = 0;
      std::size_t oldAt = 0, newAt = 0;
    };
    std::unordered_map<std::uint32_t, Seen> seen;
    seen.reserve((a1 - a0) + (b1 - b0));
    for (std::size_t i = a0; i < a1; ++i) {
      Seen& s = seen[a_[i]];
      ++s.inOld;
      s.oldAt = i;
    }
    for (std::size_t j = b0; j < b1; ++j) {
      auto it = seen.find(b_[j]);
      if (it == seen.end()) continue;
      ++it->second.inNew;
      it->second.newAt = j;
    }
    std::vector<std::pair<std::size_t, std::size_t>> unique;
    for (std::size_t i = a0; i < a1; ++i) {
      const Seen& s = seen[a_[i]];
      if (s.inOld == 1 && s.inNew == 1) unique.emplace_back(i, s.newAt);
    }
    // Longest increasing run of new positions, in old order.
    std::vector<std::size_t> tails;                     // index into unique of each pile's top
    std::vector<std::ptrdiff_t> before(unique.size());  // the card under it in the run
    for (std::size_t k = 0; k < unique.size(); ++k) {
      auto pile = std::lower_bound(
          tails.begin(), tails.end(), unique[k].second,
          [&](std::size_t t, std::size_t value) { return unique[t].second < value; });
      before[k] = pile == tails.begin() ? -1 : static_cast<std::ptrdiff_t>(*(pile - 1));
      if (pile == tails.end()) {
        tails.push_back(k);
      } else {
        *pile = k;
      }
    }
    std::vector<std::pair<std::size_t, std::size_t>> run;
    for (std::ptrdiff_t k = tails.empty() ? -1 : static_cast<std::ptrdiff_t>(tails.back()); k >= 0;
         k = before[static_cast<std::size_t>(k)])
      run.push_back(unique[static_cast<std::size_t>(k)]);
    std::reverse(run.begin(), run.end());
    return run;
  }

  // The longest common subsequence of a stretch, by the table of common lengths.
  void Common(std::size_t a0, std::size_t a1, std::size_t b0, std::size_t b1) {
    const std::size_t n = a1 - a0, m = b1 - b0;
    if (n * m > kLargestTable) return;
    std::vector<std::uint32_t> length((n + 1) * (m + 1), 0);
    auto at = [m](std::size_t i, std::size_t j) { return i * (m + 1) + j; };
    for (std::size_t i = n; i-- > 0;)
      for (std::size_t j = m; j-- > 0;)
        length[at(i, j)] = a_[a0 + i] == b_[b0 + j]
                               ? length[at(i + 1, j + 1)] + 1
                               : std::max(length[at(i + 1, j)], length[at(i, j + 1)]);
    std::size_t i = 0, j = 0;
    while (i < n && j < m) {
      if (a_[a0 + i] == b_[b0 + j]) {
        Pair(a0 + i++, b0 + j++);
      } else if (length[at(i + 1, j)] >= length[at(i, j + 1)]) {
        ++i;
      } else {
        ++j;
      }
    }
  }

  const std::vector<std::uint32_t>& a_;
  const std::vector<std::uint32_t>& b_;
  LineMatch match_;
};

}  // namespace

LineMatch MatchLines(const std::vector<std::uint32_t>& oldLines,
                     const std::vector<std::uint32_t>& newLines) {
  return Matcher(oldLines, newLines).Run();
}

}  // namespace vantprint
