// The scene-heading parser: markers, scene numbers, the set and the time of day.
#include <gtest/gtest.h>

#include "schedule/scene_heading.h"

namespace vantprint {
namespace {

// Expected parse results for one heading: the time word, the scene number, the heading without its
// numbers, the set, the five flags and the reason.
struct HeadingCase {
  const char* text;
  const char* time;
  const char* scene;
  const char* heading;
  const char* location;
  bool interior, exterior, day, night, continuing;
  const char* why;
};

// These one-letter names for true and false keep the five flag columns of the table narrow and
// aligned.
constexpr bool I = true, _ = false;

// The cases show the order of the parse. Scene numbers come off both ends, and the heading keeps
// the rest as written. The marker word sets interior or exterior. Tags like ESTABLISHING,
// parentheses and a trailing dot go before the last word is taken as the time. The set is what
// lies between marker and time, with outer dashes trimmed.
TEST(ParseSceneHeading, ReadsTheCustomaryForms) {
  const HeadingCase cases[] = {
      {"INT. KITCHEN - NIGHT", "NIGHT", "", "INT. KITCHEN - NIGHT", "KITCHEN", I, _, _, I, _,
       "marker, set, night time word"},
      {"  12 INT. KITCHEN - NIGHT ", "NIGHT", "12", "INT. KITCHEN - NIGHT", "KITCHEN", I, _, _, I,
       _, "a number before the marker is the scene number and leaves the heading"},
      {"12. INT. KITCHEN - NIGHT 12", "NIGHT", "12", "INT. KITCHEN - NIGHT", "KITCHEN", I, _, _, I,
       _, "the number written at both ends goes from both ends; its dot is dropped"},
      {"12A. EXT. KITCHEN - DAY 12A.", "DAY", "12A", "EXT. KITCHEN - DAY", "KITCHEN", _, I, I, _, _,
       "the closing copy may carry the dot too"},
      {"I/E CAR - DAY", "DAY", "", "I/E CAR - DAY", "CAR", I, _, I, _, _, "I/E counts as interior"},
      {"e/i. porch - evening", "evening", "", "e/i. porch - evening", "porch", _, I, _, I, _,
       "E/I counts as exterior; case does not matter and the time word stays as written"},
      {"EXT. BEACH - DUSK", "DUSK", "", "EXT. BEACH - DUSK", "BEACH", _, I, _, _, _,
       "dusk is a time of day but neither day nor night"},
      {"EXT. HILL - MORNING", "MORNING", "", "EXT. HILL - MORNING", "HILL", _, I, I, _, _,
       "morning is a day word"},
      {"INT. HALL - NIGHT CONTINUOUS", "NIGHT", "", "INT. HALL - NIGHT CONTINUOUS", "HALL", I, _, _,
       I, _, "a time word just before CONTINUOUS is the one tested: not continuing"},
      {"INT. HALL - NIGHT - CONTINUOUS", "CONTINUOUS", "", "INT. HALL - NIGHT - CONTINUOUS",
       "HALL - NIGHT", I, _, _, _, I,
       "after a dash the word before CONTINUOUS is empty: the set keeps the time word"},
      {"EXT. CASTLE - DAY - ESTABLISHING", "DAY", "", "EXT. CASTLE - DAY - ESTABLISHING", "CASTLE",
       _, I, I, _, _, "ESTABLISHING goes before the time word is looked for"},
      {"THE END OF THE WORLD", "WORLD", "", "THE END OF THE WORLD", "THE END OF THE WORLD", _, _, _,
       _, _, "no marker, no time word: the whole heading is the set, no flags"},
      {"INT. OFFICE - MOMENTS LATER", "LATER", "", "INT. OFFICE - MOMENTS LATER", "OFFICE", I, _, _,
       _, I, "MOMENTS goes with LATER"},
      {"INT. OFFICE - TWO HOURS LATER", "LATER", "", "INT. OFFICE - TWO HOURS LATER",
       "OFFICE - TWO", I, _, _, _, I, "HOURS goes with LATER; the count before it stays"},
      {"INT. SUNDAYS LATER", "LATER", "", "INT. SUNDAYS LATER", "SUNDAYS", I, _, _, _, I,
       "DAYS only goes when it is a word of its own"},
      {"INT. OFFICE - SAME TIME", "TIME", "", "INT. OFFICE - SAME TIME", "OFFICE", I, _, _, _, _,
       "SAME TIME goes whole"},
      {"INT. OFFICE - (NIGHT)", "NIGHT", "", "INT. OFFICE - (NIGHT)", "OFFICE", I, _, _, I, _,
       "parentheses around the time word are dropped, from the set too"},
      {"INT. OFFICE - NIGHT.", "NIGHT", "", "INT. OFFICE - NIGHT.", "OFFICE", I, _, _, I, _,
       "a trailing dot is dropped"},
      {"INT. HALL - IMMEDIATELY FOLLOWING", "FOLLOWING", "", "INT. HALL - IMMEDIATELY FOLLOWING",
       "HALL - IMMEDIATELY FOLLOWING", I, _, _, _, I,
       "IMMEDIATELY FOLLOWING at the end makes the scene continuing"},
      {"SCENE INT. HOUSE - DAY", "DAY", "", "SCENE INT. HOUSE - DAY", "HOUSE", I, _, I, _, _,
       "a first word without a digit before the marker is no scene number"},
      {"12A/ INT. HALL - DAY", "DAY", "12A", "INT. HALL - DAY", "HALL", I, _, I, _, _,
       "a scene number loses a closing slash"},
      {"7./ INT. HALL - DAY", "DAY", "7", "INT. HALL - DAY", "HALL", I, _, I, _, _,
       "and then the dot before it"},
      {"INT. - HALL - DAY", "DAY", "", "INT. - HALL - DAY", "HALL", I, _, I, _, _,
       "dashes at either end of the set go"},
      {"", "", "", "", "", _, _, _, _, _, "an empty heading gives empty outputs"},
  };
  // SCOPED_TRACE puts the heading text and its reason on every one of the nine checks that fail
  // for that row.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + ": " + c.why);
    // With one argument no time of day is known from the strip, so the heading's own words decide
    // the day and night flags.
    const SceneHeading h = ParseSceneHeading(c.text);
    EXPECT_EQ(h.time, c.time);
    EXPECT_EQ(h.scene, c.scene);
    EXPECT_EQ(h.heading, c.heading);
    EXPECT_EQ(h.location, c.location);
    EXPECT_EQ(h.interior, c.interior);
    EXPECT_EQ(h.exterior, c.exterior);
    EXPECT_EQ(h.day, c.day);
    EXPECT_EQ(h.night, c.night);
    EXPECT_EQ(h.continuing, c.continuing);
  }
}

// The second argument is the strip's own time of day. It is matched without regard to case, since
// "night" sets night. It decides the day and night flags over the heading, while time still comes
// from the heading text.
TEST(ParseSceneHeading, AKnownTimeOfDayDecidesDayAndNight) {
  // The strip says night though the heading says CONTINUOUS: night, and still continuing.
  SceneHeading h = ParseSceneHeading("INT. HALL - CONTINUOUS", "night");
  EXPECT_TRUE(h.night);
  EXPECT_FALSE(h.day);
  EXPECT_TRUE(h.continuing);
  EXPECT_EQ(h.time, "CONTINUOUS");
  // A known LATER makes the scene continuing and overrides the heading's DAY.
  h = ParseSceneHeading("INT. HALL - DAY", "LATER");
  EXPECT_FALSE(h.day);
  EXPECT_TRUE(h.continuing);
  EXPECT_EQ(h.location, "HALL");
}

// The table shows that a marker is INT, EXT, I/E or E/I in any case, bare or followed by one dot,
// slash, colon, dash, blank or tab, or by "./". Longer words, shorter words, the empty word and
// two other separators such as ".," are no marker.
TEST(ClassifyHeadingMarker, KnowsTheMarkerSpellings) {
  const struct {
    const char* word;
    HeadingMarker expected;
  } cases[] = {
      {"INT.", kInteriorMarker},  {"int/", kInteriorMarker}, {"INT./", kInteriorMarker},
      {"INT\t", kInteriorMarker}, {"INT ", kInteriorMarker}, {"I/E.", kInteriorMarker},
      {"EXT:", kExteriorMarker},  {"e/i", kExteriorMarker},  {"EXT-", kExteriorMarker},
      {"INTERIOR", kNoMarker},    {"IN", kNoMarker},         {"", kNoMarker},
      {"EXT.,", kNoMarker},
  };
  for (const auto& c : cases) EXPECT_EQ(ClassifyHeadingMarker(c.word), c.expected) << c.word;
}

// The text is trimmed first, so the leading blanks do not shift the position.
TEST(FirstWord, IsTheTextBeforeTheFirstBlank) {
  WordAt w = FirstWord("  INT. KITCHEN");
  EXPECT_EQ(w.word, "INT.");
  // In "INT. KITCHEN" the blank is the fifth character.
  EXPECT_EQ(w.position, 5u) << "the blank's place in the trimmed text, counted from 1";
  w = FirstWord("KITCHEN");
  EXPECT_EQ(w.word, "KITCHEN");
  EXPECT_EQ(w.position, 0u) << "no blank";
}

// The position is where the last word starts, counted from 1 after trimming.
TEST(LastWord, BreaksAtTheLastBlankOrDash) {
  WordAt w = LastWord("KITCHEN - NIGHT  ", true);
  EXPECT_EQ(w.word, "NIGHT");
  // In "KITCHEN - NIGHT" the N of NIGHT is the eleventh character.
  EXPECT_EQ(w.position, 11u);
  w = LastWord("KITCHEN-NIGHT", true);
  EXPECT_EQ(w.word, "NIGHT") << "a dash breaks words when dashes count";
  // In "KITCHEN-NIGHT" the dash is eighth and NIGHT starts ninth.
  EXPECT_EQ(w.position, 9u);
  w = LastWord("KITCHEN-NIGHT", false);
  EXPECT_EQ(w.word, "KITCHEN-NIGHT") << "without dashes there is no break";
  // With no break the whole text is the word and it starts at 1.
  EXPECT_EQ(w.position, 1u);
  EXPECT_EQ(LastWord("HALL\tDAY", true).word, "DAY") << "a tab breaks words too";
  EXPECT_EQ(LastWord("NIGHT -", true).word, "") << "nothing after the last dash";
}

}  // namespace
}  // namespace vantprint
