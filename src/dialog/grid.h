// The dialog's grid control as a plain model: a table of text cells with a fixed header row.
// Reports use it as a work table (the strip grid of the schedules, sorting tables).
#pragma once

#include <string>
#include <vector>

namespace vantprint {

class Grid {
 public:
  // The number of columns; rows added later get that many cells.
  int Cols() const { return cols_; }
  void SetCols(int cols);

  // The number of rows, the header row (row 0) included.
  int Rows() const { return static_cast<int>(cells_.size()); }
  // Grows or shrinks to rows rows (at least the header row stays); new rows are empty.
  void SetRows(int rows);

  // The text of a cell; "" for a cell outside the grid.
  const std::string& TextMatrix(int row, int col) const;
  // Sets the text of a cell, growing the grid to reach it.
  void SetTextMatrix(int row, int col, std::string text);

  // Appends a row with the cells given (missing cells are empty).
  void AddItem(std::vector<std::string> cells);

  // Back to the header row alone, its texts kept.
  void ClearRows() { SetRows(1); }

 private:
  int cols_ = 2;
  std::vector<std::vector<std::string>> cells_{std::vector<std::string>(2)};
};

}  // namespace vantprint
