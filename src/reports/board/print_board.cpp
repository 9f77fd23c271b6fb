/*
 * Prints a production board. It checks the margins, builds the sheet geometry from the printable
 * area and options, and reads the facts. It draws the headerboard with its captions beside a ruler
 * strip, then places each strip with BoardSheet::NextStrip. Each strip is drawn as a standard
 * separator, by the layout, or as a standard scene strip, with progress updated after each. Finish
 * labels the last page; the cast index follows on request. A false return means narrow margins or
 * a cancel.
 */
#include "reports/board/print_board.h"

#include <algorithm>

#include "component/component.h"
#include "output/page_frame.h"
#include "progress/wait_box.h"
#include "reports/board/header_panel.h"
#include "reports/board/layout_strip.h"
#include "reports/board/standard_strip.h"

namespace vantprint::board {

namespace {

// Day-end and banner separators have their own schemes; the other separator kinds share one, and
// scenes go by day/night and interior/exterior.
int SchemeOf(const BoardStrip& strip) {
  if (strip.kind == StripKind::Separator) {
    if (strip.dayKind == day_kind::kDayEnd) return scheme::kDayEnd;
    if (strip.dayKind == day_kind::kBanner) return scheme::kBanner;
    return scheme::kSeparator;
  }
  return SceneScheme(strip.dayNight, strip.intExt);
}

SheetGeometry GeometryOf(Component& c, const BoardOptions& options) {
  SheetGeometry g;
  const PrintableArea area = PrintableAreaOf(c);
  g.left = area.left;
  g.right = area.right;
  g.top = area.top;
  g.bottom = area.bottom;
  g.upright = options.upright;
  g.stripWidth =
      options.layout && options.layout->stripWidth > 0 ? options.layout->stripWidth : kStripWidth;
  g.headerDepth = options.upright ? kHeaderboardWidth : kHeaderboardHeight;
  // Perforations stay kStripWidth apart even when a layout sets another strip width.
  g.perforationPitch = options.perforated ? kStripWidth : 0;
  return g;
}

// The captions of the headerboard: the standard bands, or the layout items that have a heading.
std::vector<StripBand> Captions(const StripFrame& strip, const BoardOptions& options) {
  if (!options.layout) return StandardBands(strip, options.synopsisAtFoot);
  std::vector<StripBand> captions;
  for (const StripLayoutItem& item : options.layout->items) {
    // Items with a heading that belong to separators get no caption.
    if (!item.heading.empty() && !item.splitStripSep) {
      captions.push_back({item.heading, item.left, item.width});
    }
  }
  return captions;
}

// Whether a strip layout has items for the strip; separators it has none for keep the standard
// separator design.
bool LayoutDraws(const StripLayout* layout, const BoardStrip& strip) {
  if (!layout) return false;
  for (const StripLayoutItem& item : layout->items) {
    if (ItemDrawnOn(item, strip)) return true;
  }
  return false;
}

}  // namespace

StripColourPair StripPrintColours(const BoardStrip& strip, const std::optional<int>& printMode) {
  // Without a print mode, the strip's loaded colours; with one, the scheme's colours for that
  // mode.
  if (!printMode) return {strip.textColour, strip.fillColour};
  return StripColours(SchemeOf(strip), *printMode);
}

bool BoardFitsMargins(Component& c) {
  const double printable = c.outputDevice->PageWidth() - c.printMargins.left - c.printMargins.right;
  // Printable width is page width less both margins; the notice goes out only when there is a UI.
  if (printable >= kLeastPrintableWidth) return true;
  if (c.ui) c.ui->Notify(kMarginsTooNarrow, "", MessageIcon::Exclamation);
  return false;
}

bool PrintBoard(Component& c, const Board& board, const BoardOptions& options) {
  if (!BoardFitsMargins(c)) return false;
  OutputDevice& device = *c.outputDevice;
  WaitBox& progress = ShowProgressWindow(c);
  progress.setCaptionLine("Printing Production Board");
  progress.setProgressBarVisible(true);

  const SheetGeometry geometry = GeometryOf(c, options);
  BoardSheet sheet(device, geometry, options.headerboard);
  const HeaderFacts facts = ReadHeaderFacts(c, options.categoryCaption);

  // The headerboard, its captions beside the bands of a strip of the same length.
  StripFrame::Box header = sheet.HeaderboardArea();
  // The ruler has the sheet's strip length at the area's top-left, so band positions measured
  // along it line up with the headerboard box.
  StripFrame ruler;
  ruler.upright = geometry.upright;
  ruler.x = geometry.left;
  ruler.y = geometry.top;
  ruler.length = sheet.StripLength();
  ruler.width = geometry.stripWidth;
  DrawHeaderboard(device, header, facts, ruler, Captions(ruler, options), board);

  for (size_t i = 0; i < board.strips.size(); ++i) {
    const BoardStrip& strip = board.strips[i];
    const StripFrame frame = sheet.NextStrip();
    const StripColourPair colours = StripPrintColours(strip, options.printMode);
    // A separator the layout has no items for keeps the standard separator design even when a
    // layout is chosen.
    if (strip.kind == StripKind::Separator && !LayoutDraws(options.layout, strip)) {
      DrawSeparatorStrip(device, frame, strip, colours, c.DateFormats);
    } else if (options.layout) {
      DrawLayoutStrip(device, frame, strip, board, *options.layout, colours);
    } else {
      DrawSceneStrip(device, frame, strip, board, colours, options.synopsisAtFoot);
    }
    progress.setProgressBarPercent(static_cast<float>(i + 1) / board.strips.size());
    // A cancel returns before Finish, so the current page gets no foot label.
    if (progress.cancelButtonPressed()) return false;
  }
  sheet.Finish();

  if (options.castIndex) {
    device.NewPage();
    // The cast index lines stop at the printable area's bottom.
    PrintCastIndex(c, device, facts, geometry.bottom);
  }
  return true;
}

}  // namespace vantprint::board
