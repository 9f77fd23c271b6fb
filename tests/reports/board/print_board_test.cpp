/*
 * Runs board::PrintBoard on a recording device and checks the pages it draws. The checks cover the
 * margin test that refuses a narrow page, upward-reading strip texts, separator captions, fill
 * colours from the strips or from the bright scheme, and the headerboard and cast index. They also
 * cover paging with continuation labels, a headerboard on its own page, strips on the
 * perforations, synopsis placement, lying strips, and bounded text work on huge input. Printed
 * loads and then prints, so each test covers both steps. BoardRun's document() ends the recording
 * before its pages are read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "reports/board/board.h"
#include "reports/board/board_fixture.h"
#include "reports/board/standard_strip.h"

namespace vantprint::testing {
namespace {

using board::BoardOptions;

// Loads the whole board with Cast and Props unless other categories are given. The result is
// PrintBoard's own, false when it refuses to print.
bool Printed(BoardRun& run, const BoardOptions& options = {},
             const std::vector<std::int32_t>& categories = {1, 5}) {
  board::Board b = board::LoadBoardStrips(run.component(), {}, categories);
  return board::PrintBoard(run.component(), b, options);
}

TEST(PrintBoard, NarrowMarginsAreRefusedWithTheTwoLineMessage) {
  BoardRun run;
  // Letter landscape is 15840 twips wide: 15840 - 4700 - 4700 = 6440 is too narrow.
  run.component().printMargins.left = 4700;
  run.component().printMargins.right = 4700;
  EXPECT_FALSE(Printed(run));
  ASSERT_EQ(run.fixture.ui.messages.size(), 1u);
  EXPECT_EQ(run.fixture.ui.messages[0].text,
            "Horizontal margins are too narrow for this report.\nPlease reduce your margins.");
  // A refused board leaves its page without any drawing.
  EXPECT_TRUE(run.document().PageAt(1).ops.empty());

  // 15840 - 2 × 4670 = 6500 twips between the margins, the narrowest width that is accepted.
  BoardRun wide;  // 6500 exactly is enough
  wide.component().printMargins.left = 4670;
  wide.component().printMargins.right = 4670;
  EXPECT_TRUE(Printed(wide));
}

TEST(PrintBoard, SceneStripsReadUpwardsWithTheirBands) {
  BoardRun run;
  ASSERT_TRUE(Printed(run));
  const Page& page = run.document().PageAt(1);
  // Every text of an upright scene strip is drawn at angle 900. "D / E" comes from the padded
  // lower-case codes of strip 1. Props has no abbreviation, so its line starts with four spaces
  // and CAT.
  for (const char* text :
       {"Sc. 1", "Scs. 3, 3A", "D / E", "KITCHEN", "Anna reads the letter", "Harbour Wall",
        "Port Fairly", "1 pg.", "1-2/8 pgs.", "CAST 1", "    CAT 1", "CAST 1,2"}) {
    const TextOp* op = page.FindText(text);
    ASSERT_NE(op, nullptr) << text;
    EXPECT_EQ(op->angle, 900) << text;
  }
  // The omitted scene shows only that it is omitted.
  ASSERT_NE(page.FindText(board::kOmitScene), nullptr);
  EXPECT_EQ(page.FindText("Pick-ups"), nullptr);
  EXPECT_EQ(page.FindText("Sc. 4"), nullptr);
}

TEST(PrintBoard, SeparatorsSayWhatTheyAre) {
  BoardRun run;
  ASSERT_TRUE(Printed(run));
  const Page& page = run.document().PageAt(1);
  // Day ends show their running number and the day's length. Kinds 0, 1 and 3 name travel,
  // rehearsal and holiday, and the unknown kind 9 shows as "Day Type?".
  for (const char* text : {"End Day 1 -- 2-5/8 pgs.", "End Day 2 -- 1/8 pgs.", "End Day 3 -- 1 pg.",
                           "Travel Day", "Rehearsal", "Holiday", "Day Type?"}) {
    EXPECT_NE(page.FindText(text), nullptr) << text;
  }
}

TEST(PrintBoard, StripsAreFilledInTheirColoursOrTheChosenScheme) {
  // Walks the drawing order, remembering the latest rectangle, and stops at the first upright text
  // in the given colour. It gives -1 when no rectangle came first.
  auto fillOf = [](const Page& page, RgbColor text) {
    // The fill of the strip whose text has this colour: the rectangle drawn before it.
    const RectOp* last = nullptr;
    for (const DrawOp& op : page.ops) {
      if (auto* r = std::get_if<RectOp>(&op)) last = r;
      if (auto* t = std::get_if<TextOp>(&op); t && t->color == text && t->angle == 900) break;
    }
    return last ? last->brush.color : -1;
  };
  BoardRun own;
  ASSERT_TRUE(Printed(own));
  EXPECT_EQ(fillOf(own.document().PageAt(1), 255), 65280);  // scene 2's own colours

  BoardRun bright;
  BoardOptions options;
  // The bright scheme sets its own colours over the strip and table colours: the day-end text
  // turns white, and the fills come from a fixed set of pure colours.
  options.printMode = board::print_mode::kBright;
  ASSERT_TRUE(Printed(bright, options));
  const Page& page = bright.document().PageAt(1);
  const TextOp* day = page.FindText("End Day 1");
  ASSERT_NE(day, nullptr);
  EXPECT_EQ(day->color, kWhite);
  std::vector<RgbColor> fills;
  for (const RectOp* r : page.OpsOf<RectOp>()) fills.push_back(r->brush.color);
  for (RgbColor expected :
       {Rgb(255, 255, 0), Rgb(0, 255, 255), Rgb(0, 255, 0), kBlack, Rgb(255, 0, 0)}) {
    EXPECT_NE(std::find(fills.begin(), fills.end(), expected), fills.end()) << expected;
  }
}

TEST(PrintBoard, HeaderboardAndCastIndex) {
  BoardRun run;
  BoardOptions options;
  options.categoryCaption = "Cast, Props";
  ASSERT_TRUE(Printed(run, options));
  const Document& doc = run.document();
  // The board fits on page 1, and the cast index takes page 2.
  ASSERT_EQ(doc.PageCount(), 2);
  const Page& board = doc.PageAt(1);
  for (const char* text : {"TITLE:",         "SALT HARBOR",
                           "COMPANY:",       "Lanternfish Pictures",
                           "EPISODE:",       "Episode 3",
                           "PRODUCTION #:",  "LF-0427",
                           "DIRECTOR:",      "Jonas Lindqvist",
                           "PRODUCER:",      "Ruth Okafor",
                           "ASST DIRECTOR:", "Leo Baptiste",
                           "CATEGORY:",      "Cast, Props",
                           "SCENE",          "SET",
                           "SYNOPSIS",       "Page 1"}) {
    EXPECT_NE(board.FindText(text), nullptr) << text;
  }
  const Page& index = doc.PageAt(2);
  ASSERT_NE(index.FindText("CAST INDEX:"), nullptr);
  // Each index heading and entry is Arial at size 9. The performer's name comes from
  // PEOPLEATTRIBS, next to the character it plays.
  for (const char* text : {"No.", "Item", "Category", "Character", "Mia Stone", "ANNA", "TOM"}) {
    const TextOp* op = index.FindText(text);
    ASSERT_NE(op, nullptr) << text;
    EXPECT_EQ(op->font.name, "Arial");
    EXPECT_EQ(op->font.size, 9);
  }
  // Only cast attributes are listed: props, and crew roles such as Director, stay out.
  EXPECT_EQ(index.FindText("LETTER"), nullptr);  // props are not performers
  EXPECT_EQ(index.FindText("Director"), nullptr);
}

TEST(PrintBoard, TheCastIndexContinuesOnFurtherPagesWithItsHeadings) {
  std::string sql = kBoardSql;
  // 80 extra cast parts plus ANNA and TOM make 82 index lines.
  for (int i = 0; i < 80; ++i) {
    sql += "INSERT INTO ATTRIBUTES (ATTRIBUTE, CATEGORY, DESCRIPT, SEQ_NUM) VALUES (" +
           std::to_string(300 + i) + ", 1, 'EXTRA PART " + std::to_string(i) + "', " +
           std::to_string(10 + i) + ");\n";
  }
  BoardRun run(sql);
  ASSERT_TRUE(Printed(run));
  const Document& doc = run.document();
  ASSERT_EQ(doc.PageCount(), 3);  // the board, then 82 index lines over two pages
  EXPECT_EQ(doc.FindTexts("CAST INDEX:").size(), 1u);
  // The title appears once, while the heading row repeats on every index page.
  EXPECT_EQ(doc.FindTexts("Character").size(), static_cast<size_t>(doc.PageCount() - 1));
  EXPECT_NE(doc.PageAt(doc.PageCount()).FindText("EXTRA PART 79"), nullptr);
  for (const Page& page : doc.pages) {
    // No text reaches below the 720-twip bottom margin.
    for (const TextOp* t : page.Texts()) EXPECT_LE(t->y + t->height, page.height - 720) << t->text;
  }
}

// The added scenes take SEQ_NUM 1000 and up, so they follow the fixture's strips; each one is a
// one-page interior day scene.
std::string ManyStrips(int scenes) {
  std::string sql = kBoardSql;
  for (int i = 0; i < scenes; ++i) {
    sql +=
        "INSERT INTO SCD (STRIPID, SEQ_NUM, BOARD_STRIP, SEPARATOR_STRIP, NAME, SCENENUM, "
        "OVERRIDEPAGES, DAY_NITE, INT_EXT) VALUES (" +
        std::to_string(1000 + i) + ", " + std::to_string(1000 + i) + ", -1, 0, 'SET " +
        std::to_string(i) + "', '" + std::to_string(100 + i) + "', '1', 'D', 'I');\n";
  }
  return sql;
}

TEST(PrintBoard, StripsContinueOnNewPagesWithLabelsAndNotes) {
  BoardRun run(ManyStrips(90));
  BoardOptions options;
  options.castIndex = false;
  ASSERT_TRUE(Printed(run, options));
  const Document& doc = run.document();
  // 103 strips a quarter inch wide: 28 beside the headerboard, then 40 a page.
  ASSERT_EQ(doc.PageCount(), 3);
  EXPECT_NE(doc.PageAt(1).FindText("Page 1"), nullptr);
  EXPECT_NE(doc.PageAt(1).FindText("Continued on page 2"), nullptr);
  EXPECT_NE(doc.PageAt(2).FindText("Continued from page 1"), nullptr);
  EXPECT_NE(doc.PageAt(2).FindText("Continued on page 3"), nullptr);
  EXPECT_NE(doc.PageAt(3).FindText("Page 3"), nullptr);
  EXPECT_EQ(doc.PageAt(3).FindText("Continued on"), nullptr);
  // The headerboard shares page 1 with strips, so no page carries the connection label.
  EXPECT_EQ(doc.FindTexts("Connects to Headerboard").size(), 0u);
  // Every strip inside the margins.
  for (const Page& page : doc.pages) {
    for (const RectOp* r : page.OpsOf<RectOp>()) {
      EXPECT_GE(std::min(r->x1, r->x2), 720);
      // The right edge is allowed half a twip for rounding.
      EXPECT_LE(std::max(r->x1, r->x2), page.width - 720 + 0.5);
      EXPECT_GE(std::min(r->y1, r->y2), 720);
      EXPECT_LE(std::max(r->y1, r->y2), page.height - 720);
    }
  }
}

TEST(PrintBoard, HeaderboardOnItsOwnPageConnectsToTheLastStripPage) {
  BoardRun run(ManyStrips(60));
  BoardOptions options;
  options.castIndex = false;
  options.headerboard = board::HeaderboardMode::OnItsOwn;
  options.perforated = true;
  ASSERT_TRUE(Printed(run, options));
  const Document& doc = run.document();
  // 13 fixture strips + 60 = 73 strips need two strip pages after the headerboard page.
  ASSERT_EQ(doc.PageCount(), 3);  // 73 strips, 40 a page
  EXPECT_NE(doc.PageAt(1).FindText("Headerboard 1"), nullptr);
  EXPECT_NE(doc.PageAt(1).FindText("TITLE:"), nullptr);
  EXPECT_EQ(doc.PageAt(1).FindText("Sc. 1"), nullptr);
  // Strip pages count on their own: the first strip page is "Strip 1", and its continuation label
  // names strip page 2.
  EXPECT_NE(doc.PageAt(2).FindText("Strip 1"), nullptr);
  EXPECT_NE(doc.PageAt(2).FindText("Continued on page 2"), nullptr);
  EXPECT_NE(doc.PageAt(3).FindText("Strip 2"), nullptr);
  EXPECT_NE(doc.PageAt(3).FindText("Continued from page 1"), nullptr);
  // The last strip page carries the label that joins it back to the headerboard.
  EXPECT_NE(doc.PageAt(3).FindText("Connects to Headerboard"), nullptr);
  // On the perforations: every strip starts a whole number of quarter inches from the edge.
  for (const RectOp* r : doc.PageAt(2).OpsOf<RectOp>()) {
    // A quarter inch is 360 twips, so each left edge has to be a multiple of 360.
    EXPECT_DOUBLE_EQ(std::fmod(std::min(r->x1, r->x2), 360), 0);
  }
}

TEST(PrintBoard, SynopsisAtTheFootOfTheStrip) {
  // Gives the y of strip 1's synopsis for one setting. At the foot, the y is more than 2000 twips
  // greater.
  auto synopsisY = [](bool atFoot) {
    BoardRun run;
    BoardOptions options;
    options.synopsisAtFoot = atFoot;
    EXPECT_TRUE(Printed(run, options));
    return run.document().PageAt(1).FindText("Anna reads the letter")->y;
  };
  EXPECT_GT(synopsisY(true), synopsisY(false) + 2000);
}

TEST(PrintBoard, LyingStripsReadAcrossThePage) {
  BoardRun run;
  BoardOptions options;
  // With upright off, strips lie across the page and their texts are drawn at angle 0.
  options.upright = false;
  ASSERT_TRUE(Printed(run, options));
  const TextOp* scene = run.document().PageAt(1).FindText("Sc. 1");
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->angle, 0);
  EXPECT_NE(run.document().PageAt(1).FindText("End Day 1"), nullptr);
}

// A recorder that counts the bytes of text it wraps into boxes.
struct CountingRecorder : PageRecorder {
  // Adds up the bytes sent to TextBox, then passes each call on so the page record stays complete.
  std::size_t boxedBytes = 0;
  void TextBox(const std::string& text, double left, double top, double width, double height,
               TextBoxMode mode) override {
    boxedBytes += text.size();
    PageRecorder::TextBox(text, left, top, width, height, mode);
  }
};

TEST(PrintBoard, AHundredKilobyteTextCostsWhatItsStripShows) {
  std::string huge;
  while (huge.size() < 100 * 1024) huge += "HARBOUR WALL AT DAWN, GULLS \xC3\xA9T\xC3\xA9 ";
  board::BoardStrip strip;
  strip.sceneNumbers = "1";
  strip.pageText = "1";
  strip.set = strip.synopsis = strip.location = huge;
  board::Board none;
  const board::StripFrame frame{true, 1000, 500, 7000, 360};
  CountingRecorder device;
  device.StartDoc();
  // Draws one strip directly, with an empty Board and no element lists.
  board::DrawSceneStrip(device, frame, strip, none, {}, false);
  // Each band fits a few smaller sizes before it cuts the text: measured whole, that was several
  // times the 300 KB of the three texts.
  EXPECT_LT(device.boxedBytes, 64u * 1024);
  // The set band shows the start of the text, as much as the strip's width holds.
  device.EndDoc();
  const TextOp* first = device.document().PageAt(1).FindText("HARBOUR WALL");
  ASSERT_NE(first, nullptr);
  // rfind from position 0 returns 0 only when the shown text is a prefix of the huge one.
  EXPECT_EQ(huge.rfind(first->text, 0), 0u) << first->text;
}

TEST(BoardTexts, LengthsScenesAndElementLines) {
  EXPECT_EQ(board::LengthText("1"), "1 pg.");
  EXPECT_EQ(board::LengthText("1/8"), "1/8 pgs.");  // a one-eighth day is still "pgs."
  EXPECT_EQ(board::LengthText("2-3/8"), "2-3/8 pgs.");
  EXPECT_EQ(board::SceneNumbersText("12"), "Sc. 12");
  EXPECT_EQ(board::SceneNumbersText("12, 12A"), "Scs. 12, 12A");
  // Props has no abbreviation, so its line is four spaces and CAT followed by the numbers joined
  // with commas. Cast uses its abbreviation with no padding.
  EXPECT_EQ(board::ElementLine({5, "Props", "", 0}, {1, 4}), "    CAT 1,4");
  EXPECT_EQ(board::ElementLine({1, "Cast", "CAST", 1}, {2}), "CAST 2");
}

}  // namespace
}  // namespace vantprint::testing
