// The front page of the call sheet: title, logo and day box, the header facts, today's schedule,
// the cast calls, the extras, the advance schedule and the signatures, top to bottom.
#include <algorithm>
#include <cmath>
#include <set>
#include <variant>

#include "companions/crew_directory.h"
#include "component/component.h"
#include "component/query_helpers.h"
#include "component/stored_image.h"
#include "data/recordset.h"
#include "output/date_formats.h"
#include "output/dates.h"
#include "output/page_frame.h"
#include "output/value_format.h"
#include "progress/wait_box.h"
#include "reports/day/call_sheet.h"
#include "reports/day/call_sheet_day.h"
#include "reports/day/call_sheet_drawing.h"
#include "reports/day/call_sheet_front_parts.h"
#include "reports/day/call_sheet_queries.h"
#include "schedule/page_length.h"

namespace vantprint {

namespace {

constexpr double kTitleFontSize = 11;
constexpr double kBodyFontSize = 8;
// Logo (or project title) at the left, company and location centred, the day box at the right.
constexpr double kLogoTopGap = 350;
constexpr double kCompanyGap = 350;
constexpr double kCentreBlockWidth = 4800;
constexpr double kDayBoxWidth = 2800;
constexpr double kDayBoxHeight = 1250;
constexpr double kDayBoxPad = 100;
constexpr double kDayBoxValue = 1650;  // values past the box's left edge
constexpr double kDayBoxRow = 250;
// Header facts: two columns of label and value.
constexpr double kFactsGap = 200;
constexpr double kFactLabel = 50;       // past the block edge
constexpr double kFactValue = 1600;     // past the label
constexpr double kSecondColumn = 5400;  // past the block edge
constexpr double kFactRow = 220;
constexpr double kFactLabelFontSize = 7;
constexpr double kNoticeFontSize = 7;
constexpr double kBlockGap = 160;
// Today's schedule columns; LOCATION takes the rest.
constexpr double kSetWidth = 4380;
constexpr double kScenesWidth = 1500;
constexpr double kCastWidth = 1500;
constexpr double kDayNightWidth = 400;
constexpr double kPagesWidth = 700;
// Cast call columns.
constexpr double kCastNameWidth = 2300;
constexpr double kCharacterWidth = 2200;
constexpr double kSwfWidth = 600;
constexpr double kTimeWidth = 1000;
// Extras columns; an unheaded column takes the rest.
constexpr double kItemWidth = 4000;
constexpr double kExtrasTimeWidth = 1000;
// Kept free at the foot of the page for the advance schedule and the signatures.
constexpr double kFootReserve = 1900;
constexpr double kSignaturesGap = 60;

constexpr const char* kNotice =
    "No changes in call times, no overtime or forced calls, unless authorized by UPM and Producer";

struct FrontPage {
  Component& c;
  OutputDevice& device;
  WaitBox& progress;
  CrewDirectory& crew;
  const CallSheetDay& day;
  std::int32_t castCategory = 0;
  std::int32_t extrasCategory = 0;
  double right = 0;
  double top = 0;     // of the title, and of the heading of a continuation sheet
  double bottom = 0;  // the lowest line anything may reach
};

// Ends the page and starts a continuation sheet headed with the day, its date and
// "(continued)"; returns where the blocks go on.
double ContinuationSheet(FrontPage& p) {
  p.device.NewPage();
  std::string line = "DAY " + std::to_string(p.day.number);
  const std::string date = MediumDate(p.day);
  if (!date.empty()) line += "   " + date;
  line += "   (continued)";
  const double y = DrawSheetHeading(p.device, p.top, "C A L L   S H E E T", line);
  SetDeviceFont(p.device, "Arial", kBodyFontSize);
  return y;
}

// y itself when height fits between y and the foot of the page, else the top of a continuation
// sheet.
double RoomFor(FrontPage& p, double y, double height) {
  return y + height <= p.bottom ? y : ContinuationSheet(p);
}

double DrawTitleBlock(FrontPage& p, const ProjectFacts& facts, double top) {
  OutputDevice& d = p.device;
  SetDeviceFont(d, "Arial", kTitleFontSize, true);
  PrintCentered(d, kCallSheetLeft, p.right, top, "C A L L   S H E E T");

  DrawLogoOrTitle(p.c, d, facts.title, top + kLogoTopGap);

  // Company and the day's first location, centred under the title.
  {
    DeviceStateSaver saved(d);
    SetDeviceFont(d, "Arial", 9, true);
    d.SetTextAlign(1);
    const double centreLeft = (d.PageWidth() - kCentreBlockWidth) / 2;
    double y = top + kCompanyGap;
    d.TextBox(facts.company, centreLeft, y, kCentreBlockWidth, kLogoHeight);
    y += std::max(d.TextHei(), d.TextHeight("X")) + 60;
    d.SetFontBold(false);
    d.TextBox(p.crew.LocationName(p.day.locationId, p.day.subLocationId), centreLeft, y,
              kCentreBlockWidth, kLogoHeight);
  }

  // The day box.
  const double boxLeft = p.right - kDayBoxWidth;
  {
    DeviceStateSaver saved(d);
    d.SetPen({20, 0, kBlack});
    d.SetBrushStyle(kBrushTransparent);
    d.DrawRectangle(boxLeft, top, p.right, top + kDayBoxHeight);
    SetDeviceFont(d, "Arial", 12, true);
    double y = top + kDayBoxPad;
    PutText(d, boxLeft + kDayBoxPad, y, "DAY " + std::to_string(p.day.number));
    y += d.TextHeight("X") + 120;
    SetDeviceFont(d, "Arial", kBodyFontSize, true);
    PutText(d, boxLeft + kDayBoxPad, y, "CREW CALL");
    PutText(d, boxLeft + kDayBoxValue, y, Trimmed(p.day.CrewCall()));
    y += kDayBoxRow;
    PutText(d, boxLeft + kDayBoxPad, y, "REHEARSAL CALL");
    PutText(d, boxLeft + kDayBoxValue, y, Trimmed(p.day.RehearsalCall()));
    y += kDayBoxRow;
    const DateSerial date = ParseStoredDate(p.day.StoredDate());
    if (date.days != 0) {
      d.SetFontBold(false);
      PutText(d, boxLeft + kDayBoxPad, y,
              FormatDate(date, "dddd") + ", " + FormatLongDate(p.c.DateFormats, date));
    }
  }
  return top + kLogoTopGap + kLogoHeight;
}

double DrawHeaderFacts(FrontPage& p, const ProjectFacts& facts, double top) {
  OutputDevice& d = p.device;
  SetDeviceFont(d, "Arial", kBodyFontSize);
  const double left = kCallSheetLeft + kFactLabel;
  const double second = kCallSheetLeft + kSecondColumn;
  auto fact = [&](double x, double y, const char* label, const std::string& value) {
    DeviceStateSaver saved(d);
    SetDeviceFont(d, "Arial", kFactLabelFontSize, true);
    PutText(d, x, y + 20, label);
    SetDeviceFont(d, "Arial", kBodyFontSize);
    PutText(d, x + kFactValue, y, CutToWidth(d, value, p.right - x - kFactValue));
  };
  double y = top;
  fact(left, y, "START DATE:", ShortDateOrUnknown(p.c, p.day.startDate));
  fact(second, y, "EXEC PRODUCER:", CrewPerson(p.crew, "Executive Producer"));
  y += kFactRow;
  fact(left, y, "SCHEDULED FINISH:", ShortDateOrUnknown(p.c, ScheduledFinishDate(p.c)));
  fact(second, y, "PRODUCER:", CrewPerson(p.crew, "Producer"));
  y += kFactRow;
  fact(left, y, "PRODUCTION #:", facts.productionNumber);
  fact(second, y, "DIRECTOR:", CrewPerson(p.crew, "Director"));
  y += kFactRow;
  fact(left, y, "TITLE:", facts.title);
  y += kFactRow;
  SetDeviceFont(d, "Arial", kNoticeFontSize);
  PrintCentered(d, kCallSheetLeft, p.right, y + 40, kNotice);
  return y + 40 + d.TextHeight("X");
}

double DrawTodaysSchedule(FrontPage& p, double top) {
  OutputDevice& d = p.device;
  SetDeviceFont(d, "Arial", kBodyFontSize);
  const double locationWidth = p.right - kCallSheetLeft - kSetWidth - kScenesWidth - kCastWidth -
                               kDayNightWidth - kPagesWidth;
  const std::vector<Cell> headings = {{"SET", kSetWidth},     {"SCENES", kScenesWidth},
                                      {"CAST", kCastWidth},   {"D/N", kDayNightWidth},
                                      {"PAGES", kPagesWidth}, {"LOCATION", locationWidth}};
  // The bar and the column headings, again at the top of a continuation sheet.
  auto tableHead = [&](double y) {
    y = DrawBar(d, y, "T O D A Y ' S   S C H E D U L E");
    return DrawHeadingCells(d, y, headings, kHeadingFill, kBlack);
  };
  const double headHeight = BarHeight() + HeadingCellsHeight(d);
  std::vector<std::vector<Cell>> rows;
  std::string total;
  for (const ScheduleRow& row : ScheduleRows(p.c, p.crew, p.day, p.castCategory)) {
    p.progress.setCaptionLine("Data for scene(s) " + row.scenes);
    total = AddPageLengths(total, row.pages);
    rows.push_back({{row.set, kSetWidth},
                    {row.scenes, kScenesWidth},
                    {row.cast, kCastWidth},
                    {row.dayNight, kDayNightWidth},
                    {row.pages, kPagesWidth},
                    {row.location, locationWidth}});
  }
  const std::vector<Cell> totalRow = {
      {"TOTAL PAGES " + (total.empty() ? "0" : total), p.right - kCallSheetLeft}};

  double y = RoomFor(p, top, headHeight + CellRowHeight(d, rows.empty() ? totalRow : rows[0]));
  y = tableHead(y);
  for (const std::vector<Cell>& row : rows) {
    const double height = CellRowHeight(d, row);
    if (y + height > p.bottom) y = tableHead(ContinuationSheet(p));
    y = DrawCellRow(d, y, row);
  }
  DeviceStateSaver saved(d);
  d.SetFontBold(true);
  if (y + CellRowHeight(d, totalRow) > p.bottom) y = tableHead(ContinuationSheet(p));
  return DrawCellRow(d, y, totalRow);
}

double DrawCastCalls(FrontPage& p, const std::map<std::int32_t, CallTime>& times, double top) {
  OutputDevice& d = p.device;
  SetDeviceFont(d, "Arial", kBodyFontSize);
  const double remarksWidth =
      p.right - kCallSheetLeft - kCastNameWidth - kCharacterWidth - kSwfWidth - 3 * kTimeWidth;
  const std::vector<Cell> headings = {{"CAST", kCastNameWidth}, {"CHARACTER", kCharacterWidth},
                                      {"SWF", kSwfWidth},       {"LEAVE", kTimeWidth},
                                      {"MAKEUP", kTimeWidth},   {"ON SET", kTimeWidth},
                                      {"REMARKS", remarksWidth}};
  auto tableHead = [&](double y) { return DrawHeadingCells(d, y, headings, kBarFill, kWhite); };
  const double headHeight = HeadingCellsHeight(d);
  double y = top;
  bool first = true;
  for (const DayElement& cast : DayElements(p.c, p.day, p.castCategory)) {
    p.progress.setCaptionLine("Call times for " + cast.name);
    const auto time = times.find(cast.element);
    const CallTime call = time == times.end() ? CallTime{} : time->second;
    const std::string actor = p.crew.AssignedPersonText(cast.element);
    const std::vector<Cell> row = {
        {std::to_string(cast.number) + ". " + (actor.empty() ? cast.name : actor), kCastNameWidth},
        {cast.name, kCharacterWidth},
        {DayStatusCode(p.c, p.day, cast.element), kSwfWidth},
        {call.First(), kTimeWidth},
        {call.Makeup(), kTimeWidth},
        {OnSetTime(p.c, p.day.stripIds, cast.element), kTimeWidth},
        {Trimmed(call.remarks), remarksWidth}};
    const double height = CellRowHeight(d, row);
    if (first) {
      y = tableHead(RoomFor(p, y, headHeight + height));
      first = false;
    } else if (y + height > p.bottom) {
      y = tableHead(ContinuationSheet(p));
    }
    y = DrawCellRow(d, y, row);
  }
  if (first) y = tableHead(RoomFor(p, y, headHeight));  // a day without cast keeps its headings
  return y;
}

double DrawExtras(FrontPage& p, const std::map<std::int32_t, CallTime>& times, double top) {
  p.progress.setCaptionLine("Checking for extras");
  const std::vector<DayElement> extras = DayElements(p.c, p.day, p.extrasCategory);
  if (extras.empty()) return top;
  OutputDevice& d = p.device;
  SetDeviceFont(d, "Arial", kBodyFontSize);
  const double restWidth = p.right - kCallSheetLeft - kItemWidth - 2 * kExtrasTimeWidth;
  std::vector<std::vector<Cell>> rows;
  for (const DayElement& extra : extras) {
    const auto time = times.find(extra.element);
    rows.push_back({{extra.name, kItemWidth},
                    {time == times.end() ? "" : time->second.First(), kExtrasTimeWidth},
                    {OnSetTime(p.c, p.day.stripIds, extra.element), kExtrasTimeWidth},
                    {"", restWidth}});
  }
  auto tableHead = [&](double y) {
    y = DrawBar(d, y, "STAND-INS / ATMOSPHERE (EXTRAS)");
    return DrawHeadingCells(d, y,
                            {{"ITEM", kItemWidth},
                             {"CALL TIME", kExtrasTimeWidth},
                             {"ON SET", kExtrasTimeWidth},
                             {"", restWidth}},
                            kHeadingFill, kBlack);
  };
  auto moreRow = [&](std::size_t left) {
    return std::vector<Cell>{
        {"and " + std::to_string(left) + " more not listed here", p.right - kCallSheetLeft}};
  };
  const double headHeight = BarHeight() + HeadingCellsHeight(d);
  // The rows that fit above the space kept for the advance schedule and the signatures, with a
  // line saying how many more there are when not all of them do.
  auto rowsThatFit = [&](double y) {
    const double limit = p.bottom - kFootReserve;
    y += headHeight;
    std::size_t n = 0;
    for (; n < rows.size(); ++n) {
      const double more = n + 1 < rows.size() ? CellRowHeight(d, moreRow(rows.size() - n - 1)) : 0;
      if (y + CellRowHeight(d, rows[n]) + more > limit) break;
      y += CellRowHeight(d, rows[n]);
    }
    return n;
  };
  double y = top;
  std::size_t shown = rowsThatFit(y);
  if (shown == 0) {
    y = ContinuationSheet(p);
    shown = rowsThatFit(y);
  }
  y = tableHead(y);
  for (std::size_t n = 0; n < shown; ++n) y = DrawCellRow(d, y, rows[n]);
  if (shown < rows.size()) y = DrawCellRow(d, y, moreRow(rows.size() - shown));
  return y;
}

double AdvanceScheduleHeight(FrontPage& p, const std::string& line) {
  OutputDevice& d = p.device;
  return BarHeight() + (line.empty() ? 0 : CellRowHeight(d, {{line, p.right - kCallSheetLeft}}));
}

// The advance schedule's one line: "Next Shoot - ", the date, ": Scene(s) " and the scenes; ""
// when no shooting day with scenes follows.
std::string AdvanceLine(FrontPage& p) {
  p.progress.setCaptionLine("Checking next day");
  const AdvanceDay next = NextShootDay(p.c, p.day);
  if (!next.found || next.scenes.empty()) return "";
  p.progress.setCaptionLine("Printing next day scenes");
  // A stored date that reads as no date is as unknown as a blank one, not the zero date.
  const std::string date = ParseStoredDate(next.storedDate).days == 0
                               ? "(Date TBA)"
                               : FormatFullDayDate(p.c.DateFormats, next.storedDate);
  return "Next Shoot - " + date + ": Scene(s) " + next.scenes;
}

double DrawAdvanceSchedule(FrontPage& p, const std::string& line, double top) {
  OutputDevice& d = p.device;
  double y = DrawBar(d, top, "TENTATIVE ADVANCE SCHEDULE");
  if (!line.empty()) y = DrawCellRow(d, y, {{line, p.right - kCallSheetLeft}});
  return y;
}

}  // namespace

void PrintCallSheetFront(Component& c, float stripSEQ, std::int32_t dayStripId) {
  OutputDevice& d = *c.outputDevice;
  WaitBox& progress = ShowProgressWindow(c);
  std::optional<CallSheetDay> found = LoadDayBySeq(c, stripSEQ);
  if (!found) found = LoadDayById(c, dayStripId);
  if (!found) return;
  const CallSheetDay& day = *found;
  progress.setCaptionLine(MediumDate(day) + " Front");

  std::unique_ptr<CrewDirectory> crew = CreateCrewDirectory(c);
  FrontPage page{c, d, progress, *crew, day};
  page.castCategory = crew->CategoryNumber("Cast");
  page.extrasCategory = crew->CategoryNumber("Extras");
  page.right = CallSheetRight(d);
  page.bottom = CallSheetBottom(c);
  page.top = CallSheetTop(c);

  DeviceStateSaver saved(d);
  d.SetMarginLeft(0);
  d.SetMarginRight(0);
  d.SetMarginTop(0);

  const ProjectFacts facts = LoadProjectFacts(c);
  const std::map<std::int32_t, CallTime> times = LoadCallTimes(c, day.stripId);
  double y = DrawTitleBlock(page, facts, page.top);
  y = DrawHeaderFacts(page, facts, y + kFactsGap);
  y = DrawTodaysSchedule(page, y + kBlockGap);
  y = DrawCastCalls(page, times, y + kBlockGap);
  y = DrawExtras(page, times, y + kBlockGap);

  // The advance schedule and the signatures stay together at the end of the last sheet.
  SetDeviceFont(d, "Arial", kBodyFontSize);
  const std::string advance = AdvanceLine(page);
  const double foot = kBlockGap + AdvanceScheduleHeight(page, advance) + kBlockGap +
                      kSignaturesGap + SignaturesHeight(d);
  y = RoomFor(page, y, foot);
  y = DrawAdvanceSchedule(page, advance, y + kBlockGap);
  SetDeviceFont(d, "Arial", kBodyFontSize);
  DrawSignatures(d, *crew, y + kBlockGap + kSignaturesGap);
}

}  // namespace vantprint
