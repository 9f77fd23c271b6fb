/*
 * Maps a strip to colours in two ways: StripColours looks up a fixed text and fill pair in
 * kSchemes by scheme and print mode, with SceneScheme choosing the scheme from a scene's codes,
 * while StripColourEntries names entries of the project's strip colour table. Codes are trimmed
 * and upper-cased first, and out-of-range input falls back to a default.
 */
#include "reports/board/strip_colours.h"

#include "layouts/row_values.h"

namespace vantprint::board {

namespace {

// A scheme's text colour is the same in every print mode; only the fill changes with the mode.
struct SchemeColours {
  RgbColor text;
  RgbColor fill[3];  // by print mode 0, 1, 2
};

constexpr RgbColor kBlackFill[3] = {kBlack, kBlack, kBlack};

// Schemes 1 to 8 at index 1 to 8.
constexpr SchemeColours kSchemes[9] = {
    {kBlack, {kWhite, kWhite, kWhite}},
    {kWhite, {kBlack, kBlack, kBlack}},
    {kWhite, {kBlackFill[0], kBlackFill[1], kBlackFill[2]}},
    {kBlack, {Rgb(255, 255, 192), Rgb(255, 255, 128), Rgb(255, 255, 0)}},
    {kBlack, {Rgb(192, 255, 192), Rgb(0, 192, 0), Rgb(0, 255, 0)}},
    {kBlack, {kWhite, kWhite, kWhite}},
    {kBlack, {Rgb(192, 255, 255), Rgb(0, 192, 192), Rgb(0, 255, 255)}},
    {kWhite, {Rgb(0, 0, 255), Rgb(0, 0, 255), Rgb(0, 0, 255)}},
    {kBlack, {Rgb(255, 0, 0), Rgb(255, 0, 0), Rgb(255, 0, 0)}},
};

}  // namespace

// Clamping keeps the index to 1 to 8 and the mode to 0 to 2, so index 0 is never read; for example
// (3, 5) gives scheme 3's mode 0 fill.
StripColourPair StripColours(int schemeNumber, int printMode) {
  if (schemeNumber < 1 || schemeNumber > 8) schemeNumber = scheme::kOther;
  if (printMode < 0 || printMode > 2) printMode = print_mode::kPastel;
  const SchemeColours& s = kSchemes[schemeNumber];
  return {s.text, s.fill[printMode]};
}

int SceneScheme(const std::string& dayNight, const std::string& intExt) {
  std::string dn = Upper(TrimBlanks(dayNight));
  std::string ie = Upper(TrimBlanks(intExt));
  if (ie != "I" && ie != "E") return scheme::kOther;
  if (dn == "D") return ie == "I" ? scheme::kInteriorDay : scheme::kExteriorDay;
  return ie == "I" ? scheme::kInteriorNight : scheme::kExteriorNight;
}

ColourEntries StripColourEntries(bool separator, char stripKind, const std::string& intExt,
                                 const std::string& dayNight) {
  // Kind '4' changes the answer only for separators and "X" scenes.
  const bool banner = stripKind == '4';
  if (separator) return banner ? ColourEntries{16, 25} : ColourEntries{11, 20};
  std::string ie = Upper(TrimBlanks(intExt));
  std::string dn = Upper(TrimBlanks(dayNight));
  // Unlike SceneScheme, a DAY_NITE that is neither D nor N falls through every test to 17/26, so
  // "E" with a blank DAY_NITE gives 17/26, not 12/21.
  if (ie == "X") return banner ? ColourEntries{16, 25} : ColourEntries{11, 20};
  if (ie == "E" && dn == "D") return {12, 21};
  if (ie == "E" && dn == "N") return {13, 22};
  if (ie == "I" && dn == "D") return {14, 23};
  if (ie == "I" && dn == "N") return {15, 24};
  return {17, 26};
}

}  // namespace vantprint::board
