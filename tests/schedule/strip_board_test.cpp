// The strip board read from a small project: board order, day breaks, strip lengths.
#include <gtest/gtest.h>

#include "component/component.h"
#include "component/query_helpers.h"
#include "schedule/board_fixture.h"
#include "schedule/strip_board.h"
#include "support/fixture_db.h"
#include "support/recording_ui.h"

namespace vantprint {
namespace {

class StripBoardTest : public ::testing::Test {
 protected:
  explicit StripBoardTest(const char* sql = testing::kBoardFixture) : project(sql) {
    c.ui = &ui;
    c.prjDatabase = project.db;
  }

  // The strip's row of SCD, as the reports hold it.
  Recordset Strip(int stripId) {
    Recordset rs = ROsqlString(c, "SELECT * FROM SCD WHERE STRIPID = " + std::to_string(stripId));
    EXPECT_FALSE(rs.IsEOF()) << "no strip " << stripId;
    return rs;
  }

  std::vector<std::string> Column(const std::string& sql, const char* field) {
    std::vector<std::string> values;
    for (Recordset rs = ROsqlString(c, sql); !rs.IsEOF(); rs.MoveNext())
      values.push_back(FieldText(rs, field));
    return values;
  }

  testing::FixtureDatabase project;
  testing::RecordingUi ui;
  Component c;
};

TEST_F(StripBoardTest, ReadsTheSequencedBoardInBoardOrder) {
  // Every board strip that stands alone has a SEQ_NUM; parts of combined strips and the strip
  // that is off the board are not counted.
  EXPECT_EQ(BoardIsSequenced(c), 13);
  std::int16_t flag = 0;
  const std::string sql = BoardStripQuery(c, &flag);
  EXPECT_EQ(flag, 13) << "an omitted order flag takes the count";
  EXPECT_EQ(Column(sql, "STRIPID"), (std::vector<std::string>{"1", "2", "3", "10", "4", "11", "7",
                                                              "12", "18", "13", "8", "14", "16"}));
}

class UnsequencedBoardTest : public StripBoardTest {
 protected:
  UnsequencedBoardTest()
      : StripBoardTest(R"SQL(
INSERT INTO SCD (STRIPID, SEQ_NUM, BOARD_STRIP, BDPARENT, SCENENUM, SEQ_START) VALUES
  (1, NULL, -1, 0, '2', 5), (2, 0, -1, 0, '1', 1), (3, NULL, -1, 0, '0', 1),
  (4, NULL, -1, 3, '0A', 2);
)SQL") {}
};

TEST_F(UnsequencedBoardTest, FallsBackToScriptOrder) {
  EXPECT_EQ(BoardIsSequenced(c), 0) << "SEQ_NUM 0 and Null both mean never ordered";
  std::int16_t flag = 0;
  // Script order: SEQ_START, then SCENENUM; the part of a combined strip stays out.
  EXPECT_EQ(Column(BoardStripQuery(c, &flag), "STRIPID"),
            (std::vector<std::string>{"3", "2", "1"}));
  EXPECT_EQ(flag, 0);
  // A given order flag orders by SEQ_NUM whatever the board says.
  flag = 1;
  EXPECT_NE(BoardStripQuery(c, &flag).find("ORDER BY SEQ_NUM"), std::string::npos);
}

TEST_F(StripBoardTest, GivesEachStripItsPagesAndTime) {
  const struct {
    int stripId;
    int linesPerPage;
    const char* pages;
    const char* time;
    const char* shortTime;
    const char* why;
  } cases[] = {
      {1, 56, "1-2/8", "00:01:15", "1:15", "70 lines: a page and 14/56 = 25 percent"},
      {1, 0, "1-3/8", "00:01:22", "1:22", "at 48 lines a page 70 lines are 11 eighths"},
      {2, 56, "3/8", "00:00:22", ":22", "the typed-in length wins over the 8 lines"},
      {3, 56, "?", "?", "?", "not tied to the script, nothing typed in"},
      {4, 56, "1", "00:01:00", "1:00", "OVERRIDETIME -1 is not set: the time follows the page"},
      {7, 56, "1/8", "01:30:00", "01:30:00", "the typed-in time wins; with hours it stays long"},
      {18, 56, "1/8", "00:00:08", ":08", "an eighth is 7.5 seconds, rounded to the even 8"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.stripId) + ": " + k.why);
    Recordset strip = Strip(k.stripId);
    StripLength length = StripLengthTexts(strip, false, k.linesPerPage);
    EXPECT_EQ(length.pages, k.pages);
    EXPECT_EQ(length.time, k.time);
    EXPECT_EQ(StripLengthTexts(strip, true, k.linesPerPage).time, k.shortTime);
  }
}

TEST_F(StripBoardTest, SumsTheScenesOfCombinedStrips) {
  Recordset head = Strip(4);
  StripScenes scenes = StripSceneAndLength(c, head, 56);
  // 1 page (4) + 4/8 (4A, 28 lines); 4B has no length, so the total is uncertain.
  EXPECT_EQ(scenes.pages, "1-4/8?");
  EXPECT_EQ(scenes.scenes, "4, 4A, 4B");
  EXPECT_EQ(scenes.quotedScenes, "\"4\", \"4A\", \"4B\"");

  Recordset empty = Strip(16);
  scenes = StripSceneAndLength(c, empty, 56);
  EXPECT_EQ(scenes.pages, "") << "parts tied to the script without lines add nothing";
  EXPECT_EQ(scenes.scenes, "8, 8A");

  Recordset ordinary = Strip(3);
  scenes = StripSceneAndLength(c, ordinary, 56);
  EXPECT_EQ(scenes.pages, "?");
  EXPECT_EQ(scenes.scenes, "3");
  EXPECT_EQ(scenes.quotedScenes, "\"3\"");
}

TEST_F(StripBoardTest, FindsTheSeparatorBeforeAPosition) {
  const struct {
    double position;
    double expected;
    const char* why;
  } cases[] = {
      {10, -1, "nothing before the first strip"},
      {40, -1, "only separators strictly before count"},
      {50, 40, "the first day break"},
      {80, 40, "the banner at 60 is left out"},
      {110, 100, "a travel day separator counts"},
      {1000, 120, "past the end: the last separator"},
  };
  for (const auto& k : cases) EXPECT_EQ(PreviousDayBreak(c, k.position), k.expected) << k.why;
}

TEST_F(StripBoardTest, NamesTheDayAStripBelongsTo) {
  const struct {
    int stripId;
    const char* expected;
    const char* why;
  } cases[] = {
      {1, "2026-03-02", "the next separator is the first day break"},
      {7, "2026-03-03", "the banner before the day break is passed over"},
      {10, "2026-03-03", "a day break's own date is not its answer: the next one is"},
      {18, "", "the next separator is a travel day"},
      {8, "          ", "a day break without a date gives its ten blanks"},
      {16, "", "no separator after the strip"},
      {9, "", "a strip off the board"},
  };
  for (const auto& k : cases) EXPECT_EQ(DayBreakNameAfter(c, k.stripId), k.expected) << k.why;
}

TEST_F(StripBoardTest, FindsAStripsParentThroughTheIndex) {
  EXPECT_EQ(StripParent(c, 5), 4) << "a further part points to its head";
  EXPECT_EQ(StripParent(c, 4), 4) << "a head points to itself";
  EXPECT_EQ(StripParent(c, 1), 0) << "an ordinary strip";
  EXPECT_EQ(StripParent(c, 999), 0) << "no such strip";
}

TEST_F(StripBoardTest, TellsWhereAnElementIsFirstUsed) {
  // The letter (element 201, category 2) is on strips 4 (at 50), 18 (at 90) and 8 (at 110).
  const struct {
    std::int32_t element, category;
    double current, previous;
    const char* expected;
    const char* why;
  } cases[] = {
      {201, 2, -1, -1, "Tue Mar 03, 2026 - SC 4  Kitchen set",
       "no day given: the first use on the board, with the date of its day (format 2, here its "
       "own default ddd mmm dd, yyyy)"},
      {201, 2, 80, 40, "SC 4  Kitchen set", "within day 2: no date"},
      {201, 2, 120, 80, "SC 5A  ", "within day 3 the first use is strip 18; MISC1 is empty"},
      {201, 2, 40, -1, "", "day 1 does not use it"},
      {201, 1, -1, -1, "", "the element under another category is no link"},
      {101, 1, 120, 80, "", "Anna works on day 2 only"},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(FirstSetCallText(c, k.element, k.category, k.current, 0, k.previous), k.expected)
        << k.why;
  }
}

TEST_F(StripBoardTest, SeesABreakdownEditBetweenTwoFirstUses) {
  // The first uses are read once for a list; an edit to the breakdown (here by another
  // connection, as the host makes it) must still show.
  EXPECT_EQ(FirstSetCallText(c, 102, 1, 80, 0, 40), "SC 4  Kitchen set");
  Database::Open(project.path, OpenMode::ReadWrite)
      ->ExecuteScript("DELETE FROM BD WHERE STRIPID = 4 AND ATTRIBUTE = 102;");
  EXPECT_EQ(FirstSetCallText(c, 102, 1, 80, 0, 40), "SC 5  ")
      << "Tom's first use moves to strip 7, scene 5";
}

// A long board, scenes 1 to 200 at positions 1 to 200, for the first uses: they are found by
// walking the board only as far as the element asked for, and going on from there for the next,
// and every answer must be the one a walk of the whole board gives. Two more strips share
// position 4 with strip 4, strip 300 is on the board without a position, and two strips stand
// between 7 and 8, at 7.25 and at 7.5.
class LongBoardTest : public StripBoardTest {
 protected:
  LongBoardTest()
      : StripBoardTest(R"SQL(
INSERT INTO CATEGORIES (CATEGORY, DESCRIPT, TYPE) VALUES (1, 'Cast', 1);
INSERT INTO SCD (STRIPID, SEQ_NUM, BOARD_STRIP, SEPARATOR_STRIP, BDPARENT, SCENENUM, MISC1)
  WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200)
  SELECT i, i, -1, 0, 0, CAST(i AS TEXT), '' FROM n;
INSERT INTO SCD (STRIPID, SEQ_NUM, BOARD_STRIP, SEPARATOR_STRIP, BDPARENT, SCENENUM, MISC1) VALUES
  (1002, 4, -1, 0, 0, '4B', 'second'), (1001, 4, -1, 0, 0, '4A', 'first'),
  (300, NULL, -1, 0, 0, '0', 'unplaced'), (1004, 7.25, -1, 0, 0, '7A', ''),
  (1003, 7.5, -1, 0, 0, '7B', '');
INSERT INTO BD (STRIPID, CATEGORY, ATTRIBUTE) VALUES
  (2, 1, 1), (150, 1, 1), (200, 1, 2), (199, 1, 2), (1002, 1, 4), (1001, 1, 4), (5, 1, 4),
  (3, 1, 5), (300, 1, 5), (120, 1, 6), (110, 1, 6), (1004, 1, 8), (1003, 1, 7), (9, 1, 7);
)SQL") {}
};

