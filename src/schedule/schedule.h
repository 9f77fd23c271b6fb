// The schedule model: the strip board and its shooting days, page lengths in eighths and their
// screen time, and the scene-heading parser.
#pragma once

#include "schedule/page_length.h"
#include "schedule/scene_heading.h"
