// One breakdown sheet, top to bottom: the boxed scene numbers and today's date; script page,
// interior/exterior, page count and day/night on two ruled lines; the project title and "Breakdown
// Sheet"; the description, setting, location and story day; the notes box; then the grid of
// category boxes (the numbered category two rows tall in the first column, thirteen more in three
// columns of five rows). Boxes that run over continue on sheets with the same header.
#include <algorithm>
#include <memory>

#include "component/component.h"
#include "output/dates.h"
#include "output/output_device.h"
#include "output/page_frame.h"
#include "output/value_format.h"
#include "progress/wait_box.h"
#include "reports/breakdown/breakdown.h"
#include "reports/breakdown/breakdown_facts.h"

namespace vantprint {

namespace {

constexpr double kSheetLeft = 500;  // the header and grid start here, or at the printable edge
constexpr double kValueX = 2500;    // where the values of the labelled lines start
constexpr double kHeaderPen = 20;
constexpr double kLabelGapY = 60;     // between a line's text and its rule
constexpr double kLineGapY = 140;     // between one ruled line and the next
constexpr double kBoxPadY = 40;       // round the scene box and the band's title
constexpr double kBoxTextLeft = 100;  // element lines from the box's left edge
constexpr double kBoxTextRight = 20;  // the lines are W - 120 wide
constexpr double kLineExtra = 20;     // each element line is printed with this much more height
constexpr double kGridGap = 160;      // between the header and the grid
constexpr int kGridColumns = 3;
constexpr int kGridRows = 5;

struct Area {
  double left, top, right, bottom;
};

struct Cell {
  double x1, y1, x2, y2;
};

// The box of category i (0-based): the first one column wide and two rows tall, the rest in
// reading order round it.
Cell BoxCell(int i, double left, double top, double w, double h) {
  if (i == 0) return {left, top, left + w, top + 2 * h};
  int column, row;
  if (i <= 4) {
    row = (i - 1) / 2;
    column = 1 + (i - 1) % 2;
  } else {
    row = 2 + (i - 5) / kGridColumns;
    column = (i - 5) % kGridColumns;
  }
  return {left + column * w, top + row * h, left + (column + 1) * w, top + (row + 1) * h};
}

class BreakdownSheet {
 public:
  BreakdownSheet(Component& c, OutputDevice& d, const BreakdownFacts& facts)
      : c_(c), d_(d), facts_(facts), next_(facts.boxes.size(), 0) {
    const PrintableArea printable = PrintableAreaOf(c);
    area_ = {std::max(kSheetLeft, printable.left),
             std::max(static_cast<double>(d.MarginTop()), printable.top), printable.right,
             printable.bottom};
  }

  // Draws the sheet and its continuation sheets.
  void Print() {
    for (bool first = true;; first = false) {
      if (!first) d_.NewPage();
      const double gridTop = PrintHeader(!first);
      bool more = PrintGrid(gridTop);
      PrintFooter(c_);
      if (!more) break;
    }
  }

 private:
  void Font(double size, bool bold = false) {
    SetDeviceFont(d_, "Arial", size, bold);
    d_.SetTextColor(kBlack);
    d_.SetForeColor(kBlack);
  }

  void At(double x, double y, const std::string& text) {
    d_.SetCurrentX(x);
    d_.SetCurrentY(y);
    d_.Text(text);
  }

  void Rule(double y) { d_.DrawLine(area_.left, y, area_.right, y); }

  // A label at the left of [from, to] and its value flush right there.
  void LabelAndValue(double from, double to, double y, const std::string& label,
                     const std::string& value) {
    At(from, y, label);
    if (!value.empty()) At(to - d_.TextWidth(value), y, value);
  }

