#include "output/text_block.h"

#include <algorithm>
#include <vector>

#include "component/component.h"
#include "output/dates.h"
#include "output/page_frame.h"

namespace vantprint {

namespace {

constexpr double kWidthSlack = kBlockWidthSlack;

// Bytes of text measured at first when looking for the end of a line; doubled while all fits.
constexpr std::size_t kFirstLineWindow = 256;

// The break mark as the wrapping sees it (see PrintInBlock).
constexpr char kBreakByte = '\xFF';

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  out.reserve(text.size());
  std::size_t start = 0;
  for (std::size_t at = text.find(from); at != std::string_view::npos;
       at = text.find(from, start)) {
    out.append(text.substr(start, at - start)).append(to);
    start = at + from.size();
  }
  return out.append(text.substr(start));
}

bool Blank(std::string_view s) {
  return s.find_first_not_of(' ') == std::string_view::npos;
}

// Byte offsets where the UTF-8 characters of s end (the break mark is a character of its own).
std::vector<std::size_t> CharacterEnds(std::string_view s) {
  std::vector<std::size_t> ends;
  for (std::size_t i = 0; i < s.size();) {
    auto byte = static_cast<unsigned char>(s[i]);
    std::size_t len = byte < 0x80         ? 1
                      : (byte >> 5) == 6  ? 2
                      : (byte >> 4) == 14 ? 3
                      : (byte >> 3) == 30 ? 4
                                          : 1;
    i = std::min(i + len, s.size());
    ends.push_back(i);
  }
  return ends;
}

// TextAlign for a block's horizontal and vertical alignment codes.
int BlockTextAlign(int hAlign, int vAlign) {
  static const int table[3][3] = {{0, 2, 1}, {6, 8, 7}, {3, 5, 4}};
  if (hAlign < 0 || hAlign > 2) hAlign = 0;
  if (vAlign < 0 || vAlign > 2) vAlign = 0;
  return table[vAlign][hAlign];
}

void PrintBlockLine(OutputDevice& device, const std::string& line, double x, double top,
                    double width, int hAlign) {
  if (hAlign == kBlockRight) {
    PrintRightAligned(device, x, x + width, top, line);
  } else if (hAlign == kBlockCentered) {
    PrintCentered(device, x, x + width, top, line);
  } else {
    MoveTo(device, x, top);
    device.Text(line);
  }
}

double PreviewBlock(OutputDevice& device, std::string work, double x, double y, double maxHeight,
                    double width, double lineHeight, std::int16_t maxLines, int hAlign,
                    int vAlign) {
  bool measuring = maxLines != 1;
  double boxHeight = maxLines != 0    ? lineHeight
                     : maxHeight != 0 ? maxHeight
                                      : device.PageHeight() - y;
  // Paragraphs between break marks; blank ones in the middle keep their line, blank ones at the
  // end are dropped.
  std::vector<std::string> paragraphs;
  while (!work.empty()) paragraphs.push_back(NextToken(work, std::string_view(&kBreakByte, 1), ""));
  while (!paragraphs.empty() && Blank(paragraphs.back())) paragraphs.pop_back();
  if (paragraphs.empty()) return 0;

  device.SetTextAlign(BlockTextAlign(hAlign, vAlign));
  double currentTop = RoundHalfEven(y);
  double lastTop = 0;
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    if (i > 0) currentTop = lastTop + lineHeight;
    const std::string& paragraph = paragraphs[i];
    if (Blank(paragraph)) {
      lastTop = currentTop;
      continue;
    }
    double height = lineHeight;
    if (measuring) {
      device.TextBox(paragraph, x, currentTop, width + kWidthSlack, boxHeight + kWidthSlack,
                     TextBoxMode::Measure);
      height = std::max(height, device.TextHei());
    }
    device.TextBox(paragraph, x, currentTop, width + kWidthSlack, boxHeight + kWidthSlack);
    lastTop = currentTop + height - lineHeight;
  }
  device.SetTextAlign(0);
  return lastTop;
}

