/*
 * Shows the report dialog's small option models in one generic dialog. ShowOptionWindowModal
 * recognises the model by its dynamic type and loads it. It then builds an OptionWindow from the
 * model's check boxes and two buttons, runs it, and unloads the model if it is still loaded. The
 * widgets are the model's controls through ControlWidgets, and the window closes itself once a
 * button click unloads the model.
 */
#include "option_windows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialog/select_categories.h"
#include "dialog/ss_options.h"

namespace vantprint::desk {

OptionWindow::OptionWindow(ModalWindow& model, const std::string& caption,
                           const std::string& explanation,
                           const std::vector<dialog::Control*>& boxes, dialog::Button& ok,
                           dialog::Button& cancel, QWidget* parent)
    : QDialog(parent), model_(model), cancel_(cancel), widgets_([this] { Refresh(); }) {
  setWindowTitle(QString::fromStdString(caption));
  auto* layout = new QVBoxLayout(this);
  if (!explanation.empty()) {
    auto* text = new QLabel(QString::fromStdString(explanation), this);
    text->setWordWrap(true);
    layout->addWidget(text);
  }
  for (dialog::Control* box : boxes) layout->addWidget(widgets_.Make(*box, this));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  for (dialog::Button* b : {&ok, &cancel}) {
    auto* button = static_cast<QPushButton*>(widgets_.Make(*b, this));
    // Only OK is auto-default, so Enter presses OK.
    button->setAutoDefault(b == &ok);
    buttons->addWidget(button);
  }
  layout->addLayout(buttons);
  Refresh();
}

void OptionWindow::Refresh() {
  widgets_.Refresh();
  // The visibility check skips the constructor's own Refresh, which runs before the window is
  // shown.
  if (!model_.IsLoaded() && isVisible()) done(QDialog::Accepted);
}

void OptionWindow::reject() {
  // Cancel goes through the model's own Cancel button, and only while loaded; Refresh then closes
  // the window if that unloaded it.
  if (model_.IsLoaded()) RunShowingErrors(this, [this] { cancel_.Click(); });
  Refresh();
}

bool ShowOptionWindowModal(ModalWindow& window, QWidget* owner) {
  std::vector<dialog::Control*> boxes;
  std::unique_ptr<OptionWindow> shown;
  if (auto* categories = dynamic_cast<dialog::SelectCategories*>(&window)) {
    categories->Load();
    // True even when loading failed: the model was one of these, so the caller must not try other
    // windows for it.
    if (!categories->IsLoaded()) return true;
    for (auto& box : categories->Check1) boxes.push_back(box.get());
    shown = std::make_unique<OptionWindow>(window, dialog::SelectCategories::kCaption, "", boxes,
                                           categories->Command1, categories->Command2, owner);
  } else if (auto* options = dynamic_cast<dialog::PrintingSSoptions*>(&window)) {
    options->Load();
    if (!options->IsLoaded()) return true;
    boxes = {&options->Check1, &options->Check2, &options->Check3, &options->Check4,
             &options->Check5};
    shown = std::make_unique<OptionWindow>(window, dialog::PrintingSSoptions::kCaption,
                                           dialog::PrintingSSoptions::kExplanation, boxes,
                                           options->Command1, options->Command2, owner);
  } else {
    // False lets DeskUi fall back to the base Ui.
    return false;
  }
  shown->exec();
  // The model is left unloaded however the window ended.
  if (window.IsLoaded()) window.Unload();
  return true;
}

}  // namespace vantprint::desk
