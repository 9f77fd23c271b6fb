// Translated Jet queries run on a real SQLite database with the Jet functions registered: they
// must give Jet's answers, and the same answers as the query written for SQLite by hand.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/jet_sql.h"

namespace vantprint {
namespace {

// A small strip board: scenes and separators. FLAGS "2..." marks shooting days; "0" travel.
constexpr const char* kBoard = R"(
CREATE TABLE SCD (STRIPID INTEGER PRIMARY KEY, SEQ_NUM REAL, BOARD_STRIP INTEGER,
                  SEPARATOR_STRIP INTEGER, FLAGS TEXT COLLATE NOCASE, NAME TEXT COLLATE NOCASE,
                  SCENENUM TEXT COLLATE NOCASE, DATEVALUE REAL);
INSERT INTO SCD VALUES
  (1, 1, -1, 0, NULL, 'INT. OFFICE - DAY', '1', NULL),
  (2, 2, -1, -1, '2', '03/01/27 Day 1', NULL, 46447.0),
  (3, 3, -1, 0, '', 'ext. street - night', '2A', NULL),
  (4, 4, -1, -1, '20', '03/02/27 Day 2', NULL, 46448.0),
  (5, 5, -1, -1, '0', '03/03/27 Travel', NULL, 46449.0),
  (6, 6, -1, -1, '12', '03/04/27 Day 3', NULL, 46450.0),
  (7, -1, -1, -1, '2', 'off the board', NULL, 46446.0),
  (8, 8, 0, -1, '2', 'not on the board', NULL, 46451.0);
)";

class JetOnSqlite : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(sqlite3_open(":memory:", &db_), SQLITE_OK);
    RegisterJetFunctions(db_);
    ASSERT_EQ(sqlite3_exec(db_, kBoard, nullptr, nullptr, nullptr), SQLITE_OK);
  }
  void TearDown() override { sqlite3_close(db_); }

  // Every row, its values typed: Null, 12 (integer), 12.5r (real), 'text'; or the error.
  std::vector<std::string> Rows(const std::string& sql) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
      return {"error: " + std::string(sqlite3_errmsg(db_))};
    }
    std::vector<std::string> rows;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      std::string row;
      for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
        if (i) row += " | ";
        switch (sqlite3_column_type(stmt, i)) {
          case SQLITE_NULL:
            row += "Null";
            break;
          case SQLITE_INTEGER:
            row += std::to_string(sqlite3_column_int64(stmt, i));
            break;
          case SQLITE_FLOAT: {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.15gr", sqlite3_column_double(stmt, i));
            row += buf;
            break;
          }
          default:
            row += "'" + std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i))) +
                   "'";
        }
      }
      rows.push_back(row);
    }
    if (rc != SQLITE_DONE) rows.push_back("error: " + std::string(sqlite3_errmsg(db_)));
    sqlite3_finalize(stmt);
    return rows;
  }

  std::vector<std::string> Jet(const std::string& jet) { return Rows(TranslateJetSql(jet)); }

  sqlite3* db_ = nullptr;
};

