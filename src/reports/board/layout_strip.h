// Drawing a strip by a stored strip layout: the layout's items in strip coordinates, its data
// fields filled from the strip.
#pragma once

#include <string>

#include "output/output_device.h"
#include "reports/board/board_strips.h"
#include "reports/board/strip_colours.h"
#include "reports/board/strip_frame.h"
#include "reports/board/strip_layout.h"

namespace vantprint::board {

// The text a data item shows for the strip (see StripLayoutItem), its DISPLAYPREFIX before it; ""
// for a field the strip does not have.
std::string StripFieldText(const StripLayoutItem& item, const BoardStrip& strip, const Board& board,
                           const StripLayout& layout);

// Whether the item is drawn on this strip: scene items on scene strips, separator items
// (SPLITSTRIPSEP) on separators of their SPLITSEPTYPE (any kind when it is not set); items of a
// page style other than 0, 1 or 2 never.
bool ItemDrawnOn(const StripLayoutItem& item, const BoardStrip& strip);

// The strip filled in its colours, then the layout's items drawn on it.
void DrawLayoutStrip(OutputDevice& device, const StripFrame& frame, const BoardStrip& strip,
                     const Board& board, const StripLayout& layout, const StripColourPair& colours);

}  // namespace vantprint::board
