// The shoot-day variables as the host asks for them: through the public class and the C
// interface.
#include <gtest/gtest.h>

#include "schedule/board_fixture.h"
#include "support/component_fixture.h"
#include "vantprint/vantprint_c.h"

namespace vantprint {
namespace {

// The public class trims and ignores case in the name as the direct call does. W is N in day 2's
// FLAGS (2NYNN), the case the direct call answers with nothing to print, and here the answer comes
// back as the bytes shown.
TEST(ShootDayVariablesForTheHost, AnswerThroughThePublicClass) {
  testing::ComponentFixture f(testing::kBoardFixture);
  EXPECT_EQ(f.reports->GetCallsheetVariable(" daynum ", 80), "2");
  EXPECT_EQ(f.reports->GetCallsheetVariable("TOTDAYS", 40), "3");
  EXPECT_EQ(f.reports->GetCallsheetVariable("W", 80), "\xC3\xBF");
}

// The component is created from a settings file and then pointed at the project file and folder. A
// returned string belongs to the library and goes back through vantprint_free_string before the
// component itself is freed.
TEST(ShootDayVariablesForTheHost, AnswerThroughTheCInterface) {
  testing::TempDir dir;
  testing::BuildDatabaseFile(dir.File("project.db"), testing::kBoardFixture);
  vantprint_component* component = vantprint_create(dir.File("settings.db").c_str());
  ASSERT_NE(component, nullptr);
  ASSERT_EQ(vantprint_set_pointers(component, dir.File("project.db").c_str(), dir.path().c_str(),
                                   nullptr),
            VANTPRINT_OK);
  // The call fills this pointer. It starts null so a failed call leaves nothing to free.
  char* value = nullptr;
  ASSERT_EQ(vantprint_get_callsheet_variable(component, "DATADATE", 40, &value), VANTPRINT_OK);
  EXPECT_STREQ(value, "2026-03-02");
  vantprint_free_string(value);
  vantprint_free(component);
}

}  // namespace
}  // namespace vantprint
