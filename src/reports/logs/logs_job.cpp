// Launch code 9: the shot log with its selection mode, selection and column options; launch code
// 3: the audio log of one sound reel or of all; launch code 49: the script supervisor's daily
// report of the dialog's shooting date (or of every date), or of the whole take log when no
// shooting days are kept.
#include "component/job_registry.h"
#include "dialog/print_procedures.h"
#include "dialog/printing_dialog.h"
#include "reports/logs/logs.h"

namespace vantprint {

namespace {

bool PrintSupervisorReportJob(Component& c) {
  dialog::PrintingDialog& d = dialog::PrintDialogInstance(c);
  if (d.Combo1.Empty()) d.LoadShootingDates(d.Combo1);
  if (d.Combo1.Empty()) return PrintSupervisorReport(c, std::nullopt);
  std::vector<std::int32_t> days;
  for (const dialog::PrintItem& day : dialog::SelectedShootingDates(d)) days.push_back(day.id);
  return PrintSupervisorReport(c, days);
}

}  // namespace

void RegisterLogJobs(JobRegistry& registry) {
  registry.Register(launch_code::kShotLog, [](Component& c, const LaunchArguments& args) {
    return PrintShotLog(c, args[0], args[1], args[2]);
  });
  registry.Register(launch_code::kAudioLog, [](Component& c, const LaunchArguments& args) {
    return PrintAudioLog(c, args[0]);
  });
  registry.Register(launch_code::kSupervisorsDailyReport, [](Component& c, const LaunchArguments&) {
    return PrintSupervisorReportJob(c);
  });
}

}  // namespace vantprint
