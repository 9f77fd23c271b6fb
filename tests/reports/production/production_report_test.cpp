// The production report: its running totals, the scenes completed on a day, the day's times, the
// crew pages with their meal-penalty marks, and the launch through the dialog.
#include "reports/production/production_report.h"

#include <gtest/gtest.h>

#include "component/job_registry.h"
#include "dialog/print_procedures.h"
#include "dialog/printing_dialog.h"
#include "output/output.h"
#include "output/page_frame.h"
#include "support/component_fixture.h"
#include "support/paper_checks.h"

namespace vantprint {
namespace {

// Three shooting days whose RECIDs do not follow their dates: 30 is day 1 (17 May), 10 day 2,
// 20 day 3.
//   scene 1   1 page, 3 set-ups    two takes on day 1, completed day 1
//   scene 2   1-2/8, 5 set-ups     a take on day 1 and on day 2, completed day 2 (partly shot day
//   1) scene 3   3/8, 2 set-ups       takes on day 3, not completed (partly shot) scene 4 omitted,
//   "completed" on day 1: listed "(omit)", counted nowhere scene 5   4/8, 4 set-ups       only a
//   TYPE 1 take on day 2: not shot scene 2A  no strip: added on day 2
// Day 2 has no meal end and 70 crew members in three departments, one with a meal penalty; day 3
// has no wrap.
constexpr const char* kShootingDays = R"SQL(
INSERT INTO DATA ("KEY", SUBKEY, DATA1, DATA3) VALUES ('[*PROJECT_TITLE*]', '', 'SALT HARBOR', 'LF-0427');
INSERT INTO CATEGORIES (CATEGORY, DESCRIPT, TYPE) VALUES (1, 'Cast', 1), (2, 'Extras', 1), (9, 'Crew', 2);
INSERT INTO SUBCATS (RECID, CATEGORY, DESCRIPT, SEQ_NUM) VALUES
  (1, 9, 'Camera', 2), (2, 9, 'Grip', 3), (3, 9, 'Production', 1);
INSERT INTO ATTRIBUTES (ATTRIBUTE, CATEGORY, SUBCAT1, DESCRIPT, SEQ_NUM) VALUES
  (11, 1, 0, 'ANNA', 1), (12, 1, 0, 'TOM', 2), (21, 2, 0, 'TOWNSPEOPLE', 1);
INSERT INTO PEOPLE (PERSONID, LASTNAME, FIRSTNAME) VALUES (1, 'Okafor', 'Ruth'), (2, 'Lindqvist', 'Jonas');
INSERT INTO SCD (STRIPID, SEQ_NUM, BOARD_STRIP, SEPARATOR_STRIP, FLAGS, NAME, SCENENUM, SEQ_START,
                 SEQ_END, OVERRIDEPAGES, SETUPS, OMITTED, COMPLETED, COMPLETIONDAYID) VALUES
  (1, 10, -1, 0, '', 'INT. KITCHEN - DAY', '1', 1, 2, '1', 3, 0, -1, 30),
  (2, 20, -1, 0, '', 'EXT. HARBOUR - DAY', '2', 3, 4, '1-2/8', 5, 0, -1, 10),
  (3, 30, -1, 0, '', 'int. kitchen - night', '3', 5, 6, '3/8', 2, 0, 0, NULL),
  (4, 40, -1, 0, '', 'INT. HALL - DAY', '4', 7, 8, '2/8', 1, -1, 0, 30),
  (5, 50, -1, 0, '', 'EXT. PIER - DAWN', '5', 9, 10, '4/8', 4, 0, 0, NULL),
  (100, 60, -1, -1, '2NNNN', '2027-05-19', '', NULL, NULL, '', NULL, 0, 0, NULL);
INSERT INTO SHOOTDAY (RECID, "DATE", DATEVALUE, CREWCALL, FIRSTSHOT, MEAL1START, MEAL1END, WRAP, COMMENTS1) VALUES
  (30, '2027-05-17', 46524, 46524.29166667, 46524.35, 46524.5, 46524.52083333, 46524.8, 'Day one.'),
  (10, '2027-05-18', 46525, 46525.29166667, 46525.35, 46525.5, NULL, 46525.8, 'Walking lunch.'),
  (20, '2027-05-19', 46526, 46526.29166667, 46526.35, 46526.5, 46526.52083333, NULL, '');
INSERT INTO SCN (RECID, SC, TK, SHOOTDAYID, STRIPID, SCENENUM, TYPE) VALUES
  (1, '         1', '1', 30, 1, '1', 0), (2, '         1', '2', 30, 1, '1', 0),
  (3, '         2', '1', 30, 2, '2', 0), (4, '         2', '2', 10, 2, '2', 0),
  (5, '        2A', '1', 10, 2, '2a', NULL), (6, '         5', '1', 10, 5, '5', 1),
  (7, '         3', '1', 20, 3, '3', 0), (8, '         3', '2', 20, 3, '3', 0);
INSERT INTO STOCKROLLS (RECID, CR, SHOOTDAYID, STOCKGOOD, STOCKWASTE, STOCKSHORT) VALUES
  (1, '         1', 30, 800, 100, 50), (2, '         2', 10, 700, 90, 0);
INSERT INTO SRMASTER (RECID, SR, SHOOTDAYID, MOS) VALUES (1, '         1', 10, 0), (2, '         2', 10, -1);
INSERT INTO WORKTIMES (SHOOTDAYID, CATEGORY, ATTRIBUTE, PERSONID, status, "set", hide) VALUES
  (10, 1, 11, 1, 'SWF', 46525.33333333, 0), (10, 1, 12, 2, 'W', 46525.33333333, -1),
  (10, 2, 21, 0, NULL, 46525.3125, 0);
INSERT INTO ATTRIBUTES (ATTRIBUTE, CATEGORY, SUBCAT1, DESCRIPT, SEQ_NUM)
  WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 70)
  SELECT 1000 + i, 9, 1 + i % 3, 'Position ' || i, i FROM n;
INSERT INTO PEOPLE (PERSONID, LASTNAME, FIRSTNAME)
  WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 70)
  SELECT 1000 + i, 'Crewperson' || i, 'Sam' FROM n;
