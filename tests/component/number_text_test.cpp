#include "component/number_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace vantprint {
namespace {

TEST(LeadingNumber, TakesTheLeadingNumericPart) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"", 0},          // empty text is 0
      {"abc", 0},       // nothing numeric
      {"12:345", 12},   // a day key: the number before the colon
      {" 1 2 ", 12},    // blanks anywhere are skipped
      {"-3.5x", -3.5},  // sign and fraction
      {".5", 0.5},      // no digit before the point
      {"1e3", 1000},    // exponent
      {"2D2", 200},     // the old exponent letter
      {"7e", 7},        // an exponent without digits is not part of the number
      {"+", 0},         // a sign alone
      {"1.2.3", 1.2},   // stops at the second point
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value) << c.text;
}

TEST(LeadingNumber, RoundsHalvesToEvenAndHoldsToTheWidth) {
  struct Case {
    const char* text;
    std::int16_t value;
  } cases[] = {
      {"2.5", 2},  // a half goes to the even neighbour
      {"3.5", 4},
      {"-2.5", -2},
      {"2.51", 3},
      {"99999", std::numeric_limits<std::int16_t>::max()},  // beyond the range: its end
      {"-99999", std::numeric_limits<std::int16_t>::min()},
  };
  for (const Case& c : cases) EXPECT_EQ(TextToInt16(c.text), c.value) << c.text;
  EXPECT_EQ(TextToInt32("99999"), 99999);
  EXPECT_EQ(TextToInt32("4294967296"), std::numeric_limits<std::int32_t>::max());
}

}  // namespace
}  // namespace vantprint
