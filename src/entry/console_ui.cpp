/*
 * Draws ConsoleUi's messages and progress on standard error. ProgressChanged redraws a single line
 * in place with a carriage return and an erase-line escape, and skips the write when the text is
 * unchanged. Message clears that line first so the text starts cleanly, and records it for
 * LastMessage. Questions take the fixed answerYes_.
 */
#include "entry/console_ui.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "progress/wait_box.h"

namespace vantprint {

namespace {

constexpr int kBarWidth = 30;

// The caption: the window's own title, then its caption line, or "Please Wait...".
std::string BarLine(const ProgressView& view) {
  std::string line;
  if (view.ProgressBarVisible()) {
    int value = std::clamp(view.ProgressValue(), 0, 100);
    // For example, 50 fills 15 of 30 cells; the clamp turns 150 into a full bar and -5 into an
    // empty one.
    int filled = value * kBarWidth / 100;
    line = "[" + std::string(filled, '#') + std::string(kBarWidth - filled, ' ') + "] ";
    // Eight bytes hold the widest text, "100% ", plus its nul.
    char percent[8];
    std::snprintf(percent, sizeof percent, "%3d%% ", value);
    line += percent;
  }
  std::string caption = view.CaptionLine().empty() ? kPleaseWait : view.CaptionLine();
  if (!view.Title().empty()) caption = view.Title() + ": " + caption;
  line += caption;
  return line;
}

}  // namespace

// Standard error counts as a terminal when isatty on descriptor 2 returns 1.
ConsoleUi::ConsoleUi(bool answerYes) : ConsoleUi(answerYes, isatty(2) == 1) {}
ConsoleUi::ConsoleUi(bool answerYes, bool terminal) : answerYes_(answerYes), terminal_(terminal) {}

void ConsoleUi::ClearBar() {
  if (!barShown_) return;
  // "\r" returns to the start of the line and "\033[K" erases to its end.
  std::fputs("\r\033[K", stderr);
  barShown_ = false;
  lastBar_.clear();
}

MessageAnswer ConsoleUi::Message(const std::string& text, const std::string& title, MessageIcon,
                                 MessageButtons buttons) {
  ClearBar();
  showedMessage_ = true;
  lastMessage_ = title.empty() ? text : title + ": " + text;
  if (title.empty()) {
    std::fprintf(stderr, "%s\n", text.c_str());
  } else {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
  }
  switch (buttons) {
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel:
      return answerYes_ ? MessageAnswer::Yes : MessageAnswer::No;
    case MessageButtons::OkCancel:
      return answerYes_ ? MessageAnswer::Ok : MessageAnswer::Cancel;
    case MessageButtons::RetryCancel:
      // Retry/Cancel is always answered Cancel, whatever answerYes_ says.
      return MessageAnswer::Cancel;
    case MessageButtons::Ok:
      break;
  }
  return MessageAnswer::Ok;
}

void ConsoleUi::ProgressChanged(ProgressView& view) {
  if (!terminal_) return;
  std::string line = BarLine(view);
  // An unchanged line is not rewritten, which avoids redrawing on every identical progress update.
  if (barShown_ && line == lastBar_) return;
  std::fprintf(stderr, "\r\033[K%s", line.c_str());
  std::fflush(stderr);
  barShown_ = true;
  lastBar_ = line;
}

void ConsoleUi::ProgressClosed(ProgressView&) {
  if (!terminal_) return;
  ClearBar();
  std::fflush(stderr);
}

}  // namespace vantprint