INSERT INTO WORKTIMES (SHOOTDAYID, CATEGORY, ATTRIBUTE, PERSONID, "set", DISMISS_SET, mpv, hide)
  WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 70)
  SELECT 10, 9, 1000 + i, 1000 + i, 46525.29166667, 46525.79166667,
         CASE WHEN i = 42 THEN 1.5 ELSE 0 END, 0 FROM n;
)SQL";

struct ProductionReport : ::testing::Test {
  testing::ComponentFixture f{kShootingDays};
  PageRecorder device{DeviceKind::Preview, &f.ui};

  ProductionReport() { f.component().outputDevice = &device; }
  ~ProductionReport() override { f.component().outputDevice = nullptr; }
  Component& c() { return f.component(); }
  const Document& doc() const { return device.document(); }
  // Prints the day's two sides in a document of their own.
  void PrintDay(int ordinal) {
    const ShootDayRow day = ShootDays(c()).at(static_cast<std::size_t>(ordinal - 1));
    device.StartDoc();
    PrintProductionReportFront(c(), day);
    device.NewPage();
    PrintProductionReportBack(c(), day, false);
    device.EndDoc();
  }
};

TEST_F(ProductionReport, DaysAreNumberedByDate) {
  const std::vector<ShootDayRow> days = ShootDays(c());
  ASSERT_EQ(days.size(), 3u);
  EXPECT_EQ(days[0].recId, 30);
  EXPECT_EQ(days[1].recId, 10);
  EXPECT_EQ(days[2].ordinal, 3);
}

