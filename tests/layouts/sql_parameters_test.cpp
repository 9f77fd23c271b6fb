/*
 * Tests ReplaceSQLparms, which rewrites "@NAME" and "@_n_NAME" parameters in a query string in
 * place from the rows of open result sets. The Levels fixture opens one single-row recordset per
 * person and stores them as levels 1 to 3, then each test runs Replace at a given current level
 * and checks the rewritten text and the messages the RecordingUi collected. Text values go in as
 * double-quoted literals and numbers go in bare; given a marks vector, some numbers become "?"
 * instead.
 */
#include "layouts/sql_parameters.h"

#include <gtest/gtest.h>

#include "data/database_error.h"
#include "support/fixture_db.h"
#include "support/recording_ui.h"

namespace vantprint {
namespace {

// Three levels open on three people; the third has a quote and an "@" in the name and no address.
struct Levels : ::testing::Test {
  testing::FixtureDatabase project{
      "INSERT INTO PEOPLE (PERSONID, LASTNAME, FIRSTNAME, ADDRESSID) VALUES "
      "(1, 'Cole', 'Ann', 11), (2, 'Diaz', 'Ben', 12), (3, 'O\"Brien @home', 'Cy', NULL);"};
  testing::RecordingUi ui;
  ResultSetTable sets;
  Levels() {
    sets.emplace_back();
    // The one default element fills index 0, so the recordsets pushed next sit at indexes 1 to 3,
    // the same as PERSONID 1 to 3 and the parameter levels.
    sets[0].resize(1);  // level 0 is not used
    for (int id = 1; id <= 3; ++id)
      sets[0].push_back(
          project.db->OpenRecordset("SELECT * FROM PEOPLE WHERE PERSONID = " + std::to_string(id)));
  }
  // The query is taken by value because ReplaceSQLparms edits its string argument in place, so
  // each call starts from the literal the test wrote.
  std::string Replace(std::string query, int level) {
    ReplaceSQLparms(ui, query, sets, 0, level);
    return query;
  }
};

TEST_F(Levels, PlainNamesReadTheEnclosingLevelAndPrefixedNamesTheirOwn) {
  // A plain name reads the level above the current one, except at level 1, which reads itself: at
  // level 3 @LASTNAME reads level 2 and gives "Diaz".
  EXPECT_EQ(Replace("WHERE X = @LASTNAME", 1), "WHERE X = \"Cole\"");  // level 1 reads itself
  EXPECT_EQ(Replace("WHERE X = @LASTNAME", 2), "WHERE X = \"Cole\"");
  EXPECT_EQ(Replace("WHERE X = @LASTNAME", 3), "WHERE X = \"Diaz\"");
  EXPECT_EQ(Replace("WHERE X = @_1_LASTNAME AND Y = @_2_PERSONID", 3),
            "WHERE X = \"Cole\" AND Y = 2");
  EXPECT_EQ(Replace("WHERE ID = @ADDRESSID\r\nORDER BY 1", 2), "WHERE ID = 11\r\nORDER BY 1");
  EXPECT_TRUE(ui.messages.empty());
}

// Given marks, whole numbers after a comparison become ? marks and everything else is written in
// as without them.
TEST_F(Levels, NumbersAfterAComparisonBecomeMarks) {
  struct Case {
    const char* query;
    int level;
    const char* replaced;
    std::vector<std::int64_t> marks;
  };
  // Comparisons like "=" and ">=" produce marks; TOP, IN lists, a bare parameter and one inside a
  // double-quoted string do not. A query that already holds a "?", even inside single quotes, gets
  // no marks at all. A bracketed name holding a quote and a doubled quote does not upset the quote
  // tracking.
  const Case cases[] = {
      {"WHERE ID = @ADDRESSID\r\nORDER BY 1", 2, "WHERE ID = ?\r\nORDER BY 1", {11}},
      {"WHERE X = @LASTNAME AND Y>=@_2_PERSONID", 2, "WHERE X = \"Cole\" AND Y>=?", {2}},
      {"SELECT TOP @PERSONID * FROM T", 2, "SELECT TOP 1 * FROM T", {}},
      {"WHERE Y IN (@PERSONID , @_2_PERSONID )", 3, "WHERE Y IN (2 , 2 )", {}},
      {"WHERE A = '?' AND Y = @PERSONID", 2, "WHERE A = '?' AND Y = 1", {}},
      {"@PERSONID", 2, "1", {}},
      {"WHERE N = \"= @PERSONID \" AND Z = 0", 2, "WHERE N = \"= 1 \" AND Z = 0", {}},
      {"WHERE [X'] = 'a''b' AND Y = @PERSONID", 2, "WHERE [X'] = 'a''b' AND Y = ?", {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query);
    std::string query = c.query;
    std::vector<std::int64_t> marks;
    ReplaceSQLparms(ui, query, sets, 0, c.level, &marks);
    EXPECT_EQ(query, c.replaced);
    EXPECT_EQ(marks, c.marks);
  }
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Levels, ValuesGoInQuotedNeverAsQueryText) {
  // The quote is doubled inside the literal; the "@" inside the value is not a parameter.
  EXPECT_EQ(Replace("WHERE X = @_3_LASTNAME AND Y = @_1_PERSONID", 1),
            "WHERE X = \"O\"\"Brien @home\" AND Y = 1");
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Levels, BadLevelsFallBackToLevelOneWithTheirMessage) {
  // A level that is not a number, that has a leading zero, or that is zero each adds one message
  // and falls back to level 1, so every result is "Cole".
  EXPECT_EQ(Replace("@_x_LASTNAME", 3), "\"Cole\"");
  EXPECT_EQ(Replace("@_01_LASTNAME", 3), "\"Cole\"");
  EXPECT_EQ(Replace("@_0_LASTNAME", 3), "\"Cole\"");
  ASSERT_EQ(ui.messages.size(), 3u);
  EXPECT_EQ(ui.messages[0].text, "x is not a supported parameter in ReplaceSQLparms().");
  EXPECT_EQ(ui.messages[1].text, "01 is not a supported parameter in ReplaceSQLparms().");
  EXPECT_EQ(ui.messages[2].text, "Replacable parameter cannot specify a result set of 0 (zero).");
}

TEST_F(Levels, NegativeLevelsAreTreatedAsLevelZero) {
  // A stored query may hold anything: a level below 1 never reads before the first level.
  EXPECT_EQ(Replace("WHERE X = @_-1_LASTNAME", 3), "WHERE X = \"Cole\"");
  // -2147483649 is below the 32-bit minimum, yet it is still treated as level zero and reads level
  // 1's PERSONID 1, with no wraparound.
  EXPECT_EQ(Replace("@_-2147483649_PERSONID", 2), "1");
  ASSERT_EQ(ui.messages.size(), 2u);
  for (const auto& m : ui.messages)
    EXPECT_EQ(m.text, "Replacable parameter cannot specify a result set of 0 (zero).");
}

TEST_F(Levels, ALevelAboveTheOpenOnesFailsTheQuery) {
  // Only three levels are open, so level 4 records its message before the DatabaseError is thrown.
  EXPECT_THROW(Replace("@_4_LASTNAME", 3), DatabaseError);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "Target index for result set is larger than the number of results.  Query will fail.");
}

TEST_F(Levels, AnEmptyNumberIsReportedAndInsertedEmpty) {
  // Person 3's ADDRESSID is NULL, so a numeric value comes back empty: it is reported and nothing
  // is inserted after "= ".
  EXPECT_EQ(Replace("WHERE ID = @_3_ADDRESSID", 1), "WHERE ID = ");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "Error resolving variable _3_ADDRESSID. Expected numeric result, but received empty "
            "string.");
}

TEST_F(Levels, AFieldTheRowDoesNotHaveIsNamed) {
  try {
    Replace("@NOSUCH", 2);
    FAIL() << "no error";
  } catch (const DatabaseError& e) {
    // The error text must name the missing parameter as it was written, "@NOSUCH".
    EXPECT_NE(std::string(e.what()).find("@NOSUCH"), std::string::npos);
  }
}

}  // namespace
}  // namespace vantprint
