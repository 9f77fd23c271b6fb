/*
 * Drives PrintLayout over small FORMS tables and checks the recorded pages, the messages shown and
 * the column tables it fills. Most tests build a LayoutRun, write items with Forms and call Print.
 * Some call PrintLayout directly to pick the first or continuation page kind, or to print twice
 * into one document.
 */
#include "layouts/print_layout.h"

#include <gtest/gtest.h>

#include "layout_fixture.h"
#include "layouts/row_values.h"

namespace vantprint {
namespace {

using testing::Item;
using testing::LayoutRun;

// Texts of a page without the footer.
std::vector<std::string> PageTexts(const Document& doc, int page) {
  std::vector<std::string> out;
  for (const TextOp* t : doc.PageAt(page).Texts())
    if (t->font.size > 7.5) out.push_back(t->text);
  return out;
}

TEST(PrintLayout, AContinuedTextPrintsAsOneBlockAndTheLoopGoesOnAfterIt) {
  LayoutRun run;
  Item a = Item().Text("Call ").Continuation(true).Top(720);
  // Copies of a keep Continuation(true) and its top; c ends the chain, so the three pieces print
  // as one text with the trailing blanks dropped.
  Item b = Item(a).Text("time is ").Seq(1);
  Item c = Item(a).Text("07:00   ").Seq(2).Continuation(false);
  Item next = Item().Text("Crew parking on Dock Road").Top(1440);
  run.Forms({a, b, c, next});
  EXPECT_EQ(run.Print(100), LayoutResult::Done);
  EXPECT_EQ(PageTexts(run.doc(), 1),
            (std::vector<std::string>{"Call time is 07:00", "Crew parking on Dock Road"}));
  // The joined text stays at the top of the first piece.
  EXPECT_EQ(run.doc().PageAt(1).FindText("Call")->y, 720);
}

TEST(PrintLayout, PageStylesOnFirstAndContinuationPages) {
  LayoutRun run;
  run.Forms({Item().Text("every page").PageStyle(0).Page2Adjust(-360).Top(1200),
             Item().Text("first only").PageStyle(1).Page2Adjust(-360).Top(1400),
             Item().Text("continued").PageStyle(2).Page2Adjust(-360).Top(1800),
             Item().Text("never").PageStyle(4).Top(2200)});
  run.device.StartDoc();
  // The first call prints as a first page; the second, after NewPage, prints as a continuation
  // page.
  PrintLayout(run.c, 100, true, false, run.tables, run.variables, kFirstPage);
  run.device.NewPage();
  PrintLayout(run.c, 100, true, false, run.tables, run.variables, kContinuationPage);
  EXPECT_EQ(PageTexts(run.doc(), 1), (std::vector<std::string>{"every page", "first only"}));
  EXPECT_EQ(PageTexts(run.doc(), 2), (std::vector<std::string>{"every page", "continued"}));
  EXPECT_EQ(run.doc().PageAt(1).FindText("every")->y, 1200);
  // On a continuation page Page2Adjust moves items up: 1200 - 360 = 840, and 1800 - 360 = 1440 for
  // the continuation-only item. The style-4 item prints on neither page.
  EXPECT_EQ(run.doc().PageAt(2).FindText("every")->y, 840);
  EXPECT_EQ(run.doc().PageAt(2).FindText("continued")->y, 1440);
  // The footer prints on both.
  EXPECT_EQ(run.doc().FindTexts(kBannerLine).size(), 2u);
}

TEST(PrintLayout, RectanglesLinesAndOrientation) {
  LayoutRun run;
  // Items on layout 2 switch the device to landscape. The rectangle sets no size, so its right
  // edge is the default left 720 plus the default width 4000.
  run.Forms({Item().Type(2).Layout(2).DrawWidth(20).FillColor(0xEEEEEE).FillStyle(0),
             Item().Type(5).Layout(2).DrawWidth(10).X1(720).Y1(3000).X2(9000).Y2(3000)});
  run.Print(100);
  EXPECT_EQ(run.device.Orientation(), kOrientationLandscape);
  auto rects = run.doc().PageAt(1).OpsOf<RectOp>();
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0]->x2, 720 + 4000);
  EXPECT_EQ(rects[0]->pen.width, 20);
  EXPECT_EQ(rects[0]->brush.color, 0xEEEEEE);
  auto lines = run.doc().PageAt(1).OpsOf<LineOp>();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0]->x2, 9000);
  EXPECT_EQ(lines[0]->pen.width, 10);
  EXPECT_EQ(run.device.GetPen().width, 1);  // the pen is put back
}

