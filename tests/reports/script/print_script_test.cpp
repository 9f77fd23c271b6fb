/*
 * Prints a small script from a fixture database and checks what the recording device receives. The
 * SQL seeds the title and company, five element formats, two revision colours, three scenes, three
 * page rows, six paragraphs, two shoot days and one supervisor mark. ScriptRun points the
 * component's output device at a PageRecorder and then runs PrintScript with a request. Afterwards
 * it reads back the page numbers and the messages shown to the user. The tests cover continuation
 * marks, locked revision headings, revision marks, clipping to the printable border, choosing
 * pages, scenes and days, supervisor frames, and LoadScript's checks on interrupted scenes.
 */
#include <gtest/gtest.h>

#include "output/page_frame.h"
#include "output/page_recorder.h"
#include "reports/script/script.h"
#include "reports/script/script_text.h"
#include "support/component_fixture.h"
#include "support/paper_checks.h"

namespace vantprint::testing {
namespace {

// A two-scene script on three pages: page 1 white, page 2 a locked blue revision whose second
// line is marked, page 2A inserted. Scene 2 (strip 2) is on the board but has no paragraphs
// (scene 3, strip 3). Take 1 of day 1 has a supervisor's mark over paragraphs 2-3.
constexpr const char* kScript = R"SQL(
INSERT INTO DATA ("KEY", SUBKEY, DATA1) VALUES ('[*PROJECT_TITLE*]', '', 'LOW TIDE');
INSERT INTO DATA ("KEY", SUBKEY, DATA1) VALUES ('[*PRODUCTION_COMPANY*]', '', 'Lanternfish Pictures');
INSERT INTO DATA ("KEY", XREFNUM, SUBKEY, SUBKEYUPLO, DATA1, DATA2, DATA3, SEQ_NUM) VALUES
  ('SYSDATA64', 1, 'Scene Heading', 'Y', '2160', '10800', 'N', 2),
  ('SYSDATA64', 2, 'Action', 'N', '2160', '10800', 'N', 1),
  ('SYSDATA64', 3, 'Parenthetical', 'N', '4464', '7920', 'N', 0),
  ('SYSDATA64', 4, 'Character', 'Y', '5328', '9360', 'N', 1),
  ('SYSDATA64', 5, 'Dialogue', 'N', '3600', '8640', 'N', 0);
INSERT INTO DATA ("KEY", XREFNUM, DATA1, DATA2) VALUES
  ('SYSDATA65', 1, 'White', ''), ('SYSDATA65', 2, 'Blue', '*');
INSERT INTO SCD (STRIPID, SEQ_NUM, BOARD_STRIP, SEPARATOR_STRIP, SCENENUM, SEQ_START, SEQ_END, NAME) VALUES
  (1, 10, -1, 0, '1', 1, 4, 'INT. BOATHOUSE - NIGHT'),
  (2, 20, -1, 0, '2', 5, 6, 'EXT. DOCK - NIGHT'),
  (3, 30, -1, 0, '3', 0, 0, 'EXT. ROAD - DAY');
INSERT INTO PAGEINFO (SEQ_NUM, PAGE, CREATION_INDEX, REVISION_INDEX, LOCKED, DELETED) VALUES
  (1, '1', 1, 1, 0, 0), (2, '2', 1, 2, -1, 0), (3, '2A', 2, 2, -1, 0);
INSERT INTO SCR (SEQ_NUM, LINETYPE, "TEXT", STRIPID, PAGE, PAGEINDEX, REVISION_MARK) VALUES
  (1, 1, 'INT. BOATHOUSE - NIGHT', 1, '1', 1, ''),
  (2, 4, 'NORA', 1, '1', 1, ''),
  (3, 5, 'Where were you?', 1, '1', 1, ''),
  (4, 5, 'Answer me.', 1, '2', 2, '*'),
  (5, 1, 'EXT. DOCK - NIGHT', 2, '2A', 3, ''),
  (6, 2, 'Fog.', 2, '2A', 3, '');
INSERT INTO SHOOTDAY (RECID, "DATE") VALUES (1, '2027-05-17'), (2, '2027-05-18');
INSERT INTO SCN (RECID, SCENENUM, SHOOTDAYID, STRIPID) VALUES (1, '1', 1, 1), (2, '9', 2, 0);
INSERT INTO SSMARKS (RECID, SSPARENT, SEQ_START, SEQ_END, LABEL, DRAWWIDTH, DRAWSTYLE, FILLCOLOR, FILLSTYLE) VALUES
  (1, 1, 2, 3, '1/1 WIDE', 15, 0, 200, 1);
)SQL";

// fixture is declared before device, so it is built first and device can be given &fixture.ui.
struct ScriptRun {
  explicit ScriptRun(const std::string& sql = kScript) : fixture(sql) {
    fixture.component().outputDevice = &device;
  }
  // Members are destroyed in reverse order, so device goes before fixture; clearing the pointer
  // here keeps the component from holding a pointer to a destroyed recorder.
  ~ScriptRun() { fixture.component().outputDevice = nullptr; }
  // Returns PrintScript's result, which the cases below expect to be false when nothing is
  // printed.
  bool Print(const ScriptRequest& request) { return PrintScript(fixture.component(), request); }
  // Picks out the page number in the top right corner: right of x 9000, above y 1000 and ending in
  // a period, such as "2A.". "CONTINUED:" ends in a colon and is left out.
  std::vector<std::string> PageNumbers() const {
    std::vector<std::string> numbers;
    for (const Page& page : device.document().pages)
      for (const TextOp* t : page.Texts())
        if (t->x > 9000 && t->y < 1000 && !t->text.empty() && t->text.back() == '.')
          numbers.push_back(t->text);
    return numbers;
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& m : fixture.ui.messages) texts.push_back(m.text);
    return texts;
  }
  ComponentFixture fixture;
  PageRecorder device{DeviceKind::Preview, &fixture.ui};
};

