// The chart, page by page: the days cut into blocks as wide as the paper allows, and for each
// block every element row, the header rows on top of each page.
#include "reports/dood/print_dod.h"

#include <algorithm>
#include <array>

#include "component/component.h"
#include "component/query_helpers.h"
#include "output/dates.h"
#include "output/page_frame.h"
#include "output/value_format.h"
#include "progress/wait_box.h"
#include "schedule/strip_board.h"

namespace vantprint::dood {

namespace {

// Page margin in twips. The chart's edges use this or the printable area's border, whichever lies
// further in.
constexpr double kMargin = 1080;
constexpr double kDayWidth = 400;
constexpr double kElementWidth = 2000;
constexpr double kInsetX = 50;
constexpr double kInsetY = 25;
// Only used when the days run over several blocks and each page carries a caption line.
constexpr double kCaptionGap = 60;  // between the days caption and the chart
constexpr const char* kFontName = "Arial";
constexpr const char* kMeasureFontName = "Small Fonts";
constexpr double kFontSize = 7;
// Fills the day-off columns from the header top to the last row before anything else on the page
// is drawn.
constexpr RgbColor kDayOffShade = Rgb(192, 192, 192);

// A zero date means "no date" and prints as an empty cell.
std::string MonthDay(long date) {
  return date == 0 ? "" : FormatDate(DateSerial{double(date)}, "mm/dd");
}

// Gives the eight values in the order of kTotalsHeadings. An element with no start date gets eight
// empty strings, and CellText prints nothing for those.
std::array<std::string, 8> TotalsOf(const DodSummary& s) {
  if (s.start == 0) return {};
  return {std::to_string(s.rehearsal), std::to_string(s.travel),  std::to_string(s.work),
          std::to_string(s.hold),      std::to_string(s.holiday), MonthDay(s.start),
          MonthDay(s.finish),          std::to_string(s.Total())};
}

// A block of day columns printed side by side.
struct DayBlock {
  size_t first = 0, count = 0;
  bool totals = false;  // the totals columns follow the days
};

// Days are taken in runs of columnsPerPage, and the totals join the last run only if they fit
// beside it. For example, 20 days at 8 per page give blocks 0–7, 8–15 and 16–19; 4 + 8 exceeds 8,
// so a fourth block {20, 0, totals} holds the totals alone. With 5 days at 14 per page, 5 + 8 ≤
// 14, so the single block carries the totals. With no days the result is one totals-only block.
std::vector<DayBlock> CutIntoBlocks(size_t days, size_t columnsPerPage) {
  std::vector<DayBlock> blocks;
  const size_t totals = kTotalsHeadings.size();
  size_t first = 0;
  while (first < days) {
    const size_t count = std::min(columnsPerPage, days - first);
    blocks.push_back({first, count, false});
    first += count;
  }
  if (!blocks.empty() && blocks.back().count + totals <= columnsPerPage) {
    blocks.back().totals = true;
  } else {
    blocks.push_back({days, 0, true});
  }
  return blocks;
}

class ChartPrinter {
 public:
  // The usable area is the tighter of the 1080 margins and the printable area. turnedHeight_ is
  // the length of the longest turned text (a totals heading or an other-day name) plus insets, and
  // at least one row high. The widths of the common cell codes are measured once here so CellText
  // can look them up.
  ChartPrinter(Component& c, const DodGrid& grid) : c_(c), d_(*c.outputDevice), grid_(grid) {
    const PrintableArea area = PrintableAreaOf(c);
    left_ = std::max(kMargin, area.left);
    top_ = std::max(kMargin, area.top);
    right_ = std::min(d_.PageWidth() - kMargin, area.right);
    bottom_ = std::min(d_.PageHeight() - kMargin, area.bottom);
    SetDeviceFont(d_, kFontName, kFontSize);
    lineHeight_ = LineHeight(d_);
    rowHeight_ = lineHeight_ + 2 * kInsetY;
    const FontSpec measure{kMeasureFontName, kFontSize};
    double longest = 0;
    for (const char* heading : kTotalsHeadings)
      longest = std::max(longest, d_.MeasureWidth(measure, heading));
    for (char kind : {'0', '1', '3'}) {
      longest = std::max(longest, d_.MeasureWidth(d_.Font(), OtherDayName(kind)));
    }
    turnedHeight_ = std::max(rowHeight_, longest + 2 * kInsetY);
    for (const char* code :
         {cell::kWork, cell::kStartWork, cell::kWorkFinish, cell::kStartWorkFinish, cell::kHold}) {
      codeWidths_.emplace_back(code, d_.TextWidth(code));
    }
  }

