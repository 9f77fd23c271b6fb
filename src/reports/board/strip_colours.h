// The colours of a strip: the fixed colour schemes of the standard strip design, and the entries
// of the project's strip colour table that a strip takes when it has no colours of its own.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "output/display_list.h"

namespace vantprint::board {

struct StripColourPair {
  RgbColor text = kBlack;
  RgbColor fill = kWhite;
  bool operator==(const StripColourPair&) const = default;
};

// The colour schemes of the standard design.
namespace scheme {
inline constexpr int kDayEnd = 1;         // white on black
inline constexpr int kSeparator = 2;      // white on black
inline constexpr int kExteriorDay = 3;    // yellow
inline constexpr int kExteriorNight = 4;  // green
inline constexpr int kInteriorDay = 5;    // white
inline constexpr int kInteriorNight = 6;  // blue-green
inline constexpr int kBanner = 7;         // white on blue
inline constexpr int kOther = 8;          // red
}  // namespace scheme

// The print modes of the schemes: how strong the fills are.
namespace print_mode {
inline constexpr int kPastel = 0;
inline constexpr int kDeep = 1;
inline constexpr int kBright = 2;
}  // namespace print_mode

// Text and fill colour of a scheme (1 to 8) in a print mode (0, 1 or 2; any other mode is taken
// as 0). A scheme outside 1 to 8 is taken as 8.
StripColourPair StripColours(int schemeNumber, int printMode);

// The scheme of a scene strip by its DAY_NITE and INT_EXT (trimmed, any case): day interior 5,
// day exterior 3, night (anything but "D") interior 6, exterior 4; any other INT_EXT 8.
int SceneScheme(const std::string& dayNight, const std::string& intExt);

// The strip colour table entries (text, fill) a strip takes: a separator 11/20, or 16/25 for day
// kind '4'; a scene strip by INT_EXT and DAY_NITE (trimmed, upper-cased): "X" 11/20 (16/25 for
// kind '4'), "E"+"D" 12/21, "E"+"N" 13/22, "I"+"D" 14/23, "I"+"N" 15/24, anything else 17/26.
struct ColourEntries {
  int text = 0;
  int fill = 0;
  bool operator==(const ColourEntries&) const = default;
};
ColourEntries StripColourEntries(bool separator, char stripKind, const std::string& intExt,
                                 const std::string& dayNight);

}  // namespace vantprint::board
