/*
 * Checks the scene list report: the key that orders scenes, which strips it lists and in what
 * order, how it pages, and that a declined print setup prints nothing. PrintSceneList opens and
 * ends the document itself, so these tests never call StartDoc or EndDoc. ScenesInOrder reads the
 * printed scene numbers back from the recorded pages, and the tests compare that list.
 */
#include "reports/schedule/scene_list.h"

#include <gtest/gtest.h>

#include "output/page_frame.h"
#include "reports/schedule/schedule_fixture.h"

namespace vantprint::testing {
namespace {

// A key is 20 characters when the number fits: a leading number right-aligned in 10 columns, then
// the rest left-aligned in 10. So "12A" gives 8 blanks, "12", "A" and 9 blanks. The blanks padding
// a short number sort before letters, and right-aligned numbers of the same width compare as
// numbers.
TEST(SceneSortKey, NumbersBeforeLettersNumericallyThenByTheRest) {
  struct Case {
    const char* scene;
    const char* key;
  } cases[] = {
      {"12", "        12          "},
      {" 12A ", "        12A         "},  // trimmed
      {"A1", "A                  1"},
      {"INSERT B", "INSERT B            "},
      {"", "                    "},
      {"123456789012", "123456789012          "},  // a longer number part is kept whole
  };
  for (const Case& c : cases) EXPECT_EQ(SceneSortKey(c.scene), c.key) << c.scene;
}

// Collects every text starting with "Scene " except the report title, minus that six-character
// prefix, in page order and then drawing order.
std::vector<std::string> ScenesInOrder(const Document& doc) {
  std::vector<std::string> scenes;
  for (const Page& page : doc.pages)
    for (const TextOp* t : page.Texts())
      if (t->text.rfind("Scene ", 0) == 0 && t->text != "Scene List")
        scenes.push_back(t->text.substr(6));
  return scenes;
}

// With the fixture, 2A sorts between 2 and 10 by number. Scene 11 (BOARD_STRIP 0, no SEQ_NUM) and
// both day breaks are absent.
TEST(SceneList, EveryBoardSceneOnceInSceneNumberOrder) {
  RecordedRun run;
  ASSERT_TRUE(PrintSceneList(run.component(), {}));
  const Document& doc = run.document();
  ASSERT_TRUE(run.device.DocumentEnded());
  // Separators and the strip off the board are left out.
  EXPECT_EQ(ScenesInOrder(doc), (std::vector<std::string>{"1", "2", "2A", "10", "A1"}));
  const Page& p = doc.PageAt(1);
  EXPECT_NE(p.FindText("FILM SHOOTS - 2 DAYS:"), nullptr);
  EXPECT_NE(p.FindText("INT. HALL - NIGHT"), nullptr);  // the heading from NAME
  EXPECT_NE(p.FindText("The hall is empty"), nullptr);  // the description from DESC
  EXPECT_EQ(p.FindText("End of"), nullptr);             // no closing total
  EXPECT_EQ(p.FindText(kBannerLine), nullptr);          // no footer
}

// Strip 21 has no SEQ_NUM, but it has BOARD_STRIP -1 and BDPARENT 20, so it is listed as a part of
// strip 20. Its own OVERRIDEPAGES 5/8 prints once, under 3B.
TEST(SceneList, PartsOfCombinedStripsAreListedEachWithItsOwnNumber) {
  RecordedRun run(std::string(kScheduleFixture) + R"SQL(
INSERT INTO SCD (STRIPID, SEQ_NUM, BOARD_STRIP, SEPARATOR_STRIP, FLAGS, NAME, BDPARENT, SCENENUM,
                 SEQ_START, SEQ_END, LINECOUNT, OVERRIDEPAGES) VALUES
  (20, 55, -1, 0, '', 'INT. BOAT - NIGHT', 20, '3', 11, 12, 0, '2/8'),
  (21, NULL, -1, 0, '', 'INT. BOAT - NIGHT', 20, '3B', 13, 14, 0, '5/8');
)SQL");
  ASSERT_TRUE(PrintSceneList(run.component(), {}));
  EXPECT_EQ(ScenesInOrder(run.document()),
            (std::vector<std::string>{"1", "2", "2A", "3", "3B", "10", "A1"}));
  EXPECT_EQ(run.document().FindTexts("5/8 pgs.").size(), 1u);
}

TEST(SceneList, EmptyBoardPrintsHeaderAndTitleBlockOnly) {
  RecordedRun run(R"SQL(
INSERT INTO DATA ("KEY", SUBKEY, DATA1) VALUES ('[*PROJECT_TITLE*]', '', 'NOTHING YET');
)SQL");
  ASSERT_TRUE(PrintSceneList(run.component(), {}));
  const Document& doc = run.document();
  ASSERT_EQ(doc.PageCount(), 1);
  EXPECT_NE(doc.PageAt(1).FindText("Scene List"), nullptr);
  EXPECT_NE(doc.PageAt(1).FindText("NOTHING YET"), nullptr);
  EXPECT_NE(doc.PageAt(1).FindText("FILM SHOOTS - 0 DAYS:"), nullptr);
  EXPECT_TRUE(ScenesInOrder(doc).empty());
}

// Eighty more scenes, numbered 100 to 179 at 1/8 page each, push the list over at least three
// pages. With the fixture's five board scenes, 85 numbers are expected.
TEST(SceneList, PageBreaksCarryContinuedAndLaterHeadersAreNotBold) {
  std::string sql = kScheduleFixture;
  for (int i = 0; i < 80; ++i) {
    sql +=
        "INSERT INTO SCD (STRIPID, SEQ_NUM, BOARD_STRIP, SEPARATOR_STRIP, FLAGS, NAME, "
        "SCENENUM, SEQ_START, SEQ_END, OVERRIDEPAGES) VALUES (" +
        std::to_string(500 + i) + ", " + std::to_string(1000 + i) +
        ", -1, 0, '', 'EXT. FIELD - DAY', '" + std::to_string(100 + i) + "', 1, 1, '1/8');\n";
  }
  RecordedRun run(sql);
  ASSERT_TRUE(PrintSceneList(run.component(), {}));
  const Document& doc = run.document();
  ASSERT_GE(doc.PageCount(), 3);
  for (int n = 1; n <= doc.PageCount(); ++n) {
    SCOPED_TRACE(n);
    const Page& page = doc.PageAt(n);
    EXPECT_EQ(page.FindText("Scene List")->font.bold, n == 1);
    EXPECT_NE(page.FindText("Page " + std::to_string(n)), nullptr);
    const TextOp* continued = page.FindText("Continued on next page");
    EXPECT_EQ(continued != nullptr, n < doc.PageCount());
    if (continued) {
      EXPECT_TRUE(continued->font.italic);
    }
    EXPECT_EQ(page.FindText(kBannerLine), nullptr);
  }
  EXPECT_EQ(ScenesInOrder(doc).size(), 85u);
}

// The fixture UI answers its one print setup question with no, so the report returns false without
// opening a document.
TEST(SceneList, CancelledPrinterConfirmationPrintsNothing) {
  RecordedRun run;
  run.fixture.ui.printSetupAnswers = {false};
  EXPECT_FALSE(PrintSceneList(run.component(), {}));
  EXPECT_FALSE(run.device.DocumentOpen());
  EXPECT_EQ(run.document().PageCount(), 0);
}

}  // namespace
}  // namespace vantprint::testing
