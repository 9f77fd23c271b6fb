/*
 * Measures body row texts before they print by laying each one out on a scratch recording page
 * sized like the real device, so its height and last line are known without drawing on the paper.
 * Add records each text's offset from the row's top and splits a text taller than tallestBlock
 * into single lines, taken from a second printer-kind recorder, so a row can be cut between pages.
 * Each Add and BlockLines call restarts its recorder's document, so only the latest text is held.
 */
#include "layouts/row_measure.h"

#include <algorithm>

#include "layouts/column_tables.h"
#include "layouts/printable_place.h"
#include "output/text_block.h"

namespace vantprint {

namespace {

void SizeLike(PageRecorder& page, const OutputDevice& device) {
  page.SetPaperSize(device.PaperSize());
  page.SetOrientation(device.Orientation());
}

}  // namespace

void ApplyRowTextStyle(OutputDevice& device, const ColumnTable& columns, int column,
                       bool breakTitle) {
  ApplyColumnItemStyle(device, columns, column);
  if (breakTitle) {
    device.SetFontBold(true);
    device.SetFontUnderline(true);
  }
}

RowMeasure::RowMeasure(Ui& ui, const OutputDevice& device, const ColumnTable& columns,
                       const PrintableArea& area, double tallestBlock)
    : ui_(ui),
      columns_(columns),
      area_(area),
      tallestBlock_(tallestBlock),
      page_(device.Kind()),
      lines_(DeviceKind::Printer) {
  SizeLike(page_, device);
  SizeLike(lines_, device);
}

void RowMeasure::Clear() {
  if (page_.DocumentOpen()) page_.KillDoc();
  page_.StartDoc();
}

double RowMeasure::TextWidth(int column, const std::string& value) {
  ApplyColumnItemStyle(page_, columns_, column);
  return page_.TextWidth(value);
}

double RowMeasure::LineHeight(int column) {
  ApplyColumnItemStyle(page_, columns_, column);
  return vantprint::LineHeight(page_);
}

double RowMeasure::Add(std::vector<RowText>& texts, RowText text, double y, double rowStart) {
  Clear();
  ApplyRowTextStyle(page_, columns_, text.column, text.breakTitle);
  BlockSpan span = SpanInside(area_, text.left, text.width);
  text.left = span.left;
  text.width = span.width;
  double last =
      PrintInBlock(ui_, page_, text.text, text.left, y, 0, text.width, 0, 0, 0, text.alignment, 0);
  double lineHeight = vantprint::LineHeight(page_);
  text.dy = y - rowStart;
  text.height = std::max(last - y, 0.0) + lineHeight;
  if (text.text.empty()) return last;
  if (text.height <= tallestBlock_) {
    texts.push_back(std::move(text));
    return last;
  }
  // A block taller than a whole page goes in as its lines, so the row can be cut between them.
  std::vector<std::string> lines = BlockLines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    RowText line = text;
    line.text = lines[i];
    line.dy = text.dy + static_cast<double>(i) * lineHeight;
    line.height = lineHeight;
    texts.push_back(std::move(line));
  }
  // Gives the top of the last line, as the unsplit path's PrintInBlock result does.
  return y + static_cast<double>(lines.size() - 1) * lineHeight;
}

// The lines as a printer breaks them (at blanks and commas, each within the block's width): each
// prints as one line of the block on any device.
std::vector<std::string> RowMeasure::BlockLines(const RowText& text) {
  if (lines_.DocumentOpen()) lines_.KillDoc();
  lines_.StartDoc();
  ApplyRowTextStyle(lines_, columns_, text.column, text.breakTitle);
  PrintInBlock(ui_, lines_, text.text, text.left, 0, 0, text.width, 0, 0, 0, text.alignment, 0);
  std::vector<std::string> out;
  for (const TextOp* op : lines_.document().PageAt(1).Texts()) out.push_back(op->text);
  // When the printer recorder produced no text ops, the whole text is still kept as one line.
  if (out.empty()) out.push_back(text.text);
  return out;
}

}  // namespace vantprint
