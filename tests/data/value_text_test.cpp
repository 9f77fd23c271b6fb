#include <gtest/gtest.h>

#include <cmath>

#include "data/value.h"

namespace vantprint {
namespace {

TEST(ValueText, DateSerialsBeyondAnyCalendarAreHeldAtItsEdge) {
  EXPECT_EQ(Value(DateSerial{40178.5}).Text(), "12/31/2009 12:00:00 PM");
  // Far outside what a date can hold (found by fuzzing): no conversion out of range.
  EXPECT_EQ(Value(DateSerial{2.8e62}).Text(), Value(DateSerial{1e11}).Text());
  EXPECT_EQ(Value(DateSerial{-1e300}).Text(), Value(DateSerial{-1e11}).Text());
  EXPECT_EQ(Value(DateSerial{NAN}).Text(), "12/30/1899");
}

}  // namespace
}  // namespace vantprint
