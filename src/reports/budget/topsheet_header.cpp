// The head of the topsheet's first page, top to bottom: "PRODUCTION BUDGET", the company and the
// project centred, the box of dates and names, and the box of the budget's days and key crew.
#include <algorithm>
#include <memory>

#include "companions/crew_directory.h"
#include "component/component.h"
#include "component/query_helpers.h"
#include "output/date_formats.h"
#include "output/dates.h"
#include "output/page_frame.h"
#include "output/text_block.h"
#include "reports/budget/budget_sheet.h"
#include "reports/budget/budget_text.h"

namespace vantprint {

namespace {

// All positions below are on the header's unshifted layout; HeaderPainter adds dx and dy when
// drawing.
constexpr double kTitleX = 5010;
constexpr double kTitleY = 255;
constexpr double kTitleFontSize = 10;
constexpr double kCompanyX = 330;
constexpr double kCompanyY = 465;
constexpr double kCompanyWidth = 11220;
constexpr double kCompanyFontSize = 10;
// Space left between the bottom of the company line and the top of the title.
constexpr double kCompanyGap = 60;
constexpr double kFontSize = 8;
// Height of the one-line block each fact value is printed in.
constexpr double kValueHeight = 210;
// The two boxes around the header facts.
constexpr double kBoxLeft = 330;
constexpr double kBoxRight = 11190;
constexpr double kFactsBoxTop = 1080;
constexpr double kFactsBoxBottom = 2120;
constexpr double kDaysBoxTop = 2240;
constexpr double kDaysBoxBottom = 3820;
// The days and key crew: one row each from 2595, 240 apart.
constexpr double kDaysLabelX = 750;
constexpr double kDaysLabelY = 2355;
constexpr double kDayLabelX = 900;
constexpr double kDayValueX = 2160;
constexpr double kDayValueWidth = 795;
constexpr double kCrewLabelX = 4050;
constexpr double kCrewValueX = 5355;
constexpr double kCrewValueWidth = 5670;
constexpr double kFinishDateWidth = 5100;
constexpr double kFirstRowY = 2595;
constexpr double kRowStep = 240;

// A labelled fact: label at (x, y), the value in a one-line block, an underline under it.
struct Fact {
  // Per fact: the label's origin, the value block's origin and width, and the underline's ends and
  // height.
  const char* label;
  double labelX, labelY;
  double valueX, valueY, valueWidth;
  double lineX1, lineX2, lineY;
};

// Draws at the header's positions moved by (dx, dy), and not past the right limit.
class HeaderPainter {
 public:
  // right is in device coordinates, so it is compared with positions after the shift has been
  // added.
  HeaderPainter(Component& c, OutputDevice& device, double dx, double dy, double right)
      : c_(c), d_(device), dx_(dx), dy_(dy), right_(right) {}

  void Label(double x, double y, const std::string& text, double size = kFontSize,
             bool bold = true) {
    SetDeviceFont(d_, "Arial", size, bold);
    d_.SetCurrentX(x + dx_);
    d_.SetCurrentY(y + dy_);
    d_.Text(text);
  }
  void Value(double x, double y, double width, const std::string& text) {
    // An empty value prints nothing, though Put still draws the label and the underline.
    if (text.empty()) return;
    SetDeviceFont(d_, "Arial", kFontSize);
    PrintInBlock(*c_.ui, d_, text, x + dx_, y + dy_, kValueHeight, Width(x, width), 0, 1, 0);
  }
  // Centred lines in a block; returns the bottom of the last.
  double Centred(double x, double y, double width, const std::string& text, std::int16_t lines) {
    // Converts PrintInBlock's returned position back to header coordinates and adds a line height,
    // so the caller can start the next block below it.
    return PrintInBlock(*c_.ui, d_, text, x + dx_, y + dy_, 0, Width(x, width), 0, lines, 0,
                        kBlockCentered) -
           dy_ + LineHeight(d_);
  }
  void Underline(double x1, double x2, double y) {
    // Only the underline's right end is clipped to the limit.
    d_.DrawLine(x1 + dx_, y + dy_, std::min(x2 + dx_, right_), y + dy_);
  }
  void Box(double top, double bottom) {
    // The saver restores the brush afterwards; the transparent brush keeps the rectangle from
    // covering text already drawn.
    DeviceStateSaver saved(d_);
    d_.SetBrushStyle(kBrushTransparent);
    d_.DrawRectangle(kBoxLeft + dx_, top + dy_, std::min(kBoxRight + dx_, right_), bottom + dy_);
  }
  void Put(const Fact& f, const std::string& value) {
    Label(f.labelX, f.labelY, f.label);
    Value(f.valueX, f.valueY, f.valueWidth, value);
    Underline(f.lineX1, f.lineX2, f.lineY);
  }

