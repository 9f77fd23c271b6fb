// The top floor: the public class and the C interface, the report-family registration, the
// viewer that records a run's pages, and the console Ui.
#pragma once

#include "entry/console_ui.h"
#include "entry/recording_viewer.h"
#include "entry/report_families.h"
