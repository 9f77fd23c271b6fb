// The print dialog: the report catalogue, the report selection dialog and its control models, the
// print controller with the print procedures' common pattern, and the auxiliary dialogs.
#pragma once

#include "dialog/control_settings.h"
#include "dialog/controls.h"
#include "dialog/modal.h"
#include "dialog/popup_calendar.h"
#include "dialog/print_controller.h"
#include "dialog/print_procedures.h"
#include "dialog/printer_setup.h"
#include "dialog/printing_dialog.h"
#include "dialog/report_catalogue.h"
#include "dialog/report_days.h"
#include "dialog/report_options.h"
#include "dialog/select_categories.h"
#include "dialog/ss_options.h"

namespace vantprint {
class JobRegistry;
}

namespace vantprint::dialog {

// The companions the dialog calls in the component: the dialog companion; no strip layout designer.
DialogCompanions DefaultDialogCompanions();

// The component's print dialog: the open one, or a new one (not yet loaded) when none is open.
PrintingDialog& NewPrintDialog(Component& c);

// Shows the component's print dialog modally.
void ShowPrintDialog(Component& c);

// Registers the print dialog (RegisterReportFamilies calls it).
void RegisterPrintDialog(JobRegistry& registry);

}  // namespace vantprint::dialog
