// The Ui of the command-line tool and of hosts without windows: messages go to standard error as
// "TITLE: TEXT" (or the text alone), questions take a fixed answer, the print set-up is taken as
// it is.
// While a job runs the progress window shows on standard error as a bar with its caption line,
// when standard error is a terminal; otherwise it shows nothing.
#pragma once

#include <string>

#include "vantprint/ui.h"

namespace vantprint {

class ConsoleUi : public Ui {
 public:
  explicit ConsoleUi(bool answerYes = false);
  // With terminal given instead of asked of standard error.
  ConsoleUi(bool answerYes, bool terminal);
  void SetAnswer(bool yes) { answerYes_ = yes; }

  MessageAnswer Message(const std::string& text, const std::string& title, MessageIcon icon,
                        MessageButtons buttons) override;
  void ProgressChanged(ProgressView& view) override;
  void ProgressClosed(ProgressView& view) override;

  // True once any message was shown.
  bool ShowedMessage() const { return showedMessage_; }
  // The last message shown, as it went to standard error; "" before any.
  const std::string& LastMessage() const { return lastMessage_; }

 private:
  void ClearBar();

  bool answerYes_;
  bool showedMessage_ = false;
  std::string lastMessage_;
  bool terminal_;
  bool barShown_ = false;
  std::string lastBar_;
};

}  // namespace vantprint
