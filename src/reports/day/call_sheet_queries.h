// The pieces of SCD criteria the call sheet composes its queries from.
#pragma once

#include <string>

namespace vantprint {

// A separator strip.
inline constexpr const char* kSeparator = "SEPARATOR_STRIP = True";
// Not a banner strip (kind "4"); a strip without FLAGS is no banner.
inline constexpr const char* kNotABanner = "(FLAGS IS NULL OR FLAGS <> \"4\")";
// A strip on the board that carries its own breakdown: a scene strip that stands alone or heads a
// combined strip (its parts name it in BDPARENT). Separators pass too, as the walks need them.
inline constexpr const char* kSceneStripFilter =
    "BOARD_STRIP = True AND (FLAGS IS NULL OR FLAGS <> \"4\") AND (BDPARENT IS NULL OR BDPARENT "
    "= 0 OR BDPARENT = STRIPID)";

// A board position as SQL text: whole numbers without a fraction.
std::string SeqText(float seq);

}  // namespace vantprint
