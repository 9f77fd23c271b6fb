// The "Report Selection" window: the report selection dialog's model as a real window. The report
// list and its switches on the left, the option panels on the right (only those the selected
// report needs are shown), "P&review" and "C&lose" below. Every widget is the model's control of
// the same designer name, so the window and the command-line tool offer the same reports, options
// and refusals.
#pragma once

#include <QDialog>

#include "control_widgets.h"
#include "dialog/printing_dialog.h"

namespace vantprint::desk {

class ReportDialogWindow : public QDialog {
 public:
  // The model must be loaded; the window reads it as it stands.
  ReportDialogWindow(dialog::PrintingDialog& model, QWidget* parent = nullptr);

  dialog::PrintingDialog& Model() { return model_; }
  // The widget of a control by its designer name; null when there is none.
  QWidget* Widget(const std::string& name) const;
  // Reads every widget from the model again, and closes the window once the model unloaded.
  void Refresh();
  // Where the date picker opens: below the button that asked for it, in screen pixels.
  QPoint PickerPosition() const;

 protected:
  void reject() override;  // Escape
  void closeEvent(QCloseEvent* event) override;

 private:
  dialog::PrintingDialog& model_;
  ControlWidgets widgets_;
};

}  // namespace vantprint::desk
