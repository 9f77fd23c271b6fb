/*
 * Converts text between UTF-8 and code points, changes and folds case, and reads numbers out of
 * text for the Jet functions. Decode and Encode carry text between bytes and code points.
 * UpperChar and LowerChar take ASCII directly, use the C.UTF-8 locale's mappings for other
 * characters, and fall back to Latin-1 tables when that locale cannot be made. FoldChar stacks the
 * two, and CompareFolded, UpperText and LowerText build on it, skipping decoding while the text is
 * ASCII. ParseNumber accepts only a whole decimal numeral, while LeadingNumber reads a Val-style
 * prefix, including &H and &O forms.
 */
#include "data/jet_text.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace vantprint::jet {

std::u32string Decode(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the count of continuation bytes (0xE2 gives 2, so three bytes make one
    // code point), and the next line keeps only its payload bits.
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    char32_t cp = extra == 3 ? c & 0x07 : extra == 2 ? c & 0x0F : extra == 1 ? c & 0x1F : c;
    // All the continuation bytes must lie inside the text, so a sequence cut off at the end fails
    // and its bytes are kept one by one.
    bool ok = i + extra < s.size();
    for (int k = 1; ok && k <= extra; ++k) {
      unsigned char next = static_cast<unsigned char>(s[i + k]);
      if ((next & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (next & 0x3F);
    }
    // A failed sequence or a stray continuation byte (0x80..0xBF) becomes the code point of the
    // same value, and only that one byte is consumed, so decoding never throws and resumes at the
    // next byte.
    if (!ok || (c >= 0x80 && c < 0xC0)) {
      out += static_cast<char32_t>(c);
      ++i;
    } else {
      out += cp;
      i += extra + 1;
    }
  }
  return out;
}

std::string Encode(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  // Each code point takes 1 to 4 bytes by its range: U+00E9 gives 0xC3 0xA9.
  for (char32_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

namespace {

// The C library's Unicode character classes (C.UTF-8 carries the full case mappings); made
// once and never changed. Without it only ASCII and Latin-1 letters change case.
locale_t UnicodeLocale() {
  // As a function-local static, newlocale runs once even with many threads. A null result (locale
  // not installed) sends UpperChar and LowerChar to the Latin-1 tables.
  static const locale_t kLocale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  return kLocale;
}

// Letters 0xE0..0xFE lie 32 above their capitals 0xC0..0xDE. The capital of ÿ lies outside
// Latin-1, at U+0178.
char32_t Latin1Upper(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 32;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;  // à..þ except ÷
  if (c == 0xFF) return 0x178;                             // ÿ
  return c;
}

char32_t Latin1Lower(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;  // À..Þ except ×
  if (c == 0x178) return 0xFF;
  return c;
}

}  // namespace

char32_t UpperChar(char32_t c) {
  if (c < 0x80) return c >= U'a' && c <= U'z' ? c - 32 : c;
  // Only when the locale is null do the Latin-1 tables apply, and letters of other scripts then
  // keep their case.
  if (locale_t unicode = UnicodeLocale()) {
    return static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), unicode));
  }
  return Latin1Upper(c);
}

char32_t LowerChar(char32_t c) {
  if (c < 0x80) return c >= U'A' && c <= U'Z' ? c + 32 : c;
  if (locale_t unicode = UnicodeLocale()) {
    return static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), unicode));
  }
  return Latin1Lower(c);
}

char32_t FoldChar(char32_t c) {
  // Upper case first, then lower: the title-case and upper-case forms of a letter (Ǆ ǅ ǆ) and
  // the Greek final sigma fold with the others.
  return LowerChar(UpperChar(c));
}

int CompareFolded(std::string_view a, std::string_view b) {
  size_t n = std::min(a.size(), b.size());
  size_t i = 0;
  for (; i < n; ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    // Bytes below 0x80 are compared with A-Z lowered: "abc" and "ABD" differ at i=2 and give -1
    // without any decoding.
    if (x >= 0x80 || y >= 0x80) break;
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + 32);
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + 32);
    if (x != y) return x < y ? -1 : 1;
  }
  // All of the shorter text matched, so it sorts first: "ab" comes before "ABC".
  if (i == n) return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
  // Past the ASCII prefix (i is a character boundary in both): character by character.
  std::u32string x = Decode(a.substr(i)), y = Decode(b.substr(i));
  size_t m = std::min(x.size(), y.size());
  for (size_t k = 0; k < m; ++k) {
    char32_t fx = FoldChar(x[k]), fy = FoldChar(y[k]);
    if (fx != fy) return fx < fy ? -1 : 1;
  }
  // The lengths here are counted in code points, not bytes.
  return x.size() == y.size() ? 0 : (x.size() < y.size() ? -1 : 1);
}

