// The layout-drawn lists on projects unlike the demo: many rows over several pages, long and
// non-Latin names, a row taller than the room left, a day without a date. Small projects built
// from SQL, printed through the demo's reports database, read back from the display list and as
// PDF text.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>

#include "component/component.h"
#include "component/job_registry.h"
#include "data/data.h"
#include "entry/report_families.h"
#include "layouts/layouts.h"
#include "output/output.h"
#include "reports/lists/duty_list.h"
#include "support/fixture_db.h"
#include "support/paper_checks.h"
#include "support/recording_ui.h"

namespace vantprint {
namespace {

const testing::PaperRect kLetterPrintable{kPrintableBorder, kPrintableBorder,
                                          12240 - kPrintableBorder, 15840 - kPrintableBorder};

std::string Three(int n) {
  std::string s = std::to_string(n);
  return std::string(3 - std::min<size_t>(s.size(), 3), '0') + s;
}

std::tm Moment() {
  std::tm t{};
  t.tm_year = 2027 - 1900;
  t.tm_mon = 4;
  t.tm_mday = 10;
  return t;
}

std::string CommandOutput(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buf[4096];
  while (std::size_t n = std::fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
  pclose(pipe);
  return out;
}

std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// A project of the given SQL printed with the demo's layouts.
struct ListRun {
  explicit ListRun(const std::string& projectSql) : project(projectSql) {
    c.ui = &ui;
    c.clock = &clock;
    c.prjDatabase = project.db;
    c.UserPath = user.path() + "/";
    c.outputDevice = &device;
    testing::BuildDatabaseFile(
        c.UserPath + "FORMS.MDB",
        testing::SourceFile("src/data/schema/forms.sql") + testing::SourceFile("demo/forms.sql"),
        false);
  }
  const Document& doc() const { return device.document(); }
  std::string PdfText() {
    std::string pdf = user.File("list.pdf");
    WriteDocument(doc(), pdf);
    return CommandOutput("pdftotext -layout '" + pdf + "' -");
  }

  testing::TempDir user;
  testing::FixtureDatabase project;
  testing::RecordingUi ui;
  PageRecorder device{DeviceKind::Preview, &ui};
  FixedClock clock{Moment()};
  Component c;
};

// 45 locations with long, Cyrillic and Japanese names; the 7th has 16 sets, the others two.
std::string ManyLocations() {
  std::string sql = "INSERT INTO Locations (LOCATIONID, NAME) VALUES ";
  for (int i = 1; i <= 45; ++i) {
    std::string name = "Loc " + Three(i);
    if (i % 3 == 1) name += " Harbour Master''s Office and the Old Customs House Annex";
    if (i % 3 == 2) name += " Гостиница «Северная»";
    if (i % 5 == 0) name += " 東京タワー展望台";
    sql += std::string(i > 1 ? ", " : "") + "(" + std::to_string(i) + ", '" + name + "')";
  }
  sql += ";\nINSERT INTO SUBLOCS (LOCATIONID, DESCRIPT) VALUES ";
  for (int i = 1; i <= 45; ++i)
    for (int s = 1; s <= (i == 7 ? 16 : 2); ++s)
      sql += std::string(i == 1 && s == 1 ? "" : ", ") + "(" + std::to_string(i) + ", 'Set " +
             Three(i) + "." + Three(s) + "')";
  return sql + ";\n";
}

TEST(LongLists, FortyFiveLocationsPrintEachOnceInsideThePrintableArea) {
  ListRun run(ManyLocations());
  ASSERT_TRUE(PrintSimpleReport(run.c, 22));
  EXPECT_TRUE(run.ui.messages.empty());
  const Document& doc = run.doc();
  ASSERT_GE(doc.PageCount(), 3);

  std::map<std::string, int> names;
  for (const Page& page : doc.pages)
    for (const TextOp* t : page.Texts())
      if (t->text.rfind("Loc ", 0) == 0) ++names[t->text.substr(0, 7)];
  EXPECT_EQ(names.size(), 45u);
  for (const auto& [name, count] : names) EXPECT_EQ(count, 1) << name;
  std::map<std::string, int> sets = testing::TextCounts(doc, "Set ");
  EXPECT_EQ(sets.size(), 44u * 2 + 16);
  for (const auto& [text, count] : sets) EXPECT_EQ(count, 1) << text;
  EXPECT_EQ(testing::OpsOutside(doc, kLetterPrintable), std::vector<std::string>{});

  std::string text = run.PdfText();
  for (int i = 1; i <= 45; ++i) EXPECT_EQ(Occurrences(text, "Loc " + Three(i)), 1u) << i;
  EXPECT_NE(text.find("Северная"), std::string::npos);
}

// Days: strips 1 and 2, then a day break without a date; strip 3, then a day break of 18 May
// 2027. Props 1 to 110 on alternate days, each with its keeper; prop 50 with 20 people more.
std::string LongDutyProject() {
  std::string sql =
      "INSERT INTO CATEGORIES (CATEGORY, DESCRIPT, ABBREV, TYPE) VALUES (1, 'Cast', 'CAST', 1), "
      "(5, 'Props', 'PROP', 0);\n"
      "INSERT INTO SCD (STRIPID, SEQ_NUM, BOARD_STRIP, SEPARATOR_STRIP, FLAGS, NAME, BDPARENT, "
      "SCENENUM, MISC1) VALUES "
      "(1, 1, -1, 0, '', 'INT. HARBOUR - DAY', 0, '1', '8:00A'), "
      "(2, 2, -1, 0, '', 'EXT. PIER - DAY', 0, '2', '10:00A'), "
      "(101, 3, -1, -1, '2NNNN', '', 0, '', ''), "
      "(3, 4, -1, 0, '', 'INT. OFFICE - NIGHT', 0, '3', '7:00P'), "
      "(102, 5, -1, -1, '2NNNN', '2027-05-18', 0, '', '');\n"
      "INSERT INTO PEOPLE (PERSONID, LASTNAME, FIRSTNAME) VALUES (1, 'Keeper', 'Kim')";
  for (int p = 2; p <= 21; ++p)
    sql += ", (" + std::to_string(p) + ", 'Crew" + Three(p) + "', 'Pat')";
  sql += ";\nINSERT INTO ATTRIBUTES (ATTRIBUTE, CATEGORY, DESCRIPT, SEQ_NUM) VALUES ";
  for (int a = 1; a <= 110; ++a)
    sql += std::string(a > 1 ? ", " : "") + "(" + std::to_string(a) + ", 5, 'Prop " + Three(a) +
           "', " + std::to_string(a) + ")";
  sql += ";\nINSERT INTO BD (STRIPID, CATEGORY, ATTRIBUTE) VALUES ";
  for (int a = 1; a <= 110; ++a)
    sql += std::string(a > 1 ? ", " : "") + "(" + (a % 2 ? "1" : "3") + ", 5, " +
           std::to_string(a) + ")";
  sql += ";\nINSERT INTO PEOPLEATTRIBS (PERSONID, ATTRIBUTE) VALUES ";
  for (int a = 1; a <= 110; ++a)
    sql += std::string(a > 1 ? ", " : "") + "(1, " + std::to_string(a) + ")";
  for (int p = 2; p <= 21; ++p) sql += ", (" + std::to_string(p) + ", 50)";
  return sql + ";\n";
}

TEST(LongLists, ADutyListOverFourPagesPrintsEveryElementOnceAndNoLoneDash) {
  ListRun run(LongDutyProject());
  ASSERT_TRUE(PrintDutyList(run.c, {"0~0", "<All Days>", 0, false, false}));
  EXPECT_TRUE(run.ui.messages.empty());
  const Document& doc = run.doc();
  ASSERT_GE(doc.PageCount(), 4);

  std::map<std::string, int> props = testing::TextCounts(doc, "Prop ");
  EXPECT_EQ(props.size(), 110u);
  for (const auto& [text, count] : props) EXPECT_EQ(count, 1) << text;
  // Everybody who has prop 50 is listed beside it once, the keeper beside every prop.
  std::map<std::string, int> crew = testing::TextCounts(doc, "Pat Crew");
  EXPECT_EQ(crew.size(), 20u);
  for (const auto& [text, count] : crew) EXPECT_EQ(count, 1) << text;
  EXPECT_EQ(testing::TextCounts(doc, "Kim Keeper")["Kim Keeper"], 110);
  EXPECT_EQ(testing::OpsOutside(doc, kLetterPrintable), std::vector<std::string>{});

  // First needed: a day without a date gives the scene alone; a dated day its date and the scene.
  std::map<std::string, int> firstNeeded;
  for (const Page& page : doc.pages)
    for (const TextOp* t : page.Texts())
      if (t->text.find("SC ") != std::string::npos) ++firstNeeded[t->text];
  EXPECT_EQ(firstNeeded["SC 1  8:00A"] + firstNeeded["SC 1 8:00A"], 55);
  for (const auto& [text, count] : firstNeeded)
    EXPECT_TRUE(text.rfind("SC ", 0) == 0 || text.rfind("Tue May 18, 2027 - SC 3", 0) == 0) << text;

  std::string text = run.PdfText();
  for (int a = 1; a <= 110; ++a) EXPECT_EQ(Occurrences(text, "Prop " + Three(a)), 1u) << a;
}

// A job that prints needs the output device the print controller (or the host) gives it; without
// one it answers false with a message, and the process goes on.
TEST(LongLists, TheDutyListWithoutAnOutputDeviceFailsWithAMessage) {
  ListRun run(LongDutyProject());
  run.c.outputDevice = nullptr;
  RegisterReportFamilies(run.c.jobs);
  EXPECT_FALSE(RunLaunchProcedure(run.c, launch_code::kDutyList, "", "", "", ""));
  ASSERT_EQ(run.ui.messages.size(), 1u);
  EXPECT_EQ(run.ui.messages[0].text, kNoOutputDevice);
}

}  // namespace
}  // namespace vantprint
