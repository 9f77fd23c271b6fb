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

constexpr double kDefaultTop = 500;
constexpr double kTitleFontSize = 11;
constexpr double kBodyFontSize = 8;
constexpr double kPageFoot = 720;  // kept free below the last row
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
constexpr double kSignaturesHeight = 800;

constexpr const char* kNotice =
    "No changes in call times, no overtime or forced calls, unless authorized by UPM and "
    "Producer.";

struct BackPage {
  Component& c;
  OutputDevice& device;
  CrewDirectory& crew;
  const CallSheetDay& day;
  const ProjectFacts& facts;
  double right = 0;
  double top = 0;
  double bottom = 0;
};

std::vector<Cell> CrewCells(const BackPage& p, const std::string& number, const std::string& title,
                            const std::string& names, const std::string& call) {
  return {{number, kNumberWidth},
          {title, kTitleWidth},
          {names, kNameWidth},
          {call, p.right - kCallSheetLeft - kNumberWidth - kTitleWidth - kNameWidth}};
}

// The page heading and the crew column headings; returns where the rows start.
double StartCrewPage(BackPage& p) {
  OutputDevice& d = p.device;
  SetDeviceFont(d, "Arial", kTitleFontSize, true);
  PrintCentered(d, kCallSheetLeft, p.right, p.top, "C A L L   S H E E T   -   C R E W");
  double y = p.top + d.TextHeight("X") + 80;
  SetDeviceFont(d, "Arial", kBodyFontSize);
  std::string line = "DAY " + std::to_string(p.day.number);
  const std::string date = MediumDate(p.day);
  if (!date.empty()) line += "   " + date;
  if (!p.facts.title.empty()) line += "   " + p.facts.title;
  PrintCentered(d, kCallSheetLeft, p.right, y, line);
  y += d.TextHeight("X") + 120;
  return DrawHeadingCells(d, y, CrewCells(p, "NO.", "TITLE", "NAME", "CALL"), kBarFill, kWhite);
}

// Plain text cells, no outlines, the row as tall as its tallest cell.
double PrintCrewRow(BackPage& p, double top, const std::vector<Cell>& cells) {
  OutputDevice& d = p.device;
  const double height = CellRowHeight(d, cells) - 2 * kCellInset + 2 * kRowPad;
  DeviceStateSaver saved(d);
  d.SetTextAlign(0);
  double x = kCallSheetLeft;
  for (const Cell& cell : cells) {
    if (!cell.text.empty()) {
      d.TextBox(cell.text, x + kCellInset, top + kRowPad, cell.width - 2 * kCellInset,
                height - 2 * kRowPad);
    }
    x += cell.width;
  }
  d.SetPen({5, 0, kHeadingFill});
  d.DrawLine(kCallSheetLeft, top + height, p.right, top + height);
  return top + height;
}

double DepartmentHeight(OutputDevice& d) {
  return d.TextHeight("X") + 2 * 40 + kDepartmentGap;
}

double CommentsHeight(BackPage& p, const std::vector<std::string>& comments) {
  OutputDevice& d = p.device;
  double text = 0;
  for (const std::string& line : comments) {
    d.TextBox(line.empty() ? "X" : line, 0, 0, p.right - kCallSheetLeft - 2 * kCommentsPad, 20000,
              TextBoxMode::Measure);
    text += d.TextHei();
  }
  return std::max(kCommentsMinHeight, text + 2 * kCommentsPad + d.TextHeight("X") + 80);
}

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
  const double boxBottom = boxTop + CommentsHeight(p, comments);
  y = DrawHeadingCells(d, boxTop,
                       {{"  COMMENTS AND SPECIAL INSTRUCTIONS", p.right - kCallSheetLeft}},
                       kHeadingFill, kBlack);
  {
    DeviceStateSaver saved(d);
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
      d.TextBox(line, kCallSheetLeft + kCommentsPad, y, p.right - kCallSheetLeft - 2 * kCommentsPad,
                boxBottom - y);
      y += d.TextHei();
    }
  }
  DrawSignatures(d, p.crew, boxBottom + kFooterGap);
}

}  // namespace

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
  page.top = d.MarginTop() > 0 ? d.MarginTop() : kDefaultTop;
  page.bottom = d.PageHeight() - kPageFoot;
  DeviceStateSaver saved(d);
  d.SetMarginLeft(0);
  d.SetMarginRight(0);
  d.SetMarginTop(0);

  const std::map<std::int32_t, CallTime> times = LoadCallTimes(c, day.stripId);
  const std::int32_t crewCategory = crew->CategoryNumber("Crew");
  const std::map<std::int32_t, int> required = CrewRequired(c, day, crewCategory);
  const std::map<std::int32_t, std::vector<std::string>> people = AssignedPeople(c, *crew, day);

  double y = StartCrewPage(page);
  std::int32_t department = -1;
  for (const CrewPosition& position : CrewPositions(c, crewCategory)) {
    const auto call = times.find(position.element);
    const auto need = required.find(position.element);
    const auto names = people.find(position.element);
    std::string who;
    if (names != people.end()) {
      for (const std::string& name : names->second) who += (who.empty() ? "" : ", ") + name;
    }
    const std::vector<Cell> cells =
        CrewCells(page, need == required.end() ? "" : std::to_string(need->second), position.title,
                  who, call == times.end() ? "" : call->second.First());
    SetDeviceFont(d, "Arial", kBodyFontSize);
    const bool newDepartment = position.department != department;
    const double needed = CellRowHeight(d, cells) + (newDepartment ? DepartmentHeight(d) : 0);
    if (y + needed > page.bottom) {
      d.NewPage();
      y = StartCrewPage(page);
    }
    if (newDepartment) {
      department = position.department;
      y = DrawHeadingCells(d, y + kDepartmentGap,
                           {{position.departmentName, page.right - kCallSheetLeft}}, kHeadingFill,
                           kBlack);
    }
    y = PrintCrewRow(page, y, cells);
  }

  SetDeviceFont(d, "Arial", kBodyFontSize);
  const std::vector<std::string> comments = DayComments(c, day.stripId);
  const double footer =
      kFooterGap + 600 + CommentsHeight(page, comments) + kFooterGap + kSignaturesHeight;
  if (y + footer > d.PageHeight() - kDefaultTop) {
    d.NewPage();
    y = page.top;
  }
  PrintFooter(page, y + kFooterGap, comments);
}

}  // namespace vantprint
