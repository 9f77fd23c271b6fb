// Launch code 5, behind the print dialog: the scene text (or the nothing-to-print marker for the
// shooting day chosen in the dialog's Combo10), "True" for the supervisor's marks, the first and
// the last page.
#include "component/job_registry.h"
#include "component/nothing_to_print.h"
#include "dialog/dialog.h"
#include "dialog/print_procedures.h"
#include "reports/script/script.h"

namespace vantprint {

namespace {

bool RunScript(Component& c, const LaunchArguments& args) {
  ScriptRequest request;
  request.supervisorMarks = args[1] == "True";
  if (args[0] == kNothingToPrint) {
    dialog::PrintingDialog& d = dialog::PrintDialogInstance(c);
    request.shootDayID = d.Combo10.ListIndex() >= 0 ? d.Combo10.SelectedItemData() : 0;
    if (request.shootDayID == 0) {
      if (c.ui) c.ui->Notify("No script scenes were logged on the selected date.");
      return false;
    }
  } else {
    request.scene = args[0];
    request.firstPage = args[2];
    request.lastPage = args[3];
  }
  return PrintScript(c, request);
}

}  // namespace

void RegisterScriptJobs(JobRegistry& registry) {
  registry.Register(launch_code::kScriptPages, RunScript);
}

}  // namespace vantprint
