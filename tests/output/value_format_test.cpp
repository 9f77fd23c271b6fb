#include <gtest/gtest.h>

#include <limits>

#include "output/dates.h"
#include "output/value_format.h"

namespace vantprint {
namespace {

// 2009-03-07 was a Saturday; 14:05:09 in the afternoon.
DateSerial SaturdayAfternoon() {
  DateSerial d = DateFromParts(2009, 3, 7);
  d.days += (14 * 3600 + 5 * 60 + 9) / 86400.0;
  return d;
}

TEST(FormatNumber, NamedFormatsAndPatterns) {
  struct Case {
    double value;
    const char* format;
    const char* expected;
    const char* why;
  };
  const Case cases[] = {
      {7, "0000", "0007", "zeros keep their places"},
      {2009, "0000", "2009", ""},
      {12345, "0000", "12345", "more digits than placeholders all print"},
      {3, "00", "03", ""},
      {1234.5, "General Number", "1234.5", "no grouping, only the digits needed"},
      {0.1 + 0.2, "General Number", "0.3", "fifteen significant digits hide the binary error"},
      {-2, "General Number", "-2", ""},
      {1234.5, "Standard", "1,234.50", "grouping and two decimals"},
      {-1234567.891, "Standard", "-1,234,567.89", ""},
      {0, "Standard", "0.00", "a section without fringes prints 0.00"},
      {2.345, "Standard", "2.35", "halves round away from zero on the decimal digits"},
      {1234.5, "Fixed", "1234.50", "no grouping"},
      {0.005, "Fixed", "0.01", ""},
      {7.25, "##.0", "7.3", ""},
      {0.5, "##.0", ".5", "# drops the leading zero"},
      {12, "##.0", "12.0", "0 after the point keeps its digit"},
      {123.45, "##.0", "123.5", ""},
      {-4, "0;(0)", "(4)", "a negative section replaces the sign"},
      {0.256, "0.0%", "25.6%", ""},
      {5, "\"Day \"0", "Day 5", "quoted text is literal"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.format << " " << c.why;
}

TEST(FormatDate, NamedFormatsAndPatternsInEnglish) {
  struct Case {
    const char* format;
    const char* expected;
  };
  const Case cases[] = {
      {"hh:mm:ss", "14:05:09"},  // mm after an hour is minutes
      {"Medium Date", "07-Mar-09"},
      {"Medium Time", "02:05 PM"},
      {"General Date", "3/7/2009 2:05:09 PM"},
      {"Long Date", "Saturday, March 7, 2009"},
      {"mmmm yyyy", "March 2009"},
      {"mmmm dd", "March 07"},
      {"mmmm dd-", "March 07-"},
      {"dddd", "Saturday"},
      {"ddd", "Sat"},
      {"dddd, mmmm dd", "Saturday, March 07"},
      {"mmmm d, yyyy", "March 7, 2009"},
      {"ddd mmm d, yyyy", "Sat Mar 7, 2009"},
      {"m-d-yyyy", "3-7-2009"},
      {"mm/dd/yy", "03/07/09"},
      {"ddd m-d-yy", "Sat 3-7-09"},
      {"h:nn am/pm", "2:05 pm"},
      {"\"Day\" d", "Day 7"},  // quoted text is not read as tokens
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatDate(SaturdayAfternoon(), c.format), c.expected) << c.format;
  // Midnight: the general form leaves the time out; a duration prints as a time of day.
  EXPECT_EQ(FormatDate(DateFromParts(2009, 12, 31), "General Date"), "12/31/2009");
  EXPECT_EQ(FormatDate(DateSerial{90 / 86400.0}, "hh:mm:ss"), "00:01:30");
}

TEST(FormatDate, SerialsBeyondAnyCalendarStillFormat) {
  // A stored number read as a date may be anything: a far one still prints, one that is no number
  // prints nothing, and neither is undefined behaviour (the checked build runs this too).
  for (double serial : {2.85618e62, -1e300})
    EXPECT_FALSE(FormatDate(DateSerial{serial}, "mm/dd/yyyy hh:nn").empty()) << serial;
  for (double serial :
       {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
    EXPECT_EQ(FormatDate(DateSerial{serial}, "mm/dd/yyyy hh:nn"), "") << serial;
}

TEST(FormatValue, PicksNumberOrDateByTheFormat) {
  EXPECT_EQ(FormatValue(Value(), "Standard"), "");
  EXPECT_EQ(FormatValue(Value(3.5), "##.0"), "3.5");
  EXPECT_EQ(FormatValue(Value("12.5"), "0.00"), "12.50");  // numeric text is a number
  EXPECT_EQ(FormatValue(Value("n/a"), "0.00"), "n/a");     // other text is left alone
  EXPECT_EQ(FormatValue(Value(SaturdayAfternoon()), "Medium Time"), "02:05 PM");
  EXPECT_EQ(FormatValue(Value(DateFromParts(2009, 3, 7)), "General Number"), "39879");
  EXPECT_TRUE(IsDateFormat("mm/dd"));
  EXPECT_FALSE(IsDateFormat("##.0"));
  EXPECT_FALSE(IsDateFormat("Standard"));
}

}  // namespace
}  // namespace vantprint
