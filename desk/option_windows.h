// The small option windows of the report dialog on the screen: "Select Categories" and "Script
// Supervision Print Options", each a column of its model's check boxes over its OK and Cancel
// buttons.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "control_widgets.h"
#include "dialog/controls.h"
#include "vantprint/ui.h"

namespace vantprint::desk {

class OptionWindow : public QDialog {
 public:
  // The model must be loaded; boxes are its check boxes in order, then its two buttons.
  OptionWindow(ModalWindow& model, const std::string& caption, const std::string& explanation,
               const std::vector<dialog::Control*>& boxes, dialog::Button& ok,
               dialog::Button& cancel, QWidget* parent = nullptr);

  void Refresh();

 protected:
  void reject() override;  // Escape and the close box cancel

 private:
  ModalWindow& model_;
  dialog::Button& cancel_;
  ControlWidgets widgets_;
};

// Shows one of the dialog's small option windows modally, when the window is one; false when it is
// not one of them.
bool ShowOptionWindowModal(ModalWindow& window, QWidget* owner);

}  // namespace vantprint::desk
