// The launch record of the job launch protocol: a caller writes "LAUNCH_PROCEDURE", the launch
// code and up to four arguments into the record, shows the progress window modally, and reads the
// outcome ("Y" or "N") from index 1 once the window has unloaded (LaunchJob,
// progress/launch_job.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vantprint {

// The 26 strings through which a job or a modal window gets its inputs and gives its outcome.
// Index 0 is never used.
using LaunchRecord = std::array<std::string, 26>;

inline constexpr const char* kLaunchProcedureMarker = "LAUNCH_PROCEDURE";

// Four job arguments as text; unused ones empty.
using LaunchArguments = std::array<std::string, 4>;

// Sets indices 1 to 25 to "".
void ClearLaunchRecord(LaunchRecord& record);

}  // namespace vantprint
