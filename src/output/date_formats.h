// The seven display date formats of a project and the operations that print dates with them.
// Formats 1 to 7 sit at indexes 1 to 7 of the table (the component's DateFormats); index 0 is
// unused. A format that is empty prints with its default.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/value.h"

namespace vantprint {

struct Component;

using DateFormatTable = std::array<std::string, 8>;

// The defaults of formats 1 to 7.
inline constexpr const char* kDefaultDateFormats[8] = {
    "",         "mmmm d, yyyy", "ddd mmm d, yyyy", "dddd mmmm d, yyyy",
    "m-d-yyyy", "mm/dd/yy",     "ddd m-d-yy",      "mm/dd"};

// Gives every empty format of 1 to 7 its default.
void ApplyDefaultDateFormats(DateFormatTable& formats);

// Loads c.DateFormats from the project's DATA rows SYSDATA75 (DATA1 to DATA4, SUBKEY, SUBKEYUPLO:
// formats 1 to 6) and SYSDATA76 (DATA1: format 7); a missing row or empty field keeps the default.
void LoadDateFormats(Component& c);

// Each prints a date with its format; "" when the date cannot be formatted.
std::string FormatLongDate(const DateFormatTable& f, DateSerial d);      // format 1
std::string FormatShortDayDate(const DateFormatTable& f, DateSerial d);  // format 2
std::string FormatFullDayDate(const DateFormatTable& f, DateSerial d);   // format 3
std::string FormatDashDate(const DateFormatTable& f, DateSerial d);      // format 4
std::string FormatSlashDate(const DateFormatTable& f, DateSerial d);     // format 5
std::string FormatMonthDay(const DateFormatTable& f, DateSerial d);      // format 7

// The same from StoredDate text: "" for blank text or text that reads as no date, else the date
// ParseStoredDate reads.
std::string FormatLongDate(const DateFormatTable& f, std::string_view stored);
std::string FormatShortDayDate(const DateFormatTable& f, std::string_view stored);
std::string FormatFullDayDate(const DateFormatTable& f, std::string_view stored);
std::string FormatSlashDate(const DateFormatTable& f, std::string_view stored);
std::string FormatMonthDay(const DateFormatTable& f, std::string_view stored);

}  // namespace vantprint
