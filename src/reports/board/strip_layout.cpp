/*
 * Loads a strip layout into memory: LoadStripLayout reads the layout's FORMS rows, ItemOf turns
 * each row and any continuation rows after it into one item, and RowFont supplies its font with
 * defaults. Once the items are read, the layout's strip width is taken from them and the elements
 * of the categories they show are gathered in one further query on ATTRIBUTES.
 */
#include "reports/board/strip_layout.h"

#include <algorithm>
#include <filesystem>

#include "component/component.h"
#include "component/query_helpers.h"
#include "component/reports_database.h"
#include "data/database.h"
#include "layouts/print_layout.h"
#include "layouts/row_values.h"

namespace vantprint::board {

namespace {

// A blank FONTNAME falls back to Arial and a FONTSIZE of zero or less to 7, so an item with no
// font set prints in the standard strip's Arial 7.
FontSpec RowFont(const Recordset& row) {
  FontSpec font;
  std::string name = TrimBlanks(FieldText(row, "FONTNAME"));
  font.name = name.empty() ? "Arial" : name;
  double size = RowNumber(row, "FONTSIZE");
  font.size = size > 0 ? size : 7;
  font.bold = RowFlag(row, "FONTBOLD");
  font.italic = RowFlag(row, "FONTITALIC");
  font.underline = RowFlag(row, "FONTUNDERL");
  font.strikethru = RowFlag(row, "FONTSTRIKE");
  return font;
}

// Reads the row the cursor is on and leaves the cursor on the last row it used, so the caller's
// MoveNext steps past any continuation rows taken in here.
StripLayoutItem ItemOf(Recordset& rows) {
  StripLayoutItem item;
  item.recId = RowInt32(rows, "RECID");
  item.itemType = RowInt16(rows, "ITEMTYPE");
  item.itemName = FieldText(rows, "ITEMNAME");
  item.pageStyle = RowInt16(rows, "PAGESTYLE");
  item.page2Adjust = RowInt32(rows, "PAGE2ADJUST");
  item.dataSource = FieldText(rows, "DATASOURCE");
  item.dataField = TrimBlanks(FieldText(rows, "DATAFIELD"));
  item.detailGroup = RowInt16(rows, "DETAILGROUP");
  item.linkField = FieldText(rows, "LINKFIELD");
  item.linkMode = RowNumber(rows, "LINKMODE");
  item.lineSpacing = RowNumber(rows, "LINESPACING");
  item.left = RowNumber(rows, "LEFT");
  item.top = RowNumber(rows, "TOP");
  item.width = RowNumber(rows, "WIDTH");
  item.objWidth = RowNumber(rows, "OBJWIDTH");
  item.height = RowNumber(rows, "HEIGHT");
  item.break1Field = FieldText(rows, "BREAK1FIELD");
  item.break1Title = FieldText(rows, "BREAK1TITLE");
  item.alignment = RowInt16(rows, "ALIGNMENT");
  item.vAlignment = RowInt16(rows, "VALIGNMENT");
  item.font = RowFont(rows);
  item.foreColor = RowInt32(rows, "FORECOLOR");
  item.drawWidth = RowNumber(rows, "DRAWWIDTH");
  item.drawStyle = RowInt16(rows, "DRAWSTYLE");
  item.fillColor = RowInt32(rows, "FILLCOLOR");
  item.fillStyle = RowInt16(rows, "FILLSTYLE");
  item.sepLineAfter = RowFlag(rows, "SEPLINEAFTER");
  item.splitStripSep = RowFlag(rows, "SPLITSTRIPSEP");
  // A null SPLITSEPTYPE is kept apart from 0 as -1, the value the struct reads as any day kind.
  item.splitSepType = RowValue(rows, "SPLITSEPTYPE").IsNull() ? -1 : RowInt16(rows, "SPLITSEPTYPE");
  item.category = RowInt32(rows, "CATEGORY");
  item.displayMode = RowInt16(rows, "DISPLAYMODE");
  item.displayPrefix = FieldText(rows, "DISPLAYPREFIX");
  item.heading = TrimBlanks(FieldText(rows, "HEADING"));
  item.x1 = RowNumber(rows, "X1");
  item.y1 = RowNumber(rows, "Y1");
  item.x2 = RowNumber(rows, "X2");
  item.y2 = RowNumber(rows, "Y2");
  // A text continues over the following rows while CONTINUATION is set.
  item.text = FieldText(rows, "TEXT");
  while (RowFlag(rows, "CONTINUATION")) {
    rows.MoveNext();
    // When the last row still has CONTINUATION set, MoveLast puts the cursor back on a real row,
    // so the caller's MoveNext goes from it to EOF rather than moving on from past the end.
    if (rows.IsEOF()) {
      rows.MoveLast();
      break;
    }
    item.text += FieldText(rows, "TEXT");
  }
  // Trailing blanks are trimmed only after joining, so blanks at the end of a piece that another
  // piece follows are kept.
  item.text = TrimRight(item.text);
  return item;
}

}  // namespace

std::optional<StripLayout> LoadStripLayout(Component& c, std::int32_t layoutId) {
  StripLayout layout;
  layout.id = layoutId;
  // With no reports database file the items stay empty and the layout is reported as not found
  // below, just as for an id with no rows.
  if (std::filesystem::exists(ReportsDatabasePath(c))) {
    std::shared_ptr<Database> forms = OpenReportsDatabase(c);
    // ItemOf appends whichever rows follow a CONTINUATION row, so this order decides which rows a
    // text continues into.
    Recordset rows = ROsqlString(c,
                                 "SELECT * FROM FORMS WHERE ID = " + std::to_string(layoutId) +
                                     " ORDER BY ITEMNAME, SEQ_NUM",
                                 forms.get());
    for (; !rows.IsEOF(); rows.MoveNext()) layout.items.push_back(ItemOf(rows));
    CloseRecordset(rows);
  }
  if (layout.items.empty()) {
    // The message is shown only when there is a UI; without one the caller just gets nullopt.
    if (c.ui) c.ui->Notify(kStripLayoutNotFound, "", MessageIcon::Critical);
    return std::nullopt;
  }
  std::vector<std::int32_t> categories;
  for (const StripLayoutItem& item : layout.items) {
    // stripWidth starts at 0 and stays 0 when no OBJWIDTH is above 0; OBJWIDTH 0, 360 and 288 give
    // 360.
    layout.stripWidth = std::max(layout.stripWidth, item.objWidth);
    if (item.category != 0) categories.push_back(item.category);
  }
  // Items with CATEGORY 0 add nothing, and with none left the ATTRIBUTES query is skipped and
  // elements stays empty; a category shown by two items is listed twice in IN, which still matches
  // its rows once.
  if (!categories.empty()) {
    std::string list;
    for (std::int32_t category : categories) {
      list += (list.empty() ? "" : ", ") + std::to_string(category);
    }
    // Unlike the FORMS query, this one is given no reports database handle.
    Recordset rs = ROsqlString(c,
                               "SELECT ATTRIBUTE, CATEGORY, SEQ_NUM, DESCRIPT FROM ATTRIBUTES "
                               "WHERE CATEGORY IN (" +
                                   list + ") ORDER BY SEQ_NUM, DESCRIPT");
    for (; !rs.IsEOF(); rs.MoveNext()) {
      BoardElement element{RowInt32(rs, "CATEGORY"), RowInt32(rs, "ATTRIBUTE"),
                           RowInt32(rs, "SEQ_NUM"), TrimBlanks(FieldText(rs, "DESCRIPT"))};
      // The map groups elements by category, and each group keeps the query's SEQ_NUM, DESCRIPT
      // order.
      layout.elements[element.category].push_back(std::move(element));
    }
    CloseRecordset(rs);
  }
  return layout;
}

}  // namespace vantprint::board
