// The sheet the schedule reports draw on: the area of the paper they lay out in, the page header
// with its page number, the page break when less than a seventh of the page is left, and the text
// placements they share (flush right, centred, cut to a width). Positions are twips; report code
// gives x as an offset from the left edge of the area (0, 1500, 1881...), as the layouts are
// drawn.
#pragma once

#include <string>

#include "component/component.h"
#include "output/output_device.h"
#include "output/page_frame.h"

namespace vantprint {

inline constexpr double kOneInch = 1440;

// The area of the page a schedule report lays out in: the printable area of the paper.
using SheetArea = PrintableArea;

class ScheduleSheet {
 public:
  // title: the page header's text ("One-Line Schedule "), before "Page n" at the right.
  ScheduleSheet(Component& c, OutputDevice& device, std::string title);

  Component& component() { return c_; }
  OutputDevice& device() { return device_; }
  const SheetArea& area() const { return area_; }
  int page() const { return page_; }

  // x of an offset from the area's left edge; the area's width ("the page width" of a layout).
  double X(double offset) const { return area_.left + offset; }
  double Width() const { return area_.Width(); }

  // The page header at the top of the area: the title in Arial 10 (bold on page 1 only) at the
  // left, "Page " and the number flush right; the pen moves to the left edge one line below.
  void PrintPageHeader();

  // True when less than a seventh of the page height is left below the pen.
  bool LessThanSeventhLeft() const;
  // The lowest line a block (element lists, planned shots, pictures) may reach: one inch above
  // the bottom of the area.
  double BlockLimit() const { return area_.bottom - kOneInch; }

  // The page footer (the banner line and the date and time of the clock, Arial 7 italic) at the
  // foot of the area, between its edges: where a printer can print it whatever the margins.
  void PrintFooter();

  // Ends the page and starts the next with its header. continued, when not empty, is written flush
  // right in italics on the line below the pen first; withFooter prints the page footer.
  void BreakPage(const std::string& continued, bool withFooter);

  // The day's closing line on the next line, in Arial 10 bold: "End of " the closing caption,
  // " - Total Pages " and the total ("0" when it is empty), then unit (" .pgs." or " pgs."),
  // without its "s" after a total of exactly one page. Wrapped when it is wider than the area.
  void PrintDayTotal(const std::string& caption, const std::string& total, const char* unit);

  // Text at (offset, y), one line.
  void TextAt(double offset, double y, const std::string& text);
  // Text flush right against the area's right edge on the pen's line.
  void RightAligned(const std::string& text);
  // Text centred between offset `from` and the area's right edge from line y, wrapped onto further
  // lines when it is wider; the pen stays on its last line.
  void Centered(double from, double y, const std::string& text);
  // Text word-wrapped in the column from offset to offset + width, from line y down, in the
  // current font; align 0 left, 2 flush right. Returns the height it took (one line for an empty
  // text). Every word prints: a word wider than the column breaks between its characters.
  double Wrapped(double offset, double y, double width, const std::string& text, int align = 0);
  // The height Wrapped would take.
  double WrappedHeight(double width, const std::string& text);
  // Moves the pen to the area's left edge, one line (of the current font) lower.
  void NextLine();
  // A paragraph break: one line of the current font lower, at the left edge.
  void ParagraphBreak() { NextLine(); }

 private:
  // True when the text is one line no wider than width in the current font.
  bool OnOneLine(double width, const std::string& text);

  Component& c_;
  OutputDevice& device_;
  std::string title_;
  SheetArea area_;
  int page_ = 1;
};

// The page length with its unit as the schedules print it: " pg." after exactly one page
// ("1 pg."), " pgs." after any other ("2 pgs.", "1-2/8 pgs.", "3/8 pgs."); "" for an empty length.
std::string PageLengthWithUnit(const std::string& pageText);

// The caption of an item as the closing line names it: trimmed, and cut after its first ":".
std::string ClosingCaption(const std::string& caption);

// The text without blanks at either end.
std::string TrimBlanks(const std::string& text);

}  // namespace vantprint
