/*
 * Prints the continuity list in script and story-day order and the short rundown, then checks the
 * drawn text, headings, boxes and page breaks. The fixture lists scenes whose board positions run
 * opposite to script order, with story days out of numeric order and one empty, plus an omitted
 * scene, a strip off the board and a day break that must not appear. StoryDayBefore is tested
 * directly, since the story-day grouping depends on its ordering. AllText joins each page's texts
 * one per line, so sequences of headings and scene fields can be matched with a single find.
 */
#include "reports/lists/scene_listings.h"

#include <gtest/gtest.h>

#include "output/page_frame.h"
#include "reports/schedule/schedule_fixture.h"
#include "support/paper_checks.h"

namespace vantprint::testing {
namespace {

// Scenes in script order 1, 2, 3, 4, 5 with story days 2, 10, "", 2 and 1 (numbers out of order,
// one empty); an omitted scene, a strip off the board and a day break that never appear.
constexpr const char* kScenesFixture = R"SQL(
INSERT INTO DATA ("KEY", SUBKEY, DATA1, DATA2, DATA3) VALUES
  ('[*PROJECT_TITLE*]', '', 'SALT HARBOR', '', 'lf-0427');
INSERT INTO CATEGORIES (CATEGORY, DESCRIPT, TYPE) VALUES (1, 'Cast', 1), (5, 'Props', 0);
INSERT INTO ATTRIBUTES (ATTRIBUTE, CATEGORY, DESCRIPT, SEQ_NUM) VALUES
  (11, 1, 'NORA', 2), (12, 1, 'ANNA', 1), (51, 5, 'LETTER', 1);
INSERT INTO SCD (STRIPID, SEQ_NUM, BOARD_STRIP, SEPARATOR_STRIP, OMITTED, FLAGS, NAME, "DESC",
                 BDPARENT, SCENENUM, SEQ_START, STORYDAY, ACT) VALUES
  (1, 50, -1, 0, 0, '', 'INT. KITCHEN - DAY', 'Anna reads the letter', 0, '1', 10, '2', ''),
  (2, 40, -1, 0, 0, '', 'EXT. HARBOUR - DAY', 'Tom waits', 0, '2', 20, '10', '2'),
  (3, 30, -1, 0, 0, '', 'INT. HALL - NIGHT', 'The hall is empty', 0, '3', 30, '', ''),
  (4, 20, -1, 0, 0, '', 'EXT. PIER - DAWN', 'Boats come in', 0, '4', 40, '2', ''),
  (5, 10, -1, 0, 0, '', 'INT. SHED - NIGHT', 'The shed burns', 0, '5', 50, '1', ''),
  (6, 60, -1, 0, -1, '', 'INT. ATTIC - DAY', 'OMITTED', 0, '6', 60, '1', ''),
  (7, NULL, 0, 0, 0, '', 'INT. CELLAR - DAY', 'Off the board', 0, '7', 70, '1', ''),
  (100, 70, -1, -1, 0, '2NNNN', '2027-05-17', '', 0, '', NULL, '', '');
INSERT INTO BD (STRIPID, CATEGORY, ATTRIBUTE) VALUES (1, 1, 11), (1, 1, 12), (1, 5, 51), (2, 1, 11);
)SQL";

std::string AllText(const Document& doc) {
  // Same joining as the production-list tests: one text per line and a newline after each page.
  std::string all;
  for (const Page& page : doc.pages) all += page.AllText() + "\n";
  return all;
}

// Collects the story-day group headings in drawing order, with the ten-character "STORYDAY: "
// prefix stripped.
std::vector<std::string> StoryDayHeadings(const Document& doc) {
  std::vector<std::string> headings;
  for (const Page& page : doc.pages)
    for (const TextOp* t : page.Texts())
      if (t->text.rfind("STORYDAY: ", 0) == 0) headings.push_back(t->text.substr(10));
  return headings;
}

TEST(StoryDayBefore, EmptyFirstThenNumbersAsNumbers) {
  // An empty story day sorts before any number and never after one.
  EXPECT_TRUE(StoryDayBefore("", "1"));
  EXPECT_FALSE(StoryDayBefore("1", ""));
  // Compared as numbers, 2 precedes 10, although as strings "10" would come first.
  EXPECT_TRUE(StoryDayBefore("2", "10"));
  EXPECT_TRUE(StoryDayBefore("10", "10A"));
  // Equal days are not before each other, so the comparison stays strict.
  EXPECT_FALSE(StoryDayBefore("3", "3"));
}

TEST(ContinuityList, ScriptOrderListsEveryBoardSceneAndNothingElse) {
  RecordedRun run(kScenesFixture);
  ASSERT_TRUE(PrintContinuityList(run.component(), ContinuityOrder::Script));
  const std::string all = AllText(run.document());
  // Scene 1 opens the list although its board position, 50, is the last; the title block prints
  // DATA3 "lf-0427" in capitals and leaves out the empty DATA2.
  EXPECT_EQ(all.rfind("CONTINUITY LIST\nSALT HARBOR\nProduction No. LF-0427\n1\nINT. KITCHEN - "
                      "DAY\nAnna reads the letter\n2\n",
                      0),
            0u)
      << all;
  EXPECT_NE(all.find("5\nINT. SHED - NIGHT"), std::string::npos);
  // Omitted scene 6, strip 7 off the board and separator 100 never print, and script order has no
  // story-day headings.
  for (const char* never : {"ATTIC", "CELLAR", "2027-05-17", "STORYDAY"})
    EXPECT_EQ(all.find(never), std::string::npos) << never;
}

TEST(ContinuityList, StoryDayOrderGroupsInNumericOrderWithTheEmptyDayFirst) {
  RecordedRun run(kScenesFixture);
  ASSERT_TRUE(PrintContinuityList(run.component(), ContinuityOrder::StoryDay));
  const Document& doc = run.document();
  EXPECT_EQ(StoryDayHeadings(doc), (std::vector<std::string>{"<none>", "1", "2", "10"}));
  // Story day 2 holds scenes 1 and 4 in script order; each group is one outlined box.
  const std::string all = AllText(doc);
  EXPECT_NE(all.find("STORYDAY: 2\n1\nINT. KITCHEN - DAY\nAnna reads the letter\n4\n"),
            std::string::npos)
      << all;
  int boxes = 0;
  // Group outlines are told apart from other rectangles by a pen width of 20; four groups give
  // four boxes.
  for (const RectOp* r : doc.PageAt(1).OpsOf<RectOp>())
    if (r->pen.width == 20) ++boxes;
  EXPECT_EQ(boxes, 4);
}

TEST(ContinuityList, StoryDayAcrossAPageBreakSaysSoAtBothEnds) {
  std::string sql = kScenesFixture;
  // Forty more scenes in story day 2, enough to force the group across a page.
  for (int i = 0; i < 40; ++i)
    sql +=
        "INSERT INTO SCD (STRIPID, SEQ_NUM, BOARD_STRIP, SEPARATOR_STRIP, OMITTED, NAME, \"DESC\", "
        "BDPARENT, SCENENUM, SEQ_START, STORYDAY) VALUES (" +
        std::to_string(200 + i) + ", " + std::to_string(200 + i) +
        ", -1, 0, 0, 'EXT. SEA - DAY', 'Waves', 0, '" + std::to_string(100 + i) + "', " +
        std::to_string(100 + i) + ", '2');\n";
  RecordedRun run(sql);
  ASSERT_TRUE(PrintContinuityList(run.component(), ContinuityOrder::StoryDay));
  const Document& doc = run.document();
  ASSERT_GE(doc.PageCount(), 2);
  EXPECT_NE(doc.PageAt(1).FindText("Storyday 2 continued on next page."), nullptr);
  EXPECT_NE(doc.PageAt(2).FindText("Continuity List (Continued)"), nullptr);
  EXPECT_NE(doc.PageAt(2).FindText("STORYDAY: 2 (continued)"), nullptr);
  // Every note at the foot of a page has its "(continued)" heading at the top of the next.
  for (int p = 1; p < doc.PageCount(); ++p)
    EXPECT_EQ(doc.PageAt(p).FindText("continued on next page.") != nullptr,
              doc.PageAt(p + 1).FindText("(continued)") != nullptr)
        << "page " << p;
  const PrintableArea area = PrintableAreaOf(run.component());
  EXPECT_EQ(OpsOutside(doc, {area.left, area.top, area.right, area.bottom}),
            std::vector<std::string>{});
}

TEST(ShortRundown, ScenesWithSetCastAndFourNoteBoxes) {
  RecordedRun run(kScenesFixture);
  // Empty draft name and date make the report use "Current Draft" and the fixed clock's date.
  ASSERT_TRUE(PrintShortRundown(run.component(), "", ""));
  const Document& doc = run.document();
  const Page& page = doc.PageAt(1);
  EXPECT_NE(page.FindText("Current Draft"), nullptr);
  EXPECT_NE(page.FindText("12/31/09"), nullptr);  // the fixture clock's today
  const std::string all = AllText(doc);
  // Scene 1 lists its cast by position, ANNA (1) before NORA (2); "ACT 2 SCENE 2" is scene 2,
  // whose ACT is "2".
  EXPECT_NE(all.find("SCENE 1\nINT. KITCHEN - DAY\nANNA, NORA\nACT 2 SCENE 2\n"), std::string::npos)
      << all;
  EXPECT_EQ(all.find("ATTIC"), std::string::npos);
  // Each of the five scenes: its outline and four note boxes.
  EXPECT_EQ(page.OpsOf<RectOp>().size(), 5u * 5u);
}

TEST(ShortRundown, DraftNameAndDateFromTheDialog) {
  RecordedRun run(kScenesFixture);
  ASSERT_TRUE(PrintShortRundown(run.component(), "Blue Revision", "June 3"));
  const Page& page = run.document().PageAt(1);
  EXPECT_NE(page.FindText("Blue Revision"), nullptr);
  EXPECT_NE(page.FindText("June 3"), nullptr);
  // A given draft name replaces the "Current Draft" default.
  EXPECT_EQ(page.FindText("Current Draft"), nullptr);
}

TEST(SceneListings, DeclinedPrinterPrintsNothing) {
  RecordedRun run(kScenesFixture);
  // Both queued answers decline, so both reports return false with nothing recorded.
  run.fixture.ui.printSetupAnswers = {false, false};
  EXPECT_FALSE(PrintContinuityList(run.component(), ContinuityOrder::Script));
  EXPECT_FALSE(PrintShortRundown(run.component(), "", ""));
  EXPECT_EQ(run.document().PageCount(), 0);
}

}  // namespace
}  // namespace vantprint::testing
