// Page lengths in eighths of a script page (the PageText form: "2-3/8", "5/8", "2") and the
// screen time they stand for (one page is one minute).
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace vantprint {

// A page length read from PageText: whole pages and eighths as written (eighths may exceed 7 in
// text that was typed in; sums carry them). "?", empty and unreadable text read as zero.
struct PageLength {
  int pages = 0;
  int eighths = 0;
};

// Reads a PageText: the number before a "-" is whole pages; in what follows, the number before a
// "/" is eighths; a number without "/" is whole pages, unless a "-" came before it, where it is
// the eighths ("2-3" reads as 2-3/8).
PageLength ReadPageLength(std::string_view text);

// The PageText of a page length with the eighths carried into whole pages; "" for zero.
std::string PageLengthText(PageLength length);

// The page length of a strip of `lines` script lines, with `linesPerPage` lines on a page (0: the
// lines are counted 48 to the page, 6 to the eighth). 0 lines gives ""; any other count gives at
// least "1/8".
std::string FormatPageLength(long lines, int linesPerPage);

// The PageText of a + b. "?" and empty texts count as zero; two zero lengths give "".
std::string AddPageLengths(std::string_view a, std::string_view b);

// The screen time of a page length: one minute a page, 7.5 seconds an eighth (rounded to the
// whole second, halves to even).
std::chrono::seconds PageLengthToTime(std::string_view pageText);

// "hh:mm:ss" for a duration (hours are not wrapped at 24).
std::string TimeText(std::chrono::seconds time);

// The short form of an "hh:mm:ss" time text: "00:01:30" gives "1:30", "00:00:45" gives ":45",
// "00:12:00" gives "12:00"; texts with hours, and texts that are not 8 characters long, are
// returned unchanged.
std::string ShortTimeText(std::string_view timeText);

}  // namespace vantprint
