/*
 * Wraps the number and date helpers for the dialogs: numbers read from text and day keys, civil
 * dates turned into date serials and display text, and text trimmed or upper-cased.
 */
#include "dialog/dialog_support.h"

#include <cctype>

#include "component/component.h"
#include "component/number_text.h"
#include "output/date_formats.h"
#include "output/value_format.h"

namespace vantprint::dialog {

std::int32_t NumberOf(const std::string& text) {
  return TextToInt32(text);
}

std::int32_t DayKeyStripID(const std::string& key) {
  size_t tilde = key.find('~');
  // A key without a "~" has no strip part and gives 0; "15~204" gives 204.
  return tilde == std::string::npos ? 0 : NumberOf(key.substr(tilde + 1));
}

std::int32_t DayKeySeq(const std::string& key) {
  // With no "~" the find gives npos and the whole key is read, so "15~204" gives 15 and "15" gives
  // 15.
  return NumberOf(key.substr(0, key.find('~')));
}

double SerialOfCivil(int year, int month, int day) {
  return DateFromParts(year, month, day).days;
}

int WeekdayOfSerial(double serial) {
  return WeekdayOf(DateSerial{serial});
}

int DaysInMonth(int year, int month) {
  // The length is the gap between the first of the next month and the first of this one; for month
  // 12 the next month is passed as 13.
  return static_cast<int>(SerialOfCivil(year, month + 1, 1) - SerialOfCivil(year, month, 1));
}

double StoredDateSerial(const std::string& stored) {
  return ParseStoredDate(stored).days;
}

std::string FullDayDate(Component& c, double serial) {
  // A serial of 0 counts as no date and is shown blank.
  if (serial == 0) return "";
  return FormatFullDayDate(c.DateFormats, DateSerial{serial});
}

std::string FullDayDateOfStored(Component& c, const std::string& stored) {
  return FormatFullDayDate(c.DateFormats, std::string_view(stored));
}

std::string MonthYearText(int year, int month) {
  return FormatDate(DateFromParts(year, month, 1), "mmmm yyyy");
}

std::string Trim(const std::string& text) {
  size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  // An all-blank text leaves b equal to e and returns "".
  return text.substr(b, e - b);
}

std::string Upper(std::string text) {
  for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return text;
}

}  // namespace vantprint::dialog
