// The scene-heading parser: splits a slug line such as "12 INT. KITCHEN - NIGHT" into the facts
// the schedule needs. It works on words and a fixed vocabulary; case does not matter.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantprint {

struct SceneHeading {
  // The last word the parser settled on, as written, without a trailing "." or enclosing
  // parentheses: normally the time of day, otherwise "CONTINUOUS", "LATER", "TIME", "MOMENT" or
  // whatever word ends the heading.
  std::string time;
  // A scene number written in front of the marker, without a trailing "." (or "/"); "" if none.
  std::string scene;
  // The whole heading, trimmed, without that scene number.
  std::string heading;
  bool interior = false;
  bool exterior = false;
  bool day = false;
  bool night = false;
  // The scene runs straight on from the one before.
  bool continuing = false;
  // The set: what lies between the marker and the time of day.
  std::string location;
};

// Parses a scene heading. A known time of day (for example the strip's own) takes the place of
// the parsed time word when the day and night flags are decided; an empty known time is still a
// known time (neither day nor night).
SceneHeading ParseSceneHeading(std::string_view text,
                               std::optional<std::string_view> knownTimeOfDay = std::nullopt);

// What a heading's first word says about the scene.
enum HeadingMarker { kNoMarker = 0, kInteriorMarker = -1, kExteriorMarker = -2 };

// kInteriorMarker for "INT.", "INT", "I/E" and their spellings, kExteriorMarker for "EXT.",
// "EXT", "E/I" and theirs, kNoMarker otherwise; case does not matter.
HeadingMarker ClassifyHeadingMarker(std::string_view word);

struct WordAt {
  std::string word;
  // FirstWord: the 1-based position of the blank after the word in the left-trimmed text (0 when
  // there is none). LastWord: the 1-based position where the word starts in the right-trimmed
  // text.
  std::size_t position = 0;
};

// The text up to the first blank of the left-trimmed text (all of it when there is no blank).
WordAt FirstWord(std::string_view text);

// The text after the last blank of the right-trimmed text (all of it when there is none); with
// `dashes`, a "-" or a tab also ends the word before it, whichever of the three comes last.
WordAt LastWord(std::string_view text, bool dashes);

}  // namespace vantprint
