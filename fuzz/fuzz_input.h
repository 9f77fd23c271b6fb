// Helpers for the harnesses: the fuzzer's bytes read as text, or cut into a few texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vantprint::fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The texts between the NUL bytes of the input, at most `most` of them (the last keeps the rest).
inline std::vector<std::string> Parts(std::string_view text, std::size_t most) {
  std::vector<std::string> parts;
  while (parts.size() + 1 < most) {
    std::size_t cut = text.find('\0');
    if (cut == std::string_view::npos) break;
    parts.emplace_back(text.substr(0, cut));
    text.remove_prefix(cut + 1);
  }
  parts.emplace_back(text);
  return parts;
}

}  // namespace vantprint::fuzz
