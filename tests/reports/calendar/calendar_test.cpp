/*
 * Tests calendar printing on a small board loaded into a fresh component for each test.
 * CalendarPageStarts is checked on its own for where monthly and weekly pages begin, and
 * CalendarBook for the headings, locations, scenes and notes it gives each date. PrintCalendar
 * runs through CalendarRun's recorded pages, so tests can look at page counts, orientation, text
 * ops, fonts and positions. Serial turns calendar dates into the day count that every call here
 * takes.
 */
#include "reports/calendar/calendar.h"

#include <gtest/gtest.h>

#include "output/dates.h"
#include "output/page_frame.h"
#include "reports/calendar/calendar_book.h"
#include "reports/schedule/schedule_fixture.h"
#include "support/paper_checks.h"

namespace vantprint::testing {
namespace {

// A week of May 2027 (Monday the 17th to Sunday the 23rd):
//   17  day 1 at Harbour Wall: scenes 1 (Harbour Wall), 2 and 2B (Old Mill); also marked a holiday
//   18  days 2 and 3, two day breaks on one date: scene 3, and scene 4 after a rehearsal separator
//   19  a rehearsal separator
//   20  a travel separator, and a marked rehearsal day (the marked day wins)
//   21  a holiday separator, and a marked day of type 2 (nothing; the separator shows)
//   22  a marked travel day "Cast fly home"
constexpr const char* kCalendarFixture = R"SQL(
INSERT INTO DATA ("KEY", SUBKEY, DATA1) VALUES ('[*PROJECT_TITLE*]', '', 'SALT HARBOR'),
  ('[*PRODUCTION_COMPANY*]', '', 'Lanternfish Pictures');
INSERT INTO Locations (LOCATIONID, NAME, DESCRIPT) VALUES
  (1, 'Harbour Wall', 'Harbour Wall - Port Fairly'), (2, 'Old Mill', 'Old Mill - Upton');
INSERT INTO SCD (STRIPID, SEQ_NUM, BOARD_STRIP, SEPARATOR_STRIP, FLAGS, NAME, BDPARENT, SCENENUM,
                 SEQ_START, SEQ_END, LINECOUNT, OVERRIDEPAGES, LOCATIONID) VALUES
  (1, 10, -1, 0, '', 'EXT. WALL - DAY', 0, '1', 1, 2, 0, '1', 1),
  (2, 20, -1, 0, '', 'INT. MILL - DAY', 0, '2', 3, 4, 0, '1', 2),
  (5, 25, -1, 0, '', 'INT. MILL - DAY', 0, '2B', 4, 4, 0, '1', 2),
  (100, 30, -1, -1, '2NNNN', '2027-05-17', 0, '', NULL, NULL, NULL, '', 1),
  (3, 40, -1, 0, '', 'INT. MILL - NIGHT', 0, '3', 5, 6, 0, '1', 2),
  (101, 50, -1, -1, '2NNNN', '2027-05-18', 0, '', NULL, NULL, NULL, '', 2),
  (102, 60, -1, -1, '1NNNN', '2027-05-19', 0, '', NULL, NULL, NULL, '', NULL),
  (4, 70, -1, 0, '', 'EXT. WALL - NIGHT', 0, '4', 7, 8, 0, '1', 1),
  (103, 80, -1, -1, '2NNNN', '2027-05-18', 0, '', NULL, NULL, NULL, '', 1),
  (104, 90, -1, -1, '0NNNN', '2027-05-20', 0, '', NULL, NULL, NULL, '', NULL),
  (105, 100, -1, -1, '3NNNN', '2027-05-21', 0, '', NULL, NULL, NULL, '', NULL);
INSERT INTO MARKED_DAYS (DATESERIAL, TYPE, DESCRIPT) VALUES
  (46524, 3, 'Harbour festival'), (46527, 1, ''), (46528, 2, ''), (46529, 0, 'Cast fly home');
)SQL";

// Builds the day count from the date's parts, so the expected values below are written as readable
// dates.
long Serial(int year, int month, int day) {
  return static_cast<long>(DateFromParts(year, month, day).days);
}

// Monthly pages start on the 1st of each month the range touches. Weekly pages start on the Monday
// on or before the start date. For example, Wednesday 19 May 2027 gives a single page from Monday
// the 17th, and an end on Monday the 24th opens a second week.
TEST(CalendarPages, MonthsFromFirstToFirstAndWeeksFromMondayToSunday) {
  struct Case {
    const char* why;
    CalendarStyle style;
    long start, end;
    std::vector<long> pages;
  } cases[] = {
      {"15 March to 2 May: March, April and May",
       CalendarStyle::Monthly,
       Serial(2027, 3, 15),
       Serial(2027, 5, 2),
       {Serial(2027, 3, 1), Serial(2027, 4, 1), Serial(2027, 5, 1)}},
      {"across a new year",
       CalendarStyle::Monthly,
       Serial(2026, 12, 31),
       Serial(2027, 1, 1),
       {Serial(2026, 12, 1), Serial(2027, 1, 1)}},
      {"a Wednesday starts on the Monday before",
       CalendarStyle::Weekly,
       Serial(2027, 5, 19),
       Serial(2027, 5, 19),
       {Serial(2027, 5, 17)}},
      {"a week across two months is one page",
       CalendarStyle::Weekly,
       Serial(2027, 5, 31),
       Serial(2027, 6, 6),
       {Serial(2027, 5, 31)}},
      {"a Sunday end keeps its week, a Monday end adds one",
       CalendarStyle::Weekly,
       Serial(2027, 5, 17),
       Serial(2027, 5, 24),
       {Serial(2027, 5, 17), Serial(2027, 5, 24)}},
  };
  // The vectors are compared in order, so an extra, missing or reordered page start fails.
  for (const Case& c : cases)
    EXPECT_EQ(CalendarPageStarts(c.style, c.start, c.end), c.pages) << c.why;
}

// Joins the headings with " | ", so the order of entries counts and a date without entries gives
// "".
std::string Headings(const std::vector<CalendarEntry>& entries) {
  std::string all;
  for (const CalendarEntry& e : entries) all += (all.empty() ? "" : " | ") + e.heading;
  return all;
}

TEST(CalendarBook, WhatEachDateHolds) {
  ComponentFixture fixture(kCalendarFixture);
  // Set on the component before the book is built from it.
  fixture.component().LinesPerPage = 56;
  const CalendarBook book(fixture.component());
  struct Case {
    int day;
    const char* headings;
    const char* why;
  } cases[] = {
      {16, "", "nothing happens"},
      {17, "Day 1", "a shooting day wins over a marked holiday"},
      {18, "Day 2 | Day 3", "two day breaks on one date both show, in board order"},
      {19, "-Rehearsal Day-", "a rehearsal separator"},
      {20, "Rehearsal Day", "a marked day wins over another separator"},
      {21, "-Holiday-", "a marked day of type 2 marks nothing; the separator shows"},
      {22, "Travel Day", "a marked travel day"},
  };
  // Each date is checked on its own, using the precedence given in the fixture's comment above.
  for (const Case& c : cases)
    EXPECT_EQ(Headings(book.EntriesOn(Serial(2027, 5, c.day))), c.headings) << c.why;

  // The holiday marking on the 17th adds no second entry; the shooting day's location comes from
  // its day break's location description.
  const std::vector<CalendarEntry> first = book.EntriesOn(Serial(2027, 5, 17));
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].location, "Harbour Wall - Port Fairly");
  // Scenes elsewhere name their place once for the run.
  EXPECT_EQ(first[0].scenes, "Scs. 1, 2, 2B (Old Mill - Upton)");
  const std::vector<CalendarEntry> second = book.EntriesOn(Serial(2027, 5, 18));
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(second[0].scenes, "Sc. 3");
  // The second entry on the 18th holds only the strips after the rehearsal separator, not scene 3.
  EXPECT_EQ(second[1].scenes, "Sc. 4");  // the strips after the rehearsal separator
  EXPECT_EQ(book.EntriesOn(Serial(2027, 5, 22)).at(0).note, "Cast fly home");
}

