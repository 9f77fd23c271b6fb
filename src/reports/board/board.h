// The production board: the strip board on paper (launch code 7), its loader (which the
// day-out-of-days chart also reads), the strip colours and the stored strip layouts.
#pragma once

#include "reports/board/board_strips.h"
#include "reports/board/print_board.h"
#include "reports/board/strip_colours.h"
#include "reports/board/strip_layout.h"

namespace vantprint {

class JobRegistry;

// Registers launch code 7: the dialog's production board procedure.
void RegisterBoardJobs(JobRegistry& registry);

}  // namespace vantprint
