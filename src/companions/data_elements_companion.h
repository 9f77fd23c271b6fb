// The data-elements companion: fills the strip colour table that the production board reads
// (entries 11 to 26) from the project's settings, or with the customary strip colours.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "component/companion.h"
#include "output/display_list.h"

namespace vantprint {

// The project's own strip colours: DATA rows with this key, XREFNUM the entry number (11 to 26),
// DATA1 the colour as an RGB integer (red + green x 256 + blue x 65536, as Rgb() makes it).
inline constexpr const char* kStripColorKey = "[*STRIPCOLOR*]";

// The entries of the strip colour table: text colours 11 to 17, fill colours 20 to 26.
namespace strip_color {
inline constexpr int kSeparatorText = 11, kSeparatorFill = 20;
inline constexpr int kExteriorDayText = 12, kExteriorDayFill = 21;
inline constexpr int kExteriorNightText = 13, kExteriorNightFill = 22;
inline constexpr int kInteriorDayText = 14, kInteriorDayFill = 23;
inline constexpr int kInteriorNightText = 15, kInteriorNightFill = 24;
inline constexpr int kOtherSeparatorText = 16, kOtherSeparatorFill = 25;
inline constexpr int kOtherStripText = 17, kOtherStripFill = 26;
}  // namespace strip_color

// The strip colour table: entries 11 to 26 are used.
using StripColors = std::array<std::int32_t, 27>;

// The customary strip colours: interior day white, exterior day yellow, interior night blue,
// exterior night green, separators black with white text, anything else red.
StripColors CustomaryStripColors();

class DataElementsCompanion : public Companion {
 public:
  // Fills entries 11 to 26; the others are left as they are.
  virtual void FillStripColorTable(StripColors& table) = 0;
};

std::unique_ptr<DataElementsCompanion> CreateDataElementsCompanion(Component& c);

// Has a data-elements companion fill the component's StripColorTable.
void LoadStripColorTable(Component& c);

}  // namespace vantprint