// A RecordedRun preloaded with the calendar fixture, so each test starts with an empty document
// and no messages.
struct CalendarRun : RecordedRun {
  CalendarRun() : RecordedRun(kCalendarFixture) {}
};

// A start of 0 and a start after the end are each refused with their own message, and no page is
// begun.
TEST(Calendar, RefusesWithoutStartAndWithStartAfterEnd) {
  CalendarRun run;
  EXPECT_FALSE(PrintCalendar(run.component(), 0, Serial(2027, 5, 1), CalendarStyle::Monthly));
  EXPECT_FALSE(PrintCalendar(run.component(), Serial(2027, 5, 2), Serial(2027, 5, 1),
                             CalendarStyle::Monthly));
  // The messages arrive in call order: first the missing start, then the reversed range.
  const auto& messages = run.fixture.ui.messages;
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].text, kNoCalendarStart);
  EXPECT_EQ(messages[1].text, kCalendarStartAfterEnd);
  EXPECT_EQ(run.document().PageCount(), 0);
}

// The single false answer declines the printer setup, so the call returns false before any page is
// drawn.
TEST(Calendar, DeclinedPrinterPrintsNothing) {
  CalendarRun run;
  run.fixture.ui.printSetupAnswers = {false};
  EXPECT_FALSE(PrintCalendar(run.component(), Serial(2027, 5, 1), 0, CalendarStyle::Weekly));
  EXPECT_EQ(run.document().PageCount(), 0);
}

// The top of the text op on the page with exactly this text in bold (a day of the month).
const TextOp* DayNumber(const Page& page, const std::string& day) {
  // Returns the first text op with exactly this text, in bold at size 8, or nullptr when none
  // matches; the callers assert non-null before using the result.
  for (const TextOp* t : page.Texts())
    if (t->text == day && t->font.bold && t->font.size == 8) return t;
  return nullptr;
}