TEST_F(ProductionReport, BeforeTodayPlusTodayMakesToDate) {
  // What each day is credited with; each row's comment says why.
  struct DayTotals {
    double dayValue;
    long scenes, eighths, seconds, setups, added, takes, stockGood;
  };
  const DayTotals expected[] = {
      // scene 1; scene 2 was only started, scene 4 is omitted
      {46524, 1, 8, 60, 3, 0, 3, 800},
      // scene 2 completed and 2A added (no strip, no length); the TYPE 1 take of 5 counts no scene
      {46525, 2, 10, 75, 5, 1, 3, 700},
      // scene 3, not completed, on its first day with a take; 3/8 of a page is 22.5 s, to even
      {46526, 1, 3, 22, 2, 0, 2, 0},
  };
  ScriptTotalsResult before;
  for (const DayTotals& day : expected) {
    SCOPED_TRACE(day.dayValue);
    const ScriptTotalsResult prev = ScriptTotals(c(), TotalsMode::kBeforeToday, day.dayValue);
    const ScriptTotalsResult today = ScriptTotals(c(), TotalsMode::kToday, day.dayValue);
    const ScriptTotalsResult toDate = ScriptTotals(c(), TotalsMode::kToDate, day.dayValue);
    EXPECT_EQ(today.scenes, day.scenes);
    EXPECT_EQ(today.eighths, day.eighths);
    EXPECT_EQ(today.seconds, day.seconds);
    EXPECT_EQ(today.setups, day.setups);
    EXPECT_EQ(today.added, day.added);
    EXPECT_EQ(today.takes, day.takes);
    EXPECT_EQ(today.stockGood, day.stockGood);
    // Before today is what the days before were credited with.
    EXPECT_EQ(prev.scenes, before.scenes);
    EXPECT_EQ(prev.eighths, before.eighths);
    for (auto field :
         {&ScriptTotalsResult::scenes, &ScriptTotalsResult::eighths, &ScriptTotalsResult::seconds,
          &ScriptTotalsResult::setups, &ScriptTotalsResult::added, &ScriptTotalsResult::takes,
          &ScriptTotalsResult::stockGood, &ScriptTotalsResult::stockWaste,
          &ScriptTotalsResult::stockShort}) {
      EXPECT_EQ(prev.*field + today.*field, toDate.*field);
      before.*field = toDate.*field;
    }
  }
  // The script: the board's strips that are not omitted (1, 2, 3 and 5).
  const ScriptTotalsResult script = ScriptTotals(c(), TotalsMode::kWholeScript, 0);
  EXPECT_EQ(script.scenes, 4);
  EXPECT_EQ(script.eighths, 8 + 10 + 3 + 4);
  EXPECT_EQ(script.setups, 3 + 5 + 2 + 4);
  EXPECT_EQ(script.added, 1);
  EXPECT_EQ(script.stockWaste, 190);
}

TEST_F(ProductionReport, ScenesCompletedMarkPartlyShotAndOmitted) {
  EXPECT_EQ(ScenesCompletedOn(c(), 30), (std::vector<std::string>{"1", "2 (pt)", "4 (omit)"}));
  EXPECT_EQ(ScenesCompletedOn(c(), 10), (std::vector<std::string>{"2", "2A"}));
  EXPECT_EQ(ScenesCompletedOn(c(), 20), (std::vector<std::string>{"3 (pt)"}));
}

TEST(ProductionReportText, StatusCodesFillTheirColumns) {
  struct Case {
    const char* code;
    StatusColumns columns;
  } cases[] = {{"SWF", {"W", "SF", "", ""}},
               {"h", {"H", "", "", ""}},
               {"SWTR", {"W", "S", "", "TR"}},  // travel is not a T of R/T
               {"R", {"", "", "R", ""}},
               {"", {"", "", "", ""}}};
  for (const Case& x : cases) {
    const StatusColumns got = SplitStatus(x.code);
    EXPECT_EQ(got.workedOrHeld, x.columns.workedOrHeld) << x.code;
    EXPECT_EQ(got.startOrFinish, x.columns.startOrFinish) << x.code;
    EXPECT_EQ(got.rehearsal, x.columns.rehearsal) << x.code;
    EXPECT_EQ(got.travel, x.columns.travel) << x.code;
  }
}

TEST_F(ProductionReport, FrontPageShowsTheDaysTimesAndTotals) {
  PrintDay(2);
  const std::string front = doc().PageAt(1).AllText();
  for (const char* text : {"DAY 2", "Tuesday, ", "12:00 PM-?", "07:00 AM", "SR 1, SR 2 MOS", "CR 2",
                           "2, 2A", "1. Ruth Okafor", "ANNA", "SF", "TOWNSPEOPLE", "HARBOUR",
                           "<not specified>", "1ST ASSISTANT DIRECTOR:"}) {
    EXPECT_NE(front.find(text), std::string::npos) << text;
  }
  EXPECT_EQ(front.find("Jonas"), std::string::npos);  // his row is hidden
  // Day 3 has no wrap logged.
  device.StartDoc();
  PrintProductionReportFront(c(), ShootDays(c()).at(2));
  device.EndDoc();
  const Page& day3 = doc().PageAt(1);
  const TextOp* wrap = day3.FindText("WRAP:");
  ASSERT_NE(wrap, nullptr);
  bool question = false;
  for (const TextOp* t : day3.Texts()) question |= t->text == "?" && t->y == wrap->y;
  EXPECT_TRUE(question);
}

