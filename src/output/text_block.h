// Word-wrapped text blocks and the small string operations the reports share.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "component/nothing_to_print.h"
#include "output/output_device.h"
#include "vantprint/ui.h"

namespace vantprint {

struct Component;

// Inside block text, the nothing-to-print character (U+00FF) forces a line break.
inline constexpr std::string_view kBlockBreakMark = kNothingToPrint;

inline constexpr const char* kBlockWidthMissing =
    "Internal Error: Must pass either a maxXPos or a width to PrintInBlock()";

// A block's lines may reach this far beyond its width before they break (twips).
inline constexpr double kBlockWidthSlack = 20;

// Horizontal alignment codes of a block (0 left, 1 right, 2 centred) and vertical ones (0 top,
// 1 and 2 the other placements; used on the preview surface only).
inline constexpr int kBlockLeft = 0;
inline constexpr int kBlockRight = 1;
inline constexpr int kBlockCentered = 2;

// Prints text word-wrapped into a block whose top-left corner is (x, y) and returns the top of the
// last line printed (twips). maxHeight 0: no height limit (on the preview surface: down to the page
// bottom). width 0: maxX - x. lineHeight 0: the height of "X" in the current font. maxLines 0: no
// line limit. Line breaks in the text do not break lines (they become blanks); kBlockBreakMark
// does. With neither width nor maxX, the message kBlockWidthMissing is shown, nothing prints and 0
// is returned. On the preview surface each paragraph is a text box (an empty text prints nothing
// and returns 0); on other devices lines are broken here at blanks and commas (an empty text
// returns y). A line that a limit stops is not printed; its top is what is returned then.
double PrintInBlock(Ui& ui, OutputDevice& device, const std::string& text, double x, double y,
                    double maxHeight, double width, double lineHeight, std::int16_t maxLines,
                    double maxX, int hAlign = kBlockLeft, int vAlign = 0);

// One line of a block on the component's output device.
double PrintLineInBlock(Component& c, double x, double y, double width, const std::string& text,
                        int hAlign = kBlockLeft);

// Bytes of the longest leading part of the text, in whole characters, no wider than the width in
// the device's font. Probes 1, 2, 4, ... bytes and then halves, so the cost follows the length that
// fits, not the length of the text.
std::size_t FittingPrefixBytes(OutputDevice& device, std::string_view text, double width);

// Returns the text before the first delimiter (delim2 too when not empty) and removes it and the
// delimiter from source; without a delimiter, returns the whole source and leaves it "".
std::string NextToken(std::string& source, std::string_view delim1, std::string_view delim2);

// The text cut to at most n characters, at a blank when there is one (the blank kept).
std::string TruncateAtWord(std::string_view text, int n);

// "table.field".
std::string QualifiedName(std::string_view table, std::string_view field);

// Every occurrence of the characters of chars (a carriage return followed by a line feed counts as
// one) replaced by replacement.
std::string ConvertCharacters(std::string_view text, std::string_view chars,
                              std::string_view replacement);

}  // namespace vantprint
