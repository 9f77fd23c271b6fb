/*
 * Without a Ui the window is loaded, activated and unloaded in turn, each later step skipped once
 * the window has unloaded.
 */
#include "dialog/modal.h"

namespace vantprint::dialog {

void ShowModal(Component& c, ModalWindow& window) {
  if (c.ui) {
    c.ui->ShowModal(window);
    return;
  }
  window.Load();
  if (window.IsLoaded()) window.Activate();
  if (window.IsLoaded()) window.Unload();
}

}  // namespace vantprint::dialog