TEST(PrintLayout, AMissingLayoutIsReportedAndPrintsNothing) {
  LayoutRun run;
  run.Forms({Item().Id(5).Text("other")});
  // Layout 77 has no rows, so a message is shown, the result is still Done and the first page
  // stays empty.
  EXPECT_EQ(run.Print(77), LayoutResult::Done);
  EXPECT_EQ(run.Messages(), (std::vector<std::string>{kLayoutNotFound}));
  EXPECT_TRUE(run.doc().PageAt(1).ops.empty());
}

TEST(PrintLayout, TakesItsArgumentsAndClearsTheLaunchRecord) {
  LayoutRun run;
  run.Forms({Item().Text("x")});
  // Every slot set before the call, whatever its index, is empty after it.
  run.c.launchRecord[1] = "SELECT 1";
  run.c.launchRecord[7] = "left over";
  run.Print(100);
  for (const std::string& s : run.c.launchRecord) EXPECT_EQ(s, "");
}

TEST(PrintLayout, Layout4AsAContinuationDrawsNothingButFillsItsColumns) {
  LayoutRun run;
  run.Forms({Item().Id(4).Text("Budget heading").Layout(2),
             Item().Id(4).Type(3).Name("ACCOUNT").Layout(2).Left(100),
             Item().Id(4).Type(3).Name("TR2").Layout(2).Left(600)});
  // The slot is set again before the second call because PrintLayout clears the launch record each
  // time.
  run.c.launchRecord[3] = "1";
  run.device.StartDoc();
  PrintLayout(run.c, 4, true, false, run.tables, run.variables);
  run.c.launchRecord[3] = "1";
  // The second call passes true where the first passed false; it draws no layout text, but the
  // footer still prints and both fields register columns.
  PrintLayout(run.c, 4, true, true, run.tables, run.variables);
  EXPECT_EQ(run.device.Orientation(), kOrientationPortrait);
  EXPECT_TRUE(PageTexts(run.doc(), 1).empty());
  EXPECT_FALSE(run.doc().FindTexts(kBannerLine).empty());
  // TR2 lands in column 6 and ACCOUNT in column 1, so the upper column is 6.
  EXPECT_EQ(run.tables.a.UpperColumn(), 6);
  EXPECT_EQ(run.tables.a.At(column_slot::kLeft, 1), Value(100));
  EXPECT_EQ(run.tables.a.At(column_slot::kLeft, 6), Value(600));
}

TEST(PrintLayout, DataFieldsPrintInTheirBoxAndDefineColumns) {
  LayoutRun run("INSERT INTO PEOPLE (PERSONID, LASTNAME) VALUES (1, 'Cole');");
  run.variables = {{"heading", "Unit list"}};
  run.Forms({Item().Type(3).DataSource("0NRV:").DataField("heading").Top(400),
             Item().Type(3).DataSource("0SYS:14").Left(9000).Top(400),
             Item()
                 .Type(3)
                 .Name("A")
                 .DataSource("0SQL:1")
                 .DataField("LASTNAME")
                 .Group(1)
                 .Left(720)
                 .Top(2000),
             Item()
                 .Type(3)
                 .Name("B")
                 .DataSource("0SQL:1")
                 .DataField("PERSONID")
                 .Group(1)
                 .Left(5000)
                 .Top(2000),
             Item()
                 .Type(3)
                 .Name("C")
                 .DataSource("X")
                 .DataField("LASTNAME")
                 .Group(1)
                 .Left(8000)
                 .Top(2000)},
            testing::InsertQuery(1, "SELECT * FROM PEOPLE"));
  run.Print(100);
  EXPECT_TRUE(run.Messages().empty());
  auto texts = PageTexts(run.doc(), 1);
  // The heading and page number come first, then the row's LASTNAME for A, its PERSONID for B and,
  // through C, LASTNAME again.
  EXPECT_EQ(texts, (std::vector<std::string>{"Unit list", "1", "Cole", "1", "Cole"}));
  // The SQL fields are columns 1 and 2 in row order; "X" joins the group as column 3.
  EXPECT_EQ(run.tables.a.At(column_slot::kItemName, 1), Value("A"));
  EXPECT_EQ(run.tables.a.At(column_slot::kItemName, 2), Value("B"));
  EXPECT_EQ(run.tables.a.At(column_slot::kItemName, 3), Value("C"));
  EXPECT_EQ(run.tables.a.At(column_slot::kDataSource, 3), Value("X"));
}

