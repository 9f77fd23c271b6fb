// The production-day paperwork: the call sheet, front and back.
#pragma once

#include "reports/day/call_sheet.h"