 private:
  // Narrows a block to stop at the right limit; e.g. x 8240, dx 0, right 10000 and width 2910 give
  // min(2910, 1760) = 1760.
  double Width(double x, double width) const { return std::min(width, right_ - (x + dx_)); }

  Component& c_;
  OutputDevice& d_;
  double dx_, dy_, right_;
};

std::string Today(Component& c) {
  SystemClock system;
  const Clock& clock = c.clock ? *c.clock : system;
  return FormatDashDate(c.DateFormats, SerialOf(clock.Now()));
}

}  // namespace

void DrawTopsheetHeader(Component& c, OutputDevice& d, std::int32_t budgetId, double dx, double dy,
                        double right) {
  HeaderPainter paint(c, d, dx, dy, right);
  std::unique_ptr<CrewDirectory> crew = CreateCrewDirectory(c);
  auto crewName = [&](std::string_view category, std::string_view jobTitle) {
    std::int32_t person = crew->FirstPersonWithJobTitle(category, jobTitle);
    // A person of 0 means nobody holds the job title, and the empty name then prints nothing.
    return person == 0 ? std::string() : crew->PersonName(person);
  };
  const std::string title = DataLookup(c, "[*PROJECT_TITLE*]", "", "DATA1");
  const std::string company = DataLookup(c, "[*PRODUCTION_COMPANY*]", "", "DATA1");
  const std::string budget = std::to_string(budgetId);

  paint.Label(kTitleX, kTitleY, "PRODUCTION BUDGET", kTitleFontSize);
  // Centred sets no font itself, so the company's font and the line height it measures come from
  // this call.
  SetDeviceFont(d, "Arial", kCompanyFontSize, true);
  double y = kCompanyY;
  // With no company, the title takes the company's place at kCompanyY.
  if (!company.empty()) y = paint.Centred(kCompanyX, y, kCompanyWidth, company, 1) + kCompanyGap;
  d.SetFontBold(false);
  if (!title.empty()) paint.Centred(kCompanyX, y, kCompanyWidth, title, 2);

  // This pen draws both boxes and every underline.
  d.SetPen(Pen{1, 0, kBlack});
  paint.Box(kFactsBoxTop, kFactsBoxBottom);
  std::string episode = TrimmedText(DataLookup(c, "[*PROJECT_TITLE*]", "", "DATA2"));
  if (episode.empty()) episode = "n/a";
  // Fact fields in order: labelX, labelY, valueX, valueY, valueWidth, lineX1, lineX2, lineY.
  paint.Put({"DATE:", 7527, 1191, 8240, 1175, 2910, 8215, 10975, 1370}, Today(c));
  paint.Put({"TITLE:", 520, 1500, 1380, 1485, 5145, 1320, 6420, 1680}, title);
  paint.Put({"PICTURE NO.", 6950, 1500, 8240, 1485, 2895, 8215, 11005, 1680},
            DataLookup(c, "[*PROJECT_TITLE*]", "", "DATA3"));
  paint.Put({"EPISODE:", 520, 1810, 1380, 1795, 5145, 1320, 6420, 1990}, episode);
  paint.Put({"PREPARED BY:", 6950, 1810, 8240, 1795, 2895, 8215, 11005, 1990},
            crewName("Misc", "Budget Preparer"));

  paint.Box(kDaysBoxTop, kDaysBoxBottom);
  paint.Label(kDaysLabelX, kDaysLabelY, "DAYS");
  struct Row {
    const char* dayLabel;
    const char* dayVariable;
    const char* crewLabel;
    const char* jobTitle;  // nullptr: the finish date
  };
  // The mixed-case variable names all match, because BudgetVariable trims and upper-cases the
  // name.
  const Row rows[] = {{"Shooting:", "sd", "Producer:", "Producer"},
                      {"Travel:", "th", "Director:", "Director"},
                      {"Holiday:", "HD", "1st AD:", "1st A.D."},
                      {"Rehearse:", "rh", "UPM:", "Production Manager"},
                      {"TOTAL:", "ttl", "Finish Date:", nullptr}};
  double rowY = kFirstRowY;
  for (const Row& row : rows) {
    paint.Label(kDayLabelX, rowY, row.dayLabel);
    // Mode 0 and account 0 are passed because the day variables depend only on the name and the
    // budget text.
    paint.Value(kDayValueX, rowY, kDayValueWidth, BudgetVariable(c, row.dayVariable, 0, 0, budget));
    paint.Label(kCrewLabelX, rowY, row.crewLabel);
    if (row.jobTitle)
      paint.Value(kCrewValueX, rowY, kCrewValueWidth, crewName("Crew", row.jobTitle));
    else
      paint.Value(kCrewValueX, rowY, kFinishDateWidth, BudgetVariable(c, "fd", 0, 0, budget));
    rowY += kRowStep;
  }
}

}  // namespace vantprint