// Where the next line stops: the characters taken (the stopping one included) and whether a
// character or a break mark stopped it before the end of the text. Only a window at the front of
// the text is measured, doubled while all of it fits, so a line costs what its own length costs
// however long the text behind it is.
struct LineStop {
  std::vector<std::size_t> ends;  // byte ends of the characters of the window
  std::size_t taken = 0;
  bool stopped = false;
};

LineStop FindLineStop(OutputDevice& device, std::string_view rest, double width) {
  for (std::size_t window = kFirstLineWindow;; window *= 2) {
    const bool whole = window >= rest.size();
    LineStop stop;
    stop.ends = CharacterEnds(rest.substr(0, std::min(window, rest.size())));
    // A window that cuts the text may cut its last character: that one waits for a wider window.
    if (!whole && !stop.ends.empty()) stop.ends.pop_back();
    const std::size_t count = stop.ends.size();
    std::size_t mark = rest.substr(0, count ? stop.ends.back() : 0).find(kBreakByte);
    std::size_t markChars =
        mark == std::string_view::npos
            ? count + 1
            : static_cast<std::size_t>(std::upper_bound(stop.ends.begin(), stop.ends.end(), mark) -
                                       stop.ends.begin()) +
                  1;
    // Widths grow with every character, so the first too-wide prefix is found by halving.
    std::size_t lo = 1, hi = std::min(count + 1, markChars);
    while (lo < hi) {
      std::size_t mid = (lo + hi) / 2;
      if (device.TextWidth(std::string(rest.substr(0, stop.ends[mid - 1]))) > width + kWidthSlack)
        hi = mid;
      else
        lo = mid + 1;
    }
    stop.taken = count;
    if (lo <= count) {
      stop.taken = lo;
      stop.stopped = true;
    }
    if (mark != std::string_view::npos && markChars <= stop.taken) {
      stop.taken = markChars;
      stop.stopped = true;
    }
    if (stop.stopped || whole) return stop;
  }
}

double WrappingEngine(OutputDevice& device, const std::string& text, double x, double y,
                      double maxHeight, double width, double lineHeight, std::int16_t maxLines,
                      int hAlign) {
  std::string_view rest = text;
  int printed = 0;
  double lastTop = y;
  // Whether the line with this top may print; counts it when it may.
  auto mayPrint = [&]() {
    if (maxLines != 0) return printed + 1 <= maxLines;
    if (maxHeight != 0) return printed * lineHeight < maxHeight;
    return true;
  };
  for (;;) {
    // The line: characters up to the first break mark or the first that makes it too wide.
    const LineStop found = FindLineStop(device, rest, width);
    double top = y + printed * lineHeight;
    lastTop = top;
    if (!found.stopped) {
      if (mayPrint()) PrintBlockLine(device, std::string(rest), x, top, width, hAlign);
      return lastTop;
    }
    std::size_t lineBytes = found.ends[found.taken - 1];
    std::size_t stopAt = found.taken >= 2 ? found.ends[found.taken - 2] : 0;
    char stop = rest[stopAt];
    std::string line;
    if (stop == kBreakByte) {
      line = std::string(rest.substr(0, stopAt)) + " ";
    } else if (stop == ' ') {
      line = std::string(rest.substr(0, lineBytes));
    } else {
      // The last blank or comma of the line, the stopping character included.
      std::size_t back = rest.find_last_of(" ,", stopAt);
      if (back != std::string_view::npos) lineBytes = back + 1;
      line = std::string(rest.substr(0, lineBytes));
    }
    rest.remove_prefix(lineBytes);
    rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
    if (!mayPrint()) return lastTop;
    PrintBlockLine(device, line, x, top, width, hAlign);
    ++printed;
    if (Blank(rest) || (maxLines != 0 && printed >= maxLines)) return lastTop;
  }
}

}  // namespace

