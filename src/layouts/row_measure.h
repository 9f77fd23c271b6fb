// The texts of a detail-body row measured before any of them prints: on a page of their own, the
// size of the device's, in the fonts of their columns.
#pragma once

#include <string>
#include <vector>

#include "layouts/body_row.h"
#include "layouts/layout_tables.h"
#include "output/page_frame.h"
#include "output/page_recorder.h"

namespace vantprint {

class Ui;

// Sets a device to a text's font and colour: its column's, bold and underlined for a break title.
void ApplyRowTextStyle(OutputDevice& device, const ColumnTable& columns, int column,
                       bool breakTitle);

class RowMeasure {
 public:
  // columns: the body's column table (read as it stands at each call). area: where a text may go
  // across the page. tallestBlock: the height of the room of a whole page; a block taller than
  // that goes into a row as its lines.
  RowMeasure(Ui& ui, const OutputDevice& device, const ColumnTable& columns,
             const PrintableArea& area, double tallestBlock);

  // Measures the text with its top at y, its block kept inside the area, and adds it to texts
  // with its place below rowStart. Returns the top of its last line, as printing it would.
  double Add(std::vector<RowText>& texts, RowText text, double y, double rowStart);

  // The width of a value and the height of one line in the column's font.
  double TextWidth(int column, const std::string& value);
  double LineHeight(int column);

 private:
  void Clear();
  std::vector<std::string> BlockLines(const RowText& text);

  Ui& ui_;
  const ColumnTable& columns_;
  PrintableArea area_;
  double tallestBlock_;
  PageRecorder page_;
  PageRecorder lines_;
};

}  // namespace vantprint
