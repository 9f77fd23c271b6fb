// The Jet SQL translator as a table of Jet text and the SQLite text it must become.
#include "data/jet_sql.h"
#include "component/query_helpers.h"

#include <gtest/gtest.h>

#include <string>

namespace vantprint {
namespace {

struct Translation {
  const char* jet;
  const char* sqlite;
};

const Translation kTranslations[] = {
    // The day breaks of the board: True is -1 as the project stores it; LIKE "2*" takes SQLite's
    // wildcard so that an index on FLAGS still serves.
    {R"(SELECT * FROM SCD WHERE SEPARATOR_STRIP = True AND FLAGS LIKE "2*" AND SEQ_NUM >= 0 ORDER BY SEQ_NUM)",
     R"(SELECT * FROM SCD WHERE SEPARATOR_STRIP = -1 AND FLAGS LIKE '2%' AND SEQ_NUM >= 0 ORDER BY SEQ_NUM)"},
    // The other separators: NOT LIKE keeps its NOT; False is 0; ? is one character.
    {R"(SELECT * FROM SCD WHERE BOARD_STRIP = False AND FLAGS Not Like "?1*")",
     R"(SELECT * FROM SCD WHERE BOARD_STRIP = 0 AND FLAGS Not Like '_1%')"},
    // Inside a literal nothing changes: not True, not &, not *, not a keyword, not brackets.
    {R"(SELECT "True & * DISTINCTROW [x] #1/1/2027# Mod" AS t FROM DATA)",
     R"(SELECT 'True & * DISTINCTROW [x] #1/1/2027# Mod' AS t FROM DATA)"},
    // SqlQuote's doubled double quote is one quote; a single quote inside must be doubled.
    {R"(SELECT * FROM DATA WHERE SUBKEY = "say ""it's""" OR SUBKEY = "")",
     R"(SELECT * FROM DATA WHERE SUBKEY = 'say "it''s"' COLLATE NOCASE OR SUBKEY = '' COLLATE NOCASE)"},
    // A single-quoted Jet string is already SQLite's. A text compares in Jet's collation.
    {"SELECT * FROM DATA WHERE KEY = 'it''s'",
     "SELECT * FROM DATA WHERE KEY = 'it''s' COLLATE NOCASE"},
    // True and False only as words of their own: names that contain them stay.
    {"SELECT TrueCount, IsFalse, t.True FROM t", "SELECT TrueCount, IsFalse, t.True FROM t"},
    // DISTINCTROW is DISTINCT; the join and its qualified names pass unchanged.
    {"SELECT DISTINCTROW ATTRIBUTES.DESCRIPT, BD.STRIPID FROM BD INNER JOIN ATTRIBUTES ON "
     "BD.ATTRIBUTE = ATTRIBUTES.ATTRIBUTE WHERE STRIPID = 12",
     "SELECT DISTINCT ATTRIBUTES.DESCRIPT, BD.STRIPID FROM BD INNER JOIN ATTRIBUTES ON "
     "BD.ATTRIBUTE = ATTRIBUTES.ATTRIBUTE WHERE STRIPID = 12"},
    // & is jet_concat (Null counts as ""); a chain is one call; + binds tighter than &.
    {R"(SELECT FIRSTNAME & " " & LASTNAME, SEQ_NUM + 1 & "x" FROM PEOPLE)",
     "SELECT jet_concat(FIRSTNAME, ' ', LASTNAME), jet_concat(SEQ_NUM + 1, 'x') FROM PEOPLE"},
    // + beside a text literal joins texts in Jet: decided at run time.
    {R"(SELECT "Sc. " + SCENENUM FROM SCD)", "SELECT jet_add('Sc. ', SCENENUM) FROM SCD"},
    // [names] become SQLite's quoted names, a " inside doubled; `names` are SQLite's already.
    {R"(SELECT [Info #1], [a"b], `c d` FROM [My Table])",
     R"(SELECT "Info #1", "a""b", `c d` FROM "My Table")"},
    // Dates are serial days since 1899-12-30 as REAL, the time the fraction.
    {"SELECT * FROM SHOOTDAY WHERE DATEVALUE >= #3/1/2027# AND DATEVALUE < #2027-03-01 7:30 AM#",
     "SELECT * FROM SHOOTDAY WHERE DATEVALUE >= 46447.0 AND DATEVALUE < 46447.3125"},
    // Mod and \ round their operands to whole numbers first: calls of ours. / always divides as
    // reals (7 / 2 is 3.5 in Jet).
    {"SELECT a Mod 2, a \\ 2, a / 2 FROM t",
     "SELECT jet_mod(a, 2), jet_intdiv(a, 2), CAST(a AS REAL) / 2 FROM t"},
    // Jet's Mod binds looser than *.
    {"SELECT a Mod b * c, (a Mod b) * c FROM t",
     "SELECT jet_mod(a, b * c), (jet_mod(a, b)) * c FROM t"},
    // Is Null, Is Not Null, Not, <> are SQLite's too.
    {"SELECT * FROM t WHERE a Is Null AND Not b Is Not Null AND c <> 1",
     "SELECT * FROM t WHERE a Is Null AND Not b Is Not Null AND c <> 1"},
    // Nested functions keep their Jet names (registered); Left is quoted, since SQLite's grammar
    // reads a bare LEFT as a join; Left$ is Left.
    {"SELECT UCase(Left(Trim(NAME), 3)) & Mid(NAME, 2), Left$(NAME, 1) FROM t LEFT JOIN u ON "
     "t.x = u.x",
     "SELECT jet_concat(UCase(\"Left\"(Trim(NAME), 3)), Mid(NAME, 2)), \"Left\"(NAME, 1) FROM t "
     "LEFT JOIN u ON t.x = u.x"},
    // TOP n is LIMIT n at the end of its own SELECT, before the ; or the closing parenthesis.
    // With an ORDER BY, the rows tied with the n-th come too: see the last case.
    {"SELECT TOP 5 * FROM SCD;", "SELECT * FROM SCD LIMIT 5;"},
    {"SELECT * FROM SCD WHERE SEQ_NUM = (SELECT DISTINCT TOP 1 SEQ_NUM FROM SCD ORDER BY "
     "SEQ_NUM DESC) AND TOP > 0",
     "SELECT * FROM SCD WHERE SEQ_NUM = (SELECT DISTINCT SEQ_NUM FROM SCD ORDER BY SEQ_NUM DESC "
     "LIMIT (SELECT count(*) FROM (SELECT rank() OVER (ORDER BY \"SEQ_NUM\" DESC) AS jet_rank "
     "FROM (SELECT DISTINCT SEQ_NUM FROM SCD)) WHERE jet_rank <= 1)) AND TOP > 0"},
    // * of SELECT * and COUNT(*) stays; FORMS' own TOP and LEFT columns stay names.
    {"SELECT TOP, LEFT, COUNT(*), t.* FROM FORMS ORDER BY TOP, LEFT",
     "SELECT TOP, LEFT, COUNT(*), t.* FROM FORMS ORDER BY TOP, LEFT"},
    // Patterns SQLite's LIKE cannot run ([set], # digit) go to jet_like(pattern, value).
    {R"(SELECT * FROM t WHERE NAME LIKE "[A-C]*" AND FLAGS NOT LIKE "##*")",
     "SELECT * FROM t WHERE jet_like('[A-C]*', NAME) AND NOT jet_like('##*', FLAGS)"},
    // SQLite's LIKE folds ASCII letters only: a pattern with others goes to jet_like too.
    {R"(SELECT * FROM t WHERE NAME LIKE "mü*")", "SELECT * FROM t WHERE jet_like('mü*', NAME)"},
    // % and _ are plain characters in a Jet pattern: escaped for SQLite.
    {R"(SELECT * FROM t WHERE NAME LIKE "100%_*")",
     R"(SELECT * FROM t WHERE NAME LIKE '100\%\_%' ESCAPE '\')"},
    // A pattern built at run time is matched by Jet's rules at run time.
    {R"(SELECT * FROM SCD WHERE NAME LIKE "2027-03-01" & "*")",
     "SELECT * FROM SCD WHERE jet_like(jet_concat('2027-03-01', '*'), NAME)"},
    // True after a minus must not make SQLite's -- comment.
    {"SELECT 5-True, -True FROM t", "SELECT 5- -1, - -1 FROM t"},
    // IN lists, subqueries and BETWEEN pass; their literals are translated.
    {R"(SELECT * FROM t WHERE a NOT IN ("x", "y") AND b IN (SELECT b FROM u) AND c Between 1 And 5)",
     "SELECT * FROM t WHERE a NOT IN ('x', 'y') AND b IN (SELECT b FROM u) AND c Between 1 And 5"},
    // ^ is a power; a bare SQLite keyword used as a column is quoted.
    {"SELECT 2 ^ 3, INDEX FROM t", "SELECT jet_pow(2, 3), \"INDEX\" FROM t"},
    // A criteria text alone (a FindFirst) translates too.
    {R"(NAME LIKE "3/1/27*" AND BOARD_STRIP)", "NAME LIKE '3/1/27%' AND BOARD_STRIP"},
    // A condition taken as a value is Jet's -1 for true; as a condition it stays SQLite's own.
    {"SELECT (X > 75) AS R, -Sum(X > 75) FROM t WHERE (X > 75) = True AND X > 1",
     "SELECT -(X > 75) AS R, -Sum(-(X > 75)) FROM t WHERE -(X > 75) = -1 AND X > 1"},
    // Text against text takes Jet's collation; a bare column (even in parentheses) against a
    // number keeps its own, so that its index serves.
    {R"(SELECT * FROM SCD WHERE (((SCD.SEQ_NUM)>5) AND ((SCD.NAME)="x")))",
     R"(SELECT * FROM SCD WHERE (((SCD.SEQ_NUM)>5) AND ((SCD.NAME)='x' COLLATE NOCASE)))"},
    // An expression's ordering, grouping and DISTINCT fold case too; the column keeps its name.
    {R"sql(SELECT DISTINCT Trim(NAME) FROM t WHERE Trim(SCENENUM) = "3a" ORDER BY Trim(NAME))sql",
     R"sql(SELECT DISTINCT Trim(NAME) COLLATE NOCASE AS "Trim(NAME)" FROM t WHERE Trim(SCENENUM) = '3a' COLLATE NOCASE ORDER BY Trim(NAME) COLLATE NOCASE)sql"},
    // TOP n with an ORDER BY counts the rows ranked n or better, an alias read as its expression.
    {"SELECT TOP 2 NAME, X * 2 AS D FROM t WHERE X > 1 ORDER BY D DESC",
     "SELECT NAME, X * 2 AS D FROM t WHERE X > 1 ORDER BY D DESC LIMIT (SELECT count(*) FROM "
     "(SELECT rank() OVER (ORDER BY (X * 2) DESC) AS jet_rank FROM t WHERE X > 1) WHERE "
     "jet_rank <= 2)"},
    // With DISTINCT the ranks are of the distinct rows, the keys read as their columns' names.
    {"SELECT DISTINCT TOP 2 T.NAME, DAYS FROM T ORDER BY T.NAME DESC",
     "SELECT DISTINCT T.NAME, DAYS FROM T ORDER BY T.NAME DESC LIMIT (SELECT count(*) FROM "
     "(SELECT rank() OVER (ORDER BY \"NAME\" DESC) AS jet_rank FROM (SELECT DISTINCT T.NAME, "
     "DAYS FROM T)) WHERE jet_rank <= 2)"},
};

TEST(TranslateJetSql, TranslatesEachConstruct) {
  for (const Translation& t : kTranslations) {
    EXPECT_EQ(TranslateJetSql(t.jet), t.sqlite) << t.jet;
  }
}

TEST(TranslateJetSql, FailsNamingTheQuery) {
  const char* kUntranslatable[] = {
      R"(SELECT * FROM t WHERE a = "abc)",           // string never closed
      "SELECT [abc FROM t",                          // [ never closed
      "SELECT abc] FROM t",                          // ] never opened
      "SELECT * FROM t WHERE d = #3/1/2027",         // # never closed
      "SELECT * FROM t WHERE d = #13/1/2027#",       // no month 13
      "SELECT * FROM t WHERE d = #2/29/2027#",       // 2027 is not a leap year
      "SELECT (a FROM t",                            // ( never closed
      "SELECT a) FROM t",                            // ) never opened
      "SELECT * FROM t WHERE d < Date()",            // SQLite's date() is ISO text, not a serial
      "SELECT TOP 10 PERCENT * FROM t",              // no LIMIT for a percentage
      "TRANSFORM Count(a) SELECT b FROM t PIVOT c",  // crosstabs
  };
  // Thousands of nested parentheses are refused rather than overflowing the stack.
  std::string deep = "SELECT " + std::string(5000, '(') + "1" + std::string(5000, ')');
  EXPECT_THROW(TranslateJetSql(deep), DatabaseError);
  for (const char* jet : kUntranslatable) {
    try {
      TranslateJetSql(jet);
      ADD_FAILURE() << "translated: " << jet;
    } catch (const DatabaseError& e) {
      EXPECT_NE(std::string(e.what()).find(jet), std::string::npos) << e.what();
    }
  }
}

