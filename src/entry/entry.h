// The component entry: the component-wide state, the launch record and the job launcher, the
// number reading every part shares, the nothing-to-print marker, and the companions.
#pragma once

#include "entry/companion.h"
#include "entry/component.h"
#include "entry/crew_directory.h"
#include "entry/data_elements_companion.h"
#include "entry/dialog_companion.h"
#include "entry/job_registry.h"
#include "entry/launch_record.h"
#include "entry/nothing_to_print.h"
#include "entry/number_text.h"
#include "entry/report_viewer.h"
