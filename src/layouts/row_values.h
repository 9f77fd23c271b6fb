// Reading layout rows: numbers with the usual numeric conversion (text-typed numbers count), yes/no
// columns, and trimmed texts. A column the row does not have reads as 0, false or "".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/recordset.h"
#include "data/value.h"

namespace vantprint {

// The value as a number: numbers as they are, text by its leading numeric part, Null 0.
double NumberOf(const Value& v);
// Rounded half to even and held to the 16- or 32-bit range.
std::int16_t Int16Of(const Value& v);
std::int32_t Int32Of(const Value& v);
// True for non-zero numbers and for the texts "True", "Yes", "-1" (any case).
bool FlagOf(const Value& v);

double RowNumber(const Recordset& row, std::string_view field);
std::int16_t RowInt16(const Recordset& row, std::string_view field);
std::int32_t RowInt32(const Recordset& row, std::string_view field);
bool RowFlag(const Recordset& row, std::string_view field);
// The value of the field, Null when the row has no such field.
Value RowValue(const Recordset& row, std::string_view field);

// Blanks (spaces and tabs) cut from both ends / from the right.
std::string TrimBlanks(std::string_view text);
std::string TrimRight(std::string_view text);
std::string Upper(std::string_view text);

}  // namespace vantprint
