// The day-out-of-days chart: the grid built from the board (which the long-form call sheet also
// reads for its day codes), the chart on paper, and launch code 98.
#pragma once

#include "reports/dood/dood_grid.h"
#include "reports/dood/dood_source.h"
#include "reports/dood/print_dod.h"

namespace vantprint {

class JobRegistry;

// Registers launch code 98: the dialog's day-out-of-days procedure.
void RegisterDodJobs(JobRegistry& registry);

}  // namespace vantprint
