// Printing a stored layout: its static texts, rectangles and lines, its data fields, and (for the
// outer call) the detail body below them with its continuation pages.
#pragma once

#include <cstdint>
#include <string>

#include "layouts/layout_tables.h"
#include "layouts/page_style.h"

namespace vantprint {

struct Component;
class Database;

enum class LayoutResult { Done, Cancelled };

// The file of the reports database in the user folder.
inline constexpr const char* kReportsDatabaseName = "FORMS.MDB";
// The detail body starts a new page when its next row would start below this line (twips).
inline constexpr double kBodyPageBreakY = 14100;

inline constexpr const char* kLayoutNotFound = "This report was not found in the reports database.";
inline constexpr const char* kCallsheetBodyObsolete =
    "Internal Error: PrintCallsheetBody() is obsolete...use the new format";
inline constexpr const char* kMultipleDetailGroups =
    "PrintReportBody is not designed for multiple detail groups.  Contact developer.";
inline constexpr const char* kApplicationSourceAboveOne =
    "PrintReportBody does not support application defined data source ID's greater than 1";

// Draws layout layoutId of the reports database (c.UserPath + "FORMS.MDB") on the current page of
// c.outputDevice. The caller leaves the layout arguments in launch record 1 to 4; they are taken
// and the launch record is cleared. includeData false prints only texts, rectangles and lines.
// topLevel marks the outer call: it sets the page orientation, prints the detail body and puts the
// text colour and the pointer back at the end. pageKind 1 is a first page, 2 a continuation page.
// Returns Cancelled when the user cancelled (the document has then been killed), else Done; a
// layout without rows shows kLayoutNotFound and returns Done. Database errors propagate.
LayoutResult PrintLayout(Component& c, std::int32_t layoutId, bool includeData, bool topLevel,
                         ColumnTables& tables, const VariableTable& variables,
                         std::int16_t pageKind = kFirstPage);

// Prints the detail lines of the layout's single detail group: one line block per row of its query
// (the stored query of its data source, or argument1 for "0APP:1"), with break titles, linked
// columns and continuation pages. Returns Cancelled when the user cancelled (document killed).
LayoutResult PrintReportBody(Component& c, std::int32_t layoutId, Database& forms,
                             DetailGroupTable& groups, ColumnTables& tables,
                             const VariableTable& variables, const std::string& argument1);

}  // namespace vantprint
