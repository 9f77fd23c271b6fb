// The list reports: duty lists.
#pragma once

#include "reports/lists/duty_list.h"