double PrintInBlock(Ui& ui, OutputDevice& device, const std::string& text, double x, double y,
                    double maxHeight, double width, double lineHeight, std::int16_t maxLines,
                    double maxX, int hAlign, int vAlign) {
  if (lineHeight == 0) lineHeight = device.TextHeight("X");
  if (width == 0) {
    if (maxX == 0) {
      ui.Notify(kBlockWidthMissing, "", MessageIcon::Exclamation);
      return 0;
    }
    width = maxX - x;
  }
  std::string work = text.empty() ? text : ConvertCharacters(text, "\r\n", " ");
  // The wrapping works on single bytes: each break mark becomes one byte that UTF-8 text never
  // holds, so it cannot be split or mistaken for part of another character.
  work = ReplaceAll(work, kBlockBreakMark, std::string_view(&kBreakByte, 1));
  if (device.Kind() == DeviceKind::Preview)
    return PreviewBlock(device, std::move(work), x, y, maxHeight, width, lineHeight, maxLines,
                        hAlign, vAlign);
  if (work.find(kBreakByte) == std::string::npos && device.TextWidth(work) <= width + kWidthSlack) {
    PrintBlockLine(device, work, x, y, width, hAlign);
    return y;
  }
  return WrappingEngine(device, work, x, y, maxHeight, width, lineHeight, maxLines, hAlign);
}

double PrintLineInBlock(Component& c, double x, double y, double width, const std::string& text,
                        int hAlign) {
  return PrintInBlock(*c.ui, *c.outputDevice, text, x, y, 0, width, 0, 1, 0, hAlign, 0);
}

std::size_t FittingPrefixBytes(OutputDevice& device, std::string_view text, double width) {
  auto fits = [&](std::size_t bytes) {
    return device.TextWidth(std::string(text.substr(0, bytes))) <= width;
  };
  if (text.empty()) return 0;
  // A known fitting length and a known too-wide one, both on character ends.
  std::size_t good = 0, bad = 0;
  for (std::size_t probe = 1;; probe *= 2) {
    std::size_t bytes = std::min(probe, text.size());
    while (bytes < text.size() && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) ++bytes;
    if (!fits(bytes)) {
      bad = bytes;
      break;
    }
    good = bytes;
    if (bytes == text.size()) return bytes;
  }
  // The character ends past the fitting length, the too-wide one last.
  std::vector<std::size_t> ends;
  for (std::size_t b = good + 1; b <= bad; ++b)
    if (b == bad || (static_cast<unsigned char>(text[b]) & 0xC0) != 0x80) ends.push_back(b);
  std::size_t lo = 0, hi = ends.size() - 1;
  while (lo < hi) {
    std::size_t mid = (lo + hi) / 2;
    if (fits(ends[mid])) {
      good = ends[mid];
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  return good;
}

std::string NextToken(std::string& source, std::string_view delim1, std::string_view delim2) {
  std::size_t at = delim1.empty() ? std::string::npos : source.find(delim1);
  std::size_t len = delim1.size();
  if (!delim2.empty()) {
    std::size_t at2 = source.find(delim2);
    if (at2 != std::string::npos && (at == std::string::npos || at2 < at)) {
      at = at2;
      len = delim2.size();
    }
  }
  if (at == std::string::npos) {
    std::string all = std::move(source);
    source.clear();
    return all;
  }
  std::string token = source.substr(0, at);
  source.erase(0, at + len);
  return token;
}

std::string TruncateAtWord(std::string_view text, int n) {
  std::vector<std::size_t> ends = CharacterEnds(text);
  if (n < 0) n = 0;
  if (ends.size() <= static_cast<std::size_t>(n)) return std::string(text);
  for (int p = n; p >= 1; --p) {
    std::size_t start = p >= 2 ? ends[static_cast<std::size_t>(p) - 2] : 0;
    if (text[start] == ' ')
      return std::string(text.substr(0, ends[static_cast<std::size_t>(p) - 1]));
  }
  return std::string(text.substr(0, n == 0 ? 0 : ends[static_cast<std::size_t>(n) - 1]));
}

std::string QualifiedName(std::string_view table, std::string_view field) {
  std::string out(table);
  out += '.';
  out += field;
  return out;
}

std::string ConvertCharacters(std::string_view text, std::string_view chars,
                              std::string_view replacement) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (chars.find(text[i]) == std::string_view::npos) {
      out += text[i];
      continue;
    }
    out += replacement;
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n' &&
        chars.find('\n') != std::string_view::npos)
      ++i;
  }
  return out;
}

}  // namespace vantprint
