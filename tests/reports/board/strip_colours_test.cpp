/*
 * Tests for how strips get their colours. StripColours maps a scheme number and a print mode to a
 * colour pair. Modes other than 1 and 2 fall back to mode 0's pastel shade, and scheme numbers
 * with no entry fall back to red. SceneScheme picks a scheme from day/night and interior/exterior
 * codes. StripColourEntries picks two colour-table entries: banners go by their kind character,
 * and scenes go by their trimmed, upper-cased codes.
 */
#include "reports/board/strip_colours.h"

#include <gtest/gtest.h>

namespace vantprint::board {
namespace {

// Each row is checked on its own, and the scheme/mode pair is streamed into the failure message so
// that a broken row can be named.
TEST(StripColours, SchemesByPrintModeWithUnknownModesAsPastel) {
  struct Case {
    int scheme, mode;
    StripColourPair expected;
  } cases[] = {
      {1, 2, {kWhite, kBlack}},
      {2, 0, {kWhite, kBlack}},
      {3, 2, {kBlack, Rgb(255, 255, 0)}},
      {3, 1, {kBlack, Rgb(255, 255, 128)}},
      {3, 0, {kBlack, Rgb(255, 255, 192)}},
      {4, 1, {kBlack, Rgb(0, 192, 0)}},
      {4, 0, {kBlack, Rgb(192, 255, 192)}},
      {5, 1, {kBlack, kWhite}},
      {6, 2, {kBlack, Rgb(0, 255, 255)}},
      {6, 0, {kBlack, Rgb(192, 255, 255)}},
      {7, 1, {kWhite, Rgb(0, 0, 255)}},
      {8, 0, {kBlack, Rgb(255, 0, 0)}},
      {3, 7, {kBlack, Rgb(255, 255, 192)}},   // mode 7 is mode 0
      {4, -1, {kBlack, Rgb(192, 255, 192)}},  // so is -1
      {0, 2, {kBlack, Rgb(255, 0, 0)}},       // no scheme 0: the catch-all red
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StripColours(c.scheme, c.mode), c.expected) << c.scheme << "/" << c.mode;
  }
}

// Day interior is 5, day exterior 3, night interior 6 and night exterior 4; any other
// interior/exterior code falls through to scheme 8.
TEST(StripColours, SceneSchemeByDayNightAndInteriorExterior) {
  EXPECT_EQ(SceneScheme("D", "I"), 5);
  EXPECT_EQ(SceneScheme("D", "E"), 3);
  EXPECT_EQ(SceneScheme("N", "I"), 6);
  EXPECT_EQ(SceneScheme("DUSK", "E"), 4);  // anything but "D" counts as night
  EXPECT_EQ(SceneScheme("D", "X"), 8);     // never rejected: red
  EXPECT_EQ(SceneScheme("", ""), 8);
}

// In every row the second entry is the first plus 9. Kind '4' selects 16/25 even without the
// separator flag, and an unknown code "X" at night lands on the same 11/20 as a kind-'2' banner.
TEST(StripColours, ColourTableEntriesOfTheStrip) {
  struct Case {
    bool separator;
    char kind;
    const char* intExt;
    const char* dayNight;
    ColourEntries expected;
  } cases[] = {
      {true, '2', "", "", {11, 20}},       {true, '4', "", "", {16, 25}},  // a banner
      {false, '\0', " e ", "d", {12, 21}},  // trimmed and upper-cased
      {false, '\0', "E", "N", {13, 22}},   {false, '\0', "i", " d", {14, 23}},
      {false, '\0', "I", "N", {15, 24}},   {false, '\0', "X", "N", {11, 20}},
      {false, '4', "x", "", {16, 25}},     {false, '\0', "E", "DUSK", {17, 26}},
      {false, '\0', "Q", "D", {17, 26}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StripColourEntries(c.separator, c.kind, c.intExt, c.dayNight), c.expected)
        << c.intExt << "/" << c.dayNight;
  }
}

}  // namespace
}  // namespace vantprint::board
