// What the call sheet reads about the whole board once a run rather than once an element a day:
// where each strip stands and who owns its breakdown, which elements each breakdown holds, and
// where each element is first and last used.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace vantprint {

struct Component;

struct BoardStrip {
  std::optional<double> seq;        // SEQ_NUM; none when it is Null
  std::int32_t breakdownOwner = 0;  // BDPARENT (0 when Null)
  std::string misc1;                // MISC1, trimmed
};

struct ElementUse {
  std::optional<double> firstAfterStart;  // the least SEQ_NUM above 0 of a scene strip using it
  std::optional<double> last;             // the greatest SEQ_NUM of a scene strip using it
};

struct CallSheetBoard {
  std::unordered_map<std::int32_t, BoardStrip> strips;  // by STRIPID
  std::unordered_set<std::uint64_t> breakdowns;         // BreakdownKey(strip, element) of BD
  std::unordered_map<std::int32_t, ElementUse> uses;    // by ATTRIBUTE

  static std::uint64_t BreakdownKey(std::int32_t strip, std::int32_t element) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(strip)) << 32) |
           static_cast<std::uint32_t>(element);
  }
  bool Holds(std::int32_t strip, std::int32_t element) const {
    return breakdowns.count(BreakdownKey(strip, element)) > 0;
  }
};

// The board's facts, read once and kept until the project changes.
const CallSheetBoard& ReadCallSheetBoard(Component& c);

}  // namespace vantprint
