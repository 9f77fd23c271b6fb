// The day-out-of-days grid as a table of boards: each case names the days (kind, date, scenes),
// the elements (pay mode, scenes) and the cells and totals the chart must show.
#include <gtest/gtest.h>

#include "reports/dood/dood_grid.h"

namespace vantprint::dood {
namespace {

struct Day {
  char kind;
  const char* date;
  std::vector<std::string> scenes;
};

struct Element {
  int payMode;
  std::vector<std::string> scenes;  // the scenes the element is in
};

DodSource Source(const std::string& mask, const std::vector<Day>& days,
                 const std::vector<Element>& elements) {
  DodSource source;
  source.weekdayMask = mask;
  for (const Day& day : days) source.separators.push_back({day.kind, day.date, day.scenes});
  for (size_t i = 0; i < elements.size(); ++i) {
    const auto id = static_cast<std::int32_t>(100 + i);
    source.elements.push_back({id, 1, static_cast<std::int32_t>(i + 1), "E", elements[i].payMode});
    for (const std::string& scene : elements[i].scenes) {
      source.elementsOfScene[SceneKey(scene)].push_back(id);
    }
  }
  return source;
}

// The cells of a row joined by "|".
std::string Cells(const DodRow& row) {
  std::string text;
  for (size_t i = 0; i < row.cells.size(); ++i) text += (i ? "|" : "") + row.cells[i];
  return text;
}

constexpr const char* kWeekdaysOnly = "       ";
constexpr const char* kWeekendsOff = "YNNNNNY";

// 2027-05-17 is a Monday.
const std::vector<Day> kWeek = {{'2', "2027-05-17", {"1"}},
                                {'2', "2027-05-18", {"2"}},
                                {'2', "2027-05-19", {"3"}},
                                {'2', "2027-05-20", {"4"}},
                                {'2', "2027-05-21", {"5"}}};

struct Case {
  const char* why;
  std::string mask;
  std::vector<Day> days;
  Element element;
  std::string cells;
  int work, hold;
};

TEST(DodGrid, CellsAndCounts) {
  const std::vector<Case> cases = {
      // One engagement from Monday to Friday: the days between that are not worked are holds.
      {"Mon, Tue, Fri; one engagement",
       kWeekdaysOnly,
       kWeek,
       {0, {"1", "2", "5"}},
       "SW|W|H|H|WF",
       3,
       2},
      // Per stretch: Mon-Tue is one stretch, Fri another; nothing is held.
      {"Mon, Tue, Fri; per stretch",
       kWeekdaysOnly,
       kWeek,
       {1, {"1", "2", "5"}},
       "SW|WF|||SWF",
       3,
       0},
      {"one day only", kWeekdaysOnly, kWeek, {0, {"3"}}, "||SWF||", 1, 0},
      {"never works", kWeekdaysOnly, kWeek, {0, {"9"}}, "||||", 0, 0},
      // Saturday and Sunday are days off and carry separators: neither held nor counted.
      {"weekend off, with separators",
       kWeekendsOff,
       {{'2', "2027-05-21", {"1"}},
        {'2', "2027-05-22", {}},
        {'2', "2027-05-23", {}},
        {'2', "2027-05-24", {"2"}}},
       {0, {"1", "2"}},
       "SW|||WF",
       2,
       0},
      // The same weekend without separators has no day-off flag: two holds.
      {"weekend off, no separators",
       kWeekendsOff,
       {{'2', "2027-05-21", {"1"}}, {'2', "2027-05-24", {"2"}}},
       {0, {"1", "2"}},
       "SW|H|H|WF",
       2,
       2},
      // Scene numbers match without regard to case or blanks, and a combined strip's list counts.
      {"scene numbers as typed",
       kWeekdaysOnly,
       {{'2', "2027-05-17", {"12a"}}, {'2', "2027-05-18", {"7"}}},
       {0, {" 12A ", "7"}},
       "SW|WF",
       2,
       0},
      // The board's separators need not be in date order: the columns are.
      {"separators out of date order",
       kWeekdaysOnly,
       {{'2', "2027-05-19", {"1"}}, {'2', "2027-05-17", {"2"}}},
       {0, {"1", "2"}},
       "SW|H|WF",
       2,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    std::optional<DodGrid> grid = BuildDodGrid(Source(c.mask, c.days, {c.element}));
    ASSERT_TRUE(grid);
    ASSERT_EQ(grid->rows.size(), 1u);
    const DodRow& row = grid->rows[0];
    EXPECT_EQ(Cells(row), c.cells);
    EXPECT_EQ(row.summary.work, c.work);
    EXPECT_EQ(row.summary.hold, c.hold);
    EXPECT_EQ(row.summary.Total(), c.work + c.hold);
  }
}

TEST(DodGrid, ColumnsAreCalendarDaysWithDescriptors) {
  std::optional<DodGrid> grid = BuildDodGrid(Source(kWeekendsOff,
                                                    {{'0', "2027-05-21", {}},
                                                     {'2', "2027-05-22", {}},
                                                     {'2', "2027-05-24", {}},
                                                     {'3', "2027-05-25", {}}},
                                                    {}));
  ASSERT_TRUE(grid);
  ASSERT_EQ(grid->days.size(), 5u);  // Fri to Tue, Sunday without a separator included
  EXPECT_EQ(grid->days[0].dateText, "2027-05-21");
  EXPECT_EQ(grid->days[4].dateText, "2027-05-25");
  // Kind, shooting-day number ("0" for none) and the day-off flag.
  EXPECT_EQ(grid->days[0].Descriptor(),
            "0\x01"
            "0\x01 ");
  EXPECT_EQ(grid->days[1].Descriptor(),
            "2\x01"
            "1\x01Y");                        // Saturday, a day off
  EXPECT_EQ(grid->days[2].Descriptor(), "");  // Sunday, no separator
  EXPECT_EQ(grid->days[3].Descriptor(),
            "2\x01"
            "2\x01 ");
  EXPECT_EQ(grid->days[4].Descriptor(),
            "3\x01"
            "0\x01 ");
}

TEST(DodGrid, TwoSeparatorsOnOneDateShareTheColumnAndBothDaysWork) {
  std::optional<DodGrid> grid = BuildDodGrid(
      Source(kWeekdaysOnly,
             {{'2', "2027-05-17", {"1"}}, {'2', "2027-05-17", {"2"}}, {'2', "2027-05-18", {"3"}}},
             {{0, {"1"}}, {0, {"2"}}, {0, {"1", "3"}}}));
  ASSERT_TRUE(grid);
  ASSERT_EQ(grid->days.size(), 2u);
  EXPECT_EQ(grid->days[0].shootingDay, 2);  // the later separator's number
  EXPECT_EQ(grid->days[1].shootingDay, 3);
  EXPECT_EQ(Cells(grid->rows[0]), "SWF|");
  EXPECT_EQ(Cells(grid->rows[1]), "SWF|");  // the first day's work is not lost to the second
  EXPECT_EQ(Cells(grid->rows[2]), "SW|WF");
}

TEST(DodGrid, DayKindsCountInsideTheEngagementOnly) {
  // Travel (worked), rehearsal (held), holiday (held), a shooting day (worked), then a travel day
  // after the finish that counts nowhere.
  std::optional<DodGrid> grid = BuildDodGrid(Source(kWeekdaysOnly,
                                                    {{'0', "2027-05-17", {"1"}},
                                                     {'1', "2027-05-18", {}},
                                                     {'3', "2027-05-19", {}},
                                                     {'2', "2027-05-20", {"2"}},
                                                     {'0', "2027-05-21", {}}},
                                                    {{0, {"1", "2"}}}));
  ASSERT_TRUE(grid);
  const DodSummary& s = grid->rows[0].summary;
  EXPECT_EQ(Cells(grid->rows[0]), "SW|H|H|WF|");
  EXPECT_EQ(s.travel, 1);
  EXPECT_EQ(s.rehearsal, 1);
  EXPECT_EQ(s.holiday, 1);
  EXPECT_EQ(s.work, 2);
  EXPECT_EQ(s.hold, 2);
  EXPECT_EQ(s.Total(), 7);  // a kind day worked or held counts twice
  // travel, rehearsal, holiday, work, hold, start, finish (serials of May 17 and 20, 2027).
  EXPECT_EQ(s.Text(),
            "1\x01"
            "1\x01"
            "1\x01"
            "2\x01"
            "2\x01"
            "46524\x01"
            "46527");
}

TEST(DodGrid, RefusesASeparatorWithoutADate) {
  for (const char* date : {"", "          ", "not a date"}) {
    SCOPED_TRACE(date);
    EXPECT_FALSE(
        BuildDodGrid(Source(kWeekdaysOnly, {{'2', "2027-05-17", {}}, {'2', date, {}}}, {{0, {}}})));
  }
}

TEST(DodGrid, NoSeparatorsNoDays) {
  std::optional<DodGrid> grid = BuildDodGrid(Source(kWeekdaysOnly, {}, {{0, {"1"}}}));
  ASSERT_TRUE(grid);
  EXPECT_TRUE(grid->days.empty());
  ASSERT_EQ(grid->rows.size(), 1u);
  EXPECT_EQ(grid->rows[0].summary.start, 0);
}

}  // namespace
}  // namespace vantprint::dood
