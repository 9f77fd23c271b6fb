/*
 * Checks two companion routines against a fixture project. The first loads the strip colour table,
 * either from the customary colours or from [*STRIPCOLOR*] rows in DATA. The second is the dialog
 * companion, which copies the project's lines-per-page value into slot 6 of a launch record.
 */
#include <gtest/gtest.h>

#include "companions/data_elements_companion.h"
#include "companions/dialog_companion.h"
#include "component/component.h"
#include "support/component_fixture.h"

namespace vantprint {
namespace {

using namespace strip_color;

TEST(StripColorTable, TakesTheCustomaryColoursWithoutProjectSettings) {
  testing::ComponentFixture f;
  Component& c = f.component();
  // Filling the table with -7 first exposes every entry the loader leaves alone, which is why
  // index 10 must still read -7 afterwards.
  c.StripColorTable.fill(-7);
  LoadStripColorTable(c);
  const StripColors& t = c.StripColorTable;
  EXPECT_EQ(t[kInteriorDayFill], Rgb(255, 255, 255));
  EXPECT_EQ(t[kExteriorDayFill], Rgb(255, 255, 0));
  EXPECT_EQ(t[kInteriorNightFill], Rgb(0, 255, 255));
  EXPECT_EQ(t[kExteriorNightFill], Rgb(0, 255, 0));
  EXPECT_EQ(t[kSeparatorFill], 0);
  EXPECT_EQ(t[kSeparatorText], Rgb(255, 255, 255));
  EXPECT_EQ(t[kExteriorDayText], 0);
  EXPECT_EQ(t[10], -7);  // outside 11 to 26 nothing changes
}

TEST(StripColorTable, TakesTheProjectsOwnColours) {
  // The value 65280 is 0x00FF00, which the test reads as Rgb(0, 255, 0). The empty value keeps the
  // customary colour, and index 30 lies outside 11 to 26, so it changes nothing.
  testing::ComponentFixture f(R"(
    INSERT INTO DATA (KEY, XREFNUM, DATA1) VALUES
      ('[*STRIPCOLOR*]', 21, '65280'), ('[*STRIPCOLOR*]', 24, ''), ('[*STRIPCOLOR*]', 30, '5');
  )");
  Component& c = f.component();
  LoadStripColorTable(c);
  EXPECT_EQ(c.StripColorTable[kExteriorDayFill], Rgb(0, 255, 0));
  EXPECT_EQ(c.StripColorTable[kInteriorNightFill], Rgb(0, 255, 255));  // empty: customary
}

TEST(DialogCompanion, LeavesTheScriptLinesPerPageAtIndexSix) {
  {
    testing::ComponentFixture f("INSERT INTO DATA (KEY, DATA1) VALUES ('[*LINESPERPAGE*]', '56');");
    LaunchRecord record;
    CreateDialogCompanion(f.component())->FillLaunchRecord(record);
    EXPECT_EQ(record[6], "56");
  }
  // With no [*LINESPERPAGE*] row the slot is overwritten with "0", so the stale "x" never
  // survives.
  testing::ComponentFixture f;
  LaunchRecord record;
  record[6] = "x";
  CreateDialogCompanion(f.component())->FillLaunchRecord(record);
  EXPECT_EQ(record[6], "0");
}

}  // namespace
}  // namespace vantprint
