/*
 * Lays out directory-style list pages on the component's output device, keeping a running vertical
 * position y_ in twips from the printable area's top. PrintTitleBlock resets y_ to the top and
 * must run before any body output. Line, LeadLine and Person all print through WrappedLine, which
 * measures the text and its optional lead. When the taller of the two would pass the bottom,
 * WrappedLine starts a continued page through BreakPageIfPast, then prints both and advances y_.
 * KeepLines and Gap use the body font's line height to keep a heading with its first line or to
 * leave a blank line.
 */
#include "reports/lists/directory_pages.h"

#include <algorithm>

#include "companions/crew_directory.h"
#include "component/component.h"
#include "component/number_text.h"
#include "component/query_helpers.h"
#include "schedule/blank_text.h"

namespace vantprint {

namespace {

constexpr double kAfterTitleBlock = 400;  // between the title block and the body
constexpr double kAfterContinued = 200;   // between the continuation heading and the body
constexpr double kBodySize = 10;
// The lead box ends this far short of the text column: leadWidth = indent - leadIndent - kLeadGap,
// so a job title at 360 beside a person at 3600 gets 3600 - 360 - 120 = 3120 twips.
constexpr double kLeadGap = 120;  // between a lead text's column and the text beside it

}  // namespace

// The IN subquery filters PEOPLE instead of joining it, so a person linked to the element more
// than once still comes back once.
Recordset PeopleOfElement(Component& c, const std::string& element) {
  return ROsqlString(c,
                     "SELECT * FROM PEOPLE WHERE PERSONID IN (SELECT PERSONID FROM PEOPLEATTRIBS "
                     "WHERE ATTRIBUTE = " +
                         element + ") ORDER BY LASTNAME, FIRSTNAME, MIDDLEINIT");
}

DirectoryPages::DirectoryPages(Component& c, std::string title)
    : c_(c), d_(*c.outputDevice), title_(std::move(title)), area_(PrintableAreaOf(c)) {}

std::array<std::string, 3> ProjectTitleLines(Component& c) {
  std::array<std::string, 3> lines;
  Recordset project =
      ROsqlString(c, "SELECT * FROM DATA WHERE KEY = " + SqlQuote("[*PROJECT_TITLE*]"));
  // With no DATA row for the project title key, all three lines stay empty, and callers skip empty
  // lines.
  if (!project.IsEOF())
    for (int i = 0; i < 3; ++i)
      lines[i] = schedule_text::Trim(FieldText(project, "DATA" + std::to_string(i + 1)));
  CloseRecordset(project);
  return lines;
}

void DirectoryPages::PrintTitleBlock() {
  const std::array<std::string, 3> data = ProjectTitleLines(c_);

  // Each centred line advances y_ by the line height of the font it was printed in, so the
  // 16-point title takes more room than the 10-point production number.
  y_ = area_.top;
  auto centred = [&](const std::string& text, double size, bool bold) {
    SetDeviceFont(d_, "Arial", size, bold);
    PrintCentered(d_, area_.left, area_.right, y_, text);
    y_ += LineHeight(d_);
  };
  centred(title_, 16, true);
  if (!data[0].empty()) centred(data[0], 12, true);
  if (!data[1].empty()) centred(data[1], 12, true);
  if (!data[2].empty()) centred("Production No. " + data[2], 10, false);
  y_ += kAfterTitleBlock;
  // Leaves the body font and alignment set for the first body line.
  d_.SetTextAlign(0);
  SetDeviceFont(d_, "Arial", kBodySize);
}

void DirectoryPages::BreakPageIfPast(double height) {
  // A block that ends exactly on the bottom edge still fits; the check is made once per call.
  if (y_ + height <= area_.bottom) return;
  d_.NewPage();
  SetDeviceFont(d_, "Arial", 8);
  d_.SetTextAlign(0);
  MoveTo(d_, area_.left, area_.top);
  d_.Text(title_ + " (Continued)");
  y_ = area_.top + LineHeight(d_) + kAfterContinued;
}

void DirectoryPages::WrappedLine(const std::string& lead, double leadIndent,
                                 const std::string& text, double indent, bool bold) {
  SetDeviceFont(d_, "Arial", kBodySize, bold);
  d_.SetTextAlign(0);
  const double left = area_.left + indent, width = area_.right - left;
  const double leadLeft = area_.left + leadIndent, leadWidth = indent - leadIndent - kLeadGap;
  d_.TextBox(text, left, y_, width, 0, TextBoxMode::Measure);
  // An empty text measures less than a line, so the max makes every call advance at least one line
  // height; an empty line between two line feeds still leaves a gap.
  double height = std::max(d_.TextHei(), LineHeight(d_));
  if (!lead.empty()) {
    d_.TextBox(lead, leadLeft, y_, leadWidth, 0, TextBoxMode::Measure);
    height = std::max(height, d_.TextHei());
  }
  BreakPageIfPast(height);
  // BreakPageIfPast may have switched to the 8-point continuation font, so the body font is set
  // again before printing.
  SetDeviceFont(d_, "Arial", kBodySize, bold);
  // Both boxes get the same height and start at the same y_, so the next line starts below the
  // taller of the two.
  if (!lead.empty()) d_.TextBox(lead, leadLeft, y_, leadWidth, height);
  d_.TextBox(text, left, y_, width, height);
  y_ += height;
}

void DirectoryPages::Line(const std::string& text, double indent, bool bold) {
  std::size_t from = 0;
  for (;;) {
    // Each line feed ends one wrapped line: "A\n\nB" prints three lines, the middle one empty but
    // one line high. When find returns npos, substr takes the rest of the text.
    const std::size_t feed = text.find('\n', from);
    WrappedLine("", 0, text.substr(from, feed - from), indent, bold);
    if (feed == std::string::npos) break;
    from = feed + 1;
  }
}

void DirectoryPages::LeadLine(const std::string& lead, double leadIndent, const std::string& text,
                              double indent, bool bold) {
  WrappedLine(lead, leadIndent, text, indent, bold);
}

void DirectoryPages::KeepLines(int lines) {
  SetDeviceFont(d_, "Arial", kBodySize);
  // KeepLines(2) before a department heading asks for room for the heading and one line under it.
  BreakPageIfPast(lines * LineHeight(d_));
}

void DirectoryPages::Gap() {
  SetDeviceFont(d_, "Arial", kBodySize);
  y_ += LineHeight(d_);
}

DirectoryPages::PrintedPerson DirectoryPages::Person(CrewDirectory& crew, const Recordset& person,
                                                     double indent, bool address, bool contact,
                                                     const std::string& lead, double leadIndent) {
  PrintedPerson printed;
  printed.name = crew.ForwardName(person);
  WrappedLine(lead, leadIndent, printed.name, indent, false);
  constexpr double kDetailIndent = 360;
  if (address) {
    printed.address = crew.AddressText(TextToInt32(FieldText(person, "ADDRESSID")));
    // An empty address or phone list prints nothing but is still returned empty, so table rows
    // keep their columns.
    if (!printed.address.empty()) Line(printed.address, indent + kDetailIndent);
  }
  if (contact) {
    printed.phones = crew.PhoneList(TextToInt32(FieldText(person, "PERSONID")));
    if (!printed.phones.empty()) Line(printed.phones, indent + kDetailIndent);
  }
  return printed;
}

}  // namespace vantprint
