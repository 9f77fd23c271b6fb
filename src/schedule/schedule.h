// The schedule model: the strip board and its shooting days, page lengths in eighths and their
// screen time, the scene-heading parser, the strip grid companion and the shoot-day variables.
#pragma once

#include "schedule/grid_companion.h"
#include "schedule/page_length.h"
#include "schedule/scene_heading.h"
#include "schedule/shoot_day_variables.h"
#include "schedule/strip_board.h"

namespace vantprint {

class JobRegistry;

// Gives the registry the shoot-day variable evaluator that the public class answers with.
void RegisterScheduleServices(JobRegistry& registry);

}  // namespace vantprint
