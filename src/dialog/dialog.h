// The print dialog: the report catalogue, the report selection dialog and its control models, the
// print controller with the print procedures' common pattern, and the auxiliary dialogs.
#pragma once

#include "dialog/controls.h"
#include "dialog/modal.h"
#include "dialog/popup_calendar.h"
#include "dialog/printing_dialog.h"
#include "dialog/report_catalogue.h"
#include "dialog/select_categories.h"
#include "dialog/ss_options.h"
