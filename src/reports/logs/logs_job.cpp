// Launch code 9: the shot log with its selection mode, selection and column options; launch code
// 3: the audio log of one sound reel or of all.
#include "component/job_registry.h"
#include "reports/logs/logs.h"

namespace vantprint {

void RegisterLogJobs(JobRegistry& registry) {
  registry.Register(launch_code::kShotLog, [](Component& c, const LaunchArguments& args) {
    return PrintShotLog(c, args[0], args[1], args[2]);
  });
  registry.Register(launch_code::kAudioLog, [](Component& c, const LaunchArguments& args) {
    return PrintAudioLog(c, args[0]);
  });
}

}  // namespace vantprint
