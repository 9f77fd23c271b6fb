/*
 * Tests three helpers over a VariableTable of name/value pairs. ReplaceVariable looks a name up or
 * returns a quoted name in capitals. SetLayoutVariable sets a value by name without regard to
 * case. IsPageStylePrintable decides whether a page style prints on a page kind and hands out the
 * continuation shift. Unknown names and page kinds are reported through the RecordingUi rather
 * than thrown.
 */
#include "layouts/variables.h"

#include <gtest/gtest.h>

#include "layouts/page_style.h"
#include "support/recording_ui.h"

namespace vantprint {
namespace {

TEST(ReplaceVariable, QuotedNamesAnswerThemselvesInCapitalsAndOthersAreLookedUp) {
  testing::RecordingUi ui;
  VariableTable table = {{"dateHeading", "List for All Days"}, {"quoted", "from the table"}};
  // Quotes and surrounding blanks are stripped and the name is upper-cased without looking in the
  // table, even though the table holds an entry named "quoted".
  EXPECT_EQ(ReplaceVariable(ui, "'quoted'", table), "QUOTED");
  EXPECT_EQ(ReplaceVariable(ui, " \"Two words\" ", table), "TWO WORDS");
  EXPECT_EQ(ReplaceVariable(ui, "DATEHEADING ", table), "List for All Days");
  EXPECT_TRUE(ui.messages.empty());

  // An undefined name yields an empty string and exactly one message.
  EXPECT_EQ(ReplaceVariable(ui, "personName", table), "");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "ReplaceVariable() cannot process the variable named personName because it has not "
            "been defined.");
}

TEST(SetLayoutVariable, ReplacesByNameInAnyCase) {
  VariableTable table = {{"personNameHeading", ""}};
  SetLayoutVariable(table, "PERSONNAMEHEADING", "Ann Cole");
  // "dateHeading" has no entry, so it is appended as the second row, while the first call replaced
  // the existing entry despite the different case.
  SetLayoutVariable(table, "dateHeading", "Day 1");
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table[0].value, "Ann Cole");
  EXPECT_EQ(table[1].value, "Day 1");
}

TEST(IsPageStylePrintable, StylesByPageKindAndTheContinuationShift) {
  testing::RecordingUi ui;
  struct Row {
    std::int16_t style, kind;
    bool printable;
    std::int32_t adjustment;  // what the output holds afterwards (it starts at 7)
  };
  // Kind 1 prints styles 0 and 1; kind 2 prints styles 0 and 2. Only a printable style on kind 2
  // copies the -240 shift into the output, and every other row leaves the 7 untouched.
  const Row rows[] = {
      {0, 1, true, 7},    {1, 1, true, 7},  {2, 1, false, 7},   {3, 1, false, 7},
      {0, 2, true, -240}, {1, 2, false, 7}, {2, 2, true, -240}, {-1, 2, false, 7},
  };
  for (const Row& r : rows) {
    std::int32_t adjustment = 7;
    EXPECT_EQ(IsPageStylePrintable(ui, r.style, r.kind, -240, adjustment), r.printable)
        << "style " << r.style << " kind " << r.kind;
    EXPECT_EQ(adjustment, r.adjustment) << "style " << r.style << " kind " << r.kind;
  }
  EXPECT_TRUE(ui.messages.empty());

  std::int32_t adjustment = 0;
  // Page kind 3 is not handled: the result is false and one message names the style.
  EXPECT_FALSE(IsPageStylePrintable(ui, 0, 3, 100, adjustment));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "System is not programmed to handle PageStyle(3) in IsPageStylePrintable function.");
}

}  // namespace
}  // namespace vantprint
