/*
 * Tests the pure layout helpers without a database or device. These are RevisionName,
 * WrapByCharacters and LayOutScript. LayOutScript turns paragraphs and element formats into sheets
 * of placed lines. The sheet size is given as rows and twips per character column.
 * ScreenplayFormats supplies the formats, and P builds paragraphs with a page index taken from the
 * page label.
 */
#include "reports/script/script_pages.h"

#include <gtest/gtest.h>

namespace vantprint::testing {
namespace {

using namespace line_type;

// Gives the same indents, right edges and flags as the SYSDATA64 rows of the print test. The
// fourth field makes text upper case, so "Nora" prints as "NORA".
ElementFormats ScreenplayFormats() {
  ElementFormats f;
  f.Set(kSceneHeading, {"Scene Heading", 2160, 10800, true, false, 2});
  f.Set(kAction, {"Action", 2160, 10800, false, false, 1});
  f.Set(kParenthetical, {"Parenthetical", 4464, 7920, false, false, 0});
  f.Set(kCharacter, {"Character", 5328, 9360, true, false, 1});
  f.Set(kDialogue, {"Dialogue", 3600, 8640, false, false, 0});
  return f;
}

ScriptParagraph P(std::int32_t seq, std::int16_t type, std::string text, std::string page,
                  std::int32_t strip = 1) {
  ScriptParagraph p;
  p.seq = seq;
  p.lineType = type;
  p.text = std::move(text);
  p.page = page;
  // From sequence 100 up, the index stays 0 to mimic unpaged text. Below 100, atoi reads the
  // leading number, so page "2A" gets index 2 and "" gets 0.
  p.pageIndex = page.empty() ? 0 : seq < 100 ? std::atoi(page.c_str()) : 0;
  p.stripID = strip;
  return p;
}

std::vector<std::string> Texts(const ScriptSheet& sheet) {
  std::vector<std::string> texts;
  for (const PlacedLine& l : sheet.lines) texts.push_back(l.text);
  return texts;
}

// With five names, revision n goes round the list (n-1)/5 times. For example, 12 is past two
// rounds (12-10=2), which gives TRIPLE-BLUE. At 21 it is four rounds (21-20=1), so the prefix
// becomes a number: 5thWHITE. Revision 0, or an empty list, gives no name.
TEST(RevisionName, WrapsRoundTheListWithPrefixes) {
  const std::vector<Revision> list{
      {"WHITE", ""}, {"BLUE", "*"}, {"PINK", "*"}, {"YELLOW", "*"}, {"GREEN", "*"}};
  struct Case {
    std::int16_t revision;
    const char* name;
  } cases[] = {
      {0, ""},  // the first draft has no name
      {1, "WHITE"},
      {5, "GREEN"},
      {6, "DOUBLE-WHITE"},  // once round the list of five
      {12, "TRIPLE-BLUE"},
      {16, "QUAD-WHITE"},
      {21, "5thWHITE"},  // four times round: a number, no hyphen
      {27, "6thBLUE"},
  };
  for (const Case& c : cases) EXPECT_EQ(RevisionName(c.revision, list), c.name) << c.revision;
  EXPECT_EQ(RevisionName(3, {}), "");
}

// Width counts UTF-8 characters: "Nörð Þór" is 8 characters but more bytes. Blanks at either end
// are dropped while inner runs stay. Only "abcdefghij", longer than 4, is cut into pieces, and
// "klm" starts a new line because "ij klm" is 6 wide.
TEST(WrapByCharacters, BreaksAtBlanksAndCutsOnlyAWordLongerThanTheLine) {
  struct Case {
    const char* text;
    int width;
    std::vector<std::string> lines;
  } cases[] = {
      {"", 10, {}},
      {"short", 10, {"short"}},
      {"one two three", 7, {"one two", "three"}},
      {"one two three", 8, {"one two", "three"}},  // the blank after "two" ends the line
      {"abcdefghij klm", 4, {"abcd", "efgh", "ij", "klm"}},
      {"Nörð Þór ævar", 8, {"Nörð Þór", "ævar"}},  // characters, not bytes
      {"  lead  and   gaps ", 9, {"lead  and", "gaps"}},
  };
  for (const Case& c : cases) EXPECT_EQ(WrapByCharacters(c.text, c.width), c.lines) << c.text;
}

TEST(LayOutScript, ASpeechAcrossTheScriptsPageBreakGetsMoreAndTheSpeakerAgain) {
  const std::vector<ScriptParagraph> script{
      P(1, kSceneHeading, "int. boathouse - night", "1"),
      P(2, kCharacter, "Nora", "1"),
      P(3, kDialogue, "Where were you?", "1"),
      P(4, kParenthetical, "(beat)", "2"),
      P(5, kDialogue, "Answer me.", "2"),
      P(6, kSceneHeading, "EXT. DOCK - NIGHT", "3", 2),
  };
  // In {54, 144}, 54 is the row count and 144 the twips per column. The script's three page labels
  // give three sheets.
  const auto sheets = LayOutScript(script, ScreenplayFormats(), {54, 144});
  ASSERT_EQ(sheets.size(), 3u);
  EXPECT_EQ(sheets[0].page, "1");
  EXPECT_EQ(Texts(sheets[0]),
            (std::vector<std::string>{"INT. BOATHOUSE - NIGHT", "NORA", "Where were you?", "(MORE)",
                                      "(CONTINUED)"}));
  // "(MORE)" sits at the speaker's indent, one row under the speech, and the page then ends with a
  // right-aligned "(CONTINUED)".
  const PlacedLine& more = sheets[0].lines[3];
  EXPECT_EQ(more.x, 5328);                          // at the speaker's indent
  EXPECT_EQ(more.row, sheets[0].lines[2].row + 1);  // right under the speech
  EXPECT_TRUE(sheets[0].lines[4].alignRight);
  EXPECT_EQ(Texts(sheets[1]),
            (std::vector<std::string>{"CONTINUED:", "NORA (CONT'D)", "(beat)", "Answer me."}));
  // A new scene on the next page: no marks.
  EXPECT_EQ(Texts(sheets[2]), (std::vector<std::string>{"EXT. DOCK - NIGHT"}));
  EXPECT_EQ(sheets[1].lines.back().role, ScriptLineRole::Text);
}

TEST(LayOutScript, ASpeakerAlreadyContinuedOrUnknownIsNamedAsTheRulesSay) {
  // A speaker that already ends in "(CONT'D)" gets no second suffix. A continued speech with no
  // speaker before it is named "UNKNOWN CHARACTER".
  ScriptParagraph cont = P(2, kCharacter, "TOM (CONT'D)", "1");
  ScriptParagraph orphan = P(4, kDialogue, "...and then the lights went out.", "2");
  orphan.dialogueContinued = true;
  auto first = LayOutScript({cont, P(3, kDialogue, "Go on.", "1"), P(4, kDialogue, "Now.", "2")},
                            ScreenplayFormats(), {54, 144});
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[1].lines[1].text, "TOM (CONT'D)");  // not continued twice
  auto second = LayOutScript({P(1, kAction, "Dark.", "1"), orphan}, ScreenplayFormats(), {54, 144});
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(second[0].lines[1].text, "(MORE)");
  EXPECT_EQ(second[1].lines[1].text, "UNKNOWN CHARACTER (CONT'D)");
}

TEST(LayOutScript, APageThatDoesNotFitRunsOverOntoLetteredSheetsSplittingTheSpeech) {
  std::string speech;
  for (int i = 0; i < 30; ++i) speech += "word" + std::to_string(i) + " ";
  const std::vector<ScriptParagraph> script{
      P(1, kSceneHeading, "INT. HALL - DAY", "7"),
      P(2, kAction, "A long wait.", "7"),
      P(3, kCharacter, "ANNA", "7"),
      P(4, kDialogue, speech, "7"),
  };
  // Ten rows: heading, blank, action, blank, name, then five of the speech and (MORE).
  const auto sheets = LayOutScript(script, ScreenplayFormats(), {10, 144});
  ASSERT_GE(sheets.size(), 2u);
  EXPECT_EQ(sheets[0].page, "7");
  EXPECT_EQ(sheets[1].page, "7A");
  for (const ScriptSheet& sheet : sheets)
    for (const PlacedLine& line : sheet.lines) EXPECT_LT(line.row, 10) << sheet.page;
  std::vector<std::string> all;
  for (const ScriptSheet& sheet : sheets)
    for (const PlacedLine& line : sheet.lines)
      if (line.role == ScriptLineRole::Text && line.seq == 4) all.push_back(line.text);
  std::string joined;
  // Each piece is joined with a trailing blank, which matches the speech's own trailing blank, so
  // every word survives in order.
  for (const std::string& s : all) joined += s + " ";
  EXPECT_EQ(joined, speech);  // nothing of the speech is lost
  EXPECT_EQ(sheets[0].lines.back().text, "(CONTINUED)");
  EXPECT_EQ(Texts(sheets[1])[1], "ANNA (CONT'D)");
}

TEST(LayOutScript, AHeadingIsNotLeftAtTheFootAndUnpagedTextIsNumberedOn) {
  std::vector<ScriptParagraph> script;
  // These paragraphs have empty page labels and sequences from 100, so their index is 0 and the
  // sheets are numbered on from "1".
  for (int i = 1; i <= 6; ++i)
    script.push_back(P(100 + i, kAction, "Line " + std::to_string(i), ""));
  script.push_back(P(200, kSceneHeading, "EXT. ROAD - DAY", "", 2));
  script.push_back(P(201, kAction, "Cars.", "", 2));
  // Six actions fill rows 0-10 of a 14-row sheet; the heading would sit at row 12 with one row
  // after it, so it goes to the next sheet.
  const auto sheets = LayOutScript(script, ScreenplayFormats(), {14, 144});
  ASSERT_EQ(sheets.size(), 2u);
  EXPECT_EQ(sheets[0].page, "1");
  EXPECT_EQ(sheets[1].page, "2");
  EXPECT_EQ(sheets[1].lines.front().text, "EXT. ROAD - DAY");
  EXPECT_EQ(sheets[1].lines.front().row, 0);
}

TEST(LayOutScript, AHeadingLongerThanASheetRunsOnInsteadOfLeavingThePaper) {
  // 40 words of 9 characters: 40 lines of a 12-column heading, on sheets of 9 usable rows.
  std::string heading;
  // Each word is 9 characters, and two words with a blank need 19 of the 12 columns, so each
  // heading line holds one word: 40 lines in all.
  for (int i = 0; i < 40; ++i) heading += "LONGWORD" + std::to_string(i % 10) + " ";
  std::vector<ScriptParagraph> script = {P(1, kAction, "Before.", ""),
                                         P(2, kSceneHeading, heading, "", 2)};
  ElementFormats formats = ScreenplayFormats();
  // The right edge is 2160 + 12*144 = 3888, which gives a 12-column heading.
  formats.Set(kSceneHeading, {"Scene Heading", 2160, 2160 + 12 * 144, true, false, 2});
  const auto sheets = LayOutScript(script, formats, {10, 144});
  std::size_t headingLines = 0;
  for (const ScriptSheet& sheet : sheets) {
    for (const PlacedLine& line : sheet.lines) {
      EXPECT_LT(line.row, 9) << "sheet " << sheet.page;
      if (line.text.rfind("LONGWORD", 0) == 0) ++headingLines;
    }
  }
  EXPECT_EQ(headingLines, 40u);
  // "Before." fills sheet 0, so the heading begins at row 0 of the next sheet.
  EXPECT_EQ(sheets[1].lines.front().row, 0);  // it starts on a sheet of its own
}

}  // namespace
}  // namespace vantprint::testing
