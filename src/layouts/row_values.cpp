/*
 * Turns row field values into numbers, flags and trimmed texts. RowValue gives Null for a field
 * the row lacks. NumberOf reads text by its leading number and any other non-number as 0. The
 * integer and flag readers are built on NumberOf, so every Row* reader takes the same path from
 * field to value.
 */
#include "layouts/row_values.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "output/dates.h"

namespace vantprint {

namespace {

// Rounds half to even, maps NaN to 0 and clamps to Int's range before the cast, because casting an
// out-of-range double is undefined. For example, 40000.5 rounds to 40000 and then clamps to 32767
// for int16, and infinities clamp to the nearest limit.
template <class Int>
Int Held(double v) {
  double r = RoundHalfEven(v);
  if (std::isnan(r)) return 0;
  r = std::clamp(r, static_cast<double>(std::numeric_limits<Int>::min()),
                 static_cast<double>(std::numeric_limits<Int>::max()));
  return static_cast<Int>(r);
}

}  // namespace

double NumberOf(const Value& v) {
  if (v.Kind() == ValueKind::Text) return LeadingNumber(v.TextRef());
  if (v.IsNumber()) return v.Number();
  return 0;
}

std::int16_t Int16Of(const Value& v) {
  return Held<std::int16_t>(NumberOf(v));
}
std::int32_t Int32Of(const Value& v) {
  return Held<std::int32_t>(NumberOf(v));
}

bool FlagOf(const Value& v) {
  // Text is trimmed and upper-cased first, so " yes " counts as true, and so does any text whose
  // leading number is non-zero, such as "-1".
  if (v.Kind() == ValueKind::Text) {
    std::string t = Upper(TrimBlanks(v.TextRef()));
    return t == "TRUE" || t == "YES" || LeadingNumber(t) != 0;
  }
  return NumberOf(v) != 0;
}

Value RowValue(const Recordset& row, std::string_view field) {
  if (!row.HasField(field)) return Value();
  return row.Field(field);
}

double RowNumber(const Recordset& row, std::string_view field) {
  return NumberOf(RowValue(row, field));
}
std::int16_t RowInt16(const Recordset& row, std::string_view field) {
  return Int16Of(RowValue(row, field));
}
std::int32_t RowInt32(const Recordset& row, std::string_view field) {
  return Int32Of(RowValue(row, field));
}
bool RowFlag(const Recordset& row, std::string_view field) {
  return FlagOf(RowValue(row, field));
}

std::string TrimBlanks(std::string_view text) {
  size_t b = text.find_first_not_of(" \t");
  // An empty or all-blank text gives "".
  if (b == std::string_view::npos) return "";
  size_t e = text.find_last_not_of(" \t");
  return std::string(text.substr(b, e - b + 1));
}

std::string TrimRight(std::string_view text) {
  size_t e = text.find_last_not_of(" \t");
  if (e == std::string_view::npos) return "";
  return std::string(text.substr(0, e + 1));
}

std::string Upper(std::string_view text) {
  std::string s(text);
  for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return s;
}

}  // namespace vantprint
