// The print set-up model as a window: the printer list (and why there are none), the paper, the
// orientation and the four margins in inches, with "OK" and "Cancel". Every widget is the model's
// control of the same designer name; the model reads and refuses the margins and gives the
// request back. Offering the printer alone it is the window of the preview's "Print…".
#pragma once

#include <QDialog>
#include <string>

#include "control_widgets.h"
#include "dialog/printer_setup.h"

class QFormLayout;
class QGroupBox;

namespace vantprint::desk {

class PrinterWindow : public QDialog {
 public:
  PrinterWindow(dialog::PrinterSetup& model, QWidget* parent = nullptr);

  dialog::PrinterSetup& Model() { return model_; }
  // The widget of a control by its designer name; null when there is none.
  QWidget* Widget(const std::string& name) const;
  // Reads every widget from the model again, and closes the window once the model closed.
  void Refresh();

  void accept() override;  // Enter: what "OK" does
  void reject() override;  // Escape and the close box: what "Cancel" does

 private:
  dialog::PrinterSetup& model_;
  ControlWidgets widgets_;
  QFormLayout* form_;
  QFormLayout* marginForm_;
  QGroupBox* margins_;
  int orientationRow_ = 0;
};

}  // namespace vantprint::desk
