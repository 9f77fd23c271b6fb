#include "dialog/modal.h"

namespace vantprint::dialog {

void ShowModal(Component& /*c*/, DialogWindow& window) {
  // WIRE(modal windows): hand the window to the Ui's modal show once the Ui has one; without a
  // user, a window still open after its activation is closed unanswered.
  window.Load();
  if (window.IsLoaded()) window.Activate();
  if (window.IsLoaded()) window.Unload();
}

}  // namespace vantprint::dialog
