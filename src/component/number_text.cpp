/*
 * Reads numbers out of text. LeadingNumber removes blanks, gathers the longest sign, digits, point
 * and exponent prefix, and converts it with from_chars. The integer readers then round that value
 * half to even and hold it to their width through HeldTo.
 */
#include "component/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace vantprint {

namespace {

bool IsBlank(char ch) {
  return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n';
}
bool IsDigit(char ch) {
  return ch >= '0' && ch <= '9';
}

template <typename Int>
Int HeldTo(double value) {
  // NaN has no nearest end of the range, so it gives 0.
  if (std::isnan(value)) return 0;
  double rounded = RoundHalfEven(value);
  // The ends are checked before the cast, so an out-of-range double is never converted. 40000.0
  // gives 32767 for int16, and an infinity gives the nearest end.
  if (rounded <= static_cast<double>(std::numeric_limits<Int>::min())) {
    return std::numeric_limits<Int>::min();
  }
  if (rounded >= static_cast<double>(std::numeric_limits<Int>::max())) {
    return std::numeric_limits<Int>::max();
  }
  return static_cast<Int>(rounded);
}

}  // namespace

double LeadingNumber(std::string_view text) {
  // Gather the characters without blanks, then take the longest numeric prefix.
  std::string compact;
  compact.reserve(text.size());
  for (char ch : text) {
    if (!IsBlank(ch)) compact += ch;
  }
  size_t i = 0;
  std::string number;
  // At most one leading sign is taken.
  if (i < compact.size() && (compact[i] == '+' || compact[i] == '-')) number += compact[i++];
  bool digits = false;
  while (i < compact.size() && IsDigit(compact[i])) {
    number += compact[i++];
    digits = true;
  }
  // "5." and ".5" both count, since digits on either side of the point are enough; "-", "." and
  // "+." give 0.
  if (i < compact.size() && compact[i] == '.') {
    number += compact[i++];
    while (i < compact.size() && IsDigit(compact[i])) {
      number += compact[i++];
      digits = true;
    }
  }
  if (!digits) return 0;
  // D is read as E. The exponent is kept only when it has digits, so "1.5D2" gives 150 and "12e"
  // gives 12.
  if (i < compact.size() &&
      (compact[i] == 'e' || compact[i] == 'E' || compact[i] == 'd' || compact[i] == 'D')) {
    size_t j = i + 1;
    std::string exponent = "e";
    if (j < compact.size() && (compact[j] == '+' || compact[j] == '-')) exponent += compact[j++];
    bool expDigits = false;
    while (j < compact.size() && IsDigit(compact[j])) {
      exponent += compact[j++];
      expDigits = true;
    }
    if (expDigits) number += exponent;
  }
  // from_chars reads the C form whatever the process locale is.
  double value = 0;
  const char* first = number.c_str();
  // from_chars does not accept a leading '+', so it is stepped over.
  if (*first == '+') ++first;
  std::from_chars(first, number.c_str() + number.size(), value);
  return value;
}

double RoundHalfEven(double value) {
  if (!std::isfinite(value)) return value;
  return std::nearbyint(value);  // the default rounding mode rounds halves to even
}

std::int16_t ToInt16(double value) {
  return HeldTo<std::int16_t>(value);
}
std::int32_t ToInt32(double value) {
  return HeldTo<std::int32_t>(value);
}
std::int16_t TextToInt16(std::string_view text) {
  return ToInt16(LeadingNumber(text));
}
std::int32_t TextToInt32(std::string_view text) {
  return ToInt32(LeadingNumber(text));
}

}  // namespace vantprint
