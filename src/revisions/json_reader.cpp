/*
 * A pull-style JSON reader that the caller steers value by value over a borrowed string_view, so
 * the text must outlive the reader. at_ is the byte offset of the next unread character, and every
 * method advances it past what it consumes. first_ holds one flag per open object or array, which
 * is how NextMember and NextElement know whether a comma must come before the next item. Each
 * error throws JsonReadError carrying the current offset.
 */
#include "revisions/json_reader.h"

#include <charconv>
#include <cstring>

namespace vantprint {

namespace {

// Nesting deeper than this is not a display list; refusing it keeps the stack bounded.
constexpr std::size_t kDeepestNesting = 64;

// Encodes a code point as UTF-8 in one to four bytes; for example, 0xE9 becomes the two bytes C3
// A9.
void AppendUtf8(std::string& out, unsigned code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace

void JsonReader::Fail(const std::string& what) const {
  throw JsonReadError(what + " at byte " + std::to_string(at_));
}

// Skips blanks by advancing at_, so callers can read text_[at_] directly afterwards. It returns
// '\0' at the end of the text.
char JsonReader::Peek() {
  while (at_ < text_.size()) {
    char ch = text_[at_];
    if (ch != ' ' && ch != '\n' && ch != '\r' && ch != '\t') return ch;
    ++at_;
  }
  return '\0';
}

void JsonReader::Expect(char ch) {
  if (Peek() != ch) Fail(std::string("expected '") + ch + "'");
  ++at_;
}

// The depth check runs after the brace has been read. An object or array that would be the 65th
// open one fails, and the limit also bounds SkipValue's recursion.
void JsonReader::BeginObject() {
  Expect('{');
  if (first_.size() >= kDeepestNesting) Fail("nesting too deep");
  first_.push_back(true);
}

void JsonReader::BeginArray() {
  Expect('[');
  if (first_.size() >= kDeepestNesting) Fail("nesting too deep");
  first_.push_back(true);
}

// An empty object ends at once. A trailing comma fails: in {"a":1,} the comma is accepted, and
// then ReadString expects '"' but finds '}'. The caller must consume the member's value before
// calling again.
bool JsonReader::NextMember(std::string& key) {
  if (Peek() == '}') {
    ++at_;
    first_.pop_back();
    return false;
  }
  if (!first_.back()) Expect(',');
  first_.back() = false;
  key = ReadString();
  Expect(':');
  return true;
}

bool JsonReader::NextElement() {
  if (Peek() == ']') {
    ++at_;
    first_.pop_back();
    return false;
  }
  if (!first_.back()) Expect(',');
  first_.back() = false;
  return true;
}

unsigned JsonReader::ReadHex4() {
  if (at_ + 4 > text_.size()) Fail("a short \\u escape");
  unsigned value = 0;
  auto [end, error] = std::from_chars(text_.data() + at_, text_.data() + at_ + 4, value, 16);
  if (error != std::errc{} || end != text_.data() + at_ + 4) Fail("a bad \\u escape");
  at_ += 4;
  return value;
}

void JsonReader::AppendEscape(std::string& out) {
  if (at_ >= text_.size()) Fail("an unfinished escape");
  char ch = text_[at_++];
  switch (ch) {
    case '"':
    case '\\':
    case '/':
      out += ch;
      return;
    case 'b':
      out += '\b';
      return;
    case 'f':
      out += '\f';
      return;
    case 'n':
      out += '\n';
      return;
    case 'r':
      out += '\r';
      return;
    case 't':
      out += '\t';
      return;
    case 'u': {
      unsigned code = ReadHex4();
      if (code >= 0xD800 && code < 0xDC00 && text_.substr(at_, 2) == "\\u") {
        at_ += 2;
        unsigned low = ReadHex4();
        if (low < 0xDC00 || low >= 0xE000) Fail("a lone surrogate");
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
      } else if (code >= 0xD800 && code < 0xE000) {
        Fail("a lone surrogate");
      }
      AppendUtf8(out, code);
      return;
    }
    default:
      // Stepping back makes the error offset point at the unknown escape letter.
      --at_;
      Fail("an unknown escape");
  }
}

// Each run of ordinary bytes is copied with a single append, and bytes of 0x20 and above, UTF-8
// included, are copied unchanged. Raw control bytes below 0x20 are refused.
std::string JsonReader::ReadString() {
  Expect('"');
  std::string out;
  for (;;) {
    std::size_t stop = at_;
    while (stop < text_.size() && text_[stop] != '"' && text_[stop] != '\\' &&
           static_cast<unsigned char>(text_[stop]) >= 0x20)
      ++stop;
    out.append(text_.data() + at_, stop - at_);
    at_ = stop;
    if (at_ >= text_.size()) Fail("an unfinished string");
    char ch = text_[at_++];
    if (ch == '"') return out;
    if (ch != '\\') {
      --at_;
      Fail("a control character in a string");
    }
    AppendEscape(out);
  }
}

// Peek skips blanks, and from_chars then takes the longest number at that point. A value out of
// double's range also fails.
double JsonReader::ReadNumber() {
  Peek();
  double value = 0;
  const char* begin = text_.data() + at_;
  auto [end, error] = std::from_chars(begin, text_.data() + text_.size(), value);
  if (error != std::errc{}) Fail("expected a number");
  at_ += static_cast<std::size_t>(end - begin);
  return value;
}

// Fail never returns, so no return statement is needed after it.
bool JsonReader::ReadBool() {
  Peek();
  if (text_.substr(at_, 4) == "true") {
    at_ += 4;
    return true;
  }
  if (text_.substr(at_, 5) == "false") {
    at_ += 5;
    return false;
  }
  Fail("expected true or false");
}

// The value's kind is chosen from its first character. Anything unrecognised falls to ReadNumber,
// so stray text fails with "expected a number".
void JsonReader::SkipValue() {
  char ch = Peek();
  std::string key;
  if (ch == '{') {
    BeginObject();
    while (NextMember(key)) SkipValue();
  } else if (ch == '[') {
    BeginArray();
    while (NextElement()) SkipValue();
  } else if (ch == '"') {
    ReadString();
  } else if (ch == 't' || ch == 'f') {
    ReadBool();
  } else if (text_.substr(at_, 4) == "null") {
    at_ += 4;
  } else {
    ReadNumber();
  }
}

void JsonReader::ExpectEnd() {
  if (Peek() != '\0') Fail("text after the end");
}

}  // namespace vantprint
