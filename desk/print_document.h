// "Print…" of the preview: the user chooses one of the system's printers (the one chosen last,
// else the default), the document is written as PDF by the renderer the tool writes files with,
// and the PDF goes to the printer as one job titled with the report's name.
#pragma once

#include <string>

#include "desk_ui.h"
#include "output/display_list.h"

class QWidget;

namespace vantprint::desk {

// The job's id on the print server; 0 when the user cancelled or there was no printer to choose
// (the window said so). A print server that cannot be reached or refuses the job throws
// PrintingError naming it.
int PrintDocumentOnPrinter(DeskUi& ui, const Document& doc, const std::string& title,
                           QWidget* parent);

}  // namespace vantprint::desk