TEST_F(JetOnSqlite, QueriesAnswerAsJetAndAsTheirSqliteForm) {
  struct Case {
    const char* jet;
    const char* sqlite;  // the same question asked in SQLite's own words
    std::vector<std::string> rows;
  };
  const Case kCases[] = {
      // The day breaks: FLAGS "2" and "20" but not "12" (LIKE "2*" is "begins with 2"), not the
      // strip before the board (SEQ_NUM -1), not the strip off the board.
      {R"(SELECT STRIPID FROM SCD WHERE BOARD_STRIP = True AND SEPARATOR_STRIP = True AND FLAGS LIKE "2*" AND SEQ_NUM >= 0 ORDER BY SEQ_NUM)",
       "SELECT STRIPID FROM SCD WHERE BOARD_STRIP = -1 AND SEPARATOR_STRIP = -1 AND FLAGS LIKE "
       "'2%' AND SEQ_NUM >= 0 ORDER BY SEQ_NUM",
       {"2", "4"}},
      // The other separators; a Null FLAGS is neither LIKE nor NOT LIKE.
      {R"(SELECT STRIPID FROM SCD WHERE FLAGS NOT LIKE "2*" ORDER BY STRIPID)",
       "SELECT STRIPID FROM SCD WHERE FLAGS NOT LIKE '2%' ORDER BY STRIPID",
       {"3", "5", "6"}},
      // LIKE ignores case, as Jet's does.
      {R"(SELECT STRIPID FROM SCD WHERE NAME LIKE "EXT*")",
       "SELECT STRIPID FROM SCD WHERE NAME LIKE 'EXT%'",
       {"3"}},
      // # is a digit and [!...] excludes: names that begin with two digits and a slash.
      {R"(SELECT STRIPID FROM SCD WHERE NAME LIKE "##/*" AND NAME LIKE "[!a-z]*Day*" ORDER BY STRIPID)",
       "SELECT STRIPID FROM SCD WHERE NAME GLOB '[0-9][0-9]/*' AND NAME GLOB '[^a-zA-Z]*' AND "
       "NAME LIKE '%Day%' ORDER BY STRIPID",
       {"2", "4", "6"}},
      // DISTINCTROW over one table: one row per distinct value.
      {"SELECT DISTINCTROW FLAGS FROM SCD WHERE SEPARATOR_STRIP ORDER BY FLAGS",
       "SELECT DISTINCT FLAGS FROM SCD WHERE SEPARATOR_STRIP <> 0 ORDER BY FLAGS",
       {"'0'", "'12'", "'2'", "'20'"}},
      // & treats Null as "": scene 1 and the separator with no scene number.
      {R"(SELECT "Sc. " & SCENENUM & " of " & STRIPID FROM SCD WHERE STRIPID IN (1, 2))",
       "SELECT 'Sc. ' || COALESCE(SCENENUM, '') || ' of ' || STRIPID FROM SCD WHERE STRIPID IN "
       "(1, 2)",
       {"'Sc. 1 of 1'", "'Sc.  of 2'"}},
      // TOP 2 of the day breaks, latest first.
      {R"(SELECT TOP 2 STRIPID FROM SCD WHERE FLAGS LIKE "2*" ORDER BY SEQ_NUM DESC)",
       "SELECT STRIPID FROM SCD WHERE FLAGS LIKE '2%' ORDER BY SEQ_NUM DESC LIMIT 2",
       {"8", "4"}},
      // Date literals compare with the stored serials.
      {"SELECT STRIPID FROM SCD WHERE DATEVALUE Between #3/2/2027# And #2027-03-04# ORDER BY "
       "DATEVALUE",
       "SELECT STRIPID FROM SCD WHERE DATEVALUE BETWEEN 46448.0 AND 46450.0 ORDER BY DATEVALUE",
       {"4", "5", "6"}},
      // Mid, InStr, Val, IIf and Nz over columns: the date part of a separator's NAME.
      {R"(SELECT Mid(NAME, 1, InStr(NAME, " ") - 1), Val(Mid(NAME, 4)), IIf(SCENENUM Is Null, "sep", SCENENUM), Nz(SCENENUM, "-") FROM SCD WHERE STRIPID IN (2, 3))",
       "SELECT substr(NAME, 1, instr(NAME, ' ') - 1), CAST(substr(NAME, 4) AS REAL), CASE WHEN "
       "SCENENUM IS NULL THEN 'sep' ELSE SCENENUM END, COALESCE(SCENENUM, '-') FROM SCD WHERE "
       "STRIPID IN (2, 3)",
       {"'03/01/27' | 1r | 'sep' | '-'", "'ext.' | 0r | '2A' | '2A'"}},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(Jet(c.jet), c.rows) << c.jet << "\n  as: " << TranslateJetSql(c.jet);
    EXPECT_EQ(Rows(c.sqlite), c.rows) << c.sqlite;
  }
}

