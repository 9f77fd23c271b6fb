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

constexpr double kDefaultTitleTop = 500;
constexpr double kTitleFontSize = 11;
constexpr double kBodyFontSize = 8;
// Logo (or project title) at the left, company and location centred, the day box at the right.
constexpr double kLogoWidth = 2800;
constexpr double kLogoHeight = 1000;
constexpr double kLogoTopGap = 350;
constexpr double kProjectTitleFontSize = 14;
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
constexpr double kPageBottomMargin = 500;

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
};

double DrawTitleBlock(FrontPage& p, const ProjectFacts& facts, double top) {
  OutputDevice& d = p.device;
  SetDeviceFont(d, "Arial", kTitleFontSize, true);
  PrintCentered(d, kCallSheetLeft, p.right, top, "C A L L   S H E E T");

  // The logo when the project has one switched on, else the project title in its place.
  const double logoTop = top + kLogoTopGap;
  Recordset logo =
      ROsqlString(p.c, "SELECT DATA1, XREFNUM FROM DATA WHERE KEY = " + SqlQuote("SYSDATA45"));
  const bool showLogo = !logo.IsEOF() && Trimmed(FieldText(logo, "DATA1")) == "Y";
  const Value imageId = showLogo ? logo.Field("XREFNUM") : Value();
  CloseRecordset(logo);
  bool drawn = false;
  if (showLogo && !imageId.IsNull()) {
    auto image = LoadStoredImage(p.c, static_cast<std::int32_t>(std::lround(imageId.Number())));
    if (auto* picture = std::get_if<Picture>(&image)) {
      d.DrawPicture(*picture, kCallSheetLeft, logoTop, kLogoWidth, kLogoHeight);
      drawn = true;
    }
  }
  if (!drawn) {
    DeviceStateSaver saved(d);
    SetDeviceFont(d, "Arial", kProjectTitleFontSize, true);
    d.SetTextAlign(1 + 3 * 2);  // centred, middle of the box
    d.TextBox(facts.title, kCallSheetLeft, logoTop, kLogoWidth, kLogoHeight);
  }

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
  double y = DrawBar(d, top, "T O D A Y ' S   S C H E D U L E");
  const double locationWidth = p.right - kCallSheetLeft - kSetWidth - kScenesWidth - kCastWidth -
                               kDayNightWidth - kPagesWidth;
  y = DrawHeadingCells(d, y,
                       {{"SET", kSetWidth},
                        {"SCENES", kScenesWidth},
                        {"CAST", kCastWidth},
                        {"D/N", kDayNightWidth},
                        {"PAGES", kPagesWidth},
                        {"LOCATION", locationWidth}},
                       kHeadingFill, kBlack);
  std::string total;
  for (const ScheduleRow& row : ScheduleRows(p.c, p.crew, p.day, p.castCategory)) {
    p.progress.setCaptionLine("Data for scene(s) " + row.scenes);
    total = AddPageLengths(total, row.pages);
    y = DrawCellRow(d, y,
                    {{row.set, kSetWidth},
                     {row.scenes, kScenesWidth},
                     {row.cast, kCastWidth},
                     {row.dayNight, kDayNightWidth},
                     {row.pages, kPagesWidth},
                     {row.location, locationWidth}});
  }
  DeviceStateSaver saved(d);
  d.SetFontBold(true);
  return DrawCellRow(d, y,
                     {{"TOTAL PAGES " + (total.empty() ? "0" : total), p.right - kCallSheetLeft}});
}

