// Numbers read from text the way the production office types them: the leading numeric part
// counts, blanks are ignored, empty or non-numeric text is 0, and whole numbers round half to
// even. Every place that turns argument text, list keys or settings text into a number uses these.
#pragma once

#include <cstdint>
#include <string_view>

namespace vantprint {

// The value of the leading numeric part of the text: an optional sign, digits with an optional
// decimal point, and an optional exponent (E or D). Blanks (spaces, tabs, line breaks) anywhere
// are skipped. "12:345" gives 12, " 1 2" gives 12, "abc" and "" give 0.
double LeadingNumber(std::string_view text);

// Rounds to the nearest whole number, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
double RoundHalfEven(double value);

// The leading number rounded half to even and held to the range of the width: a value beyond the
// range gives the nearest end of it.
std::int16_t TextToInt16(std::string_view text);
std::int32_t TextToInt32(std::string_view text);

// The same rounding and holding for a number already computed.
std::int16_t ToInt16(double value);
std::int32_t ToInt32(double value);

}  // namespace vantprint
