// The back page of the production report: the crew by department with their times in and out and
// their meal penalties, page after page as needed ("Continued on next page..." at the foot of
// each full page); then the footer with the production number, the day and the comments box.
#include <algorithm>
#include <cmath>
#include <map>

#include "companions/crew_directory.h"
#include "component/component.h"
#include "output/date_formats.h"
#include "output/dates.h"
#include "output/page_frame.h"
#include "progress/wait_box.h"
#include "reports/day/day_reports.h"
#include "reports/production/production_report.h"
#include "reports/production/report_cells.h"

namespace vantprint {

namespace {

constexpr const char* kTitle = "PRODUCTION REPORT - CREW";
constexpr const char* kCommentsHeading =
    "COMMENTS - DELAYS (EXPLANATION) - CAST, STAFF AND CREW ABSENCE";
constexpr double kBodyFontSize = 8;
// Crew columns without the meal times; MPV takes the rest.
constexpr double kTitleWidth = 3600;
constexpr double kNameWidth = 3200;
constexpr double kTimeWidth = 1300;
// With the meal times.
constexpr double kNarrowTitleWidth = 2900;
constexpr double kNarrowNameWidth = 2500;
constexpr double kNarrowTimeWidth = 1150;
constexpr double kDepartmentGap = 40;
// Kept free at the foot of a page that goes on: the "Continued on next page..." line.
constexpr double kContinuedSpace = 300;
// Footer.
constexpr double kFooterGap = 200;
constexpr double kFactsRow = 260;
constexpr double kCommentsMinHeight = 1100;
constexpr double kCommentsPad = 80;
// The mark of a meal penalty: the MPV cell filled.
constexpr RgbColor kPenaltyFill = Rgb(230, 230, 230);

struct BackPage {
  Component& c;
  OutputDevice& device;
  const ShootDayRow& day;
  const ProjectFacts& facts;
  bool withMealTimes = false;
  double right = 0;
  double top = 0;
  double bottom = 0;
};

struct CrewRow {
  std::string department;  // "" when the row goes on in the same department
  std::vector<Cell> cells;
  bool penalty = false;
  double height = 0;
};

std::vector<Cell> CrewCells(const BackPage& p, const std::string& title, const std::string& name,
                            const std::string& in, const std::string& out,
                            const std::string& mealOut, const std::string& mealIn,
                            const std::string& mpv) {
  if (!p.withMealTimes) {
    return {{title, kTitleWidth},
            {name, kNameWidth},
            {in, kTimeWidth},
            {out, kTimeWidth},
            {mpv, p.right - kCallSheetLeft - kTitleWidth - kNameWidth - 2 * kTimeWidth}};
  }
  return {{title, kNarrowTitleWidth},
          {name, kNarrowNameWidth},
          {in, kNarrowTimeWidth},
          {out, kNarrowTimeWidth},
          {mealOut, kNarrowTimeWidth},
          {mealIn, kNarrowTimeWidth},
          {mpv,
           p.right - kCallSheetLeft - kNarrowTitleWidth - kNarrowNameWidth - 4 * kNarrowTimeWidth}};
}

double StartPage(BackPage& p) {
  std::string line = "DAY " + std::to_string(p.day.ordinal) + "   " + MediumDateOf(p.day);
  if (!p.facts.title.empty()) line += "   " + p.facts.title;
  const double y = DrawSheetHeading(p.device, p.top, kTitle, line);
  SetDeviceFont(p.device, "Arial", kBodyFontSize);
  return y;
}

double StartCrewPage(BackPage& p) {
  const double y = StartPage(p);
  return DrawHeadingCells(p.device, y,
                          CrewCells(p, "TITLE", "NAME", "IN", "OUT", "MEAL OUT", "MEAL IN", "MPV"),
                          kBarFill, kWhite);
}

// The crew's rows in department order (the call sheet's crew order), a department heading before
// the first row of each; a crew member whose position is in no department comes last.
std::vector<CrewRow> CrewRows(BackPage& p, CrewDirectory& crew) {
  const std::int32_t crewCategory = crew.CategoryNumber("Crew");
  std::map<std::int32_t, std::vector<WorkTime>> byElement;
  for (WorkTime& w : WorkTimesOn(p.c, p.day.recId, crewCategory)) {
    byElement[w.element].push_back(std::move(w));
  }
  std::vector<CrewPosition> positions = CrewPositions(p.c, crewCategory);
  for (const auto& entry : byElement) {
    const auto element = entry.first;
    const bool known = std::any_of(positions.begin(), positions.end(),
                                   [&](const CrewPosition& q) { return q.element == element; });
    if (!known) positions.push_back({element, "", -1, "OTHER"});
  }

  std::vector<CrewRow> rows;
  std::int32_t department = -2;
  OutputDevice& d = p.device;
  SetDeviceFont(d, "Arial", kBodyFontSize);
  for (const CrewPosition& position : positions) {
    const auto times = byElement.find(position.element);
    if (times == byElement.end()) continue;
    for (const WorkTime& w : times->second) {
      CrewRow row;
      const double penalty = w.mealPenalty.IsNull() ? 0 : w.mealPenalty.Number();
      row.penalty = penalty > 0;
      std::string name = ShortName(crew.PersonName(w.personId));
      if (name.empty()) name = ShortName(crew.AssignedPersonText(w.element));
      row.cells = CrewCells(p, position.title, name, MediumTime(w.onSet), MediumTime(w.dismissSet),
                            MediumTime(w.mealOut), MediumTime(w.mealIn),
                            row.penalty ? HoursText(w.mealPenalty) : "");
      row.height = CellRowHeight(d, row.cells);
      if (position.department != department) {
        department = position.department;
        row.department = position.departmentName.empty() ? " " : position.departmentName;
        row.height += HeadingCellsHeight(d) + kDepartmentGap;
      }
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

double DrawCrewRow(BackPage& p, double top, const CrewRow& row) {
  OutputDevice& d = p.device;
  double y = top;
  if (!row.department.empty()) {
    y = DrawHeadingCells(d, y + kDepartmentGap, {{row.department, p.right - kCallSheetLeft}},
                         kHeadingFill, kBlack);
  }
  if (row.penalty) {
    // The meal penalty stands out: its cell filled, its figure bold.
    DeviceStateSaver saved(d);
    const double height = CellRowHeight(d, row.cells);
    d.SetBrush({kBrushSolid, kPenaltyFill});
    d.SetPenStyle(0);
    d.DrawRectangle(p.right - row.cells.back().width, y, p.right, y + height);
  }
  DeviceStateSaver saved(d);
  if (row.penalty) {
    std::vector<Cell> cells = row.cells;
    const Cell mpv = cells.back();
    cells.back().text = "";
    const double bottom = DrawCentredCellRow(d, y, cells, 2);
    d.SetFontBold(true);
    PrintCentered(d, p.right - mpv.width, p.right, y + kCellInset, mpv.text);
    return bottom;
  }
  return DrawCentredCellRow(d, y, row.cells, 2);
}

std::vector<std::string> CommentParagraphs(const std::string& text) {
  std::vector<std::string> paragraphs;
  std::string line;
  for (char ch : text) {
    if (ch == '\r') continue;
    if (ch == '\n') {
      paragraphs.push_back(Trimmed(line));
      line.clear();
    } else {
      line += ch;
    }
  }
  paragraphs.push_back(Trimmed(line));
  while (!paragraphs.empty() && paragraphs.back().empty()) paragraphs.pop_back();
  return paragraphs;
}

double ParagraphHeight(BackPage& p, const std::string& paragraph) {
  OutputDevice& d = p.device;
  if (paragraph.empty()) return d.TextHeight("X");
  d.TextBox(paragraph, 0, 0, p.right - kCallSheetLeft - 2 * kCommentsPad, 20000,
            TextBoxMode::Measure);
  return d.TextHei();
}

double FactsHeight(BackPage& p) {
  return 2 * kFactsRow + HeadingCellsHeight(p.device);
}

// The production number, the day and the title; then the comments box, going on over pages when
// the comments are longer than the room left.
void DrawFooter(BackPage& p, double y) {
  OutputDevice& d = p.device;
  SetDeviceFont(d, "Arial", kBodyFontSize);
  PutLabelValue(d, kCallSheetLeft + 50, y, "PRODUCTION NUMBER: ", p.facts.productionNumber);
  const DateSerial date = ParseStoredDate(p.day.date);
  PutLabelValue(d, kCallSheetLeft + 5400, y, "Day " + std::to_string(p.day.ordinal) + ": ",
                date.days == 0 ? p.day.date : FormatFullDayDate(p.c.DateFormats, date));
  y += kFactsRow;
  PutLabelValue(d, kCallSheetLeft + 50, y, "TITLE: ", p.facts.title);
  y += kFactsRow;

  const std::vector<std::string> paragraphs = CommentParagraphs(p.day.comments);
  std::size_t next = 0;
  for (;;) {
    // One box on this page: as many paragraphs as fit, at least the minimum height when it
    // holds the last of them.
    const double boxTop = y;
    y = DrawHeadingCells(d, boxTop, {{kCommentsHeading, p.right - kCallSheetLeft}}, kHeadingFill,
                         kBlack);
    y += kCommentsPad;
    {
      DeviceStateSaver saved(d);
      d.SetTextAlign(0);
      while (next < paragraphs.size()) {
        const double height = ParagraphHeight(p, paragraphs[next]);
        if (y + height + kCommentsPad > p.bottom - kContinuedSpace &&
            y > boxTop + HeadingCellsHeight(d) + kCommentsPad) {
          break;
        }
        if (!paragraphs[next].empty()) {
          d.TextBox(paragraphs[next], kCallSheetLeft + kCommentsPad, y,
                    p.right - kCallSheetLeft - 2 * kCommentsPad, height);
        }
        y += height;
        ++next;
      }
    }
    const bool more = next < paragraphs.size();
    const double boxBottom =
        more ? y + kCommentsPad
             : std::min(p.bottom, std::max(y + kCommentsPad, boxTop + kCommentsMinHeight));
    DeviceStateSaver saved(d);
    d.SetBrushStyle(kBrushTransparent);
    d.SetPen({15, 0, kBlack});
    d.DrawRectangle(kCallSheetLeft, boxTop, p.right, boxBottom);
    if (!more) return;
    d.SetFontItalic(true);
    PrintCentered(d, kCallSheetLeft, p.right, p.bottom - d.TextHeight("X"), kContinuedOnNextPage);
    d.NewPage();
    y = StartPage(p);
  }
}

}  // namespace

void PrintProductionReportBack(Component& c, const ShootDayRow& day, bool withMealTimes) {
  OutputDevice& d = *c.outputDevice;
  WaitBox& progress = ShowProgressWindow(c);
  progress.setCaptionLine(MediumDateOf(day) + " Back");

  std::unique_ptr<CrewDirectory> crew = CreateCrewDirectory(c);
  const ProjectFacts facts = LoadProjectFacts(c);
  BackPage page{c, d, day, facts, withMealTimes};
  page.right = CallSheetRight(d);
  page.top = CallSheetTop(c);
  page.bottom = CallSheetBottom(c);
  DeviceStateSaver saved(d);
  d.SetMarginLeft(0);
  d.SetMarginRight(0);
  d.SetMarginTop(0);

  const std::vector<CrewRow> rows = CrewRows(page, *crew);
  SetDeviceFont(d, "Arial", kBodyFontSize);
  // The footer's facts and the head of the comments box stay with the last rows.
  const double footerHead = kFooterGap + FactsHeight(page) + kCommentsMinHeight;
  double y = StartCrewPage(page);
  for (const CrewRow& row : rows) {
    if (y + row.height > page.bottom - kContinuedSpace) {
      DeviceStateSaver italic(d);
      d.SetFontItalic(true);
      PrintCentered(d, kCallSheetLeft, page.right, page.bottom - d.TextHeight("X"),
                    kContinuedOnNextPage);
      d.NewPage();
      y = StartCrewPage(page);
    }
    SetDeviceFont(d, "Arial", kBodyFontSize);
    y = DrawCrewRow(page, y, row);
  }
  SetDeviceFont(d, "Arial", kBodyFontSize);
  if (y + footerHead > page.bottom) {
    {
      DeviceStateSaver italic(d);
      d.SetFontItalic(true);
      PrintCentered(d, kCallSheetLeft, page.right, page.bottom - d.TextHeight("X"),
                    kContinuedOnNextPage);
    }
    d.NewPage();
    y = StartPage(page);
  }
  DrawFooter(page, y + kFooterGap);
}

}  // namespace vantprint