// Page 1's speech goes on to page 2 through paragraph 4, so page 1 ends with "(MORE)" and page 2
// repeats the speaker with "(CONT'D)".
TEST(PrintScript, TheCompleteScriptKeepsItsPagesMarksAndHeadingsInsideThePaper) {
  ScriptRun run;
  ASSERT_TRUE(run.Print({}));
  const Document& doc = run.device.document();
  EXPECT_EQ(run.PageNumbers(), (std::vector<std::string>{"1.", "2.", "2A."}));
  const Page& first = doc.pages[0];
  EXPECT_NE(first.FindText("LOW TIDE"), nullptr);
  EXPECT_NE(first.FindText("Lanternfish Pictures"), nullptr);
  // Page 1 has revision index 1 and LOCKED 0, so it gets no revision heading.
  EXPECT_EQ(first.FindText("LOCKED"), nullptr);
  const TextOp* more = first.FindText("(MORE)");
  ASSERT_NE(more, nullptr);
  // 5328 is the Character indent from SYSDATA64 row 4, and "(MORE)" is placed at the speaker's
  // indent.
  EXPECT_EQ(more->x, 5328);
  EXPECT_EQ(more->font.name, "Courier New");
  EXPECT_EQ(more->font.size, 12);
  const Page& second = doc.pages[1];
  // Revision index 2 picks the SYSDATA65 "Blue" row, and LOCKED -1 makes the page locked.
  ASSERT_NE(second.FindText("LOCKED BLUE REVISION"), nullptr);
  ASSERT_NE(second.FindText("NORA (CONT'D)"), nullptr);
  ASSERT_NE(second.FindText("CONTINUED:"), nullptr);
  const TextOp* line = second.FindText("Answer me.");
  const TextOp* mark = second.FindText("*");
  ASSERT_NE(line, nullptr);
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->y, line->y);  // the revision mark stands beside its line
  // The mark lies right of 10800, the right edge of scene headings and action.
  EXPECT_GT(mark->x, 10800);
  // Page 2A shares revision index 2 and is locked too.
  EXPECT_NE(doc.pages[2].FindText("LOCKED BLUE REVISION"), nullptr);
  // The header, the text and the footer keep to the paper's printable part.
  EXPECT_EQ(OpsOutside(doc, {kPrintableBorder, kPrintableBorder, 12240 - kPrintableBorder,
                             15840 - kPrintableBorder}),
            std::vector<std::string>{});
  // A successful print shows the user no message.
  EXPECT_TRUE(run.Messages().empty());
}

