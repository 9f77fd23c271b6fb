// Page lengths in eighths and their screen time.
#include <gtest/gtest.h>

#include "schedule/page_length.h"

namespace vantprint {
namespace {

// One table row: a line count, the page length in lines (0 selects the fixed 48-line page counted
// in 6-line units), the expected text, and the reason printed when the row fails.
struct LinesCase {
  long lines;
  int linesPerPage;
  const char* expected;
  const char* why;
};

// With a page length, whole pages come first and the leftover lines become a percentage of a page,
// rounded half to even. Each full 12 percent is one eighth, and 8 eighths carry into a page. Any
// nonzero count whose length would be nothing comes out as 1/8, but 62 at 56 stays "1". Worked: 70
// at 56 is 1 page with 14 left, 14/56 is 25 percent, two 12s, so "1-2/8".
TEST(FormatPageLength, TurnsLinesIntoPagesAndEighths) {
  const LinesCase cases[] = {
      {0, 56, "", "no lines, no length"},
      {8, 56, "1/8", "8/56 = 0.1429: 14 percent holds one full 12"},
      {5, 56, "1/8", "9 percent is no eighth, but a strip with lines is at least 1/8"},
      {55, 56, "1", "98 percent makes 8 eighths, carried into a whole page"},
      {56, 56, "1", "exactly one page"},
      {62, 56, "1", "one page and 6/56 = 11 percent of another: under an eighth, dropped"},
      {70, 56, "1-2/8", "14/56 = 25 percent: two full 12s"},
      {112, 56, "2", "two pages, nothing over"},
      {1, 8, "1/8", "12.5 percent rounds to 12 (halves to even): one eighth"},
      {3, 8, "3/8", "37.5 percent rounds to 38: three eighths"},
      {5, 8, "5/8", "62.5 percent rounds to 62 (even): five eighths"},
      {7, 8, "7/8", "87.5 percent rounds to 88: seven eighths"},
      {60, 0, "1-2/8", "48 lines a page: 10 units of 6 lines are one page and two eighths"},
      {5, 0, "1/8", "under one unit of 6 lines is still the least length, 1/8"},
      {48, 0, "1", "48 lines are one page"},
      {95, 0, "1-7/8", "15 whole units (the 5 lines over are dropped): 1 page 7 eighths"},
  };
  // The message carries the inputs and the reason, so a failing row can be found without a
  // separate test for each.
  for (const auto& c : cases) {
    EXPECT_EQ(FormatPageLength(c.lines, c.linesPerPage), c.expected)
        << c.lines << " lines at " << c.linesPerPage << ": " << c.why;
  }
}

// One table row: two length texts, their expected sum and the reason printed when the row fails.
struct SumCase {
  const char* a;
  const char* b;
  const char* expected;
  const char* why;
};

// The lengths take the form whole-eighths/8. Empty, "0" and "?" all count as zero, and a zero sum
// prints as empty text. Eighths above 7 carry: 10-7/8 + 7/8 gives 14 eighths, one page carried and
// 6 left, so "11-6/8".
TEST(AddPageLengths, AddsWholesAndEighthsAndCarries) {
  const SumCase cases[] = {
      {"2-3/8", "6/8", "3-1/8", "3/8 + 6/8 = 9/8: one page carried, 1/8 left"},
      {"", "", "", "two empty lengths add to nothing"},
      {"0", "", "", "zero and empty: still nothing"},
      {"?", "3/8", "3/8", "a length that cannot be worked out counts as zero"},
      {"1", "1", "2", "whole pages only: no eighths part"},
      {"4/8", "4/8", "1", "eight eighths are exactly one page"},
      {"1/8", "", "1/8", "no whole pages: the eighths alone, without a dash"},
      {"2-", "1/8", "2-1/8", "a dash with nothing after it adds no eighths"},
      {"2-3", "", "2-3/8", "after a dash the number is eighths even without the /8"},
      {"10-7/8", "7/8", "11-6/8", "14/8 carries one page"},
      {" 1 - 2/8", "1", "2-2/8", "blanks around the numbers are ignored"},
  };
  // Each failure shows both operands with the reason.
  for (const auto& c : cases)
    EXPECT_EQ(AddPageLengths(c.a, c.b), c.expected) << c.a << " + " << c.b << ": " << c.why;
}

// One table row: a length text, its expected screen time in whole seconds and the reason.
struct TimeCase {
  const char* pages;
  long seconds;
  const char* why;
};

// An eighth is 7.5 seconds, so odd eighths land on a half second and round to the even neighbour:
// 1/8 gives 8, 3/8 gives 22.
TEST(PageLengthToTime, OnePageIsAMinute) {
  const TimeCase cases[] = {
      {"1-4/8", 90, "one minute and four eighths of one"},
      {"1/8", 8, "7.5 seconds rounds to the even 8"},
      {"3/8", 22, "22.5 seconds rounds to the even 22"},
      {"5/8", 38, "37.5 seconds rounds to the even 38"},
      {"2", 120, "a text without dash or slash is whole pages"},
      {"?", 0, "an unknown length is no time"},
      {"", 0, "an empty length is no time"},
  };
  // count() turns the duration into a plain number of seconds so it can be compared with the
  // table.
  for (const auto& c : cases)
    EXPECT_EQ(PageLengthToTime(c.pages).count(), c.seconds) << c.pages << ": " << c.why;
}

// Hours are not reduced modulo 24; see the 25-hour case below.
TEST(TimeText, PrintsHoursMinutesSecondsWithTwoDigits) {
  EXPECT_EQ(TimeText(std::chrono::seconds(90)), "00:01:30");
  // 7261 seconds are 2 hours, 1 minute and 1 second.
  EXPECT_EQ(TimeText(std::chrono::seconds(3600 * 2 + 61)), "02:01:01");
  // More than a day of screen time keeps counting hours rather than wrapping.
  EXPECT_EQ(TimeText(std::chrono::seconds(3600 * 25)), "25:00:00");
}

// The rows show that only 8-character texts with "00" hours are shortened, and a one-digit minute
// loses its leading zero.
TEST(ShortTimeText, DropsLeadingZeroHoursAndMinutes) {
  const struct {
    const char* text;
    const char* expected;
    const char* why;
  } cases[] = {
      {"00:01:30", "1:30", "no hours, and the minutes' leading zero goes"},
      {"00:12:05", "12:05", "no hours; two-digit minutes stay"},
      {"00:00:45", ":45", "no hours or minutes: a colon and the seconds"},
      {"01:02:03", "01:02:03", "with hours the text stays as it is"},
      {"?", "?", "only 8-character time texts are shortened"},
  };
  // Each failure names the input and the rule it checks.
  for (const auto& c : cases)
    EXPECT_EQ(ShortTimeText(c.text), c.expected) << c.text << ": " << c.why;
}

}  // namespace
}  // namespace vantprint
