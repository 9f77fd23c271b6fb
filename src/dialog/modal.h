// Showing the dialog's own windows modally: the caller writes the launch record, shows the window,
// and reads the outcome from the launch record once the window has unloaded.
#pragma once

#include "entry/component.h"

namespace vantprint::dialog {

// A window of the dialogs: loaded, activated once, shown until it unloads itself.
class DialogWindow {
 public:
  virtual ~DialogWindow() = default;
  virtual void Load() = 0;
  virtual void Activate() {}
  virtual bool IsLoaded() const = 0;
  virtual void Unload() = 0;
};

// Shows the window modally and returns once it has unloaded.
void ShowModal(Component& c, DialogWindow& window);

}  // namespace vantprint::dialog