TEST_F(LongBoardTest, FindsFirstUsesWhereverTheyAreAndInAnyOrder) {
  const struct {
    std::int32_t element;
    double current, previous;
    const char* expected;
    const char* why;
  } cases[] = {
      {1, -1, -1, " - SC 2  ", "used early, and again late; no day breaks, so no date"},
      {2, -1, -1, " - SC 199  ", "first used near the end of the board"},
      {4, -1, -1, " - SC 4A  first", "three strips at one position: the first in the index"},
      {3, -1, -1, "", "never used: the walk goes to the end"},
      {5, -1, -1, " - SC 0  unplaced", "a strip without a position comes first on the board"},
      {5, 200, 0, "SC 3  ", "between two positions the strip without one is left out"},
      {1, 160, 100, "SC 150  ", "between two positions"},
      {6, 130, 110, "SC 120  ", "the first position after the earlier day is left out"},
      {2, 199, 100, "", "the later day's own position is left out"},
      {8, -1, -1, " - SC 7A  ", "between two whole positions"},
      {7, -1, -1, " - SC 7B  ", "at the position the walk went on from"},
  };
  // The walk stops at what was asked for: asked in the other order, it stops elsewhere.
  for (bool reversed : {false, true}) {
    Component fresh;
    fresh.ui = &ui;
    fresh.prjDatabase = project.db;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      const auto& k = cases[reversed ? std::size(cases) - 1 - i : i];
      EXPECT_EQ(FirstSetCallText(fresh, k.element, 1, k.current, 0, k.previous), k.expected)
          << k.why << (reversed ? " (asked last to first)" : "");
    }
  }
}

