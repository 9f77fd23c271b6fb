// Small text forms the data layer writes into SQL and uses to compare names.
#pragma once

#include <string>
#include <string_view>

namespace vantprint {

// The name in double quotes, inner double quotes doubled: a safe SQLite identifier.
inline std::string QuotedIdentifier(std::string_view name) {
  std::string out = "\"";
  for (char ch : name) {
    if (ch == '"') out += '"';
    out += ch;
  }
  return out + "\"";
}

// ASCII letters in capitals; other characters as they are (names compare this way).
inline std::string AsciiUpper(std::string_view text) {
  std::string out(text);
  for (char& ch : out) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  }
  return out;
}

}  // namespace vantprint
