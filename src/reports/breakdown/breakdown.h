// Breakdown sheets: one sheet per scene for the departments, the scene's identity and timing in a
// header and a grid of up to 14 category boxes listing the elements the scene needs. Launch code 1.
#pragma once

#include <cstdint>

namespace vantprint {

struct Component;
class JobRegistry;

// Draws the breakdown sheet of the scene strip (and the strips whose BDPARENT it is) from the
// current page of c.outputDevice; a box that overflows goes on over continuation sheets (NewPage)
// with the same header. True when it printed; false when the user cancelled. Database and device
// errors propagate.
bool PrintBreakdownSheet(Component& c, std::int32_t stripID);

// Launch code 1: the dialog's breakdown procedure over the chosen scenes.
void RegisterBreakdownJobs(JobRegistry& registry);

}  // namespace vantprint
