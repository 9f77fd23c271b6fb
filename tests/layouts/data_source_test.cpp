/*
 * Tests how a layout item's data source text is parsed and how ResolveDataSource turns an item
 * into printable text and a column number. The Resolve fixture builds a project with two DATA rows
 * and passes its own groups, arguments and column into every call. Each test then reads back the
 * column the last call set and the group counts it grew.
 */
#include "layouts/data_source.h"

#include <gtest/gtest.h>

#include "layout_fixture.h"

namespace vantprint {
namespace {

using testing::LayoutRun;

TEST(ParseDataSource, TypeAndIdComeFromFixedCharacters) {
  // Blanks around the text are ignored, the type is upper-cased and the id trimmed: " 0sql: 12 "
  // gives type SQL and id 12.
  ParsedDataSource s = ParseDataSource(" 0sql: 12 ");
  EXPECT_EQ(s.type, "SQL");
  EXPECT_EQ(s.id, "12");
  EXPECT_EQ(DataSourceId("0SQL:12"), 12);
  EXPECT_TRUE(ParseDataSource("  ").blank);
  // A source that does not start in the "0TYPE:" form is marked byName instead.
  EXPECT_TRUE(ParseDataSource(" x").byName);
  EXPECT_EQ(ParseDataSource("0NRV:").type, "NRV");
  EXPECT_EQ(ParseDataSource("0NRV:").id, "");
}

struct Resolve : ::testing::Test {
  LayoutRun run{
      "INSERT INTO DATA (\"KEY\", SUBKEY, DATA1, DATA2, DATA3) VALUES "
      "('[*PROJECT_TITLE*]', '', 'Harbour Lights', 'Episode 4', 'HL-104'), "
      "('[*PRODUCTION_COMPANY*]', '', 'Quayside Pictures', '', '');"};
  DetailGroupTable groups;
  LayoutArguments arguments;
  int column = -1;

  std::string Field(int layout, const std::string& name, const std::string& source,
                    const std::string& field = "", double group = 0) {
    return ResolveDataSource(run.c, layout, {name, source, field, group}, arguments, run.variables,
                             groups, column);
  }
};

TEST_F(Resolve, SystemValues) {
  run.device.StartDoc();
  run.device.NewPage();
  // After StartDoc and NewPage the recorder is on page 2, so system value 14 reports the page
  // currently being drawn.
  EXPECT_EQ(Field(22, "", "0SYS:14"), "2");  // the page being drawn
  EXPECT_EQ(Field(22, "", "0SYS:3"), "Harbour Lights");
  EXPECT_EQ(Field(22, "", "0SYS:4"), "Episode 4");
  EXPECT_EQ(Field(22, "", "0SYS:1"), "HL-104");
  EXPECT_EQ(Field(22, "", "0SYS:2"), "Quayside Pictures");
  // The date comes from the fixture's fixed clock, so this text does not change between runs.
  EXPECT_EQ(Field(22, "", "0SYS:15"), "3-9-2026");
  // Unknown system numbers and unknown source types yield kNothingToPrint rather than an empty
  // string.
  EXPECT_EQ(Field(22, "", "0SYS:99"), kNothingToPrint);
  EXPECT_EQ(Field(22, "", "0INT:1"), kNothingToPrint);
  // None of these sources is a detail field, so the column is left at 0.
  EXPECT_EQ(column, 0);
}

TEST_F(Resolve, NamedVariables) {
  run.variables = {{"dateHeading", "List for All Days"}};
  EXPECT_EQ(Field(24, "", "0NRV:", "dateHeading"), "List for All Days");
  // A quoted field is not looked up among the variables; its literal text prints in capitals.
  EXPECT_EQ(Field(24, "", "0NRV:", "'Fixed'"), "FIXED");
}

TEST_F(Resolve, DetailFieldsCountUpTheColumnsOfTheirGroup) {
  groups.push_back({1, "0SQL:5", 0, "", ""});
  // A detail field of a registered group prints nothing here and takes that group's next column:
  // NAME gets 1, ADDR 2 and BYNAME 3, and columnCount ends at 3.
  EXPECT_EQ(Field(22, "NAME", "0SQL:5", "NAME", 1), kNothingToPrint);
  EXPECT_EQ(column, 1);
  Field(22, "ADDR", "0APP:1", "ADDR", 1);
  EXPECT_EQ(column, 2);
  Field(22, "OTHER", "0SQL:5", "X", 2);  // no group 2: no column
  EXPECT_EQ(column, 0);
  Field(22, "BYNAME", "X", "X", 1);  // "X" joins the group like SQL on other layouts
  EXPECT_EQ(column, 3);
  EXPECT_EQ(groups[0].columnCount, 3);
}

TEST_F(Resolve, FixedNameTables) {
  struct Row {
    int layout;
    const char* name;
    const char* source;
    int column;
    std::string text;
  };
  const std::string nothing(kNothingToPrint);
  // On layout 27, B14 maps to column 14 while B15 and B0 get column 0 and an empty text instead of
  // kNothingToPrint.
  const Row rows[] = {
      {2, "cast2", "", 101, nothing},
      {2, "ExtraInfo", "X", 201, nothing},
      {3, "TR2", "", 6, nothing},
      {4, "desc", "X", 2, nothing},
      {4, "TOTAL", "", 0, nothing},  // no budget family registered here: nothing
      {5, "VARIABLETEXT3", "", 2, nothing},
      {5, "VARIABLETEXT2", "", 0, nothing},
      {6, "variabletext6", "", 3, nothing},
      {27, "B14", "", 14, nothing},
      {27, "B15", "", 0, ""},
      {27, "B0", "", 0, ""},
      {22, "ANYTHING", "", 0, nothing},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(Field(r.layout, r.name, r.source), r.text) << r.layout << " " << r.name;
    EXPECT_EQ(column, r.column) << r.layout << " " << r.name;
  }
}

}  // namespace
}  // namespace vantprint
