// The one-line commands that other programs send to the progress window:
// TARGET|SENDER|COMMAND [ARGUMENT]. Only the targets "*" and "DDEWBOX" mean this window.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantprint {

inline constexpr const char* kProgressWindowTarget = "DDEWBOX";

struct ProgressCommand {
  std::string word;      // upper-cased and trimmed, such as "12"
  std::string argument;  // trimmed text after the first blank; "" when there is none
};

// The command of a line, or nothing when the line is empty, has fewer than two "|", or is for
// another target.
std::optional<ProgressCommand> ParseProgressCommand(std::string_view line);

// The bar value for a fraction of the work done: fraction x 100 rounded half to even; a product
// above 100 shows as 99; below 0 it passes unchanged.
int ProgressBarValue(double fraction);

}  // namespace vantprint
