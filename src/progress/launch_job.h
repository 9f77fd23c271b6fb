// The job launch protocol seen from the caller: the launch record filled, the progress window shown
// modally (it runs the job on its first activation), the outcome read back.
#pragma once

#include <cstdint>

#include "component/launch_record.h"

namespace vantprint {

struct Component;

// Runs a job behind the progress window by the launch record's protocol. True when launch record
// 1 reads "Y" afterwards. Errors of the job propagate (the window is closed first).
bool LaunchJob(Component& c, std::int16_t code, const LaunchArguments& arguments = {});

}  // namespace vantprint