  bool Print() {
    WaitBox& progress = ShowProgressWindow(c_);
    progress.setCaptionLine("Printing...");
    // Day columns that fit beside the element column, never fewer than one. For example, 10000
    // twips across gives (10000 − 2000) / 400 = 20.
    const size_t perPage =
        static_cast<size_t>(std::max(1.0, (right_ - left_ - kElementWidth) / kDayWidth));
    const std::vector<DayBlock> blocks = CutIntoBlocks(grid_.days.size(), perPage);
    const bool captioned = blocks.size() > 1;
    const std::vector<ChartLine> lines = Lines();
    std::vector<double> heights;
    for (const ChartLine& line : lines) heights.push_back(line.height);
    // Row heights do not depend on the block, so one split into pages serves every block. The
    // pages printed are each block's spans in turn.
    const std::vector<RowSpan> spans = CutIntoPages(lines, captioned);
    size_t pagesDone = 0;
    for (const DayBlock& block : blocks) {
      for (const RowSpan& span : spans) {
        if (pagesDone++ > 0) d_.NewPage();
        // The chart's bottom on this page is worked out first so the day-off shading can be laid
        // down under the header and rows.
        double chartBottom = ChartTop(captioned);
        for (size_t r = span.first; r < span.last; ++r) chartBottom += heights[r];
        ShadeDaysOff(block, captioned, chartBottom);
        double y = PrintHeader(block, captioned);
        for (size_t r = span.first; r < span.last; ++r) {
          if (lines[r].row) {
            PrintRow(*lines[r].row, block, y, heights[r]);
          } else {
            PrintHeading(lines[r].heading, y, heights[r]);
          }
          y += heights[r];
        }
        Outline(block, y);
        // Progress is the number of pages done out of blocks × spans. A cancel is checked after
        // each finished page, and Print then returns false.
        progress.setProgressBarPercent(static_cast<float>(pagesDone) /
                                       static_cast<float>(blocks.size() * spans.size()));
        if (progress.cancelButtonPressed()) return false;
      }
    }
    return true;
  }

 private:
  // A line of the chart: an element row, or the name of the category whose rows follow (when
  // more than one category is charted).
  struct ChartLine {
    // Null marks a category heading line; heading is then the category name.
    const DodRow* row = nullptr;
    std::string heading;
    double height = 0;
  };

  // Columns count from the block's first day, and the totals columns continue after block.count.
  // The block itself does not change the position.
  double ColumnX(const DayBlock&, size_t column) const {
    return left_ + kElementWidth + static_cast<double>(column) * kDayWidth;
  }
  size_t ColumnCount(const DayBlock& block) const {
    return block.count + (block.totals ? kTotalsHeadings.size() : 0);
  }
  double ChartRight(const DayBlock& block) const { return ColumnX(block, ColumnCount(block)); }

  std::string ElementText(const DodRow& row) const {
    return std::to_string(row.element.number) + ". " + row.element.name;
  }

