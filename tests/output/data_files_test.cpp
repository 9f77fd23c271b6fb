// The table and calendar writers on books made by hand: the CSV read back with Python's csv
// module, the workbook unzipped and its sheet XML parsed (tests/app/read_tables.py), the calendar
// parsed by libical.
#include <gtest/gtest.h>
#include <libical/ical.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "output/data_files.h"
#include "output/output_device.h"
#include "support/fixture_db.h"
#include "support/tool_run.h"

namespace vantprint {
namespace {

nlohmann::json ReadBack(const std::string& path) {
  int status = -1;
  const std::string json =
      testing::CommandOutput("python3 " + std::string(VANTPRINT_SOURCE_DIR) +
                                 "/tests/app/read_tables.py " + testing::ShellQuote(path),
                             &status);
  EXPECT_EQ(status, 0) << json;
  return nlohmann::json::parse(json.empty() ? "{}" : json);
}

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(CsvFile, FieldsNeedingQuotesAreQuotedAndEveryTypeHasItsPlainForm) {
  TableBook book;
  book.StartTable("Only", {"Text", "Value"});
  // Each row: what goes in, and the field Python's csv module must read back.
  struct Case {
    TableCell cell;
    const char* expected;
  };
  const Case cases[] = {
      {TableCell::Text("plain"), "plain"},
      {TableCell::Text("a, b"), "a, b"},                          // a comma
      {TableCell::Text("the \"Marianne\""), "the \"Marianne\""},  // quotes are doubled
      {TableCell::Text("two\nlines"), "two\nlines"},              // a line break inside a field
      {TableCell::Text("Zoë 山田"), "Zoë 山田"},                  // UTF-8 as it is
      {TableCell::Number(37), "37"},
      {TableCell::Number(1.5), "1.5"},
      {TableCell::Amount(1234567.25), "1234567.25"},  // no thousands separators
      {TableCell::Date(46524), "2027-05-17"},         // a date serial as yyyy-mm-dd
      {TableCell::Time(0.3125), "07:30"},
      {TableCell::Blank(), ""},
  };
  for (const Case& c : cases) book.AddRow({TableCell::Text("row"), c.cell});
  testing::TempDir dir;
  const std::string path = dir.File("out.csv");
  WriteCsv(book, path);
  EXPECT_NE(FileText(path).find("row,plain\r\n"), std::string::npos);  // CRLF line ends
  const nlohmann::json rows = ReadBack(path)["rows"];
  ASSERT_EQ(rows.size(), std::size(cases) + 1);
  EXPECT_EQ(rows[0], nlohmann::json({"Text", "Value"}));  // one table: no section column
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(rows[i + 1][1], cases[i].expected) << i;
}

TEST(CsvFile, SeveralTablesGetASectionColumnAndAHeaderWhereTheHeaderChanges) {
  TableBook book;
  book.StartTable("Day 1", {"Scene", "Pages"});
  book.AddRow({TableCell::Text("2"), TableCell::Text("6/8")});
  book.StartTable("Day 2", {"Scene", "Pages"});
  book.AddRow({TableCell::Text("5"), TableCell::Text("1")});
  book.StartTable("Totals", {"Days"});
  book.AddRow({TableCell::Number(2)});
  testing::TempDir dir;
  WriteCsv(book, dir.File("out.csv"));
  const nlohmann::json rows = ReadBack(dir.File("out.csv"))["rows"];
  const nlohmann::json expected = {{"Section", "Scene", "Pages"},
                                   {"Day 1", "2", "6/8"},
                                   {"Day 2", "5", "1"},
                                   {"Section", "Days"},
                                   {"Totals", "2"}};
  EXPECT_EQ(rows, expected);
}

TEST(XlsxFile, SheetsAreNamedTypedFrozenAndShaded) {
  TableBook book;
  Table& chart = book.StartTable("Day 1: Monday [May 17]", {"No.", "Element", "05/17", "Start"}, 2);
  chart.headingRows = 1;
  book.AddRow({TableCell::Blank(), TableCell::Text("Day of Week"), TableCell::Text("Mon").Shaded(),
               TableCell::Blank()});
  book.AddRow({TableCell::Number(1), TableCell::Text("NORA"), TableCell::Text("SW").Shaded(),
               TableCell::Date(46524)});
  // A name too long for a sheet, twice, and one that differs only in case.
  const std::string longName(40, 'x');
  book.StartTable(longName, {"A"});
  book.StartTable(longName, {"A"});
  book.StartTable("DAY 1- MONDAY -MAY 17-", {"Amount"});
  book.AddRow({TableCell::Amount(1234.5)});
  testing::TempDir dir;
  const std::string path = dir.File("out.xlsx");
  WriteXlsx(book, path);
  const nlohmann::json sheets = ReadBack(path)["sheets"];
  ASSERT_EQ(sheets.size(), 4u);
  EXPECT_EQ(sheets[0]["name"], "Day 1- Monday -May 17-");  // no ":", "[" or "]" in a sheet name
  EXPECT_EQ(sheets[1]["name"], std::string(31, 'x'));      // at most 31 characters
  EXPECT_EQ(sheets[2]["name"], std::string(27, 'x') + " (2)");
  EXPECT_EQ(sheets[3]["name"], "DAY 1- MONDAY -MAY 17- (2)");  // names are unique without case

  const nlohmann::json& first = sheets[0];
  EXPECT_EQ(first["frozen"], nlohmann::json({2, 2}));  // the header and heading rows, 2 columns
  EXPECT_EQ(first["rows"][0], nlohmann::json({"No.", "Element", "05/17", "Start"}));
  EXPECT_EQ(first["rows"][2][0], 1.0);                  // a number, not a text
  EXPECT_EQ(first["rows"][2][3], 46524.0);              // a date is its serial ...
  EXPECT_EQ(first["dates"], nlohmann::json({{2, 3}}));  // ... shown as a date
  EXPECT_EQ(first["shaded"], nlohmann::json({{1, 2}, {2, 2}}));
  EXPECT_EQ(sheets[3]["rows"][1][0], 1234.5);
}

TEST(DataFiles, AFileThatCannotBeWrittenThrowsAndLeavesNothing) {
  TableBook book;
  book.StartTable("T", {"A"});
  DayCalendar days;
  days.Add({"day-1@test", 46524, "Day 1 of 1", "", "", std::nullopt});
  testing::TempDir dir;
  const std::string missing = dir.File("no-such-folder/out");
  EXPECT_THROW(WriteXlsx(book, missing + ".xlsx"), OutputError);
  EXPECT_THROW(WriteCsv(book, missing + ".csv"), OutputError);
  EXPECT_THROW(WriteICalendar(days, missing + ".ics", std::tm{}), OutputError);
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(IcsFile, DaysAreAllDayEventsOrStartAtTheCrewCall) {
  DayCalendar days;
  days.Add({"day-9@test", 46526, "Day 2 of 2 \u2014 EXT. PIER", "Bodega Bay", "", 0.3125});
  days.Add({"day-8@test", 46524, "Day 1 of 2 \u2014 INT. KITCHEN", "", "Overcast", std::nullopt});
  days.Add({"day-8@test", 46524, "Day 1 of 2", "Stage 2", "", 0.25});  // the same day again
  testing::TempDir dir;
  std::tm stamp{};
  stamp.tm_year = 127;
  stamp.tm_mon = 4;
  stamp.tm_mday = 10;
  WriteICalendar(days, dir.File("days.ics"), stamp);
  const std::string text = FileText(dir.File("days.ics"));
  icalcomponent* root = icalparser_parse_string(text.c_str());
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(icalcomponent_count_components(root, ICAL_VEVENT_COMPONENT), 2);
  icalcomponent* first = icalcomponent_get_first_component(root, ICAL_VEVENT_COMPONENT);
  // By date: day 1 first, kept as first added with the other's start time and location.
  EXPECT_STREQ(icalcomponent_get_uid(first), "day-8@test");
  EXPECT_STREQ(icalcomponent_get_summary(first), "Day 1 of 2 \u2014 INT. KITCHEN");
  EXPECT_STREQ(icalcomponent_get_location(first), "Stage 2");
  EXPECT_STREQ(icalcomponent_get_description(first), "Overcast");
  const icaltimetype start = icalcomponent_get_dtstart(first);
  EXPECT_EQ(start.is_date, 0);
  EXPECT_EQ(start.hour, 6);
  EXPECT_EQ(icaltime_as_ical_string(start), std::string("20270517T060000"));
  icalcomponent* second = icalcomponent_get_next_component(root, ICAL_VEVENT_COMPONENT);
  EXPECT_EQ(std::string(icaltime_as_ical_string(icalcomponent_get_dtstart(second))),
            "20270519T073000");
  icalcomponent_free(root);

  DayCalendar allDay;
  allDay.Add({"day-1@test", 46524, "Rehearsal", "", "", std::nullopt});
  WriteICalendar(allDay, dir.File("all.ics"), stamp);
  root = icalparser_parse_string(FileText(dir.File("all.ics")).c_str());
  icalcomponent* event = icalcomponent_get_first_component(root, ICAL_VEVENT_COMPONENT);
  EXPECT_EQ(icalcomponent_get_dtstart(event).is_date, 1);
  EXPECT_EQ(std::string(icaltime_as_ical_string(icalcomponent_get_dtend(event))), "20270518");
  icalcomponent_free(root);
}

}  // namespace
}  // namespace vantprint
