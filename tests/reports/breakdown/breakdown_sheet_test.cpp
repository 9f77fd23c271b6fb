/*
 * Prints one breakdown sheet for a strip into a recording preview device, then checks the recorded
 * page's texts, rectangles and positions. Each test builds a fresh database from Fixture, plus any
 * extra SQL, through SheetRun. SheetRun points the component at its own PageRecorder and starts
 * the document; Print runs PrintBreakdownSheet and ends it. The cases cover a split scene merged
 * onto one sheet, a scene with no elements, and a Props box long enough to spill onto a
 * continuation sheet.
 */
#include "reports/breakdown/breakdown.h"

#include <gtest/gtest.h>

#include "output/page_frame.h"
#include "output/page_recorder.h"
#include "support/component_fixture.h"
#include "support/paper_checks.h"

namespace vantprint::testing {
namespace {

// Scene 7 is split: strip 2 (7A) has strip 1 as its BDPARENT. Fifteen categories: Cast (shown
// first though listed third), Props and thirteen more; only Cast, Props and Extras have elements
// in scene 7. Scene 9 (strip 3) has no elements. A NOTES text box with its text in DATA1.
std::string Fixture() {
  // NOTES carries its text in DATA1 instead of a colour. Its SEQ_NUM of 99 puts it after every
  // listbox category.
  std::string sql = R"SQL(
INSERT INTO DATA ("KEY", SUBKEY, DATA1) VALUES ('[*PROJECT_TITLE*]', '', 'LOW TIDE');
INSERT INTO CATEGORIES (CATEGORY, DESCRIPT, TYPE) VALUES (1, 'Cast', 1), (5, 'Props', 0), (2, 'Extras', 0);
INSERT INTO DATA ("KEY", SUBKEY, SUBKEYUPLO, XREFNUM, DATA1, DATA2, DATA3, SEQ_NUM) VALUES
  ('[*BDITM*]', 'PROPS', 'Props', 5, '255', '16777215', 'LISTBOX', 1),
  ('[*BDITM*]', 'EXTRAS', 'Extras', 2, '65280', '0', 'LISTBOX', 2),
  ('[*BDITM*]', 'CAST', 'Cast', 1, '16711680', '16777215', 'LISTBOX', 3),
  ('[*BDITM*]', 'NOTES', 'Notes', 30, 'Night exteriors: rain towers on standby.', '', 'TEXTBOX', 99);
INSERT INTO ATTRIBUTES (ATTRIBUTE, CATEGORY, DESCRIPT, SEQ_NUM) VALUES
  (11, 1, 'NORA', 1), (13, 1, 'HOLLIS', 3), (51, 5, 'Lantern', 1), (52, 5, 'Anchor chain', 2),
  (21, 2, 'Fishermen', 1);
INSERT INTO SCD (STRIPID, SEQ_NUM, BOARD_STRIP, SEPARATOR_STRIP, SCENENUM, SEQ_START, BDPARENT,
                 NAME, "DESC", INT_EXT, DAY_NITE, OVERRIDEPAGES, LINECOUNT, STORYDAY) VALUES
  (1, 10, -1, 0, '7', 1, 0, 'EXT. DOCK - NIGHT', 'Nora finds the lantern', 'E', 'N', '1-2/8', 0, '3'),
  (2, 20, -1, 0, '7A', 2, 1, 'EXT. DOCK - NIGHT', '', 'E', 'N', '', 12, '3'),
  (3, 30, -1, 0, '9', 3, 0, 'INT. SHED - DAWN', 'Empty shed', 'X', 'X', '1/8', 0, '');
INSERT INTO SCR (SEQ_NUM, LINETYPE, "TEXT", STRIPID, PAGE, PAGEINDEX) VALUES
  (1, 1, 'EXT. DOCK - NIGHT', 1, '4', 4), (2, 2, 'Rain.', 1, '5', 5);
INSERT INTO BD (STRIPID, CATEGORY, ATTRIBUTE) VALUES (1, 1, 13), (1, 1, 11), (1, 5, 52), (1, 5, 51),
  (1, 2, 21);
)SQL";
  // Adds twelve filler categories, "Category 40" to "Category 51", at SEQ_NUM 10 to 21. None has
  // elements or colours, so none is drawn; the last ones also fall past the fourteen boxes.
  for (int i = 0; i < 12; ++i) {
    sql +=
        "INSERT INTO DATA (\"KEY\", SUBKEY, SUBKEYUPLO, XREFNUM, DATA3, SEQ_NUM) VALUES "
        "('[*BDITM*]', 'C" +
        std::to_string(i) + "', 'Category " + std::to_string(40 + i) + "', " +
        std::to_string(40 + i) + ", 'LISTBOX', " + std::to_string(10 + i) + ");";
  }
  return sql;
}

struct SheetRun {
  // Tests that need extra rows pass Fixture() with SQL appended, so those rows can add to or
  // delete from the base data.
  explicit SheetRun(const std::string& sql = Fixture()) : fixture(sql) {
    Component& c = fixture.component();
    // With 48 lines a page, an eighth is six lines. The split-scene test relies on this to turn
    // strip 2's LINECOUNT of 12 into 2/8.
    c.LinesPerPage = 48;
    c.outputDevice = &device;
    // The document is started here, so each SheetRun can record exactly one print.
    device.StartDoc();
  }
  // The device is declared after the fixture, so it is destroyed first. Clearing the pointer stops
  // the component from holding a dangling device while the fixture is torn down.
  ~SheetRun() { fixture.component().outputDevice = nullptr; }
  // EndDoc closes the recording, so Print is meant to be called once per run.
  const Document& Print(std::int32_t strip) {
    EXPECT_TRUE(PrintBreakdownSheet(fixture.component(), strip));
    device.EndDoc();
    return device.document();
  }
  ComponentFixture fixture;
  // This initializer uses fixture.ui, which works only because the fixture member is declared, and
  // so constructed, first.
  PageRecorder device{DeviceKind::Preview, &fixture.ui};
};

TEST(BreakdownSheet, ASplitSceneSharesOneSheetWithItsCastNumberedFirst) {
  SheetRun run;
  const Document& doc = run.Print(1);
  ASSERT_EQ(doc.pages.size(), 1u);
  const Page& page = doc.pages[0];
  EXPECT_NE(page.FindText("Scene # 7, 7A"), nullptr);
  // The typed 1-2/8 is 10 eighths, and strip 2's 12 lines at six to the eighth add 2. That makes
  // 12 eighths, printed as 1-4/8.
  EXPECT_NE(page.FindText("1-4/8"), nullptr);  // 1-2/8 typed in and 12 lines (6 to the eighth)
  EXPECT_NE(page.FindText("Script Page:"), nullptr);
  EXPECT_NE(page.FindText("EXT"), nullptr);
  EXPECT_NE(page.FindText("NIGHT"), nullptr);
  EXPECT_NE(page.FindText("Date: 12/31/09"), nullptr);  // the fixture clock's day
  EXPECT_NE(page.FindText("rain towers"), nullptr);
  // Cast first (top-left box), numbered in number order; props by name only, alphabetically.
  const TextOp* cast = page.FindText("Cast");
  const TextOp* props = page.FindText("Props");
  ASSERT_NE(cast, nullptr);
  ASSERT_NE(props, nullptr);
  // Cast has SEQ_NUM 3, after Props and Extras, yet its box still stands to the left of Props.
  EXPECT_LT(cast->x, props->x);
  EXPECT_NE(page.FindText("1. NORA"), nullptr);
  const TextOp* hollis = page.FindText("3. HOLLIS");
  ASSERT_NE(hollis, nullptr);
  // BD lists HOLLIS before NORA, and the printed numbers match the attributes' SEQ_NUM values (1
  // and 3), so this order comes from the report and not from insertion order. A larger y is lower
  // on the page.
  EXPECT_GT(hollis->y, page.FindText("1. NORA")->y);
  // Lantern has SEQ_NUM 1 but prints below Anchor chain, so props are sorted by name.
  EXPECT_GT(page.FindText("Lantern")->y, page.FindText("Anchor chain")->y);
  // The band in the category's colour, its title in the text colour.
  bool band = false;
  // The band is the solid fill in the CAST row's DATA1 colour. The title checked below uses that
  // row's DATA2.
  for (const RectOp* r : page.OpsOf<RectOp>())
    band |= r->brush.style == kBrushSolid && r->brush.color == 16711680;
  EXPECT_TRUE(band);
  EXPECT_EQ(cast->color, 16777215);
  // Categories without elements are not drawn; only the first 14 categories have a box.
  EXPECT_EQ(page.FindText("Category 40"), nullptr);
  EXPECT_EQ(page.FindText("Category 51"), nullptr);
  // The page is letter size, 12240 by 15840 twips at 1440 to the inch; nothing may be drawn inside
  // the printable border.
  EXPECT_EQ(OpsOutside(doc, {kPrintableBorder, kPrintableBorder, 12240 - kPrintableBorder,
                             15840 - kPrintableBorder}),
            std::vector<std::string>{});
}

TEST(BreakdownSheet, ASceneWithoutElementsPrintsTheHeaderAndAnEmptyGrid) {
  // Removing the title row makes the header fall back to "(Untitled Project)". Strip 3's 'X' codes
  // print as "OTHER".
  SheetRun run(Fixture() + "DELETE FROM DATA WHERE \"KEY\" = '[*PROJECT_TITLE*]';");
  const Document& doc = run.Print(3);
  ASSERT_EQ(doc.pages.size(), 1u);
  const Page& page = doc.pages[0];
  EXPECT_NE(page.FindText("(Untitled Project)"), nullptr);
  EXPECT_NE(page.FindText("OTHER"), nullptr);
  EXPECT_EQ(page.FindText("Cast"), nullptr);
  // Even with no elements, the grid's fourteen outlined boxes are still drawn.
  EXPECT_GE(page.OpsOf<RectOp>().size(), 14u);  // the fourteen boxes, outlined
}

TEST(BreakdownSheet, ABoxWithMoreLinesThanFitGoesOnOverASecondSheetWithTheSameHeader) {
  std::string sql = Fixture();
  // Sixty extra props, all with SEQ_NUM 0 and all attached to strip 1, give the Props box more
  // lines than one sheet holds.
  for (int i = 0; i < 60; ++i) {
    sql += "INSERT INTO ATTRIBUTES (ATTRIBUTE, CATEGORY, DESCRIPT, SEQ_NUM) VALUES (" +
           std::to_string(100 + i) + ", 5, 'Prop number " + std::to_string(100 + i) + "', 0);" +
           "INSERT INTO BD (STRIPID, CATEGORY, ATTRIBUTE) VALUES (1, 5, " +
           std::to_string(100 + i) + ");";
  }
  SheetRun run(sql);
  const Document& doc = run.Print(1);
  ASSERT_GE(doc.pages.size(), 2u);
  EXPECT_NE(doc.pages[1].FindText("Scene # 7, 7A"), nullptr);
  EXPECT_NE(doc.pages[1].FindText("Breakdown Sheet (continued)"), nullptr);
  EXPECT_EQ(doc.pages[1].FindText("1. NORA"), nullptr);  // a box that fitted is not repeated
  EXPECT_EQ(TextCounts(doc, "Prop number ").size(), 60u);
  // Every overflowing prop must appear exactly once across the sheets, with none dropped and none
  // repeated.
  for (const auto& [text, count] : TextCounts(doc, "Prop number ")) EXPECT_EQ(count, 1) << text;
  EXPECT_EQ(OpsOutside(doc, {kPrintableBorder, kPrintableBorder, 12240 - kPrintableBorder,
                             15840 - kPrintableBorder}),
            std::vector<std::string>{});
}

}  // namespace
}  // namespace vantprint::testing
