/*
 * Lays out schedule pages on an output device. The constructor fixes the printable area, and
 * PrintPageHeader and BreakPage keep the page counter and the header in step. The placement
 * helpers position text relative to the area's left edge. Wrapped and WrappedHeight share one
 * rule: a single Text call when the text fits on one line, and a text box otherwise, so a measured
 * height matches the printed one. Each helper that changes the text alignment sets it back to 0
 * before it returns.
 */
#include "reports/schedule/schedule_sheet.h"

#include <algorithm>
#include <cmath>

#include "output/dates.h"
#include "output/page_frame.h"
#include "output/value_format.h"

namespace vantprint {

namespace {

// Air between the footer line and the bottom of the area.
constexpr double kFooterGap = 30;
// Air between the page header and what follows it.
constexpr double kHeaderGap = 120;
// A text box deep enough for any wrapped text.
constexpr double kOpenHeight = 1e6;

}  // namespace

// The area is computed once, from the component's margins and this device, and is stored by value.
ScheduleSheet::ScheduleSheet(Component& c, OutputDevice& device, std::string title)
    : c_(c),
      device_(device),
      title_(std::move(title)),
      area_(PrintableAreaOf(c.printMargins, device)) {}

void ScheduleSheet::PrintPageHeader() {
  // Bold only while page_ is 1.
  SetDeviceFont(device_, "Arial", 10, page_ == 1);
  const std::string number = "Page " + std::to_string(page_);
  // A long title (a schedule for one element with a long name) wraps short of the page number.
  const double height = Wrapped(0, area_.top, Width() - device_.TextWidth("    " + number), title_);
  // Back to the top, so the number sits on the header's first line whatever the title's height.
  device_.SetCurrentY(area_.top);
  RightAligned(number);
  device_.SetTextAlign(0);
  // The pen goes below the whole title, however many lines it took.
  MoveTo(device_, area_.left, area_.top + height + kHeaderGap);
}

bool ScheduleSheet::LessThanSeventhLeft() const {
  const auto pageHeight = static_cast<long>(device_.PageHeight());
  // The page height is divided in whole twips: 15840 gives 2262, so the test is true once the pen
  // is within 2262 twips of the area's bottom.
  return device_.CurrentY() + static_cast<double>(pageHeight / 7) >= area_.bottom;
}

void ScheduleSheet::BreakPage(const std::string& continued, bool withFooter) {
  if (!continued.empty()) {
    SetDeviceFont(device_, "Arial", 10, false, true);
    NextLine();
    RightAligned(continued);
    device_.SetFontItalic(false);
  }
  // The footer goes on before NewPage so it lands on the finished page. page_ rises before the
  // header so the header shows the new number.
  if (withFooter) PrintFooter();
  device_.NewPage();
  ++page_;
  PrintPageHeader();
}

void ScheduleSheet::PrintFooter() {
  SystemClock system;
  // The component's clock when it has one, else the system clock.
  const Clock& clock = c_.clock ? *c_.clock : system;
  SetDeviceFont(device_, "Arial", 7, false, true);
  // One footer line's height plus kFooterGap above the area's bottom.
  const double y = area_.bottom - device_.TextHeight("X") - kFooterGap;
  MoveTo(device_, area_.left, y);
  device_.Text(kBannerLine);
  RightAligned(FormatDate(SerialOf(clock.Now()), "General Date"));
}

void ScheduleSheet::TextAt(double offset, double y, const std::string& text) {
  MoveTo(device_, X(offset), y);
  device_.Text(text);
}

void ScheduleSheet::RightAligned(const std::string& text) {
  // PrintRightAligned may move the pen; y is restored so the caller stays on its line.
  const double y = device_.CurrentY();
  PrintRightAligned(device_, area_.left, area_.right, y, text);
  device_.SetTextAlign(0);
  device_.SetCurrentY(y);
}

void ScheduleSheet::Centered(double from, double y, const std::string& text) {
  const double width = area_.right - X(from);
  if (device_.TextWidth(text) <= width) {
    PrintCentered(device_, X(from), area_.right, y, text);
    return;
  }
  device_.SetTextAlign(1);
  device_.TextBox(text, X(from), y, width, kOpenHeight);
  device_.SetTextAlign(0);
  // Leaves the pen on the last wrapped line: the box's height less one line below y.
  MoveTo(device_, area_.left, y + device_.TextHei() - LineHeight(device_));
}

bool ScheduleSheet::OnOneLine(double width, const std::string& text) {
  return device_.FitsOnOneLine(text, width);
}

double ScheduleSheet::Wrapped(double offset, double y, double width, const std::string& text,
                              int align) {
  const double line = LineHeight(device_);
  if (text.empty()) return line;
  if (OnOneLine(width, text)) {
    // Flush right on one line: x is the column's right end less the text width.
    const double x = align == 2 ? X(offset) + width - device_.TextWidth(text) : X(offset);
    MoveTo(device_, x, y);
    device_.Text(text);
    return std::max(line, device_.TextHeight(text));
  }
  device_.SetTextAlign(align);
  // A width below 1 is raised to 1, so even an empty column still gets a box.
  device_.TextBox(text, X(offset), y, std::max(1.0, width), kOpenHeight);
  device_.SetTextAlign(0);
  return std::max(line, device_.TextHei());
}

double ScheduleSheet::WrappedHeight(double width, const std::string& text) {
  const double line = LineHeight(device_);
  if (text.empty()) return line;
  if (OnOneLine(width, text)) return std::max(line, device_.TextHeight(text));
  // Measure mode sizes the box without drawing it; the position does not matter because only the
  // height is used.
  device_.TextBox(text, 0, 0, std::max(1.0, width), kOpenHeight, TextBoxMode::Measure);
  return std::max(line, device_.TextHei());
}

void ScheduleSheet::NextLine() {
  AdvanceLine(device_, area_.left);
}

std::string PageLengthWithUnit(const std::string& pageText) {
  if (pageText.empty()) return "";
  // Only exactly "1" takes the singular; "1-2/8" still takes " pgs.".
  return pageText + (pageText == "1" ? " pg." : " pgs.");
}

void ScheduleSheet::PrintDayTotal(const std::string& caption, const std::string& total,
                                  const char* unit) {
  SetDeviceFont(device_, "Arial", 10, true);
  NextLine();
  std::string units = unit;
  // Drops the "s" of a plural unit after one page, so " pgs." becomes " pg.".
  if (total == "1" && units.ends_with("s.")) units.erase(units.size() - 2, 1);
  const double y = device_.CurrentY();
  const double height = Wrapped(0, y, Width(),
                                "End of " + ClosingCaption(caption) + " - Total Pages " +
                                    (total.empty() ? "0" : total) + units);
  // The pen moves below the closing line, however many lines it wrapped to.
  MoveTo(device_, X(0), y + height);
  device_.SetFontBold(false);
}

std::string TrimBlanks(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  // Only spaces count as blanks: "  Day 3  " gives "Day 3", and an all-blank text gives "".
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string ClosingCaption(const std::string& caption) {
  std::string trimmed = TrimBlanks(caption);
  const auto colon = trimmed.find(':');
  // Keeps the colon: "Day 3: Wednesday" gives "Day 3:". A caption without a colon stays whole.
  if (colon != std::string::npos) trimmed.erase(colon + 1);
  return trimmed;
}

}  // namespace vantprint
