// The strip grid of a shooting day, as the schedule reports read it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "component/component.h"
#include "schedule/board_fixture.h"
#include "schedule/grid_companion.h"
#include "schedule/strip_board.h"
#include "support/fixture_db.h"
#include "support/recording_ui.h"

namespace vantprint {
namespace {

// The members of the dialog's grid model that the companion uses, over a plain table; a cell
// outside the grid is an error, as it is for the control.
class TableGrid {
 public:
  int Rows() const { return static_cast<int>(cells_.size()); }
  int Cols() const { return cols_; }
  void SetCols(int cols) {
    cols_ = cols;
    for (auto& row : cells_) row.resize(cols_);
  }
  void SetRows(int rows) { cells_.resize(rows, std::vector<std::string>(cols_)); }
  void Clear() { cells_.clear(); }
  const std::string& TextMatrix(int row, int col) const { return cells_.at(row).at(col); }
  void SetTextMatrix(int row, int col, std::string text) { cells_.at(row).at(col) = text; }

 private:
  int cols_ = 2;
  std::vector<std::vector<std::string>> cells_;
};

class GridCompanionTest : public ::testing::Test {
 protected:
  GridCompanionTest() : project(testing::kBoardFixture) {
    c.ui = &ui;
    c.prjDatabase = project.db;
  }

  // Column 0 of the data rows, read as the reports read it: until column 0 is empty.
  static std::vector<std::string> StripIds(const TableGrid& grid) {
    std::vector<std::string> ids;
    for (int row = 1; row < grid.Rows() && !grid.TextMatrix(row, 0).empty(); ++row)
      ids.push_back(grid.TextMatrix(row, 0));
    return ids;
  }

  testing::FixtureDatabase project;
  testing::RecordingUi ui;
  Component c;
  TableGrid grid;
};

TEST_F(GridCompanionTest, FillsOneDayWithItsStripsAndSummaries) {
  auto companion = CreateGridCompanion(c);
  EXPECT_EQ(companion->FillStripGrid(grid, 56, "80~12"), 80) << "the day break's position";
  // Day 2: the combined strip 4 and strip 7; the banner separator between them is no strip row.
  ASSERT_EQ(StripIds(grid), (std::vector<std::string>{"4", "7"}));
  EXPECT_EQ(grid.TextMatrix(0, 0), "STRIPID") << "row 0 is the header row";
  EXPECT_EQ(grid.TextMatrix(1, 1), "INT. KITCHEN - NIGHT") << "the set from the heading";
  EXPECT_EQ(grid.TextMatrix(1, 2), "Anna finds the letter - Cast: 1, 3")
      << "cast numbers in order, props left out";
  EXPECT_EQ(grid.TextMatrix(1, 3), "1-4/8?") << "all parts of the combined strip";
  EXPECT_EQ(grid.TextMatrix(1, 4), "4, 4A, 4B");
  EXPECT_EQ(grid.TextMatrix(2, 1), "EXT. Harbour Wall - DAY")
      << "no heading: the set is the location's name";
  EXPECT_EQ(grid.TextMatrix(2, 2), "Tom waits - Cast: 3");
}

TEST_F(GridCompanionTest, FillsAllDaysAndRefillsFromScratch) {
  auto companion = CreateGridCompanion(c);
  EXPECT_EQ(companion->FillStripGrid(grid, 56, "80~12"), 80);
  EXPECT_EQ(companion->FillStripGrid(grid, 56, "0~0"), 120) << "the last day break";
  // Strip 18 lies after day 2 but before the travel separator that opens day 3: in no day.
  EXPECT_EQ(StripIds(grid), (std::vector<std::string>{"1", "2", "3", "4", "7", "8"}));
  EXPECT_EQ(grid.Rows(), 7) << "the header row and six strips; the day's rows were replaced";
}

TEST_F(GridCompanionTest, DaysAskedInAnyOrderGiveWhatEachGivesAlone) {
  // A run asks for one day after another; after the second the board is read in one pass and
  // shared out to the days. Each day, in any order, again, or at another page length, has the
  // rows a companion asked for that day alone gives.
  const std::vector<std::pair<std::string, int>> asked{{"40~10", 56}, {"80~12", 56}, {"120~14", 56},
                                                       {"40~10", 56}, {"80~12", 48}, {"120~14", 56},
                                                       {"0~0", 56}};
  auto companion = CreateGridCompanion(c);
  for (const auto& [key, lines] : asked) {
    const StripGrid run = companion->StripGridOf(lines, key);
    Component alone;
    alone.ui = &ui;
    alone.prjDatabase = project.db;
    const StripGrid expected = CreateGridCompanion(alone)->StripGridOf(lines, key);
    EXPECT_EQ(run.rows, expected.rows) << key << " at " << lines << " lines";
    EXPECT_EQ(run.endPosition, expected.endPosition) << key;
  }
}

TEST(GridCompanion, CastNumbersStandInNumberOrderOnceEach) {
  // Cast 5 has the lowest element id, so the links come out of the board in another order than
  // the numbers; two cast members share number 3.
  testing::FixtureDatabase project(std::string(testing::kBoardFixture) + R"SQL(
    INSERT INTO ATTRIBUTES (ATTRIBUTE, CATEGORY, DESCRIPT, SEQ_NUM) VALUES
      (100, 1, 'MAYOR', 5), (103, 1, 'TOM''S TWIN', 3);
    INSERT INTO BD (STRIPID, CATEGORY, ATTRIBUTE) VALUES (4, 1, 100), (4, 1, 103);
  )SQL");
  testing::RecordingUi ui;
  for (const char* key : {"80~12", "0~0"}) {
    Component c;
    c.ui = &ui;
    c.prjDatabase = project.db;
    const StripGrid strips = CreateGridCompanion(c)->StripGridOf(56, key);
    auto strip4 = std::find_if(strips.rows.begin(), strips.rows.end(),
                               [](const StripGrid::Row& row) { return row[0] == "4"; });
    ASSERT_NE(strip4, strips.rows.end()) << key;
    EXPECT_EQ((*strip4)[2], "Anna finds the letter - Cast: 1, 3, 5") << key;
  }
}

TEST_F(GridCompanionTest, ADayStartsAtTheDayBreakBeforeItWhetherTheDaysAreReadOrNot) {
  auto companion = CreateGridCompanion(c);
  // Before the days are read: asked of the board.
  EXPECT_EQ(companion->DayStartOf(80), PreviousDayBreak(c, 80));
  companion->StripGridOf(56, "0~0");
  // Day 3 starts at the travel separator, not at day 2's break; day 1 at the board's start.
  for (double day : {40.0, 80.0, 120.0, 55.0})
    EXPECT_EQ(companion->DayStartOf(day), PreviousDayBreak(c, day)) << day;
  EXPECT_EQ(companion->DayStartOf(40), -1);
  EXPECT_EQ(companion->DayStartOf(120), 100);
}

TEST_F(GridCompanionTest, FillsNothingForAKeyThatIsNoDay) {
  auto companion = CreateGridCompanion(c);
  EXPECT_EQ(companion->FillStripGrid(grid, 56, "55~3"), 0);
  EXPECT_TRUE(StripIds(grid).empty());
}

}  // namespace
}  // namespace vantprint