// Each long text is 400 copies of "HARBOUR ", 3200 characters, far wider than the page.
TEST(PrintScript, LongTitleCompanyAndRevisionMarkAreCutToThePaper) {
  std::string sql = kScript;
  auto replace = [&sql](const std::string& from, const std::string& to) {
    sql.replace(sql.find(from), from.size(), to);
  };
  std::string words;
  for (int i = 0; i < 400; ++i) words += "HARBOUR ";
  replace("'LOW TIDE'", "'" + words + "'");
  replace("'Lanternfish Pictures'", "'" + words + "'");
  replace("('SYSDATA65', 2, 'Blue', '*')", "('SYSDATA65', 2, 'Blue', '" + words + "')");
  replace("'Answer me.', 1, '2', 2, '*'", "'Answer me.', 1, '2', 2, '" + words + "'");
  ScriptRun run(sql);
  ASSERT_TRUE(run.Print({}));
  const Document& doc = run.device.document();
  // 12240 by 15840 twips is letter paper (8.5 by 11 inches at 1440 per inch), and each side gives
  // up kPrintableBorder.
  EXPECT_EQ(OpsOutside(doc, {kPrintableBorder, kPrintableBorder, 12240 - kPrintableBorder,
                             15840 - kPrintableBorder}),
            std::vector<std::string>{});
  const TextOp* line = doc.pages[1].FindText("Answer me.");
  ASSERT_NE(line, nullptr);
  bool marked = false;
  // The last text on the line's row right of 10800 decides the result; it must begin with "H", the
  // start of the cut mark.
  for (const TextOp* t : doc.pages[1].Texts())
    if (t->y == line->y && t->x > 10800) marked = t->text.rfind("H", 0) == 0;
  EXPECT_TRUE(marked);  // what fits of the mark still stands beside its line
}

// The heading of a locked page stands on the line under the title (or, with no title, under the
// page number), never on the page number's line.
TEST(PrintScript, TheLockedHeadingStandsBelowThePageNumberWhateverTheTitle) {
  // Thirty words give 240 characters, a title longer than one line.
  std::string words;
  for (int i = 0; i < 30; ++i) words += "HARBOUR ";
  for (const std::string& title : {std::string(), std::string("LOW TIDE"), words}) {
    std::string sql = kScript;
    // 10 is the length of "'LOW TIDE'" with its quotes, so the quoted title is replaced whole; the
    // first pass leaves ''.
    sql.replace(sql.find("'LOW TIDE'"), 10, "'" + title + "'");
    ScriptRun run(sql);
    ASSERT_TRUE(run.Print({}));
    const Page& second = run.device.document().pages[1];
    const TextOp* number = second.FindText("2.");
    const TextOp* heading = second.FindText("LOCKED BLUE REVISION");
    ASSERT_NE(number, nullptr);
    ASSERT_NE(heading, nullptr);
    // y grows down the page, so a greater y means the heading is lower.
    EXPECT_GT(heading->y, number->y) << "title \"" << title << "\"";
    for (const TextOp* t : second.Texts())
      if (t->y == heading->y && t != heading) ADD_FAILURE() << "\"" << t->text << "\" beside it";
  }
}

TEST(PrintScript, PageRangesScenesAndDaysChooseTheirPagesOrSayWhatIsMissing) {
  // The cases fill the request's four fields as their names show: a scene, a shoot-day id, a first
  // page and a last page. A last page of "0" runs to the end, "2a" matches "2A", and a backward
  // range is swapped. Scene 3 has no SCR rows. Day 1 logs scene 1, which spans pages 1 and 2. Day
  // 2's only SCN row has STRIPID 0.
  struct Case {
    const char* what;
    ScriptRequest request;
    bool printed;
    std::vector<std::string> pages;
    std::string message;
  } cases[] = {
      {"first to last", {"", 0, "1", "0"}, true, {"1.", "2.", "2A."}, ""},
      {"one locked page", {"", 0, "2a", "2A"}, true, {"2A."}, ""},
      {"range given backwards", {"", 0, "2", "1"}, true, {"1.", "2."}, ""},
      {"missing first page", {"", 0, "9", "0"}, false, {}, "There is no page 9 in the script."},
      {"missing last page", {"", 0, "1", "7"}, false, {}, "There is no page 7 in the script."},
      {"scene from the dialog", {"SC 2", 0, "", ""}, true, {"2A."}, ""},
      {"scene without paragraphs",
       {"3", 0, "", ""},
       false,
       {},
       "There is no scene 3 identified in the script."},
      {"day with a scene", {"", 1, "", ""}, true, {"1.", "2."}, ""},
      {"day without script scenes",
       {"", 2, "", ""},
       false,
       {},
       "No script scenes were logged on the selected date."},
  };
  for (const Case& c : cases) {
    ScriptRun run;
    // Page numbers are checked only for a printed case. Every case expects at most one message,
    // and an empty message means none.
    EXPECT_EQ(run.Print(c.request), c.printed) << c.what;
    if (c.printed) {
      EXPECT_EQ(run.PageNumbers(), c.pages) << c.what;
    }
    std::vector<std::string> expected;
    if (!c.message.empty()) expected.push_back(c.message);
    EXPECT_EQ(run.Messages(), expected) << c.what;
  }
}