TEST_F(JetOnSqlite, FunctionsGiveJetsAnswers) {
  struct Case {
    const char* expression;
    const char* value;
  };
  const Case kCases[] = {
      {R"(Mid("Schedule", 3, 4))", "'hedu'"},  // 1-based
      {R"(Mid("Schedule", 3))", "'hedule'"},   // to the end without a length
      {R"(Mid("abc", 5))", "''"},              // past the end: empty, not an error
      {R"(Left("Müller", 2) & Right("Müller", 3) & Len("Müller"))", "'Müler6'"},  // characters
      {R"(InStr("Schedule", "E"))", "4"},        // case-blind, as in a query
      {R"(InStr(5, "Schedule", "e"))", "8"},     // from a start
      {R"(InStr(1, "Schedule", "E", 0))", "0"},  // binary compare
      {R"(InStr("abc", Null))", "Null"},
      {R"(Val(" 1 2.5 Main St"))", "12.5r"},  // blanks inside are skipped
      {R"(Val("-3e2x"))", "-300r"},
      {R"(Val("Main St"))", "0r"},
      {R"(IIf(Null, "yes", "no"))", "'no'"},  // Null is false
      {R"(IIf(2 > 1, "yes", "no"))", "'yes'"},
      {R"(First(3) & Last(4))", "'34'"},
      {"Nz(Null, 5)", "5"},
      {"Nz(Null)", "''"},  // in a query Nz gives "" for Null
      {"Str(12) & Str(-1.5) & Str(0.5)", "' 12-1.5 .5'"},
      {"CStr(2.5) & CStr(12)", "'2.512'"},
      {"CInt(2.5) & CInt(3.5) & CLng(-2.5) & CInt(\"7\")", "'24-27'"},  // half to even
      {R"(CDbl("1.25"))", "1.25r"},
      {R"(UCase("müller") & LCase("ABC") & ucase("x"))", "'MÜLLERabcX'"},
      {R"("[" & Trim("  a b  ") & "|" & LTrim("  a ") & "|" & RTrim(" a  ") & "]")",
       "'[a b|a | a]'"},
      {R"(Format(1234.5, "#,##0.00"))", "'1,234.50'"},
      {R"(Format(0.256, "0.0%"))", "'25.6%'"},
      {R"(Format(5, "000"))", "'005'"},
      {R"(Format(#3/1/2027#, "dddd", 2))", "'Monday'"},  // never SQLite's printf format()
      {R"(Format(#3/1/2027#, "yyyy-mm-dd"))", "'2027-03-01'"},
      {R"(Format(#3/1/2027 7:05 PM#, "ddd mmm d, yyyy h:nn AM/PM"))", "'Mon Mar 1, 2027 7:05 PM'"},
      {"7 / 2", "3.5r"},  // Jet divides as reals
      {"7 \\ 2", "3"},
      {"7 Mod 3", "1"},
      {"2 ^ 10", "1024r"},
      // Jet's precedence where SQLite's differs: + before &, ^ before unary -, * before \.
      {"1 + 2 & 3", "'33'"},
      {"-2 ^ 2", "-4r"},
      {"7 \\ 2 * 2", "1"},
      {R"("a" & Null & 1.5)", "'a1.5'"},  // Null is "" and 1.5 its usual text
      {"Null & Null", "Null"},            // but all Null stays Null
      {R"("Sc. " + "12")", "'Sc. 12'"},   // + joins two texts
      {R"("Sc. " + Null)", "Null"},       // and passes Null on
      {R"("5" + 3)", "8r"},               // a number beside: adds, as Double
      {R"("A5" LIKE "a#")", "-1"},        // a match selected as a value is True, -1
      {R"("AB" LIKE "a#")", "0"},
      {R"("a*b" LIKE "a[*]b")", "-1"},  // [*] is a star itself
      {R"("axb" LIKE "a[*]b")", "0"},
      {R"("x" LIKE "[!a-w]")", "-1"},
      {R"("50%" LIKE "5_%")", "0"},  // _ and % are plain characters in Jet
      {R"("5_%" LIKE "5_%")", "-1"},
      {"IsNull(Null) & IsNull(0)", "'-10'"},
      {"True & False", "'-10'"},
  };
  for (const Case& c : kCases) {
    std::vector<std::string> rows = Jet(std::string("SELECT ") + c.expression);
    ASSERT_EQ(rows.size(), 1u) << c.expression;
    EXPECT_EQ(rows[0], c.value) << c.expression << "\n  as: " << TranslateJetSql(c.expression);
  }
}

TEST_F(JetOnSqlite, TrueIsMinusOneAlsoForConditionsTakenAsValues) {
  struct Case {
    const char* jet;
    std::vector<std::string> rows;
  };
  const Case kCases[] = {
      {"SELECT (2 > 1) AS R", {"-1"}},
      {"SELECT 2 > 1, 1 = 2", {"-1 | 0"}},
      // Every kind of condition, selected: all true.
      {R"(SELECT ("ab" LIKE "A*"), ("a1" LIKE "a#"), (3 BETWEEN 1 AND 5), (2 IN (1, 2)), (Null Is Null), Not (1 > 2), (1 < 2 And 2 < 3), Exists (SELECT 1))",
       {"-1 | -1 | -1 | -1 | -1 | -1 | -1 | -1"}},
      // Summed conditions count backwards: -Sum(...) is the count (SEQ_NUM 4, 5, 6 and 8).
      {"SELECT -Sum(SEQ_NUM > 3), Sum(IIf(SEQ_NUM > 3, 1, 0)) FROM SCD", {"4 | 4"}},
      // A condition compared with True.
      {"SELECT STRIPID FROM SCD WHERE (SEQ_NUM > 5) = True ORDER BY STRIPID", {"6", "8"}},
      {"SELECT STRIPID FROM SCD WHERE ((SEQ_NUM > 5) = False) AND SEQ_NUM > 4", {"5"}},
      // Conditions stay conditions in WHERE, inside And and Not, and in parentheses.
      {"SELECT STRIPID FROM SCD WHERE (((SEQ_NUM > 5)) AND Not (STRIPID = 8))", {"6"}},
      // Null stays Null; a null condition is neither true nor false.
      {"SELECT (Null > 1) Is Null", {"-1"}},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(Jet(c.jet), c.rows) << c.jet << "\n  as: " << TranslateJetSql(c.jet);
  }
}

TEST_F(JetOnSqlite, TextComparesWithoutRegardToCaseEverywhere) {
  ASSERT_EQ(sqlite3_exec(db_, R"(
      CREATE TABLE CREW (NAME TEXT COLLATE NOCASE);
      CREATE INDEX CREW1 ON CREW (NAME);
      INSERT INTO CREW VALUES ('émile'), ('Zoe'), ('Édith'), ('adam'), ('ÉMILE'), ('ΣΟΦΊΑ');)",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  struct Case {
    const char* jet;
    std::vector<std::string> rows;
  };
  const Case kCases[] = {
      {R"(SELECT "a" = "A", "É" = "é", "ß" = "ß", "Ab" < "aC", "b" > "A")",
       {"-1 | -1 | -1 | -1 | -1"}},
      {R"(SELECT STRIPID FROM SCD WHERE Trim(SCENENUM) = "2a")", {"3"}},
      {R"(SELECT STRIPID FROM SCD WHERE UCase(NAME) IN ("int. office - day"))", {"1"}},
      {R"(SELECT STRIPID FROM SCD WHERE Trim(SCENENUM) BETWEEN "1" AND "2b" ORDER BY 1)",
       {"1", "3"}},
      // A column and an expression fold every letter, not only A to Z (the index too).
      {R"(SELECT count(*) FROM CREW WHERE NAME = "émile")", {"2"}},
      {R"(SELECT count(*) FROM CREW WHERE NAME = "σοφία")", {"1"}},
      {R"(SELECT count(*) FROM CREW WHERE Trim(NAME) = "ÉMILE")", {"2"}},
      {R"(SELECT count(*) FROM CREW WHERE NAME LIKE "ÉM*")", {"2"}},
      {R"(SELECT InStr("ÉMILE", "mil"), InStr(1, "ÉMILE", "mil", 0))", {"2 | 0"}},
      // DISTINCT, GROUP BY and ORDER BY, on the column and on an expression.
      {"SELECT count(*) FROM (SELECT DISTINCT NAME FROM CREW)", {"5"}},
      {"SELECT count(*) FROM (SELECT DISTINCT Trim(NAME) FROM CREW)", {"5"}},
      {"SELECT count(*) FROM (SELECT Trim(NAME) FROM CREW GROUP BY Trim(NAME))", {"5"}},
      {"SELECT Trim(NAME) FROM CREW WHERE NAME < \"é\" ORDER BY Trim(NAME)", {"'adam'", "'Zoe'"}},
      {"SELECT NAME FROM CREW WHERE NAME < \"é\" ORDER BY NAME DESC", {"'Zoe'", "'adam'"}},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(Jet(c.jet), c.rows) << c.jet << "\n  as: " << TranslateJetSql(c.jet);
  }
}

TEST_F(JetOnSqlite, WholeNumberDivisionRoundsItsOperandsFirst) {
  struct Case {
    const char* expression;
    const char* value;
  };
  const Case kCases[] = {
      {"11.6 \\ 4", "3"},   // 12 \ 4
      {"12.6 Mod 5", "3"},  // 13 Mod 5
      {"19 Mod 6.7", "5"},  // 19 Mod 7
      {"2.5 \\ 1", "2"},    // half to even
      {"3.5 \\ 1", "4"},
      {"-7 \\ 2", "-3"},   // toward zero
      {"-7 Mod 3", "-1"},  // the dividend's sign
      {"\"17\" Mod 5", "2"},
      {"Null Mod 2", "Null"},
      {"7 \\ Null", "Null"},
      {"7 Mod 0", "error: Division by zero in Mod"},
      {"7 \\ 0.4", "error: Division by zero in \\"},  // 0.4 rounds to 0
  };
  for (const Case& c : kCases) {
    std::vector<std::string> rows = Jet(std::string("SELECT ") + c.expression);
    ASSERT_FALSE(rows.empty()) << c.expression;
    EXPECT_EQ(rows.back(), c.value) << c.expression << "\n  as: " << TranslateJetSql(c.expression);
  }
}

TEST_F(JetOnSqlite, TopReturnsTheRowsTiedWithTheLast) {
  ASSERT_EQ(sqlite3_exec(db_, R"(
      CREATE TABLE CAST_ (ID INTEGER, NAME TEXT COLLATE NOCASE, DAYS INTEGER);
      INSERT INTO CAST_ VALUES (1, 'Ann', 12), (2, 'Bo', 9), (3, 'Cy', 9), (4, 'Di', 4),
                               (5, 'Ed', 12);)",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  struct Case {
    const char* jet;
    std::vector<std::string> rows;
  };
  const Case kCases[] = {
      // The third row ties with the fourth on DAYS: both come.
      {"SELECT TOP 3 ID FROM CAST_ ORDER BY DAYS DESC, ID", {"1", "5", "2"}},
      {"SELECT count(*) FROM (SELECT TOP 3 ID FROM CAST_ ORDER BY DAYS DESC)", {"4"}},
      {"SELECT count(*) FROM (SELECT TOP 1 ID FROM CAST_ ORDER BY DAYS DESC)", {"2"}},
      // An alias of the select list in ORDER BY; a WHERE; TOP larger than the rows.
      {"SELECT count(*) FROM (SELECT TOP 2 NAME, DAYS * 2 AS D FROM CAST_ WHERE ID > 1 ORDER BY "
       "D)",
       {"3"}},
      {"SELECT TOP 9 ID FROM CAST_ ORDER BY ID", {"1", "2", "3", "4", "5"}},
      // Grouped: the two largest totals, ties included.
      {"SELECT count(*) FROM (SELECT TOP 1 DAYS FROM CAST_ GROUP BY DAYS ORDER BY count(*) DESC)",
       {"2"}},
      // DISTINCT ranks the distinct rows: Di 4, then Bo 9 tied with Cy 9; the distinct DAYS 4
      // and 9 (ranked before DISTINCT, the two 9s would make three rows).
      {"SELECT count(*) FROM (SELECT DISTINCT TOP 2 DAYS, NAME FROM CAST_ ORDER BY CAST_.DAYS)",
       {"3"}},
      {"SELECT count(*) FROM (SELECT DISTINCT TOP 2 DAYS FROM CAST_ ORDER BY DAYS)", {"2"}},
      // Without an ORDER BY there are no ties to find: n rows.
      {"SELECT count(*) FROM (SELECT TOP 2 ID FROM CAST_)", {"2"}},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(Jet(c.jet), c.rows) << c.jet << "\n  as: " << TranslateJetSql(c.jet);
  }
}

TEST_F(JetOnSqlite, AMisspeltNameFailsInsteadOfReadingAsText) {
  EXPECT_EQ(Jet("SELECT [NAMEE] FROM SCD WHERE STRIPID = 1"),
            std::vector<std::string>{"error: no such column: NAMEE"});
}

TEST_F(JetOnSqlite, BadArgumentsFailTheQueryNamingTheFunction) {
  struct Case {
    const char* expression;
    const char* message;
  };
  const Case kCases[] = {
      {R"(Mid("abc", 0))", "Invalid procedure call or argument in Mid"},
      {"CInt(40000)", "Overflow in CInt"},
      {R"(CLng("abc"))", "Type mismatch in CLng"},
      {R"("ab" LIKE "[a")", "Invalid pattern string in LIKE"},
  };
  for (const Case& c : kCases) {
    std::vector<std::string> rows = Jet(std::string("SELECT ") + c.expression);
    ASSERT_FALSE(rows.empty()) << c.expression;
    EXPECT_EQ(rows.back(), std::string("error: ") + c.message) << c.expression;
  }
}

}  // namespace
}  // namespace vantprint