TEST(IsReadOnlyQuery, OnlyASingleSelect) {
  struct Case {
    const char* jet;
    bool readOnly;
  };
  const Case kCases[] = {
      {"SELECT * FROM SCD", true},
      {"select * from SCD;", true},  // a trailing ; alone is fine
      {"(SELECT a FROM t) UNION (SELECT a FROM u)", true},
      {R"(SELECT "x; DELETE FROM SCD" FROM t)", true},  // the ; and DELETE are inside a string
      {"SELECT [into] FROM t", true},                   // a bracketed name, not the keyword
      {"SELECT 1; DELETE FROM SCD", false},             // a second statement
      {"SELECT 1;;", true},
      {"SELECT * INTO copy FROM SCD", false},  // makes a table
      {"INSERT INTO t VALUES (1)", false},
      {"UPDATE SCD SET SEQ_NUM = 1", false},
      {"DELETE FROM SCD", false},
      {"CREATE TABLE t (a)", false},
      {"DROP TABLE SCD", false},
      {"ALTER TABLE SCD ADD x", false},
      {"ATTACH 'x.db' AS x", false},
      {"PRAGMA query_only = 0", false},
      {"REPLACE INTO t VALUES (1)", false},
      {"", false},
      {R"(SELECT "never closed)", false},
  };
  for (const Case& c : kCases) EXPECT_EQ(IsReadOnlyQuery(c.jet), c.readOnly) << c.jet;
}

