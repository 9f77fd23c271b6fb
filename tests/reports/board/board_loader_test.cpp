/*
 * Tests how board::LoadBoardStrips turns the fixture's SCD rows into a Board. It covers which rows
 * become strips and in what order, the scene, separator and day counts, and the text fields joined
 * from the location tables. It also covers page lengths in eighths, colours taken from the strip
 * or from the component's colour table, and element numbers for each chosen category. A DayRange
 * narrows the load to one shooting day. Each test builds its own BoardRun, so the database and the
 * component start fresh.
 */
#include <gtest/gtest.h>

#include "reports/board/board.h"
#include "reports/board/board_fixture.h"

namespace vantprint::testing {
namespace {

using board::Board;
using board::BoardStrip;
using board::StripKind;

// A linear search by id. Throwing with the id makes a missing strip fail the test by name, instead
// of returning a reference to nothing.
const BoardStrip& StripById(const Board& b, std::int32_t id) {
  for (const BoardStrip& s : b.strips)
    if (s.stripId == id) return s;
  throw std::out_of_range("no strip " + std::to_string(id));
}

TEST(BoardLoader, EveryStripOfTheBoardInBoardOrderWithItsFields) {
  BoardRun run;
  // The empty range loads the whole board; categories 1 and 5 load Cast and Props element numbers.
  Board b = board::LoadBoardStrips(run.component(), {}, {1, 5});
  std::vector<std::int32_t> ids;
  for (const BoardStrip& s : b.strips) ids.push_back(s.stripId);
  // The part 3A and the strip off the board are not strips of their own.
  EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 2, 3, 5, 100, 6, 101, 7, 102, 103, 104, 105, 106}));
  // The six scenes are strips 1, 2, 3, 5, 6 and 7, counting the omitted 5. The seven separators
  // are 100 to 106, and three of them, 100 to 102, end a day.
  EXPECT_EQ(b.sceneCount, 6);
  EXPECT_EQ(b.separatorCount, 7);
  EXPECT_EQ(b.dayCount, 3);

  const BoardStrip& first = StripById(b, 1);
  EXPECT_EQ(first.kind, StripKind::Scene);
  EXPECT_EQ(first.set, "KITCHEN");
  EXPECT_EQ(first.synopsis, "Anna reads the letter");
  // The location name and the sublocation are joined with " - ".
  EXPECT_EQ(first.location, "Harbour Wall - North End");
  EXPECT_EQ(first.city, "Port Fairly");
  EXPECT_EQ(first.storyDay, "2");
  EXPECT_EQ(first.pageText, "1");
  // A page of "1" is 8 eighths.
  EXPECT_EQ(first.eighths, 8);
  // One list per chosen category, in the order chosen: Cast holds ANNA as 1, and Props holds
  // LETTER as 1.
  EXPECT_EQ(first.elementNumbers, (std::vector<std::vector<std::int32_t>>{{1}, {1}}));

  const BoardStrip& combined = StripById(b, 3);
  // Part 3A, whose BDPARENT is 3, folds into its head: the scene numbers are joined with ", " and
  // the lengths add up, 2/8 + 1/8 = 3/8.
  EXPECT_EQ(combined.sceneNumbers, "3, 3A");
  EXPECT_EQ(combined.pageText, "3/8");
  // BD lists element 12 before 11 for strip 3, yet the numbers come out sorted.
  EXPECT_EQ(combined.elementNumbers[0], (std::vector<std::int32_t>{1, 2}));  // ascending

  EXPECT_TRUE(StripById(b, 5).omitted);
  EXPECT_EQ(StripById(b, 100).dayKind, '2');
  EXPECT_EQ(StripById(b, 103).dayKind, '0');
}