TEST_F(StripBoardTest, ListsTheShootingDays) {
  std::vector<ShootingDay> days = ShootingDays(c);
  ASSERT_EQ(days.size(), 3u);
  EXPECT_EQ(days[0].number, 1);
  EXPECT_EQ(days[0].seqNum, 40);
  EXPECT_EQ(days[0].stripId, 10);
  EXPECT_EQ(days[0].previousBreak, -1);
  EXPECT_EQ(days[0].StoredDate(), "2026-03-02");
  EXPECT_EQ(days[1].previousBreak, 40);
  EXPECT_EQ(days[2].previousBreak, 100) << "the third day starts after the travel day";
  EXPECT_EQ(days[2].StoredDate(), "          ");
}

// A combined strip headed by its last scene, whose middle part is omitted, and an omitted
// ordinary strip. Scene numbers 8, 9 and 10 sort "10", "8", "9" as plain text.
class OmittedAndCombinedTest : public StripBoardTest {
 protected:
  OmittedAndCombinedTest()
      : StripBoardTest(R"SQL(
INSERT INTO SCD (STRIPID, SEQ_NUM, BOARD_STRIP, SEPARATOR_STRIP, BDPARENT, SCENENUM, SEQ_START,
                 SEQ_END, LINECOUNT, OVERRIDEPAGES, OVERRIDETIME, OMITTED) VALUES
  (10, 10, -1, 0, 10, '10', 30, 31, 56, '', NULL, 0),
  (8, NULL, -1, 0, 10, '8', 10, 11, 28, '', NULL, 0),
  (9, NULL, -1, 0, 10, '9', 20, 21, 14, '', NULL, -1),
  (12, 20, -1, 0, 0, '12', 40, 41, 112, '2', 0.0625, -1),
  (13, 30, -1, 0, 13, '13', 50, 51, 56, '', NULL, -1),
  (14, NULL, -1, 0, 13, '13A', 52, 53, 56, '', NULL, -1);
)SQL") {}
};

