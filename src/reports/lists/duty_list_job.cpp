// Launch code 17: the duty list of the print dialog's "Duty Lists" panel.
#include "component/job_registry.h"
#include "dialog/dialog.h"
#include "reports/lists/duty_list.h"

namespace vantprint {

namespace {

// The panel's choices: the day of Combo7 with its key in List1 (the first entry is all days), the
// name or source of Combo6 (the first entry is everybody), the grouping and the cast check box.
DutyListChoice ReadDutyListPanel(dialog::PrintingDialog& d) {
  DutyListChoice choice;
  int day = d.Combo7.ListIndex();
  if (day > 0 && day < d.List1.ListCount()) {
    choice.dayKey = d.List1.List(day);
    choice.dayCaption = d.Combo7.Text();
  }
  if (d.Combo6.ListIndex() > 0) choice.personId = d.Combo6.SelectedItemData();
  choice.grouped = d.Option11.Value();
  choice.includeCast = d.Check5.Checked();
  return choice;
}

}  // namespace

void RegisterDutyLists(JobRegistry& registry) {
  registry.Register(launch_code::kDutyList, [](Component& c, const LaunchArguments&) {
    return PrintDutyList(c, ReadDutyListPanel(dialog::PrintDialogInstance(c)));
  });
}

}  // namespace vantprint