  // The lines of each page of a block: as many as fit under the header, at least one; a category
  // heading goes to the next page with its first row.
  struct RowSpan {
    size_t first = 0, last = 0;
  };
  // A heading line also needs room for the line after it, so it never ends a page alone. The
  // condition r > span.first puts at least one line on every page, even a line taller than the
  // page. When nothing overflows, the result is one span covering all lines.
  std::vector<RowSpan> CutIntoPages(const std::vector<ChartLine>& lines, bool captioned) const {
    std::vector<RowSpan> spans;
    const double top = ChartTop(captioned);
    RowSpan span;
    double y = top;
    for (size_t r = 0; r < lines.size(); ++r) {
      const bool heading = !lines[r].row && r + 1 < lines.size();
      const double needed = lines[r].height + (heading ? lines[r + 1].height : 0);
      if (y + needed > bottom_ && r > span.first) {
        span.last = r;
        spans.push_back(span);
        span.first = r;
        y = top;
      }
      y += lines[r].height;
    }
    span.last = lines.size();
    spans.push_back(span);
    return spans;
  }

  double HeaderTop(bool captioned) const {
    return top_ + (captioned ? lineHeight_ + kCaptionGap : 0);
  }
  double ChartTop(bool captioned) const {
    // Below the header top come the date row, the weekday row and the shooting-day row, which is
    // tall enough for turned text.
    return HeaderTop(captioned) + 2 * rowHeight_ + turnedHeight_;
  }

  std::vector<ChartLine> Lines() {
    std::vector<ChartLine> lines;
    lines.reserve(grid_.rows.size() + grid_.categories.size());
    const bool headed = grid_.categories.size() > 1;
    std::int32_t category = 0;
    for (size_t r = 0; r < grid_.rows.size(); ++r) {
      const DodRow& row = grid_.rows[r];
      // Heading lines appear only when several categories are charted. One goes before the first
      // row and before each row whose category differs from the row above.
      if (headed && (r == 0 || row.element.category != category)) {
        category = row.element.category;
        std::string name;
        for (const DodCategory& known : grid_.categories) {
          if (known.number == category) name = known.name;
        }
        lines.push_back({nullptr, name, ElementCellHeight(name, true)});
      }
      lines.push_back({&row, "", ElementCellHeight(ElementText(row), false)});
    }
    return lines;
  }

  // Measures the text wrapped to the element column inside its insets, in bold for headings, and
  // then turns bold off again. The result is at least one plain row high.
  double ElementCellHeight(const std::string& text, bool bold) {
    d_.SetFontBold(bold);
    d_.TextBox(text, 0, 0, kElementWidth - 2 * kInsetX, 1e6, TextBoxMode::Measure);
    const double height = std::max(rowHeight_, d_.TextHei() + 2 * kInsetY);
    d_.SetFontBold(false);
    return height;
  }

  // A category's name in bold across the element column; its day cells stay empty.
  void PrintHeading(const std::string& name, double y, double height) {
    // Outline draws a line across the chart at each recorded top.
    rowTops_.push_back(y);
    d_.SetFontBold(true);
    d_.TextBox(name, left_ + kInsetX, y + kInsetY, kElementWidth - 2 * kInsetX, height - kInsetY);
    d_.SetFontBold(false);
  }