TEST_F(OmittedAndCombinedTest, CombinedStripsReadInScriptOrderAndOmittedScenesAddNothing) {
  Recordset head = Strip(10);
  StripScenes scenes = StripSceneAndLength(c, head, 56);
  EXPECT_EQ(scenes.scenes, "8, 9 OMITTED, 10") << "script order, whichever part heads the strip";
  EXPECT_EQ(scenes.quotedScenes, "\"8\", \"9\", \"10\"");
  EXPECT_EQ(scenes.pages, "1-4/8") << "8 (4/8) and 10 (1 page); the omitted 9 adds nothing";
  EXPECT_FALSE(scenes.omitted);
  StripLength length = BoardStripLength(c, head, true, 56);
  EXPECT_EQ(length.pages, "1-4/8");
  EXPECT_EQ(length.time, "1:30");

  // An omitted scene has no length, even a typed-in one, and no time.
  Recordset omitted = Strip(12);
  EXPECT_TRUE(IsOmitted(omitted));
  length = StripLengthTexts(omitted, false, 56);
  EXPECT_EQ(length.pages, "");
  EXPECT_EQ(length.time, "");
  EXPECT_EQ(StripSceneAndLength(c, omitted, 56).scenes, "12 OMITTED");

  // A combined strip whose every scene is omitted.
  Recordset allOmitted = Strip(13);
  scenes = StripSceneAndLength(c, allOmitted, 56);
  EXPECT_TRUE(scenes.omitted);
  EXPECT_EQ(scenes.pages, "");
  length = BoardStripLength(c, allOmitted, true, 56);
  EXPECT_EQ(length.pages, "");
  EXPECT_EQ(length.time, "");
}

TEST(SceneNumberOrder, NumbersCompareAsNumbersThenByTheirRest) {
  const struct {
    const char* a;
    const char* b;
    bool before;
    const char* why;
  } cases[] = {
      {"9", "10", true, "nine comes before ten, though \"10\" < \"9\" as text"},
      {"10", "9", false, "and not the other way"},
      {"12", "12A", true, "the bare number first"},
      {"12A", "12B", true, "then its letters"},
      {"007", "7A", true, "leading zeros do not count"},
      {"99", "A1", true, "numbered scenes before lettered ones"},
      {"A2", "A1", false, "lettered scenes as text"},
      {"5", "5", false, "equal numbers"},
  };
  for (const auto& k : cases) EXPECT_EQ(SceneNumberBefore(k.a, k.b), k.before) << k.why;
}

}  // namespace
}  // namespace vantprint
