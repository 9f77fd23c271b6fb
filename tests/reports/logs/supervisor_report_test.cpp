#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "component/stored_image.h"
#include "output/page_frame.h"
#include "reports/logs/logs.h"
#include "reports/schedule/schedule_fixture.h"
#include "support/paper_checks.h"

namespace vantprint::testing {
namespace {

// Two days. Day 1: scene 1 (ANNA, with note lines) and scene 2 with its combined strip 2A (TOM,
// through the head strip's breakdown). By timecode: 2/3 without one (for the editor), 1/2 (not
// marked), 1/1 (for the editor and the cover), 2/4 (for the editor, continuing the take before it).
// Frames: scene 1's snapshot is stored (the name typed with a folder); "2_TK3.bmp" is stored but
// is no picture, so it and the scene's other takes print "Cannot Display This File Format.".
constexpr const char* kDailies = R"SQL(
INSERT INTO DATA ("KEY", SUBKEY, DATA1) VALUES ('[*PROJECT_TITLE*]', '', 'SALT HARBOR');
INSERT INTO CATEGORIES (CATEGORY, DESCRIPT, TYPE) VALUES (1, 'Cast', 1), (5, 'Props', 0);
INSERT INTO ATTRIBUTES (ATTRIBUTE, CATEGORY, DESCRIPT, SEQ_NUM) VALUES
  (11, 1, 'ANNA', 1), (12, 1, 'TOM', 2), (51, 5, 'LETTER', 1);
INSERT INTO PEOPLE (PERSONID, LASTNAME, FIRSTNAME) VALUES (1, 'Okafor', 'Ruth');
INSERT INTO PEOPLEATTRIBS (PERSONID, ATTRIBUTE) VALUES (1, 11);
INSERT INTO SCD (STRIPID, SEQ_NUM, BOARD_STRIP, SEPARATOR_STRIP, NAME, "DESC", SCENENUM, BDPARENT,
                 LOCKED_SNAPSHOT) VALUES
  (1, 10, -1, 0, 'INT. KITCHEN - DAY', 'Anna reads the letter', '1', 0, 'C:\frames\kitchen.bmp'),
  (2, 20, -1, 0, 'EXT. HARBOUR - DAY', 'Tom waits', '2', 0, NULL),
  (3, 30, -1, 0, 'EXT. HARBOUR - LATER', 'Tom leaves', '2A', 2, NULL);
INSERT INTO BD (STRIPID, CATEGORY, ATTRIBUTE) VALUES (1, 1, 11), (1, 5, 51), (2, 1, 12);
INSERT INTO SHOOTDAY (RECID, "DATE", DATEVALUE) VALUES (1, '2027-05-17', 46524), (2, '2027-05-18', 46525);
INSERT INTO DATA ("KEY", XREFNUM, DATA1, DATA2, DATA3, DATA4) VALUES
  ('ATTRIBNOTES', 11, 'Red scarf', '', 'Ring on the left hand', NULL);
INSERT INTO DATAPATHS (RECID, PARENT, NAME) VALUES
  (1, 0, 'SYSDATA'), (2, 1, 'FREERUNHEADER'), (3, 1, 'FREERUNCHYRON'), (4, 2, 'EVENT'),
  (5, 2, 'CHECKEDBY'), (6, 3, 'PROGRAMNUM'), (7, 3, 'WEB');
INSERT INTO DATAVALUES (PARENT, DATA) VALUES
  (4, 'Harbour Festival'), (5, 'K. Mayfield'), (6, 'P-17'), (7, 'harbour.example');
INSERT INTO IMAGES (IMAGEID, TYPE, NAME, COMPRESSED, IMAGE) VALUES
  (1, 3, 'kitchen.bmp', 0, 
   X'424D3A0000000000000036000000280000000100000001000000010018000000000004000000130B0000130B0000000000000000000000000000FF00'),
  (2, 3, '2_TK3.bmp', 0, X'00112233');
INSERT INTO SCN (RECID, SC, TK, CR, SR, TAKEDATE, STRIPID, SHOOTDAYID, TYPE, CAMERATIME, NDFTC,
                 TAKENOTES, SSMARKS, "PRINT", NOTETOEDITOR, SHOWONCOVERPAGE, QAWITHPREVIOUS,
                 CHYRON_NUM) VALUES
  (1, '         1', '1', '         7', '         3', 46524, 1, 1, 0, '00:01:12', '01:00:30:00',
   'Anna smiles at the end', 'Letter in the left hand', 'Y', -1, -1, 0, 'C-1'),
  (2, '         1', '2', '         7', '         3', 46524, 1, 1, 0, '00:01:15', '01:00:10:00',
   'Boom in shot', '', 'N', 0, 0, 0, ''),
  (3, '         2', '3', '         7', '         3', 46524, 3, 1, 2, '', '',
   'Tom turns away', '', 'N', -1, 0, 0, 'C-2'),
  (4, '         2', '4', '         7', '         3', 46524, 2, 1, 0, '00:00:40', '01:02:00:00',
   'Second answer', '', 'Y', -1, 0, -1, ''),
  (5, '         1', '3', '         8', '         4', 46525, 1, 2, 0, '00:00:50', '02:00:00:00',
   'Day two pick-up', '', 'Y', -1, 0, 0, '');
)SQL";

struct DailiesRun : RecordedRun {
  explicit DailiesRun(const std::string& sql = kDailies) : RecordedRun(sql) {}
  std::string Page(int n) const { return document().PageAt(n).AllText(); }
  // Where each part first appears in the page's text; npos when it does not.
  std::vector<std::size_t> Positions(int page, const std::vector<std::string>& parts) const {
    std::vector<std::size_t> at;
    for (const std::string& part : parts) at.push_back(Page(page).find(part));
    return at;
  }
};

bool InOrder(const std::vector<std::size_t>& positions) {
  for (std::size_t i = 0; i < positions.size(); ++i) {
    if (positions[i] == std::string::npos) return false;
    if (i > 0 && positions[i] < positions[i - 1]) return false;
  }
  return true;
}

TEST(SupervisorReport, CoverEditorNotesAndChyronPagesOfADay) {
  DailiesRun run;
  ASSERT_TRUE(PrintSupervisorReport(run.component(), std::vector<std::int32_t>{1}));
  EXPECT_EQ(run.device.PaperSize(), kPaperLegal);
  ASSERT_EQ(run.document().PageCount(), 3);

  // The cover: header values (the date of the first take by timecode), empty ones as underscores,
  // the program number where the form has it, the people of the scenes shot with their notes, and
  // the take chosen for the cover.
  const Page& cover = run.document().PageAt(1);
  ASSERT_NE(cover.FindText("PROGRAM #"), nullptr);
  EXPECT_DOUBLE_EQ(cover.FindText("PROGRAM #")->x, 7500);
  ASSERT_NE(cover.FindText("P-17"), nullptr);
  EXPECT_DOUBLE_EQ(cover.FindText("P-17")->x, 8900);
  EXPECT_NE(cover.FindText("____"), nullptr);  // "TOPIC:" and others have no value
  EXPECT_TRUE(InOrder(run.Positions(1, {"SALT HARBOR",
                                        "EVENT/SPONSOR:",
                                        "Harbour Festival",
                                        "PROGRAM #",
                                        "TOPIC:",
                                        "DATE",
                                        "Mon May 17, 2027",
                                        "LIVE:",
                                        "FIELD CREW CHIEF:",
                                        "TYPED BY:",
                                        "SHOOT SHEETER",
                                        "CHECKED BY:",
                                        "K. Mayfield",
                                        "COMMITTEE MEMBERS/SPEAKERS",
                                        "ANNA - Ruth Okafor",
                                        "Red scarf",
                                        "Ring on the left hand",
                                        "TOM",
                                        "SELECTED TAKES",
                                        "01:00:30:00",
                                        "SC 1  TK 1",
                                        "Anna reads the letter - Anna smiles at the end"})))
      << run.Page(1);
  EXPECT_EQ(run.Page(1).find("LETTER"), std::string::npos);  // a prop is nobody on camera

  // The notes: marked takes by timecode, "NoTC" first; the continuing take does not repeat who
  // is on camera; the combined strip's people come from its head strip.
  EXPECT_TRUE(InOrder(run.Positions(2, {"NOTES TO EDITOR",
                                        "SPEAKERS / TIMECODE",
                                        "CAPTURE",
                                        "CHYRON #",
                                        "NoTC",
                                        "SC 2  TK 3  CR 7",
                                        "TOM",
                                        "Tom leaves",
                                        "Tom turns away",
                                        "C-2",
                                        "01:00:30:00",
                                        "SC 1  TK 1  CR 7  LENGTH 01:12  PRINT",
                                        "ANNA",
                                        "Anna reads the letter",
                                        "Anna smiles at the end",
                                        "MARKS: Letter in the left hand",
                                        "C-1",
                                        "01:02:00:00",
                                        "(Q&A with previous take)",
                                        "Second answer"})))
      << run.Page(2);
  EXPECT_EQ(run.Page(2).find("01:00:10:00"), std::string::npos);  // not marked
  EXPECT_EQ(run.Page(2).find("Tom waits"), std::string::npos);    // the continuing take's scene
  EXPECT_EQ(run.Page(2).find("Day two"), std::string::npos);
  // Scene 1's stored snapshot; scene 2's stored frame is no picture, for both its takes.
  EXPECT_EQ(run.document().PageAt(2).OpsOf<PictureOp>().size(), 1u);
  EXPECT_EQ(TextCounts(run.document(), kCannotDisplayPicture)[kCannotDisplayPicture], 2);

  EXPECT_TRUE(InOrder(run.Positions(
      3, {"CHYRON NUMBERS", "DIRECTORY", "NEXT Net 1", "NEXT Net 2", "NEXT Net 3", "Info #1",
          "Info #2", "Program #", "P-17", "DL Topic", "DL Location", "DL Sponsor", "Web",
          "harbour.example", "Dated Icon", "Info #3", "Info #4"})))
      << run.Page(3);
  for (int p = 1; p <= 3; ++p) {
    EXPECT_NE(run.Page(p).find("Page " + std::to_string(p) + " of 3"), std::string::npos) << p;
    EXPECT_NE(run.Page(p).find(kBannerLine), std::string::npos) << p;
  }
}

TEST(SupervisorReport, DaysSwitchesAndNothingToPrint) {
  const std::string switchesOff =
      std::string(kDailies) +
      "INSERT INTO DATA (\"KEY\", XREFNUM, DATA1) VALUES ('SYSDATA44', 1, 'N'), ('SYSDATA44', 2, "
      "'n');\n";
  // Every day its own cover and notes; no frames and no chyron page with the switches off.
  DailiesRun days(switchesOff);
  ASSERT_TRUE(PrintSupervisorReport(days.component(), std::vector<std::int32_t>{1, 2}));
  ASSERT_EQ(days.document().PageCount(), 4);
  EXPECT_NE(days.Page(1).find("Mon May 17, 2027"), std::string::npos);
  EXPECT_NE(days.Page(3).find("Tue May 18, 2027"), std::string::npos);
  EXPECT_NE(days.Page(4).find("Day two pick-up"), std::string::npos);
  EXPECT_NE(days.Page(4).find("Page 4 of 4"), std::string::npos);
  EXPECT_EQ(TextCounts(days.document(), "CHYRON NUMBERS").size(), 0u);
  EXPECT_EQ(TextCounts(days.document(), kCannotDisplayPicture).size(), 0u);
  EXPECT_TRUE(days.document().PageAt(2).OpsOf<PictureOp>().empty());

  // Without shooting days the whole take log is one report.
  DailiesRun whole;
  ASSERT_TRUE(PrintSupervisorReport(whole.component(), std::nullopt));
  ASSERT_EQ(whole.document().PageCount(), 3);
  EXPECT_NE(whole.Page(2).find("Day two pick-up"), std::string::npos);

  DailiesRun none;
  EXPECT_FALSE(PrintSupervisorReport(none.component(), std::vector<std::int32_t>{99}));
  ASSERT_EQ(none.fixture.ui.messages.size(), 1u);
  EXPECT_EQ(none.fixture.ui.messages[0].text, kNoTakesToPrint);
  EXPECT_EQ(none.document().PageCount(), 0);
  EXPECT_TRUE(none.fixture.ui.printSetups.empty());  // refused before the printer is asked
}

TEST(SupervisorReport, LongNotesAndManyPeopleContinueInsideThePaper) {
  std::string sql = kDailies;
  // Thirty people on camera in scene 1, with long and non-Latin names and notes.
  for (int i = 0; i < 30; ++i) {
    const std::string id = std::to_string(100 + i);
    sql += "INSERT INTO ATTRIBUTES (ATTRIBUTE, CATEGORY, DESCRIPT, SEQ_NUM) VALUES (" + id +
           ", 1, '" + (i % 2 ? "山田 花子 " : "A VERY LONG CHARACTER NAME INDEED NUMBER ") + id +
           "', " + std::to_string(10 + i) + ");\n";
    sql += "INSERT INTO BD (STRIPID, CATEGORY, ATTRIBUTE) VALUES (1, 1, " + id + ");\n";
    sql += "INSERT INTO DATA (\"KEY\", XREFNUM, DATA1, DATA2) VALUES ('ATTRIBNOTES', " + id +
           ", 'Costume change after lunch, keep the same shoes as the morning', '衣装 " + id +
           "');\n";
  }
  // A take whose notes run over more than a page.
  std::string notes;
  for (int i = 0; i < 500; ++i) notes += "word" + std::to_string(i) + " ";
  notes += "LAST-WORD";
  // A full field ending in the overflow mark continues in USTRINGS.
  sql += "UPDATE SCN SET TAKENOTES = '" + notes.substr(0, 254) +
         "\xC3\xBF' WHERE RECID = 4;\nINSERT INTO USTRINGS (TYPE, ID, SEQ_NUM, TEXT) VALUES (0, 4, "
         "1, '" +
         notes.substr(254) + "');\n";
  DailiesRun run(sql);
  ASSERT_TRUE(PrintSupervisorReport(run.component(), std::vector<std::int32_t>{1}));
  const Document& doc = run.document();
  EXPECT_EQ(TextCounts(doc, "COMMITTEE MEMBERS/SPEAKERS - Con't").size(), 1u);
  EXPECT_EQ(TextCounts(doc, "NOTES TO EDITOR - Con't").size(), 1u);
  EXPECT_EQ(TextCounts(doc, "山田 花子 129").size(), 1u);
  EXPECT_EQ(TextCounts(doc, "衣装 128").size(), 1u);
  std::set<std::string> words;  // every word printed
  for (int p = 1; p <= doc.PageCount(); ++p) {
    std::istringstream text(doc.PageAt(p).AllText());
    for (std::string word; text >> word;) words.insert(word);
  }
  for (int i = 0; i < 500; ++i)  // the note is whole, over its pages
    EXPECT_TRUE(words.count("word" + std::to_string(i))) << i;
  EXPECT_TRUE(words.count("LAST-WORD"));
  const PrintableArea area = PrintableAreaOf(run.component());
  EXPECT_EQ(OpsOutside(doc, {area.left, area.top, area.right, area.bottom}),
            std::vector<std::string>{});
  // Above the footer line on every page, but the footer.
  const double footer = FooterTop(run.component());
  for (int p = 1; p <= doc.PageCount(); ++p) {
    for (const TextOp* text : doc.PageAt(p).Texts()) {
      if (text->y >= footer) continue;
      EXPECT_LE(text->y + text->height, footer + 0.5) << p << ": " << text->text;
    }
  }
}

}  // namespace
}  // namespace vantprint::testing
