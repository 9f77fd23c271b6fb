/*
 * Fills the three column tables from layout rows and reads them back when printing. RegisterColumn
 * picks table A, B or C by column number, and RegisterColumnItem copies the row's layout fields
 * into that column's slots. ApplyColumnItemStyle later reads those slots to set the font, colour
 * and pen position, and ApplyPage2Adjust shifts TOP for continuation pages. SizeFixedColumnTables
 * empties the tables it sizes, so columns registered before it runs are lost.
 */
#include "layouts/column_tables.h"

#include <stdexcept>

#include "data/recordset.h"
#include "layouts/row_values.h"
#include "output/page_frame.h"

namespace vantprint {

namespace {

// Layout columns copied into slots 1 to 23, in slot order.
constexpr const char* kSlotColumns[] = {
    "FONTNAME",  "FONTSIZE",    "FONTBOLD",    "FONTITALIC",  "FONTUNDERL", "FONTSTRIKE",
    "FORECOLOR", "LEFT",        "TOP",         "HEIGHT",      "WIDTH",      "ALIGNMENT",
    "PAGESTYLE", "PAGE2ADJUST", "DETAILGROUP", "DATASOURCE",  "DATAFIELD",  "ITEMNAME",
    "LINKFIELD", "LINKMODE",    "LINESPACING", "BREAK1FIELD", "BREAK1TITLE"};

}  // namespace

// Discards every column; a negative upper column leaves column 0 only.
void ColumnTable::Redim(int upperColumn) {
  columns_.assign(static_cast<size_t>(std::max(upperColumn, 0)) + 1, {});
}

// Shrinking drops the columns above upperColumn; growing adds empty ones.
void ColumnTable::RedimPreserve(int upperColumn) {
  columns_.resize(static_cast<size_t>(std::max(upperColumn, 0)) + 1);
}

// The bound is kLast (30), not 23, so slots 24 to 30 and slot 0 can be read and written although
// registration never fills them.
Value& ColumnTable::At(int slot, int column) {
  if (slot < 0 || slot > column_slot::kLast || column < 0 || column > UpperColumn())
    throw std::out_of_range("column table: slot " + std::to_string(slot) + " of column " +
                            std::to_string(column) + " is outside the table");
  return columns_[static_cast<size_t>(column)][static_cast<size_t>(slot)];
}

const Value& ColumnTable::At(int slot, int column) const {
  // Shares the bounds check of the non-const overload.
  return const_cast<ColumnTable*>(this)->At(slot, column);
}

void SetLayoutVariable(VariableTable& table, const std::string& name, const std::string& value) {
  for (LayoutVariable& v : table) {
    // The name match ignores case; the first match is updated, and a new variable is stored with
    // the name as given.
    if (Upper(v.name) == Upper(name)) {
      v.value = value;
      return;
    }
  }
  table.push_back({name, value});
}

void RegisterColumnItem(ColumnTable& table, int column, const Recordset& row,
                        const std::string& groupDataSource) {
  // The table only grows here, so columns registered earlier keep their slots.
  if (table.UpperColumn() < column) table.RedimPreserve(column);
  int slot = 1;
  // Slots are numbered by position in kSlotColumns, so that array's order must match the
  // column_slot numbers 1 to 23.
  for (const char* name : kSlotColumns) table.At(slot++, column) = RowValue(row, name);
  if (TrimBlanks(RowValue(row, "DATASOURCE").Text()).empty())
    table.At(column_slot::kDataSource, column) = Value(groupDataSource);
}

void RegisterColumn(ColumnTables& tables, int column, const Recordset& row,
                    const std::string& groupDataSource) {
  // Column 150 goes to B as column 50, and 100 goes to B as column 0.
  if (column >= 1 && column <= 99) {
    RegisterColumnItem(tables.a, column, row, groupDataSource);
  } else if (column >= 100 && column <= 199) {
    RegisterColumnItem(tables.b, column - 100, row, groupDataSource);
  } else if (column >= 200 && column <= 299) {
    RegisterColumnItem(tables.c, column - 200, row, groupDataSource);
  }
}

void ApplyColumnItemStyle(OutputDevice& device, const ColumnTable& table, int column) {
  using namespace column_slot;
  // The strike slot is stored but never passed on.
  SetLayoutFont(device, table.At(kFontName, column).Text(), NumberOf(table.At(kFontSize, column)),
                FlagOf(table.At(kFontBold, column)), FlagOf(table.At(kFontItalic, column)),
                FlagOf(table.At(kFontUnderline, column)), false);
  device.SetTextColor(Int32Of(table.At(kForeColor, column)));
  MoveTo(device, NumberOf(table.At(kLeft, column)), NumberOf(table.At(kTop, column)));
}

void SetLayoutFont(OutputDevice& device, const std::string& name, double size, bool bold,
                   bool italic, bool underline, bool strikethru) {
  std::string face = TrimBlanks(name);
  SetDeviceFont(device, face.empty() ? kLayoutDefaultFont : face,
                size > 0 ? size : kLayoutDefaultFontSize, bold, italic, underline, strikethru);
}

void ApplyPage2Adjust(ColumnTable& table) {
  using namespace column_slot;
  // Column 0 is skipped. A column whose TOP and PAGE2ADJUST are both null stays null. With TOP
  // 1440 and PAGE2ADJUST -360, TOP becomes 1080. Each call adds the adjustment again.
  for (int column = 1; column <= table.UpperColumn(); ++column) {
    Value& top = table.At(kTop, column);
    if (top.IsNull() && table.At(kPage2Adjust, column).IsNull()) continue;
    top = Value(NumberOf(top) + NumberOf(table.At(kPage2Adjust, column)));
  }
}

// Any other layout's tables are left as they are.
void SizeFixedColumnTables(std::int32_t layoutId, ColumnTables& tables) {
  switch (layoutId) {
    case 2:
      tables.a.Redim(6);
      tables.b.Redim(6);
      tables.c.Redim(1);
      break;
    case 3:
    case 4:
      tables.a.Redim(6);
      break;
    case 5:
      tables.a.Redim(2);
      break;
    case 6:
    case 9:
      tables.a.Redim(3);
      break;
    case 27:
      tables.a.Redim(14);
      break;
    default:
      break;
  }
}

}  // namespace vantprint
