// The grid of a project: its source read from the board, and the grid built from it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "reports/board/board_strips.h"
#include "reports/dood/dood_grid.h"

namespace vantprint {

struct Component;

namespace dood {

// Reads what the grid is built from: the weekday mask (SYSDATA25; seven blanks without one), the
// strips and elements of the board range through the board loader (categories as it takes them:
// an empty list means "Cast"), the elements' pay modes and the elements of every board scene
// strip by scene number. A fixed number of queries. Database errors propagate.
DodSource ReadDodSource(Component& c, const board::BoardRange& range,
                        const std::vector<std::int32_t>& categories);

// Reads and builds the grid, with "Loading Elements" in the progress window. When a separator has
// no date it shows "Printing Error" / "Cannot print the DOD report because some day separator
// strips have no date." and returns nothing.
std::optional<DodGrid> LoadDodGrid(Component& c, const board::BoardRange& range,
                                   const std::vector<std::int32_t>& categories);

}  // namespace dood
}  // namespace vantprint
