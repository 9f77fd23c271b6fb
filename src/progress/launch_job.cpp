/*
 * Fills the launch record with the marker, code and arguments, then shows the progress window
 * modally; the window's Load takes over the record, and its first Activate runs the job and writes
 * the outcome into record 1.
 */
#include "progress/launch_job.h"

#include "component/component.h"
#include "progress/wait_box.h"

namespace vantprint {

bool LaunchJob(Component& c, std::int16_t code, const LaunchArguments& arguments) {
  LaunchRecord& record = c.launchRecord;
  record[1] = kLaunchProcedureMarker;
  record[2] = std::to_string(code);
  for (size_t i = 0; i < arguments.size(); ++i) record[3 + i] = arguments[i];
  WaitBox& window = ProgressWindow(c);
  c.ui->ShowModal(window);
  return record[1] == "Y";
}

}  // namespace vantprint
