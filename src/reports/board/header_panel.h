// The headerboard (the project's facts, the band captions lined up with the strips' bands, the
// elements by number) and the cast index pages that close the board.
#pragma once

#include <string>
#include <vector>

#include "output/output_device.h"
#include "reports/board/board_strips.h"
#include "reports/board/standard_strip.h"
#include "reports/board/strip_frame.h"

namespace vantprint {

struct Component;

namespace board {

inline constexpr const char* kCastIndexTitle = "CAST INDEX:";
// The categories of this TYPE make up the cast index.
inline constexpr std::int32_t kPerformerType = 1;

struct HeaderFacts {
  std::string title, company, episode, productionNumber;
  std::string director, producer, assistantDirector;
  std::string category;  // what the strips show
};

// The facts from the project's data entries and the crew assigned to "Director", "Producer" and
// "1st A.D.".
HeaderFacts ReadHeaderFacts(Component& c, const std::string& categoryCaption);

// The headerboard in its box: the facts, the captions of the bands beside the strips' bands (for
// strips standing up: strip is a strip of the board's length at the same height), and, standing
// up, the elements of the board's categories by number as far as they fit.
void DrawHeaderboard(OutputDevice& device, const StripFrame::Box& box, const HeaderFacts& facts,
                     const StripFrame& strip, const std::vector<StripBand>& captions,
                     const Board& board);

// The cast index from a new page on: the facts, "CAST INDEX:" and one line per element of the
// performer categories ("No.", "Item", "Category", "Character"), continuing on further pages.
// pageBottom: where the lines must end (twips).
void PrintCastIndex(Component& c, OutputDevice& device, const HeaderFacts& facts,
                    double pageBottom);

}  // namespace board
}  // namespace vantprint
