// The ground floor every part stands on: the component-wide state, the launch record and the job
// registry, number reading, the nothing-to-print marker, the companion and viewer interfaces, and
// the query helpers and stored pictures that read through the component.
#pragma once

#include "component/companion.h"
#include "component/component.h"
#include "component/job_registry.h"
#include "component/launch_record.h"
#include "component/nothing_to_print.h"
#include "component/number_text.h"
#include "component/query_helpers.h"
#include "component/report_viewer.h"
#include "component/stored_image.h"