TEST(PrintScript, WithoutPageRowsAPageRangePrintsNothing) {
  // With no page rows, even page 1 is reported as missing, and nothing reaches the device.
  ScriptRun run(std::string(kScript) + "DELETE FROM PAGEINFO;");
  EXPECT_FALSE(run.Print({"", 0, "1", "0"}));
  EXPECT_EQ(run.Messages(), std::vector<std::string>{"There is no page 1 in the script."});
  EXPECT_EQ(run.device.document().pages.size(), 0u);
}

TEST(PrintScript, SupervisorMarksFrameTheirLinesOnlyWhenAskedFor) {
  ScriptRun plain;
  ASSERT_TRUE(plain.Print({}));
  // Without supervisorMarks, the SSMARKS row draws nothing.
  EXPECT_TRUE(plain.device.document().pages[0].OpsOf<RectOp>().empty());

  ScriptRun marked;
  ScriptRequest request;
  request.supervisorMarks = true;
  ASSERT_TRUE(marked.Print(request));
  const Page& page = marked.device.document().pages[0];
  auto frames = page.OpsOf<RectOp>();
  // The one mark covers sequences 2 to 3, so its frame must enclose "NORA" and "Where were you?".
  ASSERT_EQ(frames.size(), 1u);
  const TextOp* name = page.FindText("NORA");
  const TextOp* speech = page.FindText("Where were you?");
  EXPECT_LT(frames[0]->y1, name->y);
  // The frame reaches more than 200 below the speech's y, so it covers that line's height.
  EXPECT_GT(frames[0]->y2, speech->y + 200);
  // 200 is the mark row's FILLCOLOR value, and the frame is drawn unfilled.
  EXPECT_EQ(frames[0]->pen.color, 200);
  EXPECT_EQ(frames[0]->brush.style, kBrushTransparent);
  const TextOp* label = page.FindText("1/1 WIDE");
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->font.bold && label->font.italic);
  EXPECT_LT(label->x + label->width, frames[0]->x1);  // in the margin, clear of the frame
}

TEST(LoadScript, AScenesLinesInterruptedByAnotherSceneWarnOnceAndCountTheScene) {
  // After the updates, paragraphs 1 to 8 lie in strips 1, 2, 1, 2, 2, 2, 1 and 77. That gives five
  // runs on the board, and strip 77 has no scene row.
  ComponentFixture fixture(std::string(kScript) +
                           "UPDATE SCR SET STRIPID = 2 WHERE SEQ_NUM = 2;"
                           "UPDATE SCR SET STRIPID = 2 WHERE SEQ_NUM = 4;"
                           "INSERT INTO SCR (SEQ_NUM, LINETYPE, \"TEXT\", STRIPID) VALUES "
                           "(7, 2, 'Back.', 1), (8, 2, 'Away.', 77);");
  const LoadedScript script = LoadScript(fixture.component());
  // Scenes 1 and 2 are both broken by the other, so both are counted. The data error is shown
  // once, before the message for strip 77 and the count.
  EXPECT_EQ(script.scenesInError, 2);
  std::vector<std::string> texts;
  for (const auto& m : fixture.ui.messages) texts.push_back(m.text);
  EXPECT_EQ(texts, (std::vector<std::string>{
                       kSceneDataError,
                       "Internal error: could not find scene description for internal ID# 77",
                       "2 scenes were affected by the scene data error."}));
  EXPECT_EQ(script.scenes.size(), 5u);  // 1, 2, 1, 2 again, 1 again; 77 is not on the board
}

}  // namespace
}  // namespace vantprint::testing
