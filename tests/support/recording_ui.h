// A Ui for tests: records every message and answers from a list of answers given in advance.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "vantprint/ui.h"

namespace vantprint::testing {

struct ShownMessage {
  std::string text;
  std::string title;
  MessageIcon icon;
  MessageButtons buttons;
};

class RecordingUi : public Ui {
 public:
  std::vector<ShownMessage> messages;
  std::deque<MessageAnswer> answers;  // taken in order; Ok/No when none is left

  MessageAnswer Message(const std::string& text, const std::string& title, MessageIcon icon,
                        MessageButtons buttons) override {
    messages.push_back({text, title, icon, buttons});
    if (!answers.empty()) {
      MessageAnswer a = answers.front();
      answers.pop_front();
      return a;
    }
    return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
  }
};

}  // namespace vantprint::testing