TEST(PrintLayout, ApplicationSourcesAboveOneAndSecondGroupsStopTheBody) {
  LayoutRun run;
  run.Forms({Item().Type(3).Name("A").DataSource("0APP:2").DataField("A").Group(1)});
  run.Print(100);
  // An 0APP source numbered above 1 stops the body with its own message.
  EXPECT_EQ(run.Messages(), (std::vector<std::string>{kApplicationSourceAboveOne}));

  LayoutRun two;
  two.Forms({Item().Type(3).Name("A").DataSource("0SQL:1").DataField("A").Group(1),
             Item().Type(3).Name("B").DataSource("0SQL:2").DataField("B").Group(2)});
  two.Print(100);
  ASSERT_EQ(two.Messages(), (std::vector<std::string>{kMultipleDetailGroups}));
  // Two detail groups in one layout are reported with a critical icon.
  EXPECT_EQ(two.ui.messages[0].icon, MessageIcon::Critical);
}

TEST(PrintLayout, TheCallsheetLayoutHasNoBodyAnyMore) {
  LayoutRun run;
  run.Forms({Item().Id(2).Type(3).Name("SETDESC").DataSource("X")});
  // Layout 2 reports its body as obsolete, yet still sets table b to 6 columns and table c to 1.
  run.Print(2);
  EXPECT_EQ(run.Messages(), (std::vector<std::string>{kCallsheetBodyObsolete}));
  EXPECT_EQ(run.tables.b.UpperColumn(), 6);
  EXPECT_EQ(run.tables.c.UpperColumn(), 1);
}

// A field without a data source joins the detail group opened last; "X" and group 0 open none.
TEST(PrintLayout, FieldsWithoutADataSourceInheritTheGroupOpenedLast) {
  LayoutRun run("INSERT INTO PEOPLE (PERSONID, LASTNAME) VALUES (1, 'Cole');");
  run.Forms({Item().Id(6).Type(3).Name("NAME").DataSource("0SQL:3").DataField("LASTNAME").Group(1),
             Item().Id(6).Type(3).Name("VARIABLETEXT5").Group(2).Left(5000),
             Item().Id(6).Type(3).Name("VARIABLETEXT6").DataSource("X").Group(3).Left(7000),
             Item().Id(6).Type(3).DataSource("0SYS:3").Group(0)},
            testing::InsertQuery(3, "SELECT * FROM PEOPLE"));
  run.Print(6);
  EXPECT_TRUE(run.Messages().empty());  // one detail group only
  // The group-2 item without a source joins group 1 as column 2 and takes its 0SQL:3 source. The
  // "X" item becomes column 3 with its own source, and the group-0 item takes no column.
  EXPECT_EQ(run.tables.a.UpperColumn(), 3);
  EXPECT_EQ(run.tables.a.At(column_slot::kDataSource, 2), Value("0SQL:3"));
  EXPECT_EQ(run.tables.a.At(column_slot::kLeft, 2), Value(5000));
  EXPECT_EQ(run.tables.a.At(column_slot::kDataSource, 3), Value("X"));
  EXPECT_NE(run.doc().PageAt(1).FindText("Cole"), nullptr);
}

TEST(ColumnTables, NumbersChooseTheTableAndBlankSourcesInherit) {
  LayoutRun run;
  run.Forms({Item().Type(3).Name("F").DataSource("").Top(500).Page2Adjust(-100)});
  Recordset row =
      Database::Open(run.c.UserPath + "FORMS.MDB")->OpenRecordset("SELECT * FROM FORMS");
  ColumnTables t;
  // The column number picks the table: 150 lands in b as column 50 and 2 in a, while 300 leaves c
  // empty. The row's blank source is replaced by the "0SQL:9" passed in.
  RegisterColumn(t, 150, row, "0SQL:9");
  RegisterColumn(t, 300, row, "0SQL:9");
  RegisterColumn(t, 2, row, "0SQL:9");
  EXPECT_EQ(t.b.UpperColumn(), 50);
  EXPECT_EQ(t.b.At(column_slot::kDataSource, 50), Value("0SQL:9"));
  EXPECT_EQ(t.c.UpperColumn(), 0);
  EXPECT_EQ(t.a.UpperColumn(), 2);
  ApplyPage2Adjust(t.a);
  // ApplyPage2Adjust moves the stored top of 500 by -100, to 400.
  EXPECT_EQ(NumberOf(t.a.At(column_slot::kTop, 2)), 400);
  EXPECT_TRUE(t.a.At(column_slot::kTop, 1).IsNull());  // an unfilled column stays empty
}

}  // namespace
}  // namespace vantprint
