// The user-facing side of the component: message boxes, questions, the pointer and the message
// loop. The command-line tool answers on the console, tests answer from a script.
#pragma once

#include <string>

namespace vantprint {

enum class MessageIcon { None, Critical, Question, Exclamation, Information };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No, Retry };
enum class Pointer { Default, Hourglass };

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

  // Lets pending user events through while a job works.
  virtual void Yield() {}
};

}  // namespace vantprint
