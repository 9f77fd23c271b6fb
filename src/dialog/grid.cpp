/*
 * Keeps the table as rows of equal length with at least one row and one column, so every cell
 * inside Rows() by Cols() can be indexed directly.
 */
#include "dialog/grid.h"

#include <algorithm>

namespace vantprint {

void Grid::SetCols(int cols) {
  cols_ = std::max(cols, 1);
  for (auto& row : cells_) row.resize(static_cast<std::size_t>(cols_));
}

void Grid::SetRows(int rows) {
  cells_.resize(static_cast<std::size_t>(std::max(rows, 1)),
                std::vector<std::string>(static_cast<std::size_t>(cols_)));
}

const std::string& Grid::TextMatrix(int row, int col) const {
  // Static, so the reference returned for an outside cell stays valid after the call.
  static const std::string kEmpty;
  if (row < 0 || col < 0 || row >= Rows() || col >= cols_) return kEmpty;
  return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void Grid::SetTextMatrix(int row, int col, std::string text) {
  if (row < 0 || col < 0) return;
  // Setting (3, 4) on the default two-column, one-row grid grows it to 5 columns and 4 rows.
  if (col >= cols_) SetCols(col + 1);
  if (row >= Rows()) SetRows(row + 1);
  cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = std::move(text);
}

void Grid::AddItem(std::vector<std::string> cells) {
  // A longer row is cut to Cols() and a shorter one is padded with empty cells.
  cells.resize(static_cast<std::size_t>(cols_));
  cells_.push_back(std::move(cells));
}

}  // namespace vantprint