TEST(BoardLoader, DayEndsCarryTheirRunningNumberAndTheirDaysLength) {
  BoardRun run;
  Board b = board::LoadBoardStrips(run.component(), {}, {});
  struct Case {
    std::int32_t id;
    int day;
    const char* pages;
    int eighths;
  } cases[] = {// Day 1: 1 + 1-2/8 + 3/8; the omitted 1/8 does not count.
               {100, 1, "2-5/8", 21},
               {101, 2, "1/8", 1},
               {102, 3, "1", 8}};
  // Day 1 adds strip 1 (8), strip 2 (10) and strip 3 with its part (3) to 21 eighths, which reads
  // as 2 whole pages and 5/8.
  for (const Case& c : cases) {
    const BoardStrip& s = StripById(b, c.id);
    EXPECT_EQ(s.shootingDay, c.day) << c.id;
    EXPECT_EQ(s.dayPageText, c.pages) << c.id;
    EXPECT_EQ(s.dayEighths, c.eighths) << c.id;
  }
}

// The fixture stores each table entry's own number as its colour, so each colour here names the
// entry that was chosen. Strip 1's padded lower-case codes still pick the exterior-day pair 12 and
// 21.
TEST(BoardLoader, ColoursAreTheStripsOwnOrTheColourTables) {
  BoardRun run;
  Board b = board::LoadBoardStrips(run.component(), {}, {});
  // " e " with "d": the exterior-day entries.
  EXPECT_EQ(StripById(b, 1).textColour, 12);
  EXPECT_EQ(StripById(b, 1).fillColour, 21);
  // Own colours.
  EXPECT_EQ(StripById(b, 2).textColour, 255);
  EXPECT_EQ(StripById(b, 2).fillColour, 65280);
  // No FORECOLOR: both from the table, whatever BACKCOLOR holds.
  EXPECT_EQ(StripById(b, 5).textColour, 11);
  EXPECT_EQ(StripById(b, 5).fillColour, 20);
  // Strip 7's interior code "Q" takes entry 26, the last entry the fixture fills.
  EXPECT_EQ(StripById(b, 7).fillColour, 26);  // "Q": the catch-all entries
  EXPECT_EQ(StripById(b, 100).textColour, 11);
  EXPECT_EQ(StripById(b, 100).fillColour, 20);
}

// With no categories chosen, only Cast is loaded, and its elements are numbered from 1 in element
// order.
TEST(BoardLoader, CastIsTheDefaultCategoryAndElementsComeByCategoryInNumberOrder) {
  BoardRun run;
  Board cast = board::LoadBoardStrips(run.component(), {}, {});
  ASSERT_EQ(cast.categories.size(), 1u);
  EXPECT_EQ(cast.categories[0].name, "Cast");
  EXPECT_EQ(cast.categories[0].abbreviation, "CAST");
  ASSERT_EQ(cast.elements.size(), 2u);
  EXPECT_EQ(cast.elements[0].name, "ANNA");
  EXPECT_EQ(cast.elements[1].number, 2);

  Board chosen = board::LoadBoardStrips(run.component(), {}, {5, 1});
  ASSERT_EQ(chosen.categories.size(), 2u);
  EXPECT_EQ(chosen.categories[0].number, 5);
  // The NULL abbreviation of Props reads as an empty string.
  EXPECT_EQ(chosen.categories[0].abbreviation, "");
  EXPECT_EQ(chosen.elements.front().name, "LETTER");  // the first chosen category first
  // Each category numbers its own elements from 1, so strip 1 holds 1 in both lists: LETTER for
  // Props, then ANNA for Cast.
  EXPECT_EQ(StripById(chosen, 1).elementNumbers,
            (std::vector<std::vector<std::int32_t>>{{1}, {1}}));
}

TEST(BoardLoader, ADayRangeHoldsTheStripsAfterThePreviousSeparatorThroughTheDay) {
  BoardRun run;
  // The range ending at the separator with SEQ_NUM 60 (strip 101) starts after the previous
  // separator at 40. It holds strip 6 and separator 101.
  Board day2 = board::LoadBoardStrips(run.component(), board::DayRange(run.component(), 60), {});
  ASSERT_EQ(day2.strips.size(), 2u);
  EXPECT_EQ(day2.strips[0].stripId, 6);
  EXPECT_EQ(day2.strips[1].shootingDay, 2);  // numbered as on the whole board
  EXPECT_EQ(day2.dayCount, 1);
}

}  // namespace
}  // namespace vantprint::testing