namespace {
bool IsAscii(std::string_view s) {
  for (char c : s) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}
}  // namespace

std::string UpperText(std::string_view utf8) {
  if (IsAscii(utf8)) {
    std::string out(utf8);
    for (char& c : out) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    }
    return out;
  }
  std::u32string text = Decode(utf8);
  for (char32_t& c : text) c = UpperChar(c);
  return Encode(text);
}

std::string LowerText(std::string_view utf8) {
  if (IsAscii(utf8)) {
    std::string out(utf8);
    for (char& c : out) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    }
    return out;
  }
  std::u32string text = Decode(utf8);
  for (char32_t& c : text) c = LowerChar(c);
  return Encode(text);
}

std::optional<double> ParseNumber(std::string_view text) {
  size_t b = text.find_first_not_of(" \t\r\n");
  // Empty or all-blank text has no number.
  if (b == std::string_view::npos) return std::nullopt;
  size_t e = text.find_last_not_of(" \t\r\n");
  std::string trimmed(text.substr(b, e - b + 1));
  // Digits, one point, an exponent: nothing else (strtod would also take "inf" or hex).
  size_t i = 0;
  // trimmed is not empty here, so reading its first character is in range.
  if (trimmed[i] == '+' || trimmed[i] == '-') ++i;
  size_t digits = 0;
  while (i < trimmed.size() && std::isdigit(static_cast<unsigned char>(trimmed[i]))) ++i, ++digits;
  if (i < trimmed.size() && trimmed[i] == '.') {
    ++i;
    while (i < trimmed.size() && std::isdigit(static_cast<unsigned char>(trimmed[i])))
      ++i, ++digits;
  }
  // A sign or a point alone ("-", ".") has no digits and is refused, while "5." and ".5" pass.
  if (digits == 0) return std::nullopt;
  if (i < trimmed.size() && (trimmed[i] == 'e' || trimmed[i] == 'E')) {
    ++i;
    if (i < trimmed.size() && (trimmed[i] == '+' || trimmed[i] == '-')) ++i;
    size_t expDigits = 0;
    while (i < trimmed.size() && std::isdigit(static_cast<unsigned char>(trimmed[i]))) {
      ++i, ++expDigits;
    }
    if (expDigits == 0) return std::nullopt;
  }
  if (i != trimmed.size()) return std::nullopt;
  // The whole text has been checked by this point, so strtod reads all of it.
  return std::strtod(trimmed.c_str(), nullptr);
}

double LeadingNumber(std::string_view text) {
  // Blanks (space, tab, line feed) are dropped wherever they are, then the longest numeric
  // prefix is read.
  std::string s;
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') s += c;
  }
  // After the blanks are removed, "&H FF" becomes "&HFF". strtoll stops at the first digit invalid
  // for the base and gives 0 when there is none.
  if (s.size() >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
    int base = (s[1] == 'H' || s[1] == 'h') ? 16 : 8;
    long long v = std::strtoll(s.c_str() + 2, nullptr, base);
    // Hex and octal literals are 16-bit when they fit in four (six) digits, as typed constants.
    if (base == 16 && v >= 0x8000 && v <= 0xFFFF) v -= 0x10000;
    return static_cast<double>(v);
  }
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
  }
  // A text with no digits before or after the point, such as "abc" or ".", gives 0.
  if (digits == 0) return 0;
  size_t end = i;
  // D marks an exponent as E does and is overwritten with 'e' for strtod. The exponent counts only
  // when digits follow it, so "1E" gives 1 and "1D2" gives 100.
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) {
      while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
      end = j;
      s[i] = 'e';
    }
  }
  return std::strtod(s.substr(0, end).c_str(), nullptr);
}

double RoundHalfEven(double v) {
  // nearbyint follows the current floating-point rounding mode, which is round-to-nearest-even by
  // default: 2.5 gives 2 and -0.5 gives -0.
  return std::nearbyint(v);
}

}  // namespace vantprint::jet