TEST_F(ProductionReport, CrewPagesRunOverWithRepeatedHeadingsAndMarkMealPenalties) {
  PrintDay(2);
  const int pages = doc().PageCount();
  ASSERT_GE(pages, 3);  // the front, and a crew list of 70 that takes more than one page
  // Every crew member once, nothing lost between the pages.
  EXPECT_EQ(testing::TextCounts(doc(), "Position ").size(), 70u);
  for (int n = 2; n <= pages; ++n) {
    const Page& page = doc().PageAt(n);
    EXPECT_NE(page.FindText("PRODUCTION REPORT - CREW"), nullptr) << n;
    EXPECT_EQ(page.FindText(kContinuedOnNextPage) != nullptr, n < pages) << n;
    if (page.FindText("Position ") != nullptr) {
      EXPECT_NE(page.FindText("MPV"), nullptr) << n;
    }
  }
  EXPECT_NE(doc().PageAt(pages).FindText("Walking lunch."), nullptr);
  EXPECT_NE(doc().PageAt(pages).FindText("Day 2:"), nullptr);
  // The one penalty, on the row of its crew member; no mark for the others.
  const std::vector<TextHit> marks = doc().FindTexts("1.5");
  ASSERT_EQ(marks.size(), 1u);
  const std::vector<TextHit> rows = doc().FindTexts("Position 42");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(marks[0].page, rows[0].page);
  EXPECT_NEAR(marks[0].op->y, rows[0].op->y, 1);
  EXPECT_TRUE(doc().FindTexts(".0").empty());
  const PrintableArea area = PrintableAreaOf(c());
  const std::vector<std::string> outside =
      testing::OpsOutside(doc(), {area.left, area.top, area.right, area.bottom});
  EXPECT_TRUE(outside.empty()) << outside.front();
}

struct ProductionReportJob : ::testing::Test {
  explicit ProductionReportJob(const char* sql = kShootingDays) : f(sql) {
    f.component().outputDevice = &device;
    d.SelectReport("Production Report");
  }
  ~ProductionReportJob() override { f.component().outputDevice = nullptr; }
  bool Launch() {
    return RunLaunchProcedure(f.component(), launch_code::kProductionReport, "", "", "", "");
  }
  testing::ComponentFixture f;
  PageRecorder device{DeviceKind::Preview, &f.ui};
  dialog::PrintingDialog& d = dialog::PrintDialogInstance(f.component());
};

TEST_F(ProductionReportJob, AllDaysInDateOrderEachFrontBeforeItsBack) {
  d.Option7.Choose();
  ASSERT_TRUE(Launch());
  std::vector<std::string> heads;
  for (const TextHit& hit : device.document().FindTexts("DAY ")) {
    if (hit.op->text.rfind("DAY ", 0) == 0 && hit.op->text.size() == 5)
      heads.push_back(hit.op->text);
  }
  EXPECT_EQ(heads, (std::vector<std::string>{"DAY 1", "DAY 2", "DAY 3"}));
  EXPECT_TRUE(f.ui.messages.empty());
}

TEST_F(ProductionReportJob, TheSelectedDayOnly) {
  d.Option2.Choose();
  d.Combo1.SetListIndex(2);  // the dates in order: the third is 19 May
  ASSERT_TRUE(Launch());
  ASSERT_EQ(device.document().PageCount(), 2);
  EXPECT_NE(device.document().PageAt(1).FindText("DAY 3"), nullptr);
}

TEST_F(ProductionReportJob, NoDayChosenSaysThereIsNoReportForIt) {
  d.Option2.Choose();
  d.Combo1.SetListIndex(-1);
  EXPECT_FALSE(Launch());
  EXPECT_EQ(device.PageCount(), 0);
  ASSERT_EQ(f.ui.messages.size(), 1u);
  EXPECT_EQ(f.ui.messages[0].text, kNoProductionReportForDate);
}

struct NoShootingDays : ProductionReportJob {
  NoShootingDays() : ProductionReportJob("") {}
};

TEST_F(NoShootingDays, AnEmptyDayListSaysSoAndPrintsNothing) {
  EXPECT_FALSE(Launch());
  EXPECT_EQ(device.PageCount(), 0);
  ASSERT_EQ(f.ui.messages.size(), 1u);
  EXPECT_EQ(f.ui.messages[0].text, kNoShootingDays);
}

}  // namespace
}  // namespace vantprint
