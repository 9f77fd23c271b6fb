#include "output/boxed_text.h"

#include <algorithm>
#include <string>

namespace vantprint {

namespace {

// The first window holds several lines of any box a report draws; each miss doubles it.
constexpr std::size_t kFirstWindow = 512;
// Half a twip of slack for the rounding of measured heights, as TextBox allows.
constexpr double kSlack = 0.5;

bool ContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

BoxedText TextInBox(OutputDevice& device, std::string_view text, double width, double height) {
  for (std::size_t window = kFirstWindow;; window *= 2) {
    std::size_t bytes = std::min(window, text.size());
    while (bytes < text.size() && ContinuationByte(text[bytes])) ++bytes;
    const std::string part(text.substr(0, bytes));
    device.TextBox(part, 0, 0, width, height, TextBoxMode::Measure);
    const double wrapped = device.TextHei();
    if (bytes == text.size()) return {bytes, wrapped <= height + kSlack};
    // Greedy wrapping gives a leading part the whole text's lines but for its last, which may be
    // shorter. Once the part runs past the height on more than one line, every line the box shows
    // is one of the whole text's (a box always shows its first line, so one line is not enough).
    const bool severalLines = part.find_first_of("\r\n") != std::string::npos ||
                              wrapped > device.TextHeight(part) + kSlack;
    if (wrapped > height + kSlack && severalLines) return {bytes, false};
  }
}

}  // namespace vantprint
