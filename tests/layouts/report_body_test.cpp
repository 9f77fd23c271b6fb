#include <gtest/gtest.h>

#include <algorithm>

#include "layout_fixture.h"
#include "progress/wait_box.h"

namespace vantprint {
namespace {

using testing::Item;
using testing::LayoutRun;

// 60 people in two units (ADDRESSID 1 and 2); every third has a phone, person 1 has two.
std::string Crew() {
  std::string sql =
      "INSERT INTO PEOPLE (PERSONID, LASTNAME, FIRSTNAME, MIDDLEINIT, ADDRESSID) VALUES ";
  for (int i = 1; i <= 60; ++i) {
    std::string n = (i < 10 ? "0" : "") + std::to_string(i);
    sql += std::string(i > 1 ? ", " : "") + "(" + std::to_string(i) + ", 'Person" + n +
           "', 'Pat', " + (i == 2 ? "'Q'" : "''") + ", " + (i <= 30 ? "1" : "2") + ")";
  }
  sql +=
      ";\nINSERT INTO PHONES (PERSONID, SEQ_NUM, PHONETYPE, PHONE) VALUES (1, 1, 'Cell', "
      "'555-0101'), "
      "(1, 2, 'Home', '555-0102')";
  for (int i = 3; i <= 60; i += 3)
    sql += ", (" + std::to_string(i) + ", 1, 'Cell', '555-03" + std::to_string(i) + "')";
  return sql + ";\n";
}

constexpr int kDetailTop = 2000;
constexpr int kPage2Shift = -1000;

std::vector<Item> CrewLayout() {
  Item person = Item()
                    .Type(3)
                    .Name("PERSON")
                    .DataSource("0SQL:1")
                    .DataField("FIRSTNAME (MIDDLEINIT) LASTNAME")
                    .Group(1)
                    .BreakField("ADDRESSID")
                    .BreakTitle("Unit ")
                    .Top(kDetailTop)
                    .Page2Adjust(kPage2Shift);
  Item phones =
      Item(person).Name("PHONES").DataSource("0SQL:2").DataField("PHONETYPE\": \"PHONE").Left(6000);
  return {Item().Text("Crew by unit").PageStyle(1).Top(720),
          Item().Text("Crew by unit (continued)").PageStyle(2).Top(1000).Page2Adjust(-280),
          Item().Type(3).DataSource("0SYS:14").Left(10000).Top(720), person, phones};
}

std::string CrewForms() {
  return testing::InsertToc(100, "Crew by unit", 240, 60) +
         testing::InsertQuery(1, "SELECT * FROM PEOPLE ORDER BY ADDRESSID, LASTNAME") +
         testing::InsertQuery(2,
                              "SELECT * FROM PHONES WHERE PERSONID = @PERSONID ORDER BY SEQ_NUM");
}

TEST(ReportBody, RowsBreakTitlesLinkedColumnsAndAContinuationPage) {
  LayoutRun run(Crew());
  run.Forms(CrewLayout(), CrewForms());
  ASSERT_EQ(run.Print(100), LayoutResult::Done);
  run.device.EndDoc();
  EXPECT_TRUE(run.Messages().empty());
  const Document& doc = run.doc();
  ASSERT_EQ(doc.PageCount(), 2);

  // Page heads: the first-page title on page 1, the continued title shifted up on page 2.
  EXPECT_NE(doc.PageAt(1).FindText("Crew by unit"), nullptr);
  EXPECT_EQ(doc.PageAt(1).FindText("continued"), nullptr);
  ASSERT_NE(doc.PageAt(2).FindText("continued"), nullptr);
  EXPECT_EQ(doc.PageAt(2).FindText("continued")->y, 720);
  EXPECT_EQ(doc.PageAt(2).FindText("Crew by unit")->text, "Crew by unit (continued)");
  EXPECT_NE(doc.PageAt(2).FindText("2"), nullptr);

  // A break title before the first row of each unit, bold and underlined.
  auto units = doc.FindTexts("Unit ");
  ASSERT_EQ(units.size(), 2u);
  EXPECT_EQ(units[0].op->text, "Unit 1");
  EXPECT_EQ(units[0].op->y, kDetailTop);
  EXPECT_TRUE(units[0].op->font.bold && units[0].op->font.underline);
  EXPECT_EQ(units[1].op->text, "Unit 2");

  // The first row prints below its title; the optional middle initial only where there is one.
  const TextOp* first = doc.PageAt(1).FindText("Person01");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->y, kDetailTop + 2 * 240);
  EXPECT_NE(doc.PageAt(1).FindText("Q"), nullptr);

  // The linked column prints each phone of the person, one below the other, beside the name.
  const TextOp* cell = doc.PageAt(1).FindText("555-0101");
  const TextOp* home = doc.PageAt(1).FindText("555-0102");
  ASSERT_TRUE(cell && home);
  EXPECT_EQ(cell->y, first->y);
  EXPECT_EQ(home->y, first->y + 240);
  EXPECT_EQ(doc.FindTexts("555-").size(), 22u);  // persons 3, 6, ... 60, and two for person 1

  // Nothing on page 1 starts below the break line; page 2 starts at the shifted detail top.
  for (const TextOp* t : doc.PageAt(1).Texts()) {
    if (t->font.size > 7.5) {
      EXPECT_LE(t->y, kBodyPageBreakY + 400) << t->text;
    }
  }
  double topOfPage2 = 1e9;
  for (const TextOp* t : doc.PageAt(2).Texts())
    if (t->text.rfind("Person", 0) == 0) topOfPage2 = std::min(topOfPage2, t->y);
  EXPECT_EQ(topOfPage2, kDetailTop + kPage2Shift);
  EXPECT_EQ(doc.FindTexts("Person").size(), 60u);
  EXPECT_EQ(doc.FindTexts("Person60").at(0).page, 2);
}

// A Ui whose user presses "Cancel" after a number of yields.
struct CancellingUi : testing::RecordingUi {
  Component* c = nullptr;
  int yieldsBeforeCancel = 0;
  void Yield() override {
    if (--yieldsBeforeCancel == 0) ProgressWindow(*c).setCancelButtonPressed(true);
  }
};

TEST(ReportBody, CancelKillsTheDocumentInTheItemsOrInTheBody) {
  for (int yields : {2, 200}) {
    CancellingUi ui;  // outlives the run, whose progress window tells it when it closes
    LayoutRun run(Crew());
    ui.c = &run.c;
    ui.yieldsBeforeCancel = yields;
    run.c.ui = &ui;
    run.Forms(CrewLayout(), CrewForms());
    EXPECT_EQ(run.Print(100), LayoutResult::Cancelled) << yields;
    EXPECT_FALSE(run.device.DocumentOpen()) << yields;
  }
}

}  // namespace
}  // namespace vantprint

namespace vantprint {
namespace {

// A stored query comes from a file the user may have been given: one that writes is refused and
// the project stays as it was.
TEST(ReportBody, AStoredQueryThatWritesIsRefused) {
  LayoutRun run("INSERT INTO PEOPLE (PERSONID, LASTNAME) VALUES (1, 'Cole');");
  run.Forms({Item().Type(3).Name("A").DataSource("0SQL:1").DataField("LASTNAME").Group(1)},
            testing::InsertQuery(1, "DELETE FROM PEOPLE"));
  EXPECT_ANY_THROW(run.Print(100));
  Recordset rs = run.project.db->OpenRecordset("SELECT COUNT(*) AS N FROM PEOPLE");
  EXPECT_EQ(rs.Field("N").Number(), 1);
}

}  // namespace
}  // namespace vantprint