  double PrintHeader(bool continued) {
    const BreakdownScene& s = facts_.scene;
    d_.SetPen({kHeaderPen, 0, kBlack});
    d_.SetBrush({kBrushTransparent, kWhite});
    Font(10);
    const double lineH = LineHeight(d_);
    double y = area_.top;

    const std::string scene = "Scene # " + s.sceneList;
    d_.SetTextAlign(0);
    d_.TextBox(scene, area_.left + kBoxPadY, y + kBoxPadY, area_.right - area_.left - 4000,
               lineH * 3, TextBoxMode::Measure);
    const double sceneH = d_.TextHei(), sceneW = d_.TextWid();
    d_.TextBox(scene, area_.left + kBoxPadY, y + kBoxPadY, sceneW + 20, sceneH);
    d_.DrawRectangle(area_.left, y, area_.left + sceneW + 2 * kBoxPadY, y + sceneH + 2 * kBoxPadY);
    std::string today;
    if (c_.clock) today = FormatDate(SerialOf(c_.clock->Now()), "mm/dd/yy");
    const std::string date = "Date: " + today;
    At(area_.right - d_.TextWidth(date), y + kBoxPadY, date);
    y += sceneH + 2 * kBoxPadY + kLineGapY;

    const double middle = (area_.left + area_.right) / 2;
    const double half = 240;  // between the halves
    LabelAndValue(area_.left, middle - half, y, "Script Page:", s.scriptPage);
    LabelAndValue(middle + half, area_.right, y, "Int/Ext:", s.intExt);
    y += lineH + kLabelGapY;
    Rule(y);
    y += kLineGapY;
    LabelAndValue(area_.left, middle - half, y, "Page Count:", s.pageCount);
    LabelAndValue(middle + half, area_.right, y, "Day/Night:", s.dayNight);
    y += lineH + kLabelGapY;
    Rule(y);
    y += kLineGapY * 2;

    Font(14, true);
    PrintCentered(d_, area_.left, area_.right, y, facts_.projectTitle);
    y += LineHeight(d_) + kLabelGapY;
    Font(12);
    PrintCentered(d_, area_.left, area_.right, y,
                  continued ? "Breakdown Sheet (continued)" : "Breakdown Sheet");
    y += LineHeight(d_) + kLineGapY * 2;

    Font(10);
    const double valueX = std::max(kValueX, area_.left + 2000);
    const double valueW = area_.right - valueX;
    const std::pair<const char*, const std::string*> lines[] = {
        {"Scene Description:", &s.description},
        {"Setting:", &s.setting},
        {"Location:", &s.location},
        {"Story Day:", &s.storyDay}};
    for (const auto& [label, value] : lines) {
      At(area_.left, y, label);
      d_.TextBox(*value, valueX, y, valueW, lineH * 20, TextBoxMode::Measure);
      const double h = std::max(lineH, d_.TextHei());
      d_.TextBox(*value, valueX, y, valueW, h + kLineExtra);
      y += h + kLabelGapY;
      Rule(y);
      y += kLineGapY;
    }

    At(area_.left, y + kBoxPadY, "Notes:");
    d_.TextBox(facts_.notes, valueX + kBoxPadY, y + kBoxPadY, valueW - 2 * kBoxPadY, lineH * 20,
               TextBoxMode::Measure);
    const double notesH = std::max(lineH * 2, d_.TextHei());
    d_.TextBox(facts_.notes, valueX + kBoxPadY, y + kBoxPadY, valueW - 2 * kBoxPadY,
               notesH + kLineExtra);
    d_.DrawRectangle(valueX, y, area_.right, y + notesH + 2 * kBoxPadY);
    return y + notesH + 2 * kBoxPadY + kGridGap;
  }

  // The grid and what its boxes hold; true when a box has lines left for another sheet.
  bool PrintGrid(double top) {
    const double bottom = FooterTop(c_) - kLineGapY;
    const double w = (area_.right - area_.left) / kGridColumns;
    const double h = (bottom - top) / kGridRows;
    d_.SetPen({kHeaderPen, 0, kBlack});
    d_.SetBrush({kBrushTransparent, kWhite});
    for (int i = 0; i < kMaxBreakdownBoxes; ++i) {
      const Cell cell = BoxCell(i, area_.left, top, w, h);
      d_.DrawRectangle(cell.x1, cell.y1, cell.x2, cell.y2);
    }
    bool more = false;
    for (size_t i = 0; i < facts_.boxes.size(); ++i) {
      const BreakdownBox& box = facts_.boxes[i];
      if (next_[i] >= box.lines.size()) continue;  // empty, or only a title: not drawn
      more |= PrintBox(box, next_[i], BoxCell(static_cast<int>(i), area_.left, top, w, h));
    }
    return more;
  }

  bool PrintBox(const BreakdownBox& box, size_t& next, const Cell& cell) {
    DeviceStateSaver saved(d_);
    Font(10, true);
    const double bandH = LineHeight(d_) + 2 * kBoxPadY;
    d_.SetPen({kHeaderPen, 0, kBlack});
    d_.SetBrush({kBrushSolid, box.band});
    d_.DrawRectangle(cell.x1, cell.y1, cell.x2, cell.y1 + bandH);
    d_.SetTextColor(box.text);
    d_.SetForeColor(box.text);
    d_.SetTextAlign(0);
    d_.TextBox(box.title, cell.x1 + kBoxTextLeft, cell.y1 + kBoxPadY,
               cell.x2 - cell.x1 - kBoxTextLeft - kBoxTextRight, bandH - kBoxPadY);

    Font(10);
    const double width = cell.x2 - cell.x1 - kBoxTextLeft - kBoxTextRight;
    double y = cell.y1 + bandH + kBoxPadY;
    bool first = true;
    while (next < box.lines.size()) {
      const std::string& line = box.lines[next];
      d_.TextBox(line, cell.x1 + kBoxTextLeft, y, width, cell.y2 - cell.y1, TextBoxMode::Measure);
      const double h = d_.TextHei();
      if (y + h > cell.y2 - kBoxPadY && !first) return true;
      d_.TextBox(line, cell.x1 + kBoxTextLeft, y, width, h + kLineExtra);
      y += h + kLineExtra;
      ++next;
      first = false;
    }
    return false;
  }

  Component& c_;
  OutputDevice& d_;
  const BreakdownFacts& facts_;
  std::vector<size_t> next_;  // per box, the first line not yet printed
  Area area_{};
};

}  // namespace

bool PrintBreakdownSheet(Component& c, std::int32_t stripID) {
  if (!HasOutputDevice(c)) return false;
  const BreakdownFacts facts = ReadBreakdownFacts(c, stripID);
  WaitBox& progress = ShowProgressWindow(c);
  progress.setProgressBarPercent(0);
  progress.setProgressBarVisible(true);
  progress.setCaptionLine("Scene " + facts.scene.sceneList);
  if (progress.cancelButtonPressed()) return false;
  DeviceStateSaver saved(*c.outputDevice);
  BreakdownSheet(c, *c.outputDevice, facts).Print();
  return true;
}

}  // namespace vantprint
