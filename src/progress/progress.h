// The progress window: what reports use to show their progress and to hear the cancel button
// (ShowProgressWindow, WaitBox), and its command protocol.
#pragma once

#include "progress/launch_job.h"
#include "progress/progress_command.h"
#include "progress/wait_box.h"
