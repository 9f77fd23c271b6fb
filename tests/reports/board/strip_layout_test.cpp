#include <gtest/gtest.h>

#include "reports/board/board.h"
#include "reports/board/board_fixture.h"
#include "reports/board/layout_strip.h"
#include "support/fixture_db.h"

namespace vantprint::testing {
namespace {

// Strip layout 7: a white box at the head, the scene, the cast by name, the props by count, a
// rule, and the day-end separators' own text. Strips a third of an inch wide.
constexpr const char* kLayoutSql = R"SQL(
INSERT INTO TOC (ID, NAME) VALUES (7, 'Cast strip');
INSERT INTO FORMS (ID, RECID, ITEMNAME, SEQ_NUM, ITEMTYPE, PAGESTYLE, DATAFIELD, "TEXT", "LEFT",
                   "TOP", WIDTH, HEIGHT, FONTNAME, FONTSIZE, FORECOLOR, FILLCOLOR, FILLSTYLE,
                   DRAWWIDTH, X1, Y1, X2, Y2, OBJWIDTH, SEPLINEAFTER, SPLITSTRIPSEP, SPLITSEPTYPE,
                   CATEGORY, DISPLAYMODE, DISPLAYPREFIX, HEADING, CONTINUATION) VALUES
  (7, 1, 'A', 0, 2, 0, '', '', 8000, 0, 2000, 480, 'Arial', 7, 0, 16777215, 0, 5, 0, 0, 0, 0, 480, 0, 0, NULL, NULL, 0, '', '', 0),
  (7, 2, 'B', 0, 3, 0, 'SCENE', '', 8000, 0, 2000, 240, 'Arial', 7, 0, 0, 1, 1, 0, 0, 0, 0, 480, -1, 0, NULL, NULL, 0, '', 'Scene', 0),
  (7, 3, 'C', 0, 3, 0, 'ELEMENTS', '', 5000, 0, 2900, 240, 'Arial', 7, 0, 0, 1, 1, 0, 0, 0, 0, 480, 0, 0, NULL, 1, 1, 'Cast: ', 'Cast', 0),
  (7, 4, 'D', 0, 3, 0, 'ELEMENTS', '', 5000, 240, 2900, 240, 'Arial', 7, 0, 0, 1, 1, 0, 0, 0, 0, 480, 0, 0, NULL, 5, 2, 'Props: ', '', 0),
  (7, 5, 'E', 0, 4, 0, '', '', 0, 0, 0, 0, 'Arial', 7, 255, 0, 1, 10, 4900, 0, 4900, 480, 480, 0, 0, NULL, NULL, 0, '', '', 0),
  (7, 6, 'F', 0, 1, 0, '', 'Story ', 100, 0, 2000, 240, 'Arial', 7, 0, 0, 1, 1, 0, 0, 0, 0, 480, 0, 0, NULL, NULL, 0, '', '', -1),
  (7, 7, 'F', 1, 1, 0, '', 'strip   ', 100, 0, 2000, 240, 'Arial', 7, 0, 0, 1, 1, 0, 0, 0, 0, 480, 0, 0, NULL, NULL, 0, '', '', 0),
  (7, 8, 'G', 0, 3, 0, 'SEPARATOR', '', 100, 0, 9000, 480, 'Arial', 8, 16777215, 0, 1, 1, 0, 0, 0, 0, 480, 0, -1, 2, NULL, 0, '', '', 0);
)SQL";

struct LayoutRun : BoardRun {
  LayoutRun() {
    BuildDatabaseFile(dir.File("FORMS.MDB"), SourceFile("src/data/schema/forms.sql") + kLayoutSql,
                      false);
    component().UserPath = dir.path() + "/";
  }
  TempDir dir;
};

TEST(StripLayout, ItemsAreReadInNameOrderWithTheStripFields) {
  LayoutRun run;
  std::optional<board::StripLayout> layout = board::LoadStripLayout(run.component(), 7);
  ASSERT_TRUE(layout);
  ASSERT_EQ(layout->items.size(), 7u);  // the continued text is one item
  EXPECT_EQ(layout->stripWidth, 480);
  EXPECT_EQ(layout->items[5].text, "Story strip");
  EXPECT_TRUE(layout->items[1].sepLineAfter);
  EXPECT_EQ(layout->items[1].heading, "Scene");
  EXPECT_TRUE(layout->items[6].splitStripSep);
  EXPECT_EQ(layout->items[6].splitSepType, 2);
  EXPECT_EQ(layout->items[2].displayPrefix, "Cast: ");
  ASSERT_EQ(layout->elements.count(1), 1u);  // the categories of the items are read
  EXPECT_EQ(layout->elements[1].front().name, "ANNA");
}

TEST(StripLayout, ALayoutWithoutRowsIsAnInternalError) {
  LayoutRun run;
  EXPECT_FALSE(board::LoadStripLayout(run.component(), 99));
  ASSERT_EQ(run.fixture.ui.messages.size(), 1u);
  EXPECT_EQ(run.fixture.ui.messages[0].text, "Internal Error - cannot find that layout.");
  EXPECT_EQ(run.fixture.ui.messages[0].icon, MessageIcon::Critical);
}

TEST(StripLayout, EveryStripCarriesTheLayoutsItems) {
  LayoutRun run;
  std::optional<board::StripLayout> layout = board::LoadStripLayout(run.component(), 7);
  ASSERT_TRUE(layout);
  board::Board b = board::LoadBoardStrips(run.component(), {}, {1, 5});
  board::BoardOptions options;
  options.layout = &*layout;
  options.castIndex = false;
  ASSERT_TRUE(board::PrintBoard(run.component(), b, options));
  const Document& doc = run.document();
  // Six scene strips, each with its static text; turned to read upwards.
  const auto stories = doc.FindTexts("Story strip");
  ASSERT_EQ(stories.size(), 6u);
  EXPECT_EQ(stories[0].op->angle, 900);
  auto exactly = [&](const std::string& text) {
    int n = 0;
    for (const TextHit& hit : doc.FindTexts(text)) n += hit.op->text == text;
    return n;
  };
  EXPECT_EQ(exactly("Cast: ANNA"), 1);              // scene 1: names
  EXPECT_EQ(exactly("Cast: ANNA, TOM"), 1);         // scenes 3, 3A
  EXPECT_EQ(doc.FindTexts("Props: 1").size(), 1u);  // a count
  EXPECT_EQ(doc.FindTexts("Scs. 3, 3A").size(), 1u);
  // Day ends by the layout's separator item; the other separators keep the standard design.
  const auto dayEnds = doc.FindTexts("End Day ");
  ASSERT_EQ(dayEnds.size(), 3u);
  EXPECT_EQ(dayEnds[0].op->color, kWhite);
  EXPECT_EQ(dayEnds[0].op->font.size, 8);
  EXPECT_EQ(doc.FindTexts("Travel Day").size(), 1u);
  // The heading stands on the headerboard; strips are the layout's width apart.
  const Page& page = doc.PageAt(1);
  EXPECT_NE(page.FindText("Scene"), nullptr);
  const TextOp* first = page.FindText("Sc. 1");
  const TextOp* second = page.FindText("Sc. 2");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_DOUBLE_EQ(second->x - first->x, 480);
  // Its item's along position: 8000 from the foot of the strip.
  const double stripFoot = page.height - 720 - board::kFootHeight - board::kFootGap;
  EXPECT_NEAR(first->y, stripFoot - 8000, 1);
  // The rule (red) and the line after the scene item.
  int red = 0;
  for (const LineOp* line : page.OpsOf<LineOp>()) red += line->pen.color == 255;
  EXPECT_GE(red, 6);
}

}  // namespace
}  // namespace vantprint::testing
