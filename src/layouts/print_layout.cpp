#include "layouts/print_layout.h"

#include "component/component.h"
#include "component/query_helpers.h"
#include "component/reports_database.h"
#include "data/database.h"
#include "layouts/column_tables.h"
#include "layouts/data_source.h"
#include "layouts/links.h"
#include "layouts/printable_place.h"
#include "layouts/row_values.h"
#include "output/dates.h"
#include "output/page_frame.h"
#include "output/text_block.h"

namespace vantprint {

namespace {

enum ItemType : std::int16_t {
  kText = 1,
  kRectangle = 2,
  kDataField = 3,
  kLineFirst = 4,
  kLineLast = 6
};

// Layout arguments 1 to 4 taken from the launch record, which is then cleared.
LayoutArguments TakeLayoutArguments(Component& c) {
  LayoutArguments arguments;
  for (size_t i = 1; i <= 4; ++i) arguments[i] = c.launchRecord[i];
  for (size_t i = 1; i < c.launchRecord.size(); ++i) c.launchRecord[i].clear();
  return arguments;
}

void SetRowFont(OutputDevice& device, const Recordset& row) {
  SetLayoutFont(device, FieldText(row, "FONTNAME"), RowNumber(row, "FONTSIZE"),
                RowFlag(row, "FONTBOLD"), RowFlag(row, "FONTITALIC"), RowFlag(row, "FONTUNDERL"),
                RowFlag(row, "FONTSTRIKE"));
  device.SetTextColor(RowInt32(row, "FORECOLOR"));
}

// A text item with its continuation rows: the TEXT values joined, trailing blanks removed. Leaves
// the recordset on the last row of the item.
std::string ItemText(Recordset& rows) {
  std::string text = FieldText(rows, "TEXT");
  while (RowFlag(rows, "CONTINUATION")) {
    rows.MoveNext();
    if (rows.IsEOF()) {
      rows.MoveLast();
      break;
    }
    text += FieldText(rows, "TEXT");
  }
  return TrimRight(text);
}

// The box and alignment of a text or data field.
struct ItemBox {
  double left, top, width, height;
  int alignment;
};

ItemBox BoxOf(const Recordset& row) {
  return {RowNumber(row, "LEFT"), RowNumber(row, "TOP"), RowNumber(row, "WIDTH"),
          RowNumber(row, "HEIGHT"), RowInt16(row, "ALIGNMENT")};
}

// Prints the text in the item's box (in the current font), the box kept inside the area.
void PrintBlock(Component& c, const PrintableArea& area, const ItemBox& box,
                const std::string& text, double adjustment, int vAlign) {
  OutputDevice& device = *c.outputDevice;
  BlockSpan span = SpanInside(area, box.left, box.width);
  double top = TopInside(area, box.top + adjustment, LineHeight(device));
  PrintInBlock(*c.ui, device, text, span.left, top, HeightInside(area, top, box.height), span.width,
               0, 0, 0, box.alignment, vAlign);
}

void DrawRectangleItem(OutputDevice& device, const PrintableArea& area, const Recordset& row,
                       double adjustment) {
  device.SetPenWidth(RowNumber(row, "DRAWWIDTH"));
  device.SetPenStyle(RowInt16(row, "DRAWSTYLE"));
  device.SetBrushColor(RowInt32(row, "FILLCOLOR"));
  device.SetBrushStyle(RowInt16(row, "FILLSTYLE"));
  device.SetPenColor(RowInt32(row, "FORECOLOR"));
  double left = RowNumber(row, "LEFT");
  double top = RowNumber(row, "TOP");
  device.DrawRectangle(XInside(area, left), YInside(area, top + adjustment),
                       XInside(area, left + RowNumber(row, "WIDTH")),
                       YInside(area, top + RowNumber(row, "HEIGHT") + adjustment));
  device.SetPenWidth(1);
}

void DrawLineItem(OutputDevice& device, const PrintableArea& area, const Recordset& row,
                  double adjustment) {
  device.SetPenWidth(RowNumber(row, "DRAWWIDTH"));
  device.SetPenStyle(RowInt16(row, "DRAWSTYLE"));
  device.DrawLine(
      XInside(area, RowNumber(row, "X1")), YInside(area, RowNumber(row, "Y1") + adjustment),
      XInside(area, RowNumber(row, "X2")), YInside(area, RowNumber(row, "Y2") + adjustment));
  device.SetPenWidth(1);
}

// A data field opens a detail group when it has a data source of its own (not blank, not "X"), a
// detail group number other than 0 (group 0 holds the page's own fields), and a number other than
// the group opened last.
void OpenDetailGroup(const Recordset& row, DetailGroupTable& groups, double& lastGroup,
                     std::string& groupDataSource) {
  std::string dataSource = TrimBlanks(FieldText(row, "DATASOURCE"));
  double detailGroup = RowNumber(row, "DETAILGROUP");
  if (dataSource.empty() || Upper(dataSource) == "X" || detailGroup == 0 ||
      detailGroup == lastGroup)
    return;
  lastGroup = detailGroup;
  groupDataSource = FieldText(row, "DATASOURCE");
  groups.push_back({detailGroup, groupDataSource, 0, TrimBlanks(FieldText(row, "BREAK1FIELD")),
                    TrimBlanks(FieldText(row, "BREAK1TITLE"))});
}

bool PrintsOnFirstPage(std::int16_t pageStyle) {
  return pageStyle == 0 || pageStyle == 1;
}

// A field that may give the body a column: a detail source (SQL, APP), or a name the layout's fixed
// name table may know (blank, "X"). Variables and system values never do, and are not looked up on
// pages they do not print on.
bool MayBeBodyColumn(const Recordset& row) {
  ParsedDataSource source = ParseDataSource(FieldText(row, "DATASOURCE"));
  return source.blank || source.byName || source.type == "SQL" || source.type == "APP";
}

}  // namespace

LayoutResult PrintLayout(Component& c, std::int32_t layoutId, bool includeData, bool topLevel,
                         ColumnTables& tables, const VariableTable& variables,
                         std::int16_t pageKind) {
  OutputDevice& device = *c.outputDevice;
  LayoutArguments arguments = TakeLayoutArguments(c);

  std::shared_ptr<Database> forms = OpenReportsDatabase(c);
  Recordset rows = ROsqlString(c,
                               "SELECT * FROM FORMS WHERE ID = " + std::to_string(layoutId) +
                                   " ORDER BY DETAILGROUP, DATASOURCE, [TOP], [LEFT], ITEMNAME, "
                                   "SEQ_NUM",
                               forms.get());
  if (rows.IsEOF()) {
    CloseRecordset(rows);
    c.ui->Notify(kLayoutNotFound);
    return LayoutResult::Done;
  }

  c.ui->SetPointer(Pointer::Hourglass);
  LayoutProgress progress(c);
  progress.SetCaption("Printing layout");
  progress.ShowCancelButton();
  progress.SetFraction(0);
  progress.ShowBar();

  if (includeData) SizeFixedColumnTables(layoutId, tables);
  bool continuationCall = LeadingNumber(arguments[3]) != 0;
  bool budgetLayout = layoutId == 3 || layoutId == 4;
  if (topLevel && !(budgetLayout && continuationCall))
    device.SetOrientation(RowInt32(rows, "LAYOUT") - 1);

  // After the orientation: the area is that of the page as it prints.
  PrintableArea area = PrintableAreaOf(c);

  rows.MoveLast();
  rows.MoveFirst();
  long count = rows.RecordCount();
  DetailGroupTable groups;
  double lastGroup = -1;
  std::string groupDataSource;
  bool suppressDrawing = layoutId == 4 && continuationCall;

  for (; !rows.IsEOF(); rows.MoveNext()) {
    if (progress.YieldAndCheckCancel()) {
      CloseRecordset(rows);
      device.KillDoc();
      device.SetTextColor(kBlack);
      c.ui->SetPointer(Pointer::Default);
      return LayoutResult::Cancelled;
    }
    progress.SetFraction(static_cast<double>(rows.AbsolutePosition()) / count);

    std::int16_t itemType = RowInt16(rows, "ITEMTYPE");
    std::int32_t adjustment = 0;
    bool printable = IsPageStylePrintable(*c.ui, RowInt16(rows, "PAGESTYLE"), pageKind,
                                          RowInt32(rows, "PAGE2ADJUST"), adjustment);
    if (!printable) adjustment = 0;
    bool draw = printable && !suppressDrawing;

    if (itemType == kText) {
      // The continuation rows belong to the item whether it prints or not; the first row holds
      // the item's font and box.
      if (draw) SetRowFont(device, rows);
      ItemBox box = BoxOf(rows);
      std::string text = ItemText(rows);
      if (draw) PrintBlock(c, area, box, text, adjustment, 0);
    } else if (itemType == kRectangle) {
      if (draw) DrawRectangleItem(device, area, rows, adjustment);
    } else if (itemType >= kLineFirst && itemType <= kLineLast) {
      if (draw) DrawLineItem(device, area, rows, adjustment);
    } else if (itemType == kDataField && includeData) {
      // The body prints the columns of the first page on every page. A continuation call
      // refreshes them from the same rows whatever their page style, so each page starts from the
      // stored TOP and the body shifts it once; a field of the continuation pages only prints its
      // text there and takes no column.
      bool bodyColumn = PrintsOnFirstPage(RowInt16(rows, "PAGESTYLE"));
      if (!printable && !(bodyColumn && MayBeBodyColumn(rows))) continue;
      DetailGroupTable pageOnly;
      if (bodyColumn) {
        OpenDetailGroup(rows, groups, lastGroup, groupDataSource);
      } else {
        pageOnly = groups;
      }
      LayoutField field{FieldText(rows, "ITEMNAME"), FieldText(rows, "DATASOURCE"),
                        FieldText(rows, "DATAFIELD"), RowNumber(rows, "DETAILGROUP")};
      int column = 0;
      std::string text = ResolveDataSource(c, layoutId, field, arguments, variables,
                                           bodyColumn ? groups : pageOnly, column);
      if (printable && text != kNothingToPrint && !suppressDrawing) {
        SetRowFont(device, rows);
        PrintBlock(c, area, BoxOf(rows), text, adjustment, RowInt16(rows, "VALIGNMENT"));
      }
      if (bodyColumn && column != 0) RegisterColumn(tables, column, rows, groupDataSource);
    }
  }
  CloseRecordset(rows);
  PrintFooter(c);

  LayoutResult result = LayoutResult::Done;
  if (includeData && topLevel) {
    if (layoutId == 2) {
      c.ui->Notify(kCallsheetBodyObsolete);
    } else {
      result = PrintReportBody(c, layoutId, *forms, groups, tables, variables, arguments[1]);
    }
  }
  if (topLevel) {
    device.SetTextColor(kBlack);
    c.ui->SetPointer(Pointer::Default);
  }
  return result;
}

}  // namespace vantprint