double DrawCastCalls(FrontPage& p, const std::map<std::int32_t, CallTime>& times, double top) {
  OutputDevice& d = p.device;
  SetDeviceFont(d, "Arial", kBodyFontSize);
  const double remarksWidth =
      p.right - kCallSheetLeft - kCastNameWidth - kCharacterWidth - kSwfWidth - 3 * kTimeWidth;
  double y = DrawHeadingCells(d, top,
                              {{"CAST", kCastNameWidth},
                               {"CHARACTER", kCharacterWidth},
                               {"SWF", kSwfWidth},
                               {"LEAVE", kTimeWidth},
                               {"MAKEUP", kTimeWidth},
                               {"ON SET", kTimeWidth},
                               {"REMARKS", remarksWidth}},
                              kBarFill, kWhite);
  for (const DayElement& cast : DayElements(p.c, p.day, p.castCategory)) {
    p.progress.setCaptionLine("Call times for " + cast.name);
    const auto time = times.find(cast.element);
    const CallTime call = time == times.end() ? CallTime{} : time->second;
    const std::string actor = p.crew.AssignedPersonText(cast.element);
    y = DrawCellRow(
        d, y,
        {{std::to_string(cast.number) + ". " + (actor.empty() ? cast.name : actor), kCastNameWidth},
         {cast.name, kCharacterWidth},
         {DayStatusCode(p.c, p.day, cast.element), kSwfWidth},
         {call.First(), kTimeWidth},
         {call.Makeup(), kTimeWidth},
         {OnSetTime(p.c, p.day.stripIds, cast.element), kTimeWidth},
         {Trimmed(call.remarks), remarksWidth}});
  }
  return y;
}

double DrawExtras(FrontPage& p, const std::map<std::int32_t, CallTime>& times, double top) {
  p.progress.setCaptionLine("Checking for extras");
  const std::vector<DayElement> extras = DayElements(p.c, p.day, p.extrasCategory);
  if (extras.empty()) return top;
  OutputDevice& d = p.device;
  SetDeviceFont(d, "Arial", kBodyFontSize);
  const double bottomLimit = d.PageHeight() - kPageBottomMargin - kFootReserve;
  const double restWidth = p.right - kCallSheetLeft - kItemWidth - 2 * kExtrasTimeWidth;
  double y = DrawBar(d, top, "STAND-INS / ATMOSPHERE (EXTRAS)");
  y = DrawHeadingCells(d, y,
                       {{"ITEM", kItemWidth},
                        {"CALL TIME", kExtrasTimeWidth},
                        {"ON SET", kExtrasTimeWidth},
                        {"", restWidth}},
                       kHeadingFill, kBlack);
  for (const DayElement& extra : extras) {
    const auto time = times.find(extra.element);
    const std::vector<Cell> row = {
        {extra.name, kItemWidth},
        {time == times.end() ? "" : time->second.First(), kExtrasTimeWidth},
        {OnSetTime(p.c, p.day.stripIds, extra.element), kExtrasTimeWidth},
        {"", restWidth}};
    if (y + CellRowHeight(d, row) > bottomLimit) break;
    y = DrawCellRow(d, y, row);
  }
  return y;
}

double DrawAdvanceSchedule(FrontPage& p, double top) {
  OutputDevice& d = p.device;
  p.progress.setCaptionLine("Checking next day");
  const AdvanceDay next = NextShootDay(p.c, p.day);
  SetDeviceFont(d, "Arial", kBodyFontSize);
  double y = DrawBar(d, top, "TENTATIVE ADVANCE SCHEDULE");
  if (next.found && !next.scenes.empty()) {
    p.progress.setCaptionLine("Printing next day scenes");
    // A stored date that reads as no date is as unknown as a blank one, not the zero date.
    const std::string date = ParseStoredDate(next.storedDate).days == 0
                                 ? "(Date TBA)"
                                 : FormatFullDayDate(p.c.DateFormats, next.storedDate);
    y = DrawCellRow(
        d, y, {{"Next Shoot - " + date + ": Scene(s) " + next.scenes, p.right - kCallSheetLeft}});
  }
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

  const double title = d.MarginTop() > 0 ? d.MarginTop() : kDefaultTitleTop;
  DeviceStateSaver saved(d);
  d.SetMarginLeft(0);
  d.SetMarginRight(0);
  d.SetMarginTop(0);

  const ProjectFacts facts = LoadProjectFacts(c);
  const std::map<std::int32_t, CallTime> times = LoadCallTimes(c, day.stripId);
  double y = DrawTitleBlock(page, facts, title);
  y = DrawHeaderFacts(page, facts, y + kFactsGap);
  y = DrawTodaysSchedule(page, y + kBlockGap);
  y = DrawCastCalls(page, times, y + kBlockGap);
  y = DrawExtras(page, times, y + kBlockGap);
  y = DrawAdvanceSchedule(page, y + kBlockGap);
  SetDeviceFont(d, "Arial", kBodyFontSize);
  DrawSignatures(d, *crew, y + kBlockGap + 60);
}

}  // namespace vantprint
