/*
 * Prints duty lists from the demo project through PrintDutyList and checks the recorded pages,
 * mostly as the text pdftotext extracts from a PDF written from them, plus the SQL condition
 * DutyElementCondition builds. The fixture points one Component at the demo project database, a
 * recording UI, a fixed clock and a page recorder, so each test reads back what was drawn and what
 * messages were raised. Expected names come from the same project database through Column, so the
 * assertions follow the demo data rather than fixed lists. The last two tests run
 * DutyElementCondition directly, one against a small board built from SQL.
 */
#include "reports/lists/duty_list.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "component/component.h"
#include "component/query_helpers.h"
#include "data/data.h"
#include "output/output.h"
#include "support/fixture_db.h"
#include "support/recording_ui.h"

namespace vantprint {
namespace {

// Runs a shell command and returns everything it wrote to standard output; if popen fails the
// result is empty, so a later Has check fails instead of the test crashing.
std::string CommandOutput(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buf[4096];
  while (std::size_t n = std::fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
  pclose(pipe);
  return out;
}

// tm_year counts from 1900 and tm_mon from zero; the value-initialized rest leaves the time at
// midnight, giving FixedClock the same moment on every run.
std::tm Moment() {
  std::tm t{};
  t.tm_year = 2027 - 1900;
  t.tm_mon = 4;
  t.tm_mday = 10;
  return t;
}

// The demo project and its reports database, as the tool uses them.
struct DemoDutyList : ::testing::Test {
  testing::RecordingUi ui;
  // Members are built in declaration order, so ui must come before device, which keeps a pointer
  // to it.
  PageRecorder device{DeviceKind::Preview, &ui};
  FixedClock clock{Moment()};
  Component c;
  testing::TempDir out;

  DemoDutyList() {
    c.ui = &ui;
    c.clock = &clock;
    c.prjDatabase = Database::Open(std::string(VANTPRINT_DEMO_DIR) + "/project.db");
    // Ends with a slash, as the list tests join file names straight onto UserPath.
    c.UserPath = std::string(VANTPRINT_DEMO_DIR) + "/user/";
    c.outputDevice = &device;
  }
  // The document as pdftotext reads it.
  std::string PdfText() {
    std::string pdf = out.File("duty.pdf");
    WriteDocument(device.document(), pdf);
    // -layout keeps text that shares a printed line on one output line, so fragments such as "2027
    // - SC " stay together; the trailing "-" sends the text to standard output for CommandOutput.
    return CommandOutput("pdftotext -layout '" + pdf + "' -");
  }
  std::vector<std::string> Column(const std::string& sql) {
    std::vector<std::string> values;
    // Takes the first selected column whatever its name, so any single-column query works.
    for (Recordset rs = c.prjDatabase->OpenRecordset(sql); !rs.IsEOF(); rs.MoveNext())
      values.push_back(rs.Field(rs.FieldNames()[0]).Text());
    return values;
  }
};

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST_F(DemoDutyList, AllDaysWithoutCastListsTheOtherElementsAndWhoHasThem) {
  // The whole board with cast left out: the person linked to each remaining element and where it
  // is first needed must appear.
  ASSERT_TRUE(PrintDutyList(c, {"0~0", "<All Days>", 0, false, false}));
  EXPECT_TRUE(ui.messages.empty());
  std::string text = PdfText();
  EXPECT_TRUE(Has(text, "Duty List")) << text;
  EXPECT_TRUE(Has(text, "List for All Days")) << text;
  EXPECT_TRUE(Has(text, "Sheriff's badge")) << text;
  EXPECT_TRUE(Has(text, "Wendell Shaw")) << text;  // the props master, linked to the props
  EXPECT_TRUE(Has(text, "2027 - SC ")) << text;    // where each is first needed, with its day
  // No cast member, extra or bit/double.
  for (const std::string& name :
       Column("SELECT DESCRIPT FROM ATTRIBUTES WHERE CATEGORY IN (SELECT CATEGORY FROM CATEGORIES "
              "WHERE DESCRIPT IN ('Cast', 'Extras', 'Bits/Doubles'))"))
    EXPECT_FALSE(Has(text, name)) << name;
}

TEST_F(DemoDutyList, OneDayWithCastKeepsToTheStripsOfThatDay) {
  // One day with cast included; since the day is known, the first-needed text drops the date and
  // keeps only the scene.
  ASSERT_TRUE(PrintDutyList(c, {"12~103", "Day 3 - Tue May 18, 2027", 0, false, true}));
  std::string text = PdfText();
  EXPECT_TRUE(Has(text, "Day 3 - Tue May 18, 2027")) << text;
  EXPECT_FALSE(Has(text, "List for All Days"));
  EXPECT_TRUE(Has(text, "NORA VALE")) << text;
  EXPECT_TRUE(Has(text, "Hollis - sheriff's uniform")) << text;
  EXPECT_FALSE(Has(text, "Flare gun")) << text;   // used on another day
  EXPECT_FALSE(Has(text, "2027 - SC ")) << text;  // the day is known: the scene alone
  EXPECT_TRUE(Has(text, "SC ")) << text;
}

TEST_F(DemoDutyList, GroupedPrintsOnePageGroupPerPersonAndNoBlankPageAtTheEnd) {
  // Grouped by person over all days; the expected count is every person linked to a non-cast
  // element, using the same condition the report is checked against below.
  ASSERT_TRUE(PrintDutyList(c, {"", "<All Days>", 0, true, false}));
  std::vector<std::string> people = Column(
      "SELECT PERSONID FROM PEOPLE WHERE PERSONID IN (SELECT PERSONID FROM PEOPLEATTRIBS WHERE "
      "ATTRIBUTE IN (SELECT ATTRIBUTE FROM ATTRIBUTES WHERE " +
      DutyElementCondition(-1, -1, false) + ")) ORDER BY LASTNAME, FIRSTNAME, MIDDLEINIT");
  ASSERT_GT(people.size(), 3u);
  const Document& doc = device.document();
  // Each person's group starts with the first-page title; the last page is not blank.
  std::vector<int> starts;
  for (const TextHit& hit : doc.FindTexts("Duty List by Name/Source"))
    if (hit.op->text == "Duty List by Name/Source") starts.push_back(hit.page);
  EXPECT_EQ(starts.size(), people.size());
  EXPECT_EQ(starts.front(), 1);
  // At least six text operations on the last page show it is not a blank page left after the final
  // group.
  EXPECT_GE(doc.PageAt(doc.PageCount()).Texts().size(), 6u);
  EXPECT_NE(PdfText().find("Wendell Shaw"), std::string::npos);
}

TEST_F(DemoDutyList, AnUngroupedListWithANameChosenPrintsNothing) {
  // Ungrouped with a non-zero third field is refused before any document is opened, so neither a
  // page nor an open document remains.
  EXPECT_FALSE(PrintDutyList(c, {"", "<All Days>", 7, false, false}));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, kUngroupedWithName);
  EXPECT_FALSE(device.DocumentOpen());
  EXPECT_EQ(device.PageCount(), 0);
}

TEST(DutyElementCondition, DayBoundsOnlyForOneDayAndTheExcludedCategoriesQuoted) {
  std::string all = DutyElementCondition(-1, -1, true);
  // With current and previous both -1 there are no day bounds, and including cast adds no
  // CATEGORIES subquery.
  EXPECT_EQ(all.find("SEQ_NUM >"), std::string::npos);
  EXPECT_EQ(all.find("CATEGORIES"), std::string::npos);
  std::string day = DutyElementCondition(12, 6, false);
  // The bounds are strict on both sides, so only strips strictly between the two separator
  // positions belong to the day.
  EXPECT_NE(day.find("SEQ_NUM > 6 AND SEQ_NUM < 12"), std::string::npos);
  EXPECT_NE(day.find("DESCRIPT = \"Bits/Doubles\""), std::string::npos);
}

TEST(DutyElementCondition, SelectsTheElementsOfTheBoardOrOfOneDay) {
  // Board: strips 1 (at 10) and 2 (at 20), a day break at 30, strip 3 (at 40) with its part 4,
  // strip 5 off the board, a separator at 50.
  testing::FixtureDatabase project(R"SQL(
INSERT INTO CATEGORIES (CATEGORY, DESCRIPT, TYPE) VALUES (1, 'Cast', 1), (2, 'Props', 0);
INSERT INTO ATTRIBUTES (ATTRIBUTE, CATEGORY, DESCRIPT) VALUES
  (11, 1, 'ANNA'), (21, 2, 'LAMP'), (22, 2, 'KEY'), (23, 2, 'BOAT'), (24, 2, 'FLAG'),
  (25, 2, 'ROPE');
INSERT INTO SCD (STRIPID, SEQ_NUM, BOARD_STRIP, SEPARATOR_STRIP, BDPARENT) VALUES
  (1, 10, -1, 0, 0), (2, 20, -1, 0, 0), (10, 30, -1, -1, 0), (3, 40, -1, 0, 3),
  (4, NULL, -1, 0, 3), (5, 25, 0, 0, 0), (11, 50, -1, -1, 0);
INSERT INTO BD (STRIPID, CATEGORY, ATTRIBUTE) VALUES
  (1, 1, 11), (2, 2, 21), (2, 2, 21), (4, 2, 22), (5, 2, 23), (11, 2, 24), (3, 2, 21);
)SQL");
  Component c;
  testing::RecordingUi ui;
  c.ui = &ui;
  c.prjDatabase = project.db;
  // Returns the matching ATTRIBUTE ids in ascending order, separated by spaces, so each case
  // compares as one exact string.
  auto elements = [&](double current, double previous, bool includeCast) {
    std::string ids;
    Recordset rs = ROsqlString(c, "SELECT ATTRIBUTE FROM ATTRIBUTES WHERE " +
                                      DutyElementCondition(current, previous, includeCast) +
                                      " ORDER BY ATTRIBUTE");
    for (; !rs.IsEOF(); rs.MoveNext()) ids += (ids.empty() ? "" : " ") + FieldText(rs, "ATTRIBUTE");
    return ids;
  };
  // Worked cases: all days gives 11, 21 and 22, because LAMP linked twice counts once, KEY counts
  // through part 4 of strip 3, BOAT is on strip 5 off the board, FLAG sits on separator 11, and
  // ROPE has no link; bounds 30 and -1 take strips at 10 and 20, giving 11 and 21; bounds 60 and
  // 30 take strip 3 at 40, giving 21, while KEY's part has a NULL position and is left out.
  const struct {
    double current, previous;
    bool includeCast;
    const char* expected;
    const char* why;
  } cases[] = {
      {-1, -1, true, "11 21 22",
       "all days: linked twice counts once; a part of a combined strip counts; off the board, on "
       "a separator or without links does not"},
      {-1, -1, false, "21 22", "the cast left out"},
      {30, -1, true, "11 21", "the first day"},
      {60, 30, true, "21", "the second day: the part without a position is not placed in it"},
  };
  // The why text is printed beside any failure to name the rule that broke.
  for (const auto& k : cases)
    EXPECT_EQ(elements(k.current, k.previous, k.includeCast), k.expected) << k.why;
}

}  // namespace
}  // namespace vantprint
