// A small reader of JSON text that walks it in order instead of building a tree: the kept display
// lists run to megabytes, and reading them back only needs their texts and shapes. Members a caller
// does not ask for are skipped without being stored.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vantprint {

// Text that is not the JSON the reader expected; the message names the byte offset.
struct JsonReadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : text_(text) {}

  // Objects: BeginObject, then NextMember until it returns false (the closing brace is read).
  void BeginObject();
  bool NextMember(std::string& key);
  // Arrays: BeginArray, then NextElement until it returns false.
  void BeginArray();
  bool NextElement();

  std::string ReadString();
  double ReadNumber();
  bool ReadBool();
  // Skips one value of any kind, nested ones included.
  void SkipValue();
  // Throws unless only blanks are left.
  void ExpectEnd();

 private:
  [[noreturn]] void Fail(const std::string& what) const;
  char Peek();
  void Expect(char ch);
  void AppendEscape(std::string& out);
  unsigned ReadHex4();

  std::string_view text_;
  std::size_t at_ = 0;
  // Per open object or array: true until its first member or element has been read.
  std::vector<bool> first_;
};

}  // namespace vantprint
