// The user-facing side of the component: message boxes, questions, the device's print set-up,
// modal windows, the progress window, the pointer and the message loop. The command-line tool
// answers on the console, tests answer from a script.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vantprint/printer_destination.h"

namespace vantprint {

enum class MessageIcon { None, Critical, Question, Exclamation, Information };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No, Retry };
enum class Pointer { Default, Hourglass };

// What a device's print set-up shows and lets the user change. Margins are twips; paper size by its
// customary code (1 letter, 5 legal, 9 A4); orientation 0 portrait, 1 landscape.
struct PrintSetupRequest {
  std::int32_t marginTop = 0;
  std::int32_t marginBottom = 0;
  std::int32_t marginLeft = 0;
  std::int32_t marginRight = 0;
  int paperSize = 1;
  int orientation = 0;
  // The system's printers the document can be sent to (empty when none are offered); when they
  // could not be listed, printersProblem says why, in words to show the user.
  std::vector<PrinterDestination> printers;
  std::string printersProblem;
  // Whether the finished document goes to a printer, and to which ("" the default destination).
  // The set-up may change both; they start as the caller asked.
  bool sendToPrinter = false;
  std::string printer;
};

// A window the component shows modally: loaded, activated, and shown until it unloads itself or
// its owner unloads it.
class ModalWindow {
 public:
  virtual ~ModalWindow() = default;
  virtual void Load() = 0;
  virtual void Activate() = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Unload() = 0;
};

// What the progress window shows, for the Ui to draw; the Ui may also press its cancel button.
class ProgressView {
 public:
  virtual ~ProgressView() = default;
  // The window's own caption (empty: the Ui's choice).
  virtual std::string Title() const = 0;
  // The caption line under "Please Wait...".
  virtual std::string CaptionLine() const = 0;
  // The bar's value: normally 0 to 100.
  virtual int ProgressValue() const = 0;
  virtual bool ProgressBarVisible() const = 0;
  virtual bool CancelButtonVisible() const = 0;
  // The user pressed "&Cancel".
  virtual void PressCancel() = 0;
};

class Ui {
 public:
  virtual ~Ui() = default;

  // Shows a message box and returns the button the user chose.
  virtual MessageAnswer Message(const std::string& text, const std::string& title, MessageIcon icon,
                                MessageButtons buttons) = 0;

  // A refusal or notice with only an OK button.
  void Notify(const std::string& text, const std::string& title = "",
              MessageIcon icon = MessageIcon::Exclamation) {
    Message(text, title, icon, MessageButtons::Ok);
  }

  // A yes/no question; true for yes.
  bool Ask(const std::string& text, const std::string& title = "") {
    return Message(text, title, MessageIcon::Question, MessageButtons::YesNo) == MessageAnswer::Yes;
  }

  virtual void SetPointer(Pointer) {}

  // The print set-up of an output device: shows the request, lets the user change it, and returns
  // false when the user cancels. The default accepts the set-up as it is.
  virtual bool PrintSetup(PrintSetupRequest&) { return true; }

  // Shows a window modally and returns when it has unloaded. A window still loaded once the user
  // has nothing more to do with it (the console and the script have no user) is unloaded here.
  virtual void ShowModal(ModalWindow& window) {
    window.Load();
    if (window.IsLoaded()) window.Activate();
    if (window.IsLoaded()) window.Unload();
  }

  // The progress window came up or what it shows changed; and it went away.
  virtual void ProgressChanged(ProgressView&) {}
  virtual void ProgressClosed(ProgressView&) {}

  // Lets pending user events through while a job works.
  virtual void Yield() {}
};

}  // namespace vantprint
