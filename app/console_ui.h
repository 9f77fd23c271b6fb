// The tool's Ui: messages go to standard error as "TITLE: TEXT" (or the text alone), questions
// take the answer given with --answer.
#pragma once

#include <string>

#include "vantprint/ui.h"

namespace vantprint::tool {

class ConsoleUi : public Ui {
 public:
  explicit ConsoleUi(bool answerYes = false) : answerYes_(answerYes) {}
  void SetAnswer(bool yes) { answerYes_ = yes; }

  MessageAnswer Message(const std::string& text, const std::string& title, MessageIcon icon,
                        MessageButtons buttons) override;

  // True once any message was shown (the run then ends with exit status 1 unless it produced its
  // result).
  bool ShowedMessage() const { return showedMessage_; }

 private:
  bool answerYes_;
  bool showedMessage_ = false;
};

}  // namespace vantprint::tool
