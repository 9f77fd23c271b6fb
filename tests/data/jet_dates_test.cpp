// The Jet date, conversion and choice functions and Format, asked one expression at a time on a
// connection with the Jet functions registered. Each expected answer is the one Jet and VBA
// publish for the same call.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>

#include "data/jet_sql.h"

namespace vantprint {
namespace {

class JetAnswers : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(sqlite3_open(":memory:", &db_), SQLITE_OK);
    RegisterJetFunctions(db_);
  }
  void TearDown() override { sqlite3_close(db_); }

  // The one value of SELECT expression: Null, 12, 12.5r, 'text', or the error.
  std::string Answer(const std::string& expression) {
    std::string sql = TranslateJetSql("SELECT " + expression);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
      return "error: " + std::string(sqlite3_errmsg(db_));
    }
    std::string out;
    if (sqlite3_step(stmt) != SQLITE_ROW) {
      out = "error: " + std::string(sqlite3_errmsg(db_));
    } else {
      switch (sqlite3_column_type(stmt, 0)) {
        case SQLITE_NULL:
          out = "Null";
          break;
        case SQLITE_INTEGER:
          out = std::to_string(sqlite3_column_int64(stmt, 0));
          break;
        case SQLITE_FLOAT: {
          char buf[64];
          std::snprintf(buf, sizeof buf, "%.15gr", sqlite3_column_double(stmt, 0));
          out = buf;
          break;
        }
        default:
          out =
              "'" + std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) + "'";
      }
    }
    sqlite3_finalize(stmt);
    return out;
  }

  struct Case {
    const char* expression;
    const char* answer;
  };
  void Check(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
      EXPECT_EQ(Answer(c.expression), c.answer)
          << c.expression << "\n  as: " << TranslateJetSql(std::string("SELECT ") + c.expression);
    }
  }

  sqlite3* db_ = nullptr;
};

// 1 March 2027 is a Monday, serial 46447.
TEST_F(JetAnswers, DatesAreBuiltTakenApartAndNamed) {
  Check({
      {"DateSerial(2027, 3, 1)", "46447r"},
      {"DateSerial(2027, 13, 1) = #1/1/2028#", "-1"},  // month 13 carries into the next year
      {"DateSerial(2027, 3, 0) = #2/28/2027#", "-1"},  // day 0 is the last of the month before
      {"DateSerial(27, 3, 1)", "46447r"},              // two-digit years 0-29 are 20xx
      {"Year(DateSerial(99, 1, 1))", "1999"},          // and 30-99 are 19xx
      {"TimeSerial(7, 30, 0)", "0.3125r"},
      {"Hour(TimeSerial(0, 90, 0)) & \":\" & Minute(TimeSerial(0, 90, 0))", "'1:30'"},
      {"Year(#3/1/2027 7:05:09 PM#) & \"|\" & Month(#3/1/2027#) & \"|\" & Day(#3/1/2027#)",
       "'2027|3|1'"},
      {"Hour(#3/1/2027 7:05:09 PM#) & \":\" & Minute(#3/1/2027 7:05:09 PM#) & \":\" & "
       "Second(#3/1/2027 7:05:09 PM#)",
       "'19:5:9'"},
      {"Weekday(#3/1/2027#)", "2"},     // Sunday is 1
      {"Weekday(#3/1/2027#, 2)", "1"},  // counted from Monday
      {"WeekdayName(2)", "'Monday'"},
      {"WeekdayName(1, True)", "'Sun'"},
      {"WeekdayName(1, False, 2)", "'Monday'"},
      {"MonthName(3) & MonthName(12, True)", "'MarchDec'"},
      {"DateValue(\"3/1/2027 7:00 PM\")", "46447r"},
      {"TimeValue(#3/1/2027 6:00 AM#)", "0.25r"},
      {"CDate(\"March 1, 2027\")", "46447r"},
      {"CDate(46447.5) = #3/1/2027 12:00 PM#", "-1"},
      {"Year(\"3/1/2027\")", "2027"},  // a text date is read as a date
      {"Year(Null)", "Null"},
      {"WeekdayName(8)", "error: Invalid procedure call or argument in WeekdayName"},
      {"Month(\"soon\")", "error: Type mismatch in Month"},
  });
}

