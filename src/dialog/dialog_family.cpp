// What the print dialog adds to the job registry: the dialog itself (shown modally by
// ShowPrintingDialog).
#include "companions/dialog_companion.h"
#include "dialog/dialog.h"

namespace vantprint::dialog {

DialogCompanions DefaultDialogCompanions() {
  DialogCompanions companions;
  companions.dialogCompanion = [](Component& c, LaunchRecord& record) {
    std::unique_ptr<DialogCompanion> companion = CreateDialogCompanion(c);
    if (companion) companion->FillLaunchRecord(record);
  };
  return companions;
}

PrintingDialog& NewPrintDialog(Component& c) {
  // A window that was closed comes back as it first opens; an open one is kept.
  if (!c.printingDialog || !c.printingDialog->IsLoaded()) {
    c.printingDialog = std::make_shared<PrintingDialog>(c, DefaultDialogCompanions());
  }
  return *c.printingDialog;
}

void ShowPrintDialog(Component& c) {
  if (c.ui) c.ui->ShowModal(NewPrintDialog(c));
}

void RegisterPrintDialog(JobRegistry& registry) {
  registry.printDialog = ShowPrintDialog;
}

}  // namespace vantprint::dialog
