// The long-form call sheet of one day, top to bottom: the production office, the title and the
// day, calls and conditions, the notice and the assistant directors, the scenes with their
// addresses, the cast with their day codes and times, the atmosphere, the other elements, and
// the advance schedule. Blocks that reach the foot of the page continue on the next one under
// their column headings.
#include "reports/day/call_sheet_long.h"

#include <algorithm>
#include <functional>
#include <map>

#include "companions/crew_directory.h"
#include "component/component.h"
#include "component/nothing_to_print.h"
#include "output/dates.h"
#include "output/page_frame.h"
#include "output/value_format.h"
#include "progress/wait_box.h"
#include "reports/day/call_sheet_day.h"
#include "reports/day/call_sheet_drawing.h"
#include "reports/day/call_sheet_front_parts.h"
#include "reports/day/call_sheet_long_parts.h"
#include "reports/dood/dood.h"
#include "schedule/page_length.h"
#include "schedule/shoot_day_variables.h"

namespace vantprint {

namespace {

// Header: the office at the left, the title in the middle, the day and its calls at the right.
constexpr double kTop = 720;
// The header's x positions: the office block starts at the table's left edge, the title is
// centered between 3900 and 8100, and the day block runs from 8200 to the sheet's right edge.
constexpr double kOfficeLeft = kCallSheetLeft;
constexpr double kTitleLeft = 3900;
constexpr double kTitleRight = 8100;
constexpr double kDayLeft = 8200;
// The vertical step between header text lines.
constexpr double kHeaderLine = 210;
constexpr double kTitleSize = 16;
constexpr double kTextSize = 8;
constexpr double kCallSize = 11;
constexpr double kBlockGap = 160;
// Weather text is cut to 75 characters before it is trimmed, so a long forecast cannot push the
// day block wider.
constexpr size_t kWeatherLength = 75;

constexpr const char* kNotice =
    "All calls are subject to change at wrap by UPM/AD's.  No forced calls without prior "
    "approval by UPM.";

// Column widths (twips); the last column of each table takes the rest of the width.
constexpr double kSetWidth = 3300, kSceneWidth = 1000, kCastWidth = 1100, kDayNightWidth = 500,
                 kPagesWidth = 700;
// The four time columns of the cast table all share kTimeWidth.
constexpr double kNumberWidth = 450, kPartWidth = 3000, kCodeWidth = 500, kTimeWidth = 850;
constexpr double kAtmosphereWidth = 5200, kReportWidth = 1000;
constexpr double kCategoryWidth = 1800;

// The page as the sheet fills it, and what it does at the foot.
class LongSheet {
 public:
  // Content never starts above kTop, even when the printable area begins higher. The same top is
  // used again after every page break.
  explicit LongSheet(Component& c) : d_(*c.outputDevice) {
    const PrintableArea area = PrintableAreaOf(c);
    top_ = std::max(kTop, area.top);
    bottom_ = area.bottom;
    y = top_;
  }
  OutputDevice& device() { return d_; }
  double Right() const { return CallSheetRight(d_); }
  double Width() const { return Right() - kCallSheetLeft; }

  // Makes room for a height: a new page when it does not fit below y, where repeat (the table's
  // headings) is drawn again.
  void Room(double height, const std::function<void()>& repeat = nullptr) {
    // The early return when y is already at the top lets a block taller than a page print anyway
    // instead of starting page after page. For example, with bottom 15000, y 14800 and height 300,
    // a new page starts.
    if (y + height <= bottom_ || y <= top_) return;
    d_.NewPage();
    y = top_;
    if (repeat) repeat();
  }

  // A table: its bar and headings, then rows that carry over to new pages with the headings.
  void Table(const std::string& bar, const std::vector<Cell>& headings,
             const std::vector<std::vector<Cell>>& rows) {
    // The same lambda draws the bar and headings at the start and again after each page break. An
    // empty bar draws no bar line.
    auto drawHeadings = [&] {
      if (!bar.empty()) y = DrawBar(d_, y, bar);
      y = DrawHeadingCells(d_, y, headings, kHeadingFill, kBlack);
    };
    const double firstRow = rows.empty() ? 0 : CellRowHeight(d_, rows.front());
    // 600 is reserved for the bar and headings on top of the first row's height, so headings are
    // never left alone at the foot of a page.
    Room(600 + firstRow);
    drawHeadings();
    for (const std::vector<Cell>& row : rows) {
      // Every row is checked before it is drawn. A break redraws the headings, so a continued
      // table always opens with its columns named.
      Room(CellRowHeight(d_, row), drawHeadings);
      y = DrawCellRow(d_, y, row);
    }
  }

