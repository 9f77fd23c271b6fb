// The back page of the call sheet: the crew by department with the number required, position,
// people and call, page after page as needed; then the footer with the comments box and the
// signatures.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "companions/crew_directory.h"
#include "component/component.h"
#include "component/query_helpers.h"
#include "data/recordset.h"
#include "output/page_frame.h"
#include "progress/wait_box.h"
#include "reports/day/call_sheet.h"
#include "reports/day/call_sheet_back_parts.h"
#include "reports/day/call_sheet_day.h"
#include "reports/day/call_sheet_drawing.h"
#include "reports/day/call_sheet_front_parts.h"

namespace vantprint {

namespace {

// Body text size in points, used both when measuring rows and when drawing them, so the measured
// heights match what is printed.
constexpr double kBodyFontSize = 8;
// The last crew rows go on the page of the footer with it, so that it never stands alone.
constexpr std::size_t kRowsWithFooter = 2;
// Crew columns; CALL takes the rest.
constexpr double kNumberWidth = 700;
constexpr double kTitleWidth = 3800;
constexpr double kNameWidth = 4300;
constexpr double kRowPad = 25;
constexpr double kDepartmentGap = 40;
// Footer.
constexpr double kFooterGap = 200;
constexpr double kCommentsMinHeight = 1300;
constexpr double kCommentsPad = 80;

constexpr const char* kNotice =
    "No changes in call times, no overtime or forced calls, unless authorized by UPM and "
    "Producer.";

// Holds the shared state of one back-page run: references to the component, device, crew
// directory, day and facts, all owned by PrintCallSheetBack, plus the page geometry that it fills
// in right after construction.
struct BackPage {
  Component& c;
  OutputDevice& device;
  CrewDirectory& crew;
  const CallSheetDay& day;
  const ProjectFacts& facts;
  // Right edge, first heading line and lowest printable line, in device units; every row and
  // footer position is measured against these.
  double right = 0;
  double top = 0;
  double bottom = 0;
};

// Column widths for one crew row. CALL takes what is left: if right - kCallSheetLeft is 11000,
// CALL gets 11000 - 700 - 3800 - 4300 = 2200.
std::vector<Cell> CrewCells(const BackPage& p, const std::string& number, const std::string& title,
                            const std::string& names, const std::string& call) {
  return {{number, kNumberWidth},
          {title, kTitleWidth},
          {names, kNameWidth},
          {call, p.right - kCallSheetLeft - kNumberWidth - kTitleWidth - kNameWidth}};
}

// The page heading: the title, the day, its date and the project.
double StartPage(BackPage& p) {
  // Builds "DAY n", then the date and the title, each preceded by three blanks and left out when
  // it is empty.
  std::string line = "DAY " + std::to_string(p.day.number);
  const std::string date = MediumDate(p.day);
  if (!date.empty()) line += "   " + date;
  if (!p.facts.title.empty()) line += "   " + p.facts.title;
  const double y = DrawSheetHeading(p.device, p.top, "C A L L   S H E E T   -   C R E W", line);
  // Sets the body font after the heading, so the rows measured and drawn next use the same size.
  SetDeviceFont(p.device, "Arial", kBodyFontSize);
  return y;
}

// The page heading and the crew column headings; returns where the rows start.
double StartCrewPage(BackPage& p) {
  // Called for the first page and after every NewPage in the row loop, so each crew page repeats
  // the column headings.
  const double y = StartPage(p);
  return DrawHeadingCells(p.device, y, CrewCells(p, "NO.", "TITLE", "NAME", "CALL"), kBarFill,
                          kWhite);
}

// Plain text cells, no outlines, the row as tall as its tallest cell.
double PrintCrewRow(BackPage& p, double top, const std::vector<Cell>& cells) {
  OutputDevice& d = p.device;
  // Takes the measured row height, removes twice kCellInset and adds twice kRowPad, so the text
  // sits kRowPad below the row's top and the rule runs at its bottom.
  const double height = CellRowHeight(d, cells) - 2 * kCellInset + 2 * kRowPad;
  DeviceStateSaver saved(d);
  d.SetTextAlign(0);
  double x = kCallSheetLeft;
  for (const Cell& cell : cells) {
    // An empty cell draws nothing, but x still advances, so the later columns stay aligned.
    if (!cell.text.empty()) {
      d.TextBox(cell.text, x + kCellInset, top + kRowPad, cell.width - 2 * kCellInset,
                height - 2 * kRowPad);
    }
    x += cell.width;
  }
  // A thin rule under each row; the pen change is undone by the saver when the function returns.
  d.SetPen({5, 0, kHeadingFill});
  d.DrawLine(kCallSheetLeft, top + height, p.right, top + height);
  return top + height;
}

double DepartmentHeight(OutputDevice& d) {
  // The height of one department heading strip: a text line, 40 above and 40 below, plus the gap
  // drawn before it. It is reserved in the entry height so that the heading never ends a page
  // without its first row.
  return d.TextHeight("X") + 2 * 40 + kDepartmentGap;
}

// Measures each comment line wrapped to the inner width of the box. An empty line is measured as
// "X", so blank lines keep one line of height, just as PrintFooter skips a text height for them.
double CommentsHeight(BackPage& p, const std::vector<std::string>& comments) {
  OutputDevice& d = p.device;
  double text = 0;
  for (const std::string& line : comments) {
    d.TextBox(line.empty() ? "X" : line, 0, 0, p.right - kCallSheetLeft - 2 * kCommentsPad, 20000,
              TextBoxMode::Measure);
    text += d.TextHei();
  }
  // Adds the padding, the heading strip, one text line and 80 to the text height, and never
  // returns less than 1300. For example, three lines of 200 with an X height of 190 give 600 + 160
  // + 190 + 80 = 1030, which is raised to 1300.
  return std::max(kCommentsMinHeight, text + 2 * kCommentsPad + d.TextHeight("X") + 80);
}

// The height of the footer below the last row.
double FooterHeight(BackPage& p, const std::vector<std::string>& comments) {
  // Follows the same vertical steps as PrintFooter: the leading gap, the 7-point notice plus 100,
  // the label line plus 120, the comments box, the gap, and the signatures. Any change to
  // PrintFooter's spacing has to be repeated here, or the page-break decisions will be wrong.
  OutputDevice& d = p.device;
  DeviceStateSaver saved(d);
  SetDeviceFont(d, "Arial", 7);
  double height = kFooterGap + d.TextHeight("X") + 100;
  SetDeviceFont(d, "Arial", kBodyFontSize);
  height += d.TextHeight("X") + 120 + CommentsHeight(p, comments);
  return height + kFooterGap + SignaturesHeight(d);
}

// y is the top of the notice line; the caller has already added kFooterGap.
void PrintFooter(BackPage& p, double y, const std::vector<std::string>& comments) {
  OutputDevice& d = p.device;
  SetDeviceFont(d, "Arial", 7);
  PrintCentered(d, kCallSheetLeft, p.right, y, kNotice);
  y += d.TextHeight("X") + 100;
  SetDeviceFont(d, "Arial", kBodyFontSize);
  PutLabelValue(d, kCallSheetLeft + 50, y, "PRODUCTION NUMBER: ", p.facts.productionNumber);
  PutLabelValue(d, kCallSheetLeft + 5400, y, "TITLE: ", p.facts.title);
  y += d.TextHeight("X") + 120;

  // The comments box with its heading strip.
  const double boxTop = y;
  // The box bottom is fixed from the measured height before anything is drawn, so the outline and
  // the signatures do not depend on where the text ends.
  const double boxBottom = boxTop + CommentsHeight(p, comments);
  y = DrawHeadingCells(d, boxTop,
                       {{"  COMMENTS AND SPECIAL INSTRUCTIONS", p.right - kCallSheetLeft}},
                       kHeadingFill, kBlack);
  {
    DeviceStateSaver saved(d);
    // A transparent brush draws only the outline, leaving the heading strip drawn just before it
    // visible.
    d.SetBrushStyle(kBrushTransparent);
    d.SetPen({15, 0, kBlack});
    d.DrawRectangle(kCallSheetLeft, boxTop, p.right, boxBottom);
    d.SetTextAlign(0);
    y += kCommentsPad;
    for (const std::string& line : comments) {
      if (line.empty()) {
        y += d.TextHeight("X");
        continue;
      }
      // Each line gets only the room left above the box bottom.
      d.TextBox(line, kCallSheetLeft + kCommentsPad, y, p.right - kCallSheetLeft - 2 * kCommentsPad,
                boxBottom - y);
      y += d.TextHei();
    }
  }
  // The signatures always start kFooterGap below the box, whatever the comments used.
  DrawSignatures(d, p.crew, boxBottom + kFooterGap);
}

}  // namespace

// Looks the day up by its strip id first and then by SEQ_NUM. When neither finds it, the function
// returns before any drawing. Otherwise it measures every row, then paginates with look-ahead,
// then prints the footer.
void PrintCallSheetBack(Component& c, float stripSEQ, std::int32_t dayStripId) {
  OutputDevice& d = *c.outputDevice;
  WaitBox& progress = ShowProgressWindow(c);
  std::optional<CallSheetDay> found = LoadDayById(c, dayStripId);
  if (!found) found = LoadDayBySeq(c, stripSEQ);
  if (!found) return;
  const CallSheetDay& day = *found;
  progress.setCaptionLine(MediumDate(day) + " Back");

  std::unique_ptr<CrewDirectory> crew = CreateCrewDirectory(c);
  const ProjectFacts facts = LoadProjectFacts(c);
  BackPage page{c, d, *crew, day, facts};
  page.right = CallSheetRight(d);
  page.top = CallSheetTop(c);
  page.bottom = CallSheetBottom(c);
  // Restores the device's margins and font when the function returns; the margins are zeroed
  // because every position here is absolute.
  DeviceStateSaver saved(d);
  d.SetMarginLeft(0);
  d.SetMarginRight(0);
  d.SetMarginTop(0);

  const std::map<std::int32_t, CallTime> times = LoadCallTimes(c, day.stripId);
  // The category number selects both the positions listed and the counts read from the breakdown.
  const std::int32_t crewCategory = crew->CategoryNumber("Crew");
  const std::map<std::int32_t, int> required = CrewRequired(c, day, crewCategory);
  const std::map<std::int32_t, std::vector<std::string>> people = AssignedPeople(c, *crew, day);

  // The rows first, with a department heading before the first position of each department.
  struct Entry {
    std::string department;  // "" when the row goes on in the same department
    std::vector<Cell> cells;
    double height = 0;
  };
  std::vector<Entry> entries;
  SetDeviceFont(d, "Arial", kBodyFontSize);
  // -1 means no department seen yet; a heading opens each time the department differs from the
  // previous row's.
  std::int32_t department = -1;
  for (const CrewPosition& position : CrewPositions(c, crewCategory)) {
    const auto call = times.find(position.element);
    const auto need = required.find(position.element);
    const auto names = people.find(position.element);
    std::string who;
    if (names != people.end()) {
      // All the people assigned to the position, joined with ", ".
      for (const std::string& name : names->second) who += (who.empty() ? "" : ", ") + name;
    }
    Entry entry;
    // NO. is blank when none of the day's strips needs the position, and CALL is blank when it has
    // no call time; otherwise CALL shows the first time.
    entry.cells = CrewCells(page, need == required.end() ? "" : std::to_string(need->second),
                            position.title, who, call == times.end() ? "" : call->second.First());
    entry.height = CellRowHeight(d, entry.cells);
    if (position.department != department) {
      department = position.department;
      // A nameless department becomes " ", so the entry still opens a heading, because an empty
      // string means the row continues the current department.
      entry.department = position.departmentName.empty() ? " " : position.departmentName;
      entry.height += DepartmentHeight(d);
    }
    entries.push_back(std::move(entry));
  }
  const std::vector<std::string> comments = DayComments(c, day.stripId);
  const double footer = FooterHeight(page, comments);
  // The index of the first row kept with the footer: with 5 entries it is 3, and with 2 or fewer
  // it is 0.
  const std::size_t keepFrom =
      entries.size() > kRowsWithFooter ? entries.size() - kRowsWithFooter : 0;
  // The room the kept rows and the footer need together.
  double tail = footer;
  for (std::size_t i = keepFrom; i < entries.size(); ++i) tail += entries[i].height;

  double y = StartCrewPage(page);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Entry& entry = entries[i];
    // Looks ahead only at the first kept row, and only when rows come before it. When every row is
    // kept, no early break is forced.
    const bool lastRows = i == keepFrom && i > 0;
    // Breaks the page when the row itself will not fit, or before the kept rows when they and the
    // footer cannot share the rest of this page.
    if (y + entry.height > page.bottom || (lastRows && y + tail > page.bottom)) {
      d.NewPage();
      y = StartCrewPage(page);
    }
    // Sets the body size again before every row, so a heading drawn just before does not change
    // the row's size.
    SetDeviceFont(d, "Arial", kBodyFontSize);
    if (!entry.department.empty()) {
      // The heading starts kDepartmentGap below the previous row, which DepartmentHeight already
      // counted.
      y = DrawHeadingCells(d, y + kDepartmentGap, {{entry.department, page.right - kCallSheetLeft}},
                           kHeadingFill, kBlack);
    }
    y = PrintCrewRow(page, y, entry.cells);
  }

  SetDeviceFont(d, "Arial", kBodyFontSize);
  if (y + footer > page.bottom) {
    // Only when the comments alone fill most of a page: the footer on a page of its own, headed
    // like the others.
    d.NewPage();
    // The footer page gets the sheet heading but no crew column headings.
    y = StartPage(page);
  }
  // The leading kFooterGap here is the one FooterHeight counted first.
  PrintFooter(page, y + kFooterGap, comments);
}

}  // namespace vantprint
