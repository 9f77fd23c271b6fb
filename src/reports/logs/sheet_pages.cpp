// The page helpers of the script supervisor's daily report: the pen down the printable area,
// word wrapping into a column, label-and-value fields and headings.
#include <algorithm>

#include "output/text_block.h"
#include "reports/logs/supervisor_report.h"

namespace vantprint {

namespace {

// Twips.
constexpr double kAfterHeading = 120;
constexpr double kUnderscoreWidth = 3000;  // an empty field's underscores, at most
constexpr double kRuleGap = 20;            // between a value and the rule under it

}  // namespace

SheetPages::SheetPages(Component& c)
    : c_(c), d_(*c.outputDevice), area_(PrintableAreaOf(c)), bottom_(FooterTop(c)), y_(area_.top) {}

void SheetPages::NewPage() {
  d_.NewPage();
  y_ = area_.top;
}

double SheetPages::LineHeightOf(const std::string& text) {
  return std::max(LineHeight(d_), text.empty() ? 0.0 : d_.TextHeight(text));
}

std::vector<std::string> SheetPages::Wrap(const std::string& text, double width) {
  std::vector<std::string> lines;
  std::string paragraphs = ConvertCharacters(text, "\r\n", "\n");
  std::size_t start = 0;
  while (start <= paragraphs.size()) {
    std::size_t end = paragraphs.find('\n', start);
    if (end == std::string::npos) end = paragraphs.size();
    std::string_view rest(paragraphs.data() + start, end - start);
    if (rest.empty()) lines.emplace_back();
    while (!rest.empty()) {
      std::size_t fit = FittingPrefixBytes(d_, rest, width);
      if (fit < rest.size()) {
        // Break at the last blank that fits; a word wider than the column is cut.
        const std::size_t blank = rest.substr(0, fit + 1).rfind(' ');
        if (blank != std::string_view::npos && blank > 0) fit = blank;
        if (fit == 0) fit = std::min<std::size_t>(1, rest.size());
      }
      std::string_view line = rest.substr(0, fit);
      while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
      lines.emplace_back(line);
      rest.remove_prefix(fit);
      while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    }
    start = end + 1;
  }
  return lines;
}

double SheetPages::Field(const std::string& label, double labelX, double valueX, double right,
                         const std::string& value, bool rule) {
  SetDeviceFont(d_, "Arial", 10);
  d_.SetTextAlign(0);
  MoveTo(d_, labelX, y_);
  d_.Text(label);
  SetDeviceFont(d_, "Courier New", 10);
  std::vector<std::string> lines;
  if (value.empty() && rule) {
    lines.emplace_back();  // the rule is the field
  } else if (value.empty()) {
    const double width = std::min(right - valueX, kUnderscoreWidth);
    lines.push_back(std::string(FittingPrefixBytes(d_, std::string(200, '_'), width), '_'));
  } else {
    lines = Wrap(value, right - valueX);
  }
  double top = y_;
  for (const std::string& text : lines) {
    MoveTo(d_, valueX, top);
    d_.Text(text);
    top += LineHeightOf(text);
  }
  if (rule) {
    d_.SetPenWidth(1);
    d_.DrawLine(valueX, top + kRuleGap, right, top + kRuleGap);
    top += kRuleGap;
  }
  return top - y_;
}

void SheetPages::Heading(const std::string& text, double size) {
  SetDeviceFont(d_, "Arial", size, true, false, true);
  d_.SetTextAlign(0);
  MoveTo(d_, area_.left, y_);
  d_.Text(text);
  y_ += LineHeight(d_) + kAfterHeading;
}

}  // namespace vantprint
