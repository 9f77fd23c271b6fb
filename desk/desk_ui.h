// The Ui of the desktop program: message boxes, the hourglass pointer, the printer confirmation,
// and the component's modal windows (the report selection dialog, the progress window, the date
// picker and the small option dialogs) as real windows built from their models.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>

#include "progress_window.h"
#include "vantprint/ui.h"

namespace vantprint::desk {

class DeskUi : public Ui {
 public:
  DeskUi() = default;

  // The window the component's windows open over (the program's main window); may be null.
  void SetOwner(QWidget* owner) { owner_ = owner; }
  QWidget* Owner() const { return owner_; }

  // The printers the printer confirmation offers; it may throw, saying why there are none (no
  // print server). None given: no printers.
  std::function<std::vector<PrinterDestination>()> printers;
  // The system's printers, or none and why.
  std::vector<PrinterDestination> Printers(std::string& problem) const;
  // The printer chosen at the last printer confirmation ("" before any).
  const std::string& ChosenPrinter() const { return chosenPrinter_; }
  void SetChosenPrinter(std::string name) { chosenPrinter_ = std::move(name); }

  MessageAnswer Message(const std::string& text, const std::string& title, MessageIcon icon,
                        MessageButtons buttons) override;
  void SetPointer(Pointer pointer) override;
  bool PrintSetup(PrintSetupRequest& request) override;
  void ShowModal(ModalWindow& window) override;
  void ProgressChanged(ProgressView& view) override;
  void ProgressClosed(ProgressView& view) override;
  void Yield() override;

  // The window in front: the modal window of ours that is up, else the owner.
  QWidget* Front() const;

  // How many message boxes were shown, and how many printer confirmations the user declined, so
  // far: a run that ends with neither changed and without a document stopped without a word.
  int MessagesShown() const { return messagesShown_; }
  int SetupsDeclined() const { return setupsDeclined_; }

  // The progress window while it is up; null otherwise.
  ProgressWindow* Progress() const { return progress_; }

 private:
  QPointer<QWidget> owner_;
  QPointer<ProgressWindow> progress_;
  std::string chosenPrinter_;
  bool hourglass_ = false;
  int messagesShown_ = 0;
  int setupsDeclined_ = 0;
};

// The window title of a message box without a title of its own.
inline constexpr const char* kProgramTitle = "vantprint";

}  // namespace vantprint::desk
