// Showing the dialog's own windows modally: the caller writes the launch record, shows the window,
// and reads the outcome from the launch record once the window has unloaded.
#pragma once

#include "component/component.h"
#include "vantprint/ui.h"

namespace vantprint::dialog {

// Shows the window modally through the Ui and returns once it has unloaded.
void ShowModal(Component& c, ModalWindow& window);

}  // namespace vantprint::dialog