TEST_F(JetAnswers, DateArithmeticCountsAsJetDoes) {
  Check({
      {"DateAdd(\"m\", 1, #1/31/2027#) = #2/28/2027#", "-1"},  // the month's last day
      {"DateAdd(\"m\", 1, #1/31/2028#) = #2/29/2028#", "-1"},
      {"DateAdd(\"yyyy\", -1, #2/29/2028#) = #2/28/2027#", "-1"},
      {"DateAdd(\"q\", 1, #11/15/2027#) = #2/15/2028#", "-1"},
      {"DateAdd(\"d\", 10, #3/1/2027#) = #3/11/2027#", "-1"},
      {"DateAdd(\"ww\", 2, #3/1/2027#) = #3/15/2027#", "-1"},
      {"DateAdd(\"h\", 30, #3/1/2027 7:00 PM#) = #3/3/2027 1:00 AM#", "-1"},
      {"DateAdd(\"n\", -90, #3/1/2027 1:00 AM#) = #2/28/2027 11:30 PM#", "-1"},
      {"DateAdd(\"s\", 59, #3/1/2027#) = #3/1/2027 0:00:59#", "-1"},
      {"DateAdd(\"x\", 1, #3/1/2027#)", "error: Invalid procedure call or argument in DateAdd"},
      {"DateDiff(\"d\", #3/1/2027 11:00 PM#, #3/2/2027 1:00 AM#)", "1"},  // day boundaries
      {"DateDiff(\"d\", #3/10/2027#, #3/1/2027#)", "-9"},
      {"DateDiff(\"m\", #1/31/2027#, #2/1/2027#)", "1"},
      {"DateDiff(\"yyyy\", #12/31/2026#, #1/1/2027#)", "1"},
      {"DateDiff(\"q\", #3/31/2027#, #4/1/2027#)", "1"},
      {"DateDiff(\"h\", #3/1/2027 10:59 AM#, #3/1/2027 11:00 AM#)", "1"},
      {"DateDiff(\"n\", #3/1/2027 10:00 AM#, #3/1/2027 11:30 AM#)", "90"},
      {"DateDiff(\"w\", #3/1/2027#, #3/14/2027#)", "1"},  // whole weeks
      // Calendar weeks count the Sundays after the first date up to the second: 3/7 and 3/14.
      {"DateDiff(\"ww\", #3/1/2027#, #3/14/2027#)", "2"},
      {"DateDiff(\"ww\", #3/1/2027#, #3/14/2027#, 2)", "1"},  // Mondays: 3/8 only
      {"DatePart(\"q\", #8/15/2027#)", "3"},
      {"DatePart(\"y\", #3/1/2027#)", "60"},
      {"DatePart(\"w\", #3/1/2027#)", "2"},
      {"DatePart(\"ww\", #1/1/2027#)", "1"},
      {"DatePart(\"ww\", #3/1/2027#)", "10"},
      {"DatePart(\"ww\", #1/1/2027#, 2, 2)", "53"},  // ISO-style: 1 Jan 2027 is in 2026's last week
      {"DatePart(\"ww\", #1/4/2027#, 2, 2)", "1"},
      {"DatePart(\"ww\", #1/3/2027#, 1, 3)", "1"},  // first full week starts Sunday 3 January
  });
}

TEST_F(JetAnswers, ConversionsAndChoices) {
  Check({
      {"Int(2.7) & \"|\" & Int(-2.5) & \"|\" & Fix(-2.5) & \"|\" & Int(7)", "'2|-3|-2|7'"},
      {"Int(Null)", "Null"},
      {"Switch(1 > 2, \"a\", 2 > 1, \"b\", True, \"c\")", "'b'"},
      {"Switch(False, 1)", "Null"},  // no condition true
      {"Switch(True)", "error: Invalid procedure call or argument in Switch"},
      {"Choose(2, \"a\", \"b\", \"c\")", "'b'"},
      {"Choose(4, \"a\", \"b\", \"c\")", "Null"},
      {"Choose(2.5, \"a\", \"b\", \"c\")", "'b'"},  // rounded half to even
      {"\"[\" & Space(3) & \"]\"", "'[   ]'"},
      {"String(3, \"xyz\") & String(2, 65) & String(1, 321)", "'xxxAAA'"},  // 321 Mod 256 is A
      {"String(2, 128)", "'€€'"},  // character codes are the Windows Latin-1 page's
  });
}

TEST_F(JetAnswers, FormatLaysOutTextsDatesAndBooleans) {
  Check({
      {R"(Format(-1, "Yes/No") & Format(0, "yes/no"))", "'YesNo'"},
      {R"(Format(True, "True/False") & Format(0, "True/False"))", "'TrueFalse'"},
      {R"(Format(5, "On/Off") & Format(0, "On/Off"))", "'OnOff'"},
      {R"(Format("465043799", "@@@-@@-@@@@"))", "'465-04-3799'"},
      {R"(Format(465043799, "@@@-@@-@@@@"))", "'465-04-3799'"},
      {R"(Format("ab", "@@@@"))", "'  ab'"},          // @ gives a blank when the text runs out
      {R"(Format("ab", "&&&&"))", "'ab'"},            // & gives nothing
      {R"(Format("ab", "!@@@@") & "|")", "'ab  |'"},  // ! fills from the left
      {R"(Format("abcdef", "@@-@@"))", "'abcd-ef'"},  // what is left over comes first
      {R"(Format("Hello", ">") & Format("Hello", "<"))", "'HELLOhello'"},
      {R"(Format("smith", ">@@@@@"))", "'SMITH'"},
      {R"sql(Format("", "@;""(none)"""))sql", "'(none)'"},  // "" in a Jet text is one quote
      {R"sql(Format(Null, "@;""(none)"""))sql", "'(none)'"},
      {R"(Format(Null, "0;-0;""zero"";""nothing"""))", "'nothing'"},
      {R"(Format(Null, "0.00"))", "Null"},
      {R"(Format(#3/1/2027 7:05 PM#, "h:nn AMPM"))", "'7:05 PM'"},
      {R"(Format(#3/1/2027 7:05 AM#, "hh:nn ampm"))", "'07:05 AM'"},
      {R"(Format(#3/1/2027#, "ddddd"))", "'3/1/2027'"},
      {R"(Format(#3/1/2027#, "dddddd"))", "'Monday, March 1, 2027'"},
      {R"(Format(#8/15/2027#, "\Qq yyyy"))", "'Q3 2027'"},
      {R"(Format(#3/1/2027#, "w"))", "'2'"},
      {R"(Format(#3/1/2027#, "w", 2))", "'1'"},
      {R"(Format(#3/1/2027#, "ww"))", "'10'"},
      {R"(Format(#1/1/2027#, "ww", 2, 2))", "'53'"},
  });
}

}  // namespace
}  // namespace vantprint
