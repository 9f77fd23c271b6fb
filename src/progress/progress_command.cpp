/*
 * Parses the TARGET|SENDER|COMMAND lines that the command socket delivers into an upper-cased word
 * and an argument, and turns a fraction of work done into a progress-bar value.
 */
#include "progress/progress_command.h"

#include <algorithm>
#include <cctype>

#include "component/number_text.h"

namespace vantprint {

namespace {

// Only blanks are trimmed, not tabs; an all-blank text gives an empty view.
std::string_view Trimmed(std::string_view text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

std::string UpperCased(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
  return upper;
}

}  // namespace

std::optional<ProgressCommand> ParseProgressCommand(std::string_view line) {
  std::string_view text = Trimmed(line);
  if (text.empty()) return std::nullopt;
  size_t firstBar = text.find('|');
  if (firstBar == std::string_view::npos) return std::nullopt;
  // The second bar is required even though the sender is ignored: "*|x 1" is rejected, while
  // "*||12 0.5" parses.
  size_t secondBar = text.find('|', firstBar + 1);
  if (secondBar == std::string_view::npos) return std::nullopt;
  std::string_view target = text.substr(0, firstBar);
  // The sender, between the two bars, is not used.
  std::string_view commandText = text.substr(secondBar + 1);
  if (target != "*" && target != kProgressWindowTarget) return std::nullopt;

  ProgressCommand command;
  // The blank is searched for in the untrimmed command text, so "*|a| 12" finds a blank at
  // position 0: the word is empty, the argument is "12", and no receiver branch matches.
  size_t blank = commandText.find(' ');
  if (blank == std::string_view::npos) {
    command.word = UpperCased(Trimmed(commandText));
  } else {
    command.word = UpperCased(Trimmed(commandText.substr(0, blank)));
    command.argument = std::string(Trimmed(commandText.substr(blank + 1)));
  }
  return command;
}

int ProgressBarValue(double fraction) {
  // Example: 0.5 gives 50; 1.2 gives a product of 120, which shows as 99; exactly 1.0 gives 100
  // because only products above 100 are capped.
  double percent = fraction * 100.0;
  if (percent > 100.0) return 99;
  return ToInt16(percent);
}

}  // namespace vantprint
