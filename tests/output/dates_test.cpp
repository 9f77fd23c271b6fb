#include <gtest/gtest.h>

#include "component/component.h"
#include "output/date_formats.h"
#include "output/dates.h"
#include "support/fixture_db.h"

namespace vantprint {
namespace {

TEST(Dates, SerialsAndCalendarParts) {
  // 1899-12-30 is day 0 of the serials; 2009-12-31 is 40,178 days later.
  EXPECT_EQ(DateFromParts(1899, 12, 30).days, 0);
  EXPECT_EQ(DateFromParts(2009, 12, 31).days, 40178);
  // Months and days out of range carry.
  EXPECT_EQ(DateFromParts(2009, 13, 1), DateFromParts(2010, 1, 1));
  EXPECT_EQ(DateFromParts(2009, 3, 0), DateFromParts(2009, 2, 28));
  EXPECT_EQ(CivilOf(DateSerial{40178.75}), (CivilDate{2009, 12, 31}));
  EXPECT_EQ(WeekdayOf(DateFromParts(2009, 3, 7)), 6);  // a Saturday
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(3.5), 4);
  EXPECT_EQ(LeadingNumber(" 1 2.5abc"), 12.5);  // blanks are ignored inside the number
  EXPECT_EQ(LeadingNumber("x12"), 0);
}

TEST(StoredDate, ParsesAndMakesTheTextForm) {
  EXPECT_EQ(ParseStoredDate("").days, 0);
  EXPECT_EQ(ParseStoredDate("   ").days, 0);
  EXPECT_EQ(ParseStoredDate("2009-12-31"), DateFromParts(2009, 12, 31));
  // The day comes from the last two characters, whatever separator is used.
  EXPECT_EQ(ParseStoredDate("2009/03/07"), DateFromParts(2009, 3, 7));
  // Month 13 carries into the next year.
  EXPECT_EQ(ParseStoredDate("2009-13-01"), DateFromParts(2010, 1, 1));
  // Not a date: no error, no date.
  EXPECT_EQ(ParseStoredDate("garbage").days, 0);
  EXPECT_EQ(ParseStoredDate("9999-99-01").days, 0);  // month 99 carries past year 9999

  EXPECT_EQ(MakeStoredDate(2009, 3, 7), "2009-03-07");
  EXPECT_EQ(StoredDateFromValue(DateSerial{40178.5}), "2009-12-31");
  std::tm now{};
  now.tm_year = 2026 - 1900;
  now.tm_mon = 0;
  now.tm_mday = 5;
  now.tm_hour = 23;
  EXPECT_EQ(TodayStoredDate(FixedClock(now)), "2026-01-05");
}

TEST(DateFormats, DefaultsAndTheStoredTextForms) {
  DateFormatTable f{};
  ApplyDefaultDateFormats(f);
  DateSerial eve = ParseStoredDate("2009-12-31");
  EXPECT_EQ(FormatLongDate(f, eve), "December 31, 2009");
  EXPECT_EQ(FormatShortDayDate(f, eve), "Thu Dec 31, 2009");
  EXPECT_EQ(FormatFullDayDate(f, eve), "Thursday December 31, 2009");
  EXPECT_EQ(FormatDashDate(f, eve), "12-31-2009");
  EXPECT_EQ(FormatSlashDate(f, eve), "12/31/09");
  EXPECT_EQ(FormatMonthDay(f, eve), "12/31");
  EXPECT_EQ(FormatLongDate(f, "2009-03-07"), "March 7, 2009");
  EXPECT_EQ(FormatLongDate(f, "  "), "");
  // Text that reads as no date prints as nothing, like a blank one, never as the zero date.
  for (const char* stored : {"0000-00-00", "garbage", "ΕΣΩΤ. 2027-08-13"}) {
    EXPECT_EQ(FormatFullDayDate(f, stored), "") << stored;
    EXPECT_EQ(FormatSlashDate(f, stored), "") << stored;
  }
  // An empty format 2 uses its own default, which pads the day.
  DateFormatTable empty{};
  EXPECT_EQ(FormatShortDayDate(empty, "2009-03-07"), "Sat Mar 07, 2009");
  EXPECT_EQ(FormatLongDate(empty, "2009-03-07"), "March 7, 2009");
}

TEST(DateFormats, LoadFromTheProjectKeepsDefaultsForEmptyFields) {
  testing::FixtureDatabase fx(R"sql(
    CREATE TABLE DATA (KEY TEXT(50) COLLATE NOCASE, SUBKEY TEXT(50) COLLATE NOCASE,
      SUBKEYUPLO TEXT(50) COLLATE NOCASE, DATA1 TEXT(255), DATA2 TEXT(255), DATA3 TEXT(255),
      DATA4 TEXT(255));
    INSERT INTO DATA (KEY, SUBKEY, SUBKEYUPLO, DATA1, DATA2, DATA3, DATA4)
      VALUES ('SYSDATA75', 'dd.mm.yy', '', 'd mmmm yyyy', '', 'dddd', '');
  )sql",
                              false);
  Component c;
  c.prjDatabase = fx.db;
  LoadDateFormats(c);
  EXPECT_EQ(c.DateFormats[1], "d mmmm yyyy");
  EXPECT_EQ(c.DateFormats[2], "ddd mmm d, yyyy");  // empty field: the default
  EXPECT_EQ(c.DateFormats[3], "dddd");
  EXPECT_EQ(c.DateFormats[5], "dd.mm.yy");  // from SUBKEY
  EXPECT_EQ(c.DateFormats[6], "ddd m-d-yy");
  EXPECT_EQ(c.DateFormats[7], "mm/dd");  // no SYSDATA76 row
  EXPECT_EQ(FormatSlashDate(c.DateFormats, "2009-03-07"), "07.03.09");
}

}  // namespace
}  // namespace vantprint