  // The days caption (when the days run over pages) and the three header rows; returns the top
  // of the first element row.
  double PrintHeader(const DayBlock& block, bool captioned) {
    if (captioned) {
      MoveTo(d_, left_, top_);
      d_.Text(BlockCaption(block));
    }
    // headerTop_ and chartTop_ are kept for Outline, which must follow PrintHeader on the same
    // page.
    const double y = headerTop_ = HeaderTop(captioned);
    const double shootingTop = y + 2 * rowHeight_;
    chartTop_ = ChartTop(captioned);

    const char* labels[] = {"Calendar Day", "Day of Week", "Shooting Day"};
    for (int i = 0; i < 3; ++i) {
      const double rowTop = y + i * rowHeight_;
      d_.TextBox(labels[i], left_ + kInsetX, rowTop + kInsetY, kElementWidth - 2 * kInsetX,
                 lineHeight_ + kInsetY);
    }
    for (size_t i = 0; i < block.count; ++i) {
      const DodDay& day = grid_.days[block.first + i];
      const double x = ColumnX(block, i);
      const DateSerial date{static_cast<double>(day.date)};
      CellText(FormatDate(date, "mm/dd"), x, y);
      CellText(FormatDate(date, "ddd"), x, y + rowHeight_);
      if (!day.hasSeparator) continue;
      if (day.kind == '2') {
        CellText(std::to_string(day.shootingDay), x, shootingTop);
      } else if (*OtherDayName(day.kind)) {
        Turned(OtherDayName(day.kind), x, shootingTop + turnedHeight_ - kInsetY);
      }
    }
    if (block.totals) {
      for (size_t t = 0; t < kTotalsHeadings.size(); ++t) {
        // The totals headings read upward from just above the first element row, so they span the
        // whole header height.
        Turned(kTotalsHeadings[t], ColumnX(block, block.count + t), chartTop_ - kInsetY);
      }
    }
    return chartTop_;
  }

  std::string BlockCaption(const DayBlock& block) const {
    // A totals-only block has no days to name.
    if (block.count == 0) return "Totals";
    const DodDay& first = grid_.days[block.first];
    const DodDay& last = grid_.days[block.first + block.count - 1];
    return "Days " + std::to_string(block.first + 1) + " to " +
           std::to_string(block.first + block.count) + " of " + std::to_string(grid_.days.size()) +
           ": " + FormatDate(DateSerial{double(first.date)}, "ddd mm/dd/yyyy") + " to " +
           FormatDate(DateSerial{double(last.date)}, "ddd mm/dd/yyyy");
  }

  // Text reading upwards from (x + inset, baseY), inside a column.
  void Turned(const std::string& text, double x, double baseY) {
    d_.SetTextAngle(900);
    d_.TextBox(text, x + (kDayWidth - lineHeight_) / 2, baseY, turnedHeight_ - 2 * kInsetY,
               lineHeight_ + kInsetY);
    // Text drawn afterwards stays level.
    d_.SetTextAngle(0);
  }

  // A short text centred in a column, a row high.
  void CellText(const std::string& text, double x, double y) {
    if (text.empty()) return;
    double width = 0;
    auto known = std::find_if(codeWidths_.begin(), codeWidths_.end(),
                              [&](const auto& entry) { return entry.first == text; });
    // Text wider than the column starts at the inset instead of being centred. For example, a
    // width of 100 gives x + (400 − 100) / 2 = x + 150.
    width = known != codeWidths_.end() ? known->second : d_.TextWidth(text);
    d_.SetCurrentX(x + std::max(kInsetX, (kDayWidth - width) / 2));
    d_.SetCurrentY(y + kInsetY);
    d_.Text(text);
  }

  void PrintRow(const DodRow& row, const DayBlock& block, double y, double height) {
    rowTops_.push_back(y);
    d_.TextBox(ElementText(row), left_ + kInsetX, y + kInsetY, kElementWidth - 2 * kInsetX,
               height - kInsetY);
    for (size_t i = 0; i < block.count; ++i) {
      // An element with no cells prints no codes but still gets its totals.
      if (!row.cells.empty()) CellText(row.cells[block.first + i], ColumnX(block, i), y);
    }
    if (block.totals) {
      const std::array<std::string, 8> totals = TotalsOf(row.summary);
      for (size_t t = 0; t < totals.size(); ++t) {
        CellText(totals[t], ColumnX(block, block.count + t), y);
      }
    }
  }

  // Days off shaded from the header to the last row, under everything else.
  void ShadeDaysOff(const DayBlock& block, bool captioned, double chartBottom) {
    for (size_t i = 0; i < block.count; ++i) {
      if (!grid_.days[block.first + i].dayOff) continue;
      d_.SetBrush({kBrushSolid, kDayOffShade});
      d_.SetPenColor(kDayOffShade);
      d_.DrawRectangle(ColumnX(block, i), HeaderTop(captioned), ColumnX(block, i + 1), chartBottom);
    }
    // The pen goes back to black and the brush back to transparent, so the rectangles and lines
    // drawn later on the page are not filled or grey.
    d_.SetPenColor(kBlack);
    d_.SetBrushStyle(kBrushTransparent);
  }

