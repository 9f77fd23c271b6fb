// Filling and using the column tables: a detail-body field's row becomes one column; the body sets
// the device from a column before printing its value, and shifts the columns on continuation pages.
#pragma once

#include <cstdint>
#include <string>

#include "layouts/layout_tables.h"

namespace vantprint {

class OutputDevice;
class Recordset;

// Copies slots 1 to 23 of the column from the current layout row, growing the table (keeping its
// contents) when it has fewer columns. Slot 16 takes the row's DATASOURCE, or groupDataSource when
// that is blank.
void RegisterColumnItem(ColumnTable& table, int column, const Recordset& row,
                        const std::string& groupDataSource);

// Stores the row as column number `column` of the three tables: 1-99 in A, 100-199 in B at
// column - 100, 200-299 in C at column - 200; 300 and above, and 0 and below, nowhere.
void RegisterColumn(ColumnTables& tables, int column, const Recordset& row,
                    const std::string& groupDataSource);

// Sets the device font (name, size, bold, italic, underline; never strikethrough) and text colour
// from the column, and moves the pen to its LEFT and TOP.
void ApplyColumnItemStyle(OutputDevice& device, const ColumnTable& table, int column);

// A layout item's font on the device. A row without a font name or size (a half-made item) prints
// in the default face and size rather than in no font at all.
inline constexpr const char* kLayoutDefaultFont = "Arial";
inline constexpr double kLayoutDefaultFontSize = 10;
void SetLayoutFont(OutputDevice& device, const std::string& name, double size, bool bold,
                   bool italic, bool underline, bool strikethru);

// Adds PAGE2ADJUST to TOP in every filled column 1 to the upper column.
void ApplyPage2Adjust(ColumnTable& table);

// The layouts with a fixed set of columns get their tables sized (contents discarded):
// 2: A 0-6, B 0-6, C 0-1; 3 and 4: A 0-6; 5: A 0-2; 6 and 9: A 0-3; 27: A 0-14.
void SizeFixedColumnTables(std::int32_t layoutId, ColumnTables& tables);

}  // namespace vantprint
