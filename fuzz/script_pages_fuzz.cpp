// The script's pages laid out from what the project stores (paragraph texts, kinds and flags,
// page numbers, element formats), and the page and scene choices of a script print over them.
//
// Input: NUL-separated parts. The first sets the sheet and the formats: a byte for the rows a sheet
// holds, then per paragraph kind 1 to 6 six bytes (left and right limit, signed 16-bit, in
// twips; upper case; blank lines before), then "first\x1Flast\x1Fscene" for the selections. Every
// further part is a paragraph: its kind, flags (scene continued, dialogue continued), page index
// and strip bytes, then "page\x1Ftext".
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "reports/script/script_pages.h"
#include "reports/script/script_selection.h"

namespace {

using vantprint::ScriptParagraph;

constexpr char kSeparator = '\x1f';
constexpr std::size_t kFormatBytes = 6;
constexpr int kKinds = 6;
constexpr int kPageIndexes = 6;
constexpr int kStrips = 8;

std::int16_t Int16At(const std::string& bytes, std::size_t at) {
  return static_cast<std::int16_t>(static_cast<unsigned char>(bytes[at]) |
                                   (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

std::string Field(const std::string& text, std::size_t n) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < n; ++i) {
    start = text.find(kSeparator, start);
    if (start == std::string::npos) return "";
    ++start;
  }
  return text.substr(start, text.find(kSeparator, start) - start);
}

int Columns(const std::string& text) {
  int n = 0;
  for (unsigned char ch : text) n += (ch & 0xC0) != 0x80;
  return n;
}

std::string WithoutBlanks(const std::string& text) {
  std::string out;
  for (char ch : text)
    if (ch != ' ') out += ch;
  return out;
}

// Wrapping keeps every character but the blanks it breaks at, in order, and no line is wider
// than the width.
void CheckWrap(const std::string& text, int width) {
  std::string joined;
  for (const std::string& line : vantprint::WrapByCharacters(text, width)) {
    if (Columns(line) > std::max(1, width)) std::abort();
    joined += line;
  }
  if (WithoutBlanks(joined) != WithoutBlanks(text)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> parts = vantprint::fuzz::Parts(vantprint::fuzz::Text(data, size), 400);
  std::string& settings = parts[0];
  settings.resize(std::max<std::size_t>(settings.size(), 1 + kKinds * kFormatBytes), '\0');
  vantprint::ScriptGeometry geometry;
  geometry.rows = 1 + static_cast<unsigned char>(settings[0]) % 80;
  vantprint::ElementFormats formats;
  for (int kind = 1; kind <= kKinds; ++kind) {
    const std::size_t at = 1 + (kind - 1) * kFormatBytes;
    vantprint::ElementFormat format;
    format.left = Int16At(settings, at);
    format.right = Int16At(settings, at + 2);
    format.upperCase = settings[at + 4] & 1;
    format.blankLinesBefore = static_cast<std::int16_t>(settings[at + 5] % 4);
    formats.Set(static_cast<std::int16_t>(kind), format);
  }
  const std::string choices = settings.substr(1 + kKinds * kFormatBytes);

  vantprint::LoadedScript script;
  for (std::size_t i = 1; i < parts.size(); ++i) {
    std::string& bytes = parts[i];
    bytes.resize(std::max<std::size_t>(bytes.size(), 4), '\0');
    ScriptParagraph p;
    p.seq = static_cast<std::int32_t>(i);
    p.lineType = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[0]) % (kKinds + 2));
    p.sceneContinued = bytes[1] & 1;
    p.dialogueContinued = bytes[1] & 2;
    p.pageIndex = static_cast<unsigned char>(bytes[2]) % kPageIndexes;
    p.stripID = static_cast<unsigned char>(bytes[3]) % kStrips;
    const std::string rest = bytes.substr(4);
    p.page = Field(rest, 0);
    p.text = rest.find(kSeparator) == std::string::npos ? rest : Field(rest, 1);
    CheckWrap(p.text, static_cast<unsigned char>(bytes[0]) % 70);
    if (p.pageIndex != 0 && !p.page.empty() &&
        (script.pages.size() < static_cast<std::size_t>(p.pageIndex))) {
      script.pages.push_back({p.pageIndex, p.page, 0, 0, false, false});
    }
    script.paragraphs.push_back(std::move(p));
  }
  for (int strip = 1; strip < kStrips; ++strip) {
    script.scenes.push_back({strip, std::to_string(strip), strip * 3, strip * 3 + 4, 0});
  }

  vantprint::LayOutScript(script.paragraphs, formats, geometry);
  vantprint::SelectPages(script, Field(choices, 0), Field(choices, 1));
  vantprint::SelectScene(script, Field(choices, 2));
  vantprint::SelectDayPages(script, {Field(choices, 2), Field(choices, 0)});
  return 0;
}