  // The outline of every cell: one line per row edge and per column edge.
  void Outline(const DayBlock& block, double chartBottom) {
    const double right = ChartRight(block);
    d_.SetPenWidth(1);
    // Header rows, then the element rows.
    d_.DrawLine(left_, headerTop_, right, headerTop_);
    // The header rows end at the last day: the totals headings stand the whole header high.
    const double daysRight = ColumnX(block, block.count);
    // These two header lines stop at the last day column, so the turned totals headings stand in
    // undivided cells.
    d_.DrawLine(left_, headerTop_ + rowHeight_, daysRight, headerTop_ + rowHeight_);
    d_.DrawLine(left_, headerTop_ + 2 * rowHeight_, daysRight, headerTop_ + 2 * rowHeight_);
    d_.DrawLine(left_, chartTop_, right, chartTop_);
    d_.DrawLine(left_, chartBottom, right, chartBottom);
    d_.DrawLine(left_, headerTop_, left_, chartBottom);
    for (size_t col = 0; col <= ColumnCount(block); ++col) {
      const double x = ColumnX(block, col);
      d_.DrawLine(x, headerTop_, x, chartBottom);
    }
    for (double y : rowTops_) d_.DrawLine(left_, y, right, y);
    // Cleared so that the next page outlines only its own rows.
    rowTops_.clear();
  }

  Component& c_;
  OutputDevice& d_;
  const DodGrid& grid_;
  double left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
  double lineHeight_ = 0, rowHeight_ = 0, turnedHeight_ = 0;
  double headerTop_ = 0, chartTop_ = 0;
  std::vector<double> rowTops_;
  std::vector<std::pair<std::string, double>> codeWidths_;
};

std::string HeaderText(Component& c) {
  // Reads one DATA1 value by key; a missing key gives an empty string.
  auto entry = [&c](const char* key) {
    Recordset rs =
        ROsqlString(c, std::string("SELECT DATA1 FROM DATA WHERE KEY = ") + SqlQuote(key));
    std::string text = rs.IsEOF() ? "" : FieldText(rs, "DATA1");
    CloseRecordset(rs);
    return text;
  };
  const std::string title = entry("[*PROJECT_TITLE*]");
  // Without a title the " - " is left out too, so the text is the company, then "|Day Out of
  // Days|Page %d".
  return entry("[*PRODUCTION_COMPANY*]") + "|Day Out of Days" +
         (title.empty() ? "" : " - " + title) + "|Page %d";
}

}  // namespace

bool PrintDodGrid(Component& c, const DodGrid& grid) {
  OutputDevice& device = *c.outputDevice;
  // The margins stay for the rest of the document: the running header sits in them.
  const FontSpec font = device.Font();
  device.SetMarginLeft(0);
  device.SetMarginRight(0);
  device.SetMarginTop(static_cast<std::int32_t>(kMargin));
  device.SetMarginLeft(static_cast<std::int32_t>(kMargin));
  device.SetMarginRight(static_cast<std::int32_t>(kMargin));
  device.SetHdrFontName(kFontName);
  device.SetHdrFontSize(8);
  device.SetHeader(HeaderText(c));
  // The tables are filled before anything is drawn, so they are written even if the printing is
  // cancelled.
  if (c.tables) TabulateDodGrid(*c.tables, grid);
  // With no days nothing is drawn and the result is true. The device font is restored afterwards
  // in either case.
  bool printed = grid.days.empty() || ChartPrinter(c, grid).Print();
  device.SetFont(font);
  return printed;
}

}  // namespace vantprint::dood
