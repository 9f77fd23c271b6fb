// The nothing-to-print marker: the one character of code 255, which value resolvers return where
// there is no value (as distinct from an empty value), and which forces a line break inside block
// text. In UTF-8 text it is U+00FF, the two bytes C3 BF.
#pragma once

#include <string_view>

namespace vantprint {

inline constexpr std::string_view kNothingToPrint = "\xC3\xBF";

}  // namespace vantprint
