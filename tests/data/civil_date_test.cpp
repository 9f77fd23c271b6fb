#include <gtest/gtest.h>

#include "data/civil_date.h"

namespace vantprint {
namespace {

TEST(CivilDate, SerialDaysBothWays) {
  struct Case {
    long long year;
    int month, day;
    long long serial;
    CivilDate normal;  // the date the serial reads back as
  } cases[] = {
      {1899, 12, 30, 0, {1899, 12, 30}},     // the origin of the serial count
      {1899, 12, 29, -1, {1899, 12, 29}},    // before it, negative
      {1900, 3, 1, 61, {1900, 3, 1}},        // 1900 is no leap year on this calendar
      {2027, 3, 1, 46447, {2027, 3, 1}},     // a shooting day of the tests
      {2024, 2, 29, 45351, {2024, 2, 29}},   // a leap day
      {2026, 13, 1, 46388, {2027, 1, 1}},    // month 13 carries into the next year
      {2027, 0, 15, 46371, {2026, 12, 15}},  // month 0 is December of the year before
      {2027, 3, 0, 46446, {2027, 2, 28}},    // day 0 is the last day of the month before
      {2027, -11, 1, 46023, {2026, 1, 1}},   // a year back and more
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SerialDayOf(c.year, c.month, c.day), c.serial) << c.year << "-" << c.month;
    EXPECT_EQ(CivilOfSerialDay(c.serial), c.normal) << c.serial;
  }
}

}  // namespace
}  // namespace vantprint