  // Callers read and advance y between blocks, for example adding kBlockGap.
  double y = 0;

 private:
  OutputDevice& d_;
  double top_ = 0, bottom_ = 0;
};

std::string Variable(Component& c, const char* name, float seq) {
  const std::string value = GetCallsheetVariable(c, name, seq);
  // The kNothingToPrint marker becomes an empty string; any other value is trimmed.
  return value == kNothingToPrint ? "" : Trimmed(value);
}

// The last cell gets whatever width the others leave. For example, with a width of 10800, the
// scene columns 3300+1000+1100+500+700 = 6600 leave 4200 for LOCATION. A single cell always spans
// the whole width, whatever width it was given.
std::vector<Cell> Widths(LongSheet& sheet, std::vector<Cell> cells) {
  double used = 0;
  for (size_t i = 0; i + 1 < cells.size(); ++i) used += cells[i].width;
  cells.back().width = sheet.Width() - used;
  return cells;
}

// --- The header ---

double PrintOffice(LongSheet& sheet, const ProductionOffice& office) {
  // Drawing starts at kTop regardless of sheet.y, and the block's bottom is returned so the caller
  // can line up the header blocks. Empty address lines are skipped without leaving a gap, while
  // Phone and Fax are always printed.
  OutputDevice& d = sheet.device();
  double y = kTop;
  SetDeviceFont(d, "Arial", kTextSize, true);
  PutText(d, kOfficeLeft, y, "Prod. Office:");
  SetDeviceFont(d, "Arial", kTextSize);
  for (const std::string& line : {office.street, office.CityLine()}) {
    if (line.empty()) continue;
    y += kHeaderLine;
    // Lines are cut to the space before the title column, less a 100 margin.
    PutText(d, kOfficeLeft, y, CutToWidth(d, line, kTitleLeft - kOfficeLeft - 100));
  }
  y += kHeaderLine;
  PutText(d, kOfficeLeft, y, "Phone: " + office.phone);
  y += kHeaderLine;
  PutText(d, kOfficeLeft, y, "Fax: " + office.fax);
  return y + kHeaderLine;
}

double PrintTitleBlock(LongSheet& sheet, CrewDirectory& crew, const ProjectFacts& project) {
  OutputDevice& d = sheet.device();
  double y = kTop;
  SetDeviceFont(d, "Times New Roman", kTitleSize, true);
  // The title is measured first (up to 2000 high) so it can then be drawn centered in a box
  // exactly its wrapped height. The height also sets how far the lines below move down.
  d.TextBox(project.title, kTitleLeft, y, kTitleRight - kTitleLeft, 2000, TextBoxMode::Measure);
  const double titleHeight = d.TextHei();
  {
    DeviceStateSaver saved(d);
    d.SetTextAlign(1);
    d.TextBox(project.title, kTitleLeft, y, kTitleRight - kTitleLeft, titleHeight);
  }
  y += titleHeight + 60;
  SetDeviceFont(d, "Arial", kTextSize);
  // Each line is centered in the title column and cut to that column's width.
  const std::pair<const char*, std::string> lines[] = {
      {"Director: ", CrewPerson(crew, "Director")},
      {"Producer: ", CrewPerson(crew, "Producer")},
      {"Production #: ", project.productionNumber}};
  for (const auto& [label, value] : lines) {
    PrintCentered(d, kTitleLeft, kTitleRight, y,
                  CutToWidth(d, label + value, kTitleRight - kTitleLeft));
    y += kHeaderLine;
  }
  return y;
}

// These values are read as call sheet variables by PrintLongCallSheet before the page is drawn.
struct DayFacts {
  std::string storedDate, dayNumber, crewCall, shootCall, sunrise, sunset, weather;
};

double PrintDayBlock(LongSheet& sheet, const DayFacts& facts) {
  OutputDevice& d = sheet.device();
  const double right = sheet.Right();
  double y = kTop;
  const DateSerial date = ParseStoredDate(facts.storedDate);
  const std::string when =
      date.days == 0 ? "" : FormatDate(date, "dddd") + " " + FormatDate(date, "mmmm d, yyyy");
  SetDeviceFont(d, "Arial", kTextSize, true);
  y = PutLabelValue(d, kDayLeft, y, "Date: ", when + "   (DAY " + facts.dayNumber + ")");
  SetDeviceFont(d, "Arial", kCallSize, true);
  PutText(d, kDayLeft, y + 40, "CALL TIME:");
  // The call time is printed 120 to the right of the measured label, both in the 11-point bold
  // font. y then advances by that font's line height plus 100.
  PutText(d, kDayLeft + d.TextWidth("CALL TIME:") + 120, y + 40, facts.crewCall);
  y += LineHeight(d) + 100;
  SetDeviceFont(d, "Arial", kTextSize);
  y = PutLabelValue(d, kDayLeft, y, "Shooting Call:", facts.shootCall);
  PutText(
      d, kDayLeft, y,
      CutToWidth(d, "Sunrise: " + facts.sunrise + "    Sunset: " + facts.sunset, right - kDayLeft));
  y += kHeaderLine;
  y = PutLabelValue(d, kDayLeft, y, "Weather: ", facts.weather);
  return y;
}

double PrintNotice(LongSheet& sheet, CrewDirectory& crew, double y) {
  OutputDevice& d = sheet.device();
  SetDeviceFont(d, "Arial", kTextSize, true);
  PrintCentered(d, kCallSheetLeft, sheet.Right(), y, kNotice);
  y += kHeaderLine + 40;
  SetDeviceFont(d, "Arial", kTextSize);
  PutLabelValue(d, kCallSheetLeft, y, " 1st AD: ", CrewPerson(crew, "1st A.D."));
  // The 2nd AD starts at the middle of the sheet's width, on the same line as the 1st AD.
  PutLabelValue(d, kCallSheetLeft + sheet.Width() / 2, y, "2nd AD: ", CrewPerson(crew, "2nd A.D."));
  return y + kHeaderLine;
}

// --- The tables ---

std::vector<Cell> SceneHeadings(LongSheet& sheet) {
  // The headings use the same widths as the rows in PrintSceneTable, so columns line up.
  return Widths(sheet, {{"SET", kSetWidth},
                        {"SCENE", kSceneWidth},
                        {"CAST", kCastWidth},
                        {"D/N", kDayNightWidth},
                        {"PAGES", kPagesWidth},
                        {"LOCATION", 0}});
}

// The schedule rows of a day with their addresses, and the closing total.
void PrintSceneTable(Component& c, LongSheet& sheet, CrewDirectory& crew, const CallSheetDay& day,
                     std::int32_t castCategory, const std::string& bar) {
  const std::vector<ScheduleRow> schedule = ScheduleRows(c, crew, day, castCategory);
  // Addresses are matched to schedule rows by position. A row without an address, or with an empty
  // one, keeps just its location name.
  const std::vector<std::string> addresses = ScheduleRowAddresses(c, day);
  const std::vector<Cell> headings = SceneHeadings(sheet);
  std::vector<std::vector<Cell>> rows;
  std::string total;
  for (size_t i = 0; i < schedule.size(); ++i) {
    const ScheduleRow& row = schedule[i];
    std::string location = row.location;
    if (i < addresses.size() && !addresses[i].empty()) location += "\n" + addresses[i];
    rows.push_back(Widths(sheet, {{row.set, kSetWidth},
                                  {row.scenes, kSceneWidth},
                                  {row.cast, kCastWidth},
                                  {row.dayNight, kDayNightWidth},
                                  {row.pages, kPagesWidth},
                                  {location, 0}}));
    total = AddPageLengths(total, row.pages);
  }
  // The total row is one cell spanning the whole width. A day without pages shows "TOTAL PAGES 0".
  rows.push_back(Widths(sheet, {{"TOTAL PAGES " + (total.empty() ? "0" : total), sheet.Width()}}));
  SetDeviceFont(sheet.device(), "Arial", kTextSize);
  sheet.Table(bar, headings, rows);
}

// The day code of an element in the day's column of the grid; "" when it has none.
std::string GridCode(const dood::DodGrid& grid, std::int32_t element, const std::string& date) {
  const DateSerial day = ParseStoredDate(date);
  if (grid.days.empty() || day.days == 0) return "";
  // The column is the day's serial minus the grid's first date. For example, a first date of 45000
  // and a day of 45003 give column 3. A day outside the grid gets no code.
  const long column = static_cast<long>(day.days) - grid.days.front().date;
  if (column < 0 || column >= static_cast<long>(grid.days.size())) return "";
  for (const dood::DodRow& row : grid.rows) {
    // The first row whose element matches and has cells gives the code.
    if (row.element.id == element && !row.cells.empty()) return row.cells[size_t(column)];
  }
  return "";
}

void PrintCastTable(Component& c, LongSheet& sheet, CrewDirectory& crew, const CallSheetDay& day,
                    std::int32_t castCategory, const std::map<std::int32_t, CallTime>& calls,
                    const dood::DodGrid& grid) {
  // This font sets the size of both the headings and the rows of the cast table.
  SetDeviceFont(sheet.device(), "Small Fonts", 7);
  const std::vector<Cell> headings = Widths(sheet, {{"No.", kNumberWidth},
                                                    {"Part Of", kPartWidth},
                                                    {"SWF", kCodeWidth},
                                                    {"Pick-up", kTimeWidth},
                                                    {"Hair/MU", kTimeWidth},
                                                    {"Reh@", kTimeWidth},
                                                    {"Set Call", kTimeWidth},
                                                    {"Remarks", 0}});
  std::vector<std::vector<Cell>> rows;
  for (const DayElement& cast : DayElements(c, day, castCategory)) {
    ShowProgressWindow(c).setCaptionLine("Call times for " + cast.name);
    CallTime call;
    auto found = calls.find(cast.element);
    // A cast member without stored call times gets an empty CallTime, so the time cells and
    // remarks come out blank.
    if (found != calls.end()) call = found->second;
    const std::string actor = Trimmed(crew.AssignedPersonText(cast.element));
    // times holds three 10-character fields starting at positions 1, 11 and 21: pick-up, hair/MU
    // and rehearsal. A field starting past the end is "". For example, a 15-character times gives
    // characters 1–10, then 11–15, then "".
    const std::string times = call.times;
    auto field = [&times](size_t first) {
      return first - 1 < times.size() ? Trimmed(times.substr(first - 1, 10)) : "";
    };
    rows.push_back(
        Widths(sheet, {{std::to_string(cast.number), kNumberWidth},
                       {actor.empty() ? cast.name : actor + " as " + cast.name, kPartWidth},
                       {GridCode(grid, cast.element, day.StoredDate()), kCodeWidth},
                       {field(1), kTimeWidth},
                       {field(11), kTimeWidth},
                       {field(21), kTimeWidth},
                       {Trimmed(OnSetTime(c, day.stripIds, cast.element)), kTimeWidth},
                       {call.remarks, 0}}));
  }
  sheet.Table("", headings, rows);
}

void PrintAtmosphere(Component& c, LongSheet& sheet, const CallSheetDay& day,
                     std::int32_t extrasCategory, const std::map<std::int32_t, CallTime>& calls) {
  const std::vector<DayElement> extras = DayElements(c, day, extrasCategory);
  // Without extras on the day, both the block and its trailing gap are left out.
  if (extras.empty()) return;
  SetDeviceFont(sheet.device(), "Arial", kTextSize);
  const std::vector<Cell> headings =
      Widths(sheet, {{" Atmosphere", kAtmosphereWidth}, {" Rpt. @", kReportWidth}, {"", 0}});
  std::vector<std::vector<Cell>> rows;
  for (const DayElement& extra : extras) {
    auto found = calls.find(extra.element);
    const CallTime call = found == calls.end() ? CallTime{} : found->second;
    rows.push_back(Widths(sheet, {{extra.name, kAtmosphereWidth},
                                  {Trimmed(call.First()), kReportWidth},
                                  {call.remarks, 0}}));
  }
  sheet.Table("", headings, rows);
  sheet.y += kBlockGap;
}

void PrintElements(Component& c, LongSheet& sheet, const CallSheetDay& day,
                   const std::vector<std::int32_t>& chosen, std::int32_t castCategory,
                   std::int32_t extrasCategory) {
  std::vector<ElementCategory> categories;
  for (const ElementCategory& category : ElementCategories(c)) {
    // Cast and extras are always left out here because they have their own tables. An empty chosen
    // list keeps every other category.
    if (category.number == castCategory || category.number == extrasCategory) continue;
    if (!chosen.empty() &&
        std::find(chosen.begin(), chosen.end(), category.number) == chosen.end()) {
      continue;
    }
    categories.push_back(category);
  }
  std::vector<std::int32_t> numbers;
  for (const ElementCategory& category : categories) numbers.push_back(category.number);
  // One lookup covers all kept categories. Its results are then sorted out per category, in the
  // order ElementCategories gave them.
  const std::vector<ElementScenes> elements = DayElementScenes(c, day, numbers);
  std::vector<std::vector<Cell>> rows;
  for (const ElementCategory& category : categories) {
    std::string text;
    for (const ElementScenes& element : elements) {
      if (element.category != category.number) continue;
      // Within a category, each element adds its name, the category note if any, and its scene
      // note. Categories that end up with no text get no row.
      text += element.name + (category.note.empty() ? "" : " " + category.note) + " " +
              SceneNote(element.scenes);
    }
    if (text.empty()) continue;
    rows.push_back(Widths(sheet, {{category.caption, kCategoryWidth}, {Trimmed(text), 0}}));
  }
  if (rows.empty()) return;
  SetDeviceFont(sheet.device(), "Arial", kTextSize);
  sheet.Table("", Widths(sheet, {{" Elements", sheet.Width()}}), rows);
  sheet.y += kBlockGap;
}

}  // namespace

bool PrintLongCallSheet(Component& c, float stripSEQ, std::int32_t dayStripId,
                        LongCallSheetRun& run) {
  // The day is looked up by strip id first, then by seq. If neither finds it, nothing is printed
  // and false is returned.
  std::optional<CallSheetDay> day = LoadDayById(c, dayStripId);
  if (!day) day = LoadDayBySeq(c, stripSEQ);
  if (!day) return false;
  std::unique_ptr<CrewDirectory> crew = CreateCrewDirectory(c);
  const std::int32_t castCategory = crew->CategoryNumber("Cast");
  const std::int32_t extrasCategory = crew->CategoryNumber("Extras");
  // The day-out-of-days grid is loaded for the first day and kept in run.grid for later days of
  // the same run. A failed load stops printing with false.
  if (!run.grid) {
    run.grid = dood::LoadDodGrid(c, board::BoardRange{}, {castCategory});
    if (!run.grid) return false;
  }
  WaitBox& progress = ShowProgressWindow(c);
  progress.setCaptionLine(MediumDate(*day) + " Long Form");

  DayFacts facts;
  facts.storedDate = Variable(c, "DATADATE", day->seq);
  facts.dayNumber = Variable(c, "DAYNUM", day->seq);
  facts.crewCall = Variable(c, "CREWCALL", day->seq);
  facts.shootCall = Variable(c, "CREWSHOOTCALL", day->seq);
  facts.sunrise = Variable(c, "SUNRISE", day->seq);
  facts.sunset = Variable(c, "SUNSET", day->seq);
  facts.weather = Variable(c, "WEATHER", day->seq).substr(0, kWeatherLength);
  facts.weather = Trimmed(facts.weather);
  const ProjectFacts project = LoadProjectFacts(c);
  const std::map<std::int32_t, CallTime> calls = LoadCallTimes(c, day->stripId);

  OutputDevice& d = *c.outputDevice;
  // The saver lives for the whole page.
  DeviceStateSaver saved(d);
  d.SetTextAlign(0);
  LongSheet sheet(c);
  // All three header blocks start at kTop. The lowest of their bottoms decides where the notice
  // begins.
  const double headerBottom =
      std::max({PrintOffice(sheet, LoadProductionOffice(c)), PrintTitleBlock(sheet, *crew, project),
                PrintDayBlock(sheet, facts)});
  sheet.y = PrintNotice(sheet, *crew, headerBottom + kBlockGap) + kBlockGap;

  progress.setCaptionLine("Data for scene(s) " + MediumDate(*day));
  PrintSceneTable(c, sheet, *crew, *day, castCategory, "");
  sheet.y += kBlockGap;
  PrintCastTable(c, sheet, *crew, *day, castCategory, calls, *run.grid);
  sheet.y += kBlockGap;
  progress.setCaptionLine("Checking for extras");
  PrintAtmosphere(c, sheet, *day, extrasCategory, calls);
  PrintElements(c, sheet, *day, run.categories, castCategory, extrasCategory);

  progress.setCaptionLine("Printing next day scenes");
  std::string bar = "ADVANCE SHOOTING SCHEDULE";
  // Each following day found within run.advanceDays gets its own scene table. Its bar reads
  // "ADVANCE SHOOTING SCHEDULE  -  " followed by the date, or "(Date TBA)". Days that fail to load
  // are skipped.
  for (float next : FollowingDayBreaks(c, day->seq, run.advanceDays)) {
    std::optional<CallSheetDay> following = LoadDayBySeq(c, next);
    if (!following) continue;
    const std::string date = MediumDate(*following);
    PrintSceneTable(c, sheet, *crew, *following, castCategory,
                    bar + (bar.empty() ? "" : "  -  ") + (date.empty() ? "(Date TBA)" : date));
    sheet.y += kBlockGap;
  }
  // False when the progress window's cancel button was pressed.
  return !progress.cancelButtonPressed();
}

}  // namespace vantprint
