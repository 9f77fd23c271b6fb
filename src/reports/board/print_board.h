// PrintBoard: the board on paper, landscape: the headerboard, the strips side by side in the
// standard design or by a strip layout, the page labels and continuation notes, and the cast
// index.
#pragma once

#include <optional>
#include <string>

#include "reports/board/board_sheet.h"
#include "reports/board/board_strips.h"
#include "reports/board/strip_colours.h"
#include "reports/board/strip_layout.h"

namespace vantprint {

struct Component;

namespace board {

inline constexpr const char* kMarginsTooNarrow =
    "Horizontal margins are too narrow for this report.\nPlease reduce your margins.";
// The least printable width the board needs, twips.
inline constexpr double kLeastPrintableWidth = 6500;

// Strip widths: a quarter inch, as on a production board and on perforated strip paper.
inline constexpr double kStripWidth = 360;
// The headerboard's depth beside the strips.
inline constexpr double kHeaderboardWidth = 4320;   // standing strips: three inches wide
inline constexpr double kHeaderboardHeight = 1400;  // lying strips: the facts and the captions

struct BoardOptions {
  HeaderboardMode headerboard = HeaderboardMode::WithStrips;
  // The fixed colour schemes in this print mode (0 pastel, 1 deep, 2 bright), or the strips' own
  // colours when not set.
  std::optional<int> printMode;
  bool synopsisAtFoot = false;
  bool perforated = false;  // strips on the perforations of strip paper
  bool upright = true;      // strips standing side by side; false: lying one under the other
  bool castIndex = true;
  std::string categoryCaption;
  const StripLayout* layout = nullptr;  // the strip layout, or the standard design
};

// The colours a strip prints in: its own (from the loader), or a scheme of the print mode.
StripColourPair StripPrintColours(const BoardStrip& strip, const std::optional<int>& printMode);

// Whether the page of c.outputDevice less the left and right print margins is at least
// kLeastPrintableWidth wide; when it is not, shows kMarginsTooNarrow (exclamation).
bool BoardFitsMargins(Component& c);

// Prints the board on c.outputDevice from its current (first) page. Refuses with kMarginsTooNarrow
// when the page width less the left and right print margins is below kLeastPrintableWidth (nothing
// is printed; false). True when printed, false when the user cancelled in the progress window.
bool PrintBoard(Component& c, const Board& board, const BoardOptions& options);

}  // namespace board
}  // namespace vantprint