TEST(DateSerialOf, CountsDaysFrom18991230) {
  EXPECT_EQ(DateSerialOf(1899, 12, 30), 0);
  EXPECT_EQ(DateSerialOf(1900, 1, 1), 2);
  EXPECT_EQ(DateSerialOf(2000, 2, 29), 36585);  // a leap day of a century leap year
  EXPECT_EQ(DateSerialOf(2027, 3, 1, 7, 30), 46447.3125);
  EXPECT_EQ(DateSerialOf(2027, 13, 1), DateSerialOf(2028, 1, 1));  // months carry into years
  EXPECT_EQ(DateSerialOf(1899, 12, 29, 6), -1.25);  // before day 0 the time counts away from 0
}

TEST(TranslateJetSql, ReadsTheDateLiteralForms) {
  const Translation kDates[] = {
      {"#3/1/2027#", "46447.0"},       // month first, as Jet reads numeric dates
      {"#2027-03-01#", "46447.0"},     // ISO
      {"#1-Mar-2027#", "46447.0"},     // day, month name, year
      {"#March 1, 2027#", "46447.0"},  // month name first
      {"#3/1/27#", "46447.0"},         // two-digit years below 30 are 20xx
      {"#1/1/30#", "10959.0"},         // ... and from 30 on 19xx
      {"#3/1/2027 7:30:00 AM#", "46447.3125"},
      {"#3/1/2027 19:30#", "46447.8125"},  // 24-hour clock
      {"#12:00 AM#", "0.0"},               // a time alone is a fraction of day 0
      {"#7:30PM#", "0.8125"},
  };
  for (const Translation& t : kDates) EXPECT_EQ(TranslateJetSql(t.jet), t.sqlite) << t.jet;
}

}  // namespace
}  // namespace vantprint
