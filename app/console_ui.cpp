/*
 * Shows each message on standard error, records that one was shown, and answers questions from the
 * stored yes/no choice.
 */
#include "console_ui.h"

#include <cstdio>

namespace vantprint::tool {

MessageAnswer ConsoleUi::Message(const std::string& text, const std::string& title, MessageIcon,
                                 MessageButtons buttons) {
  showedMessage_ = true;
  if (title.empty()) {
    std::fprintf(stderr, "%s\n", text.c_str());
  } else {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
  }
  // Yes/No and Yes/No/Cancel follow answerYes_, as does Ok/Cancel; Retry/Cancel is always Cancel,
  // and a plain Ok box returns Ok.
  switch (buttons) {
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel:
      return answerYes_ ? MessageAnswer::Yes : MessageAnswer::No;
    case MessageButtons::OkCancel:
      return answerYes_ ? MessageAnswer::Ok : MessageAnswer::Cancel;
    case MessageButtons::RetryCancel:
      return MessageAnswer::Cancel;
    case MessageButtons::Ok:
      break;
  }
  return MessageAnswer::Ok;
}

}  // namespace vantprint::tool
