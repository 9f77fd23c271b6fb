// The shoot-day variables of the days of a small board.
#include <gtest/gtest.h>

#include "component/component.h"
#include "component/nothing_to_print.h"
#include "schedule/board_fixture.h"
#include "schedule/shoot_day_variables.h"
#include "support/fixture_db.h"
#include "support/recording_ui.h"

namespace vantprint {
namespace {

// The sentinel is copied into a std::string so that it can stand in the same expected column as
// ordinary texts.
const std::string kNothing(kNothingToPrint);

class ShootDayVariablesTest : public ::testing::Test {
 protected:
  // The SQL defaults to the shared board, and a subclass passes its own. project and ui are
  // declared before c, so the pointers c borrows are built first and destroyed after it.
  explicit ShootDayVariablesTest(const char* sql = testing::kBoardFixture) : project(sql) {
    c.ui = &ui;
    c.prjDatabase = project.db;
  }
  testing::FixtureDatabase project;
  testing::RecordingUi ui;
  Component c;
};

TEST_F(ShootDayVariablesTest, AnswersEachNameOfTheDay) {
  // Day separators (board, separator, FLAGS "2..."): SEQ_NUM 40, 80 and 120.
  const struct {
    const char* name;
    // A board position, the SEQ_NUM of the strip the variable is asked of.
    float seq;
    std::string expected;
    const char* why;
  } cases[] = {
      {" daynum ", 40, "1", "blanks and case do not matter"},
      {"DAYNUM", 80, "2", "the banner at 60 is no day"},
      {"DAYNUM", 50, kNothing, "a scene strip is no day"},
      {"DAYNUM", 60, kNothing, "a banner separator is no day"},
      {"TOTDAYS", 40, "3", "three day breaks"},
      {"TOTDAYS", 55, "3", "the count does not depend on the day"},
      {"DATADATE", 40, "2026-03-02", "columns 1-10 as stored"},
      {"DATE", 40, "Monday March 2, 2026", "display format 3 by default"},
      {"DATE", 120, "", "a day record starting with ten blanks has no date"},
      {"CREWCALL", 40, "7:00A     ", "columns 11-20, untrimmed"},
      {"CREWLVCALL", 40, "7:00P     ", "columns 21-30"},
      {"CREWSHOOTCALL", 40, "8:00A     ", "columns 31-40"},
      {"SUNRISE", 40, "6:41A     ", "columns 41-50"},
      {"SUNSET", 40, "5:52P     ", "columns 51-60"},
      {"REHEARSAL", 40, "7:30A     ", "columns 61-70"},
      {"SUNSET", 80, "", "a short day record has nothing there"},
      {"W", 40, "X", "FLAGS 2YNNN: W is set"},
      {"R", 40, kNothing, "R is N: nothing to print, not an empty text"},
      {"R", 80, "X", "FLAGS 2NYNN"},
      {"B", 120, kNothing, "FLAGS 2NNNN"},
      {"WEATHER", 40, "Sunny", "DESC"},
      {"WEATHER", 120,
       "01234567890123456789012345678901234567890123456789012345678901234567891234°",
       "the first 75 characters of a longer DESC; the degree sign is one of them"},
      {"INITLOCID", 40, "1", "LOCATIONID"},
      {"INITSUBLOCID", 40, "11", "SUBLOCID"},
      {"INITLOC", 40, "Harbour Wall - North End", "the location and sub-location names"},
      {"INITLOCID", 80, "", "no location"},
      {"CREWCALL", 45, kNothing, "no separator at 45"},
      {"LUNCH", 40, kNothing, "not a variable"},
  };
  // Each failure shows the name, the position and the reason, so the table reads as separate
  // tests.
  for (const auto& k : cases) {
    EXPECT_EQ(GetCallsheetVariable(c, k.name, k.seq), k.expected)
        << k.name << " at " << k.seq << ": " << k.why;
  }
}

// Days are counted from 1 over the day breaks only, so the banner at 60 and the travel separator
// at 100 do not count. Day 0 and any day past the last give no position.
TEST_F(ShootDayVariablesTest, FindsTheSeparatorOfTheNthDay) {
  EXPECT_EQ(DaySeparatorPosition(c, 1), 40);
  EXPECT_EQ(DaySeparatorPosition(c, 3), 120);
  EXPECT_EQ(DaySeparatorPosition(c, 4), std::nullopt);
  EXPECT_EQ(DaySeparatorPosition(c, 0), std::nullopt);
}

// The name is checked before the project is touched. A default Component has no project database,
// so reading it would fail.
TEST(ShootDayVariables, UnknownNamesNeverReadTheProject) {
  Component c;  // no project at all: reading it would throw
  EXPECT_EQ(GetCallsheetVariable(c, "NOSUCHNAME", 1), kNothingToPrint);
}

class EmptyBoardTest : public ShootDayVariablesTest {
 protected:
  // The project is built from empty SQL, so the board holds no strips.
  EmptyBoardTest() : ShootDayVariablesTest("") {}
};

// With no day breaks, the count is the text "0", while DAYNUM at any position has no day to name
// and answers nothing to print.
TEST_F(EmptyBoardTest, CountsNoDays) {
  EXPECT_EQ(GetCallsheetVariable(c, "TOTDAYS", 0), "0");
  EXPECT_EQ(GetCallsheetVariable(c, "DAYNUM", 0), kNothingToPrint);
}

}  // namespace
}  // namespace vantprint