// The grid has six columns (Monday to Friday, then Sat/Sun). A month starting on Sunday puts the
// 1st alone at the end of the first row. Ending on a Tuesday then forces a sixth row: rows begin
// on 26 Jul, 2, 9, 16, 23 and 30 Aug.
TEST(Calendar, MonthStartingOnSundayPutsTheFirstUnderTheWeekendAndTakesSixWeeks) {
  CalendarRun run;
  // August 2027 begins on a Sunday and ends on a Tuesday: rows from 26 July to 5 September.
  ASSERT_TRUE(PrintCalendar(run.component(), Serial(2027, 8, 10), 0, CalendarStyle::Monthly));
  const Document& doc = run.document();
  ASSERT_EQ(doc.PageCount(), 1);
  const Page& page = doc.PageAt(1);
  EXPECT_GT(page.width, page.height);  // landscape
  EXPECT_NE(page.FindText("August 2027"), nullptr);
  EXPECT_NE(page.FindText("July 2027"), nullptr);       // the small month before
  EXPECT_NE(page.FindText("September 2027"), nullptr);  // and after
  EXPECT_NE(page.FindText("Lanternfish Pictures"), nullptr);
  const TextOp* first = DayNumber(page, "1");
  const TextOp* second = DayNumber(page, "2");
  const TextOp* thirtieth = DayNumber(page, "30");
  const TextOp* ninth = DayNumber(page, "9");
  ASSERT_TRUE(first && second && thirtieth && ninth);
  // The 1st must sit in the rightmost column; the allowance subtracted keeps the bound inside that
  // last sixth of the width.
  EXPECT_GT(first->x, page.width * 5 / 6 - 1440);  // the last column, Sat/Sun
  EXPECT_LT(second->x, page.width / 6);            // Monday the 2nd starts the next row
  EXPECT_GT(second->y, first->y);
  // Six rows of equal height: the 30th lies four rows below the 2nd.
  EXPECT_NEAR(thirtieth->y - second->y, 4 * (ninth->y - second->y), 2);
  // No recorded op may fall beyond the page edges.
  EXPECT_TRUE(OpsOutside(doc, {0, 0, page.width, page.height}).empty());
}

TEST(Calendar, MonthShowsShootingDaysAndMarkingsInsideThePrintableArea) {
  CalendarRun run;
  ASSERT_TRUE(PrintCalendar(run.component(), Serial(2027, 5, 1), 0, CalendarStyle::Monthly));
  const Document& doc = run.document();
  ASSERT_EQ(doc.PageCount(), 1);
  const Page& page = doc.PageAt(1);
  for (const char* text :
       {"May 2027", "Day 1", "Day 2", "Day 3", "Scs. 1, 2, 2B (Old Mill - Upton)",
        "-Rehearsal Day-", "Rehearsal Day", "-Holiday-", "Travel Day", "Monday", "Sat/Sun"})
    EXPECT_NE(page.FindText(text), nullptr) << text;
  // A stricter bound: everything drawn must fit the component's printable area. Comparing with an
  // empty vector makes a failure list the offending ops.
  const PrintableArea area = PrintableAreaOf(run.component());
  EXPECT_EQ(OpsOutside(doc, {area.left, area.top, area.right, area.bottom}),
            std::vector<std::string>{});
}

// Weekly pages are portrait. 31 May to 6 June is one week even though it crosses a month, so it
// makes one page with a heading per day.
TEST(Calendar, WeekAcrossTwoMonthsIsOnePortraitPageWithADayBlockEach) {
  CalendarRun run;
  ASSERT_TRUE(PrintCalendar(run.component(), Serial(2027, 6, 2), 0, CalendarStyle::Weekly));
  const Document& doc = run.document();
  ASSERT_EQ(doc.PageCount(), 1);
  const Page& page = doc.PageAt(1);
  EXPECT_LT(page.width, page.height);
  EXPECT_NE(page.FindText("May 31-June 06"), nullptr);
  EXPECT_NE(page.FindText("Monday, May 31"), nullptr);
  EXPECT_NE(page.FindText("Sunday, June 06"), nullptr);
}

// The week of 19 May starts on the 17th. Day entries use Courier New, and a marked day's note is
// printed.
TEST(Calendar, WeekShowsEachDayInCourier) {
  CalendarRun run;
  ASSERT_TRUE(PrintCalendar(run.component(), Serial(2027, 5, 19), 0, CalendarStyle::Weekly));
  const Page& page = run.document().PageAt(1);
  EXPECT_NE(page.FindText("May 17-May 23"), nullptr);
  const TextOp* day = page.FindText("Day 1");
  ASSERT_NE(day, nullptr);
  EXPECT_EQ(day->font.name, "Courier New");
  EXPECT_NE(page.FindText("Cast fly home"), nullptr);
}

}  // namespace
}  // namespace vantprint::testing
