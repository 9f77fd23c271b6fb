// Small text helpers of the schedule model: trimming takes blanks only, as the project's texts
// are typed (tabs stay part of the text), and upper case is ASCII's.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace vantprint::schedule_text {

inline std::string_view TrimRight(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

inline std::string_view TrimLeft(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return text;
}

inline std::string Trim(std::string_view text) {
  return std::string(TrimLeft(TrimRight(text)));
}

inline std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return upper;
}

}  // namespace vantprint::schedule_text
