// The tables a layout run fills and hands on: the column tables (one column per detail-body field,
// slots named below), the detail groups of the run, and the caller's variable table.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/value.h"

namespace vantprint {

class Recordset;

// Slots of a column-table column, filled from the layout row of the field (RegisterColumnItem).
namespace column_slot {
inline constexpr int kFontName = 1;
inline constexpr int kFontSize = 2;
inline constexpr int kFontBold = 3;
inline constexpr int kFontItalic = 4;
inline constexpr int kFontUnderline = 5;
inline constexpr int kFontStrike = 6;
inline constexpr int kForeColor = 7;
inline constexpr int kLeft = 8;
inline constexpr int kTop = 9;
inline constexpr int kHeight = 10;
inline constexpr int kWidth = 11;
inline constexpr int kAlignment = 12;
inline constexpr int kPageStyle = 13;
inline constexpr int kPage2Adjust = 14;
inline constexpr int kDetailGroup = 15;
inline constexpr int kDataSource = 16;
inline constexpr int kDataField = 17;
inline constexpr int kItemName = 18;
inline constexpr int kLinkField = 19;
inline constexpr int kLinkMode = 20;
inline constexpr int kLineSpacing = 21;
inline constexpr int kBreakField = 22;
inline constexpr int kBreakTitle = 23;
inline constexpr int kLast = 30;
}  // namespace column_slot

// A table of columns 0 to UpperColumn(), each with slots 0 to 30. A new table has column 0 only.
class ColumnTable {
 public:
  ColumnTable() : columns_(1) {}

  int UpperColumn() const { return static_cast<int>(columns_.size()) - 1; }
  // Columns 0 to upperColumn, all empty.
  void Redim(int upperColumn);
  // Columns 0 to upperColumn, keeping the contents of the columns that remain.
  void RedimPreserve(int upperColumn);

  // Throws std::out_of_range for a slot or column outside the table.
  Value& At(int slot, int column);
  const Value& At(int slot, int column) const;

 private:
  std::vector<std::array<Value, column_slot::kLast + 1>> columns_;
};

// The three column tables of a layout: column numbers 1 to 99 go to A, 100 to 199 to B (at the
// number less 100), 200 to 299 to C (less 200).
struct ColumnTables {
  ColumnTable a, b, c;
};

// One detail group of a layout run: the fields of one detail line.
struct DetailGroup {
  double detailGroup = 0;  // the DETAILGROUP number
  std::string dataSource;  // DATASOURCE of the row that opened the group
  int columnCount = 0;     // columns assigned so far
  std::string breakField;  // BREAK1FIELD, trimmed
  std::string breakTitle;  // BREAK1TITLE, trimmed
};
// Groups 1 to n are elements 0 to n-1.
using DetailGroupTable = std::vector<DetailGroup>;

// The layout variables the caller supplies: names and their values.
struct LayoutVariable {
  std::string name;
  std::string value;
};
using VariableTable = std::vector<LayoutVariable>;

// Sets a variable, adding it when the table has no variable of that name (any case).
void SetLayoutVariable(VariableTable& table, const std::string& name, const std::string& value);

}  // namespace vantprint
