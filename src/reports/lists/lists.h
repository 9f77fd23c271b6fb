// The list reports: duty lists, production lists (crew and category lists), the continuity list
// and the short rundown.
#pragma once

#include "reports/lists/duty_list.h"
#include "reports/lists/production_lists.h"
#include "reports/lists/scene_listings.h"
