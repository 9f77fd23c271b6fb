// The schedule model: the strip board and its shooting days, page lengths in eighths and their
// screen time, and the scene-heading parser.
#pragma once

#include "schedule/grid_companion.h"
#include "schedule/page_length.h"
#include "schedule/scene_heading.h"
#include "schedule/shoot_day_variables.h"
#include "schedule/strip_board.h"
