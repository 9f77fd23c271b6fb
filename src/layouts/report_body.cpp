// The detail body of a layout: one line block per row of the detail group's query, below the page's
// own items, with break titles, linked columns and continuation pages.
#include <algorithm>
#include <limits>
#include <map>
#include <optional>

#include "component/component.h"
#include "component/query_helpers.h"
#include "data/database.h"
#include "layouts/body_row.h"
#include "layouts/column_expression.h"
#include "layouts/column_tables.h"
#include "layouts/data_source.h"
#include "layouts/links.h"
#include "layouts/print_layout.h"
#include "layouts/printable_place.h"
#include "layouts/row_measure.h"
#include "layouts/row_values.h"
#include "layouts/sql_parameters.h"
#include "layouts/variables.h"
#include "output/dates.h"
#include "output/page_frame.h"
#include "output/text_block.h"

namespace vantprint {

namespace {

constexpr int kGroup = 0;  // the body prints one detail group
constexpr int kOwnLevel = 1;
// Air between the body's lowest line and the page footer (twips).
constexpr double kFooterClearance = 60;

struct BodySpacing {
  double lineSpacing = 0;    // between the lines of one column
  double detailSpacing = 0;  // after each row
};

BodySpacing ReadSpacing(Component& c, Database& forms, std::int32_t layoutId) {
  BodySpacing spacing;
  Recordset toc = ROsqlString(
      c, "SELECT LINESPACING, DETAILSPACING FROM TOC WHERE ID = " + std::to_string(layoutId),
      &forms);
  if (!toc.IsEOF()) {
    spacing.lineSpacing = RowNumber(toc, "LINESPACING");
    spacing.detailSpacing = RowInt32(toc, "DETAILSPACING");
  }
  CloseRecordset(toc);
  return spacing;
}

std::string StoredQuery(Component& c, Database& forms, const std::string& dataSource) {
  return ReadLongText(c, &forms, Recordset(), "", 0, DataSourceId(dataSource));
}

// The row state of one body run.
class Body {
 public:
  Body(Component& c, std::int32_t layoutId, Database& forms, ColumnTables& tables,
       const VariableTable& variables, const DetailGroup& group, const BodySpacing& spacing)
      : c_(c),
        device_(*c.outputDevice),
        layoutId_(layoutId),
        forms_(forms),
        tables_(tables),
        variables_(variables),
        group_(group),
        spacing_(spacing),
        crew_(c),
        progress_(c) {}

  LayoutResult Run(const std::string& query) {
    resultSets_.clear();
    resultSets_.emplace_back();
    resultSets_[kGroup].resize(kOwnLevel + 1);
    resultSets_[kGroup][kOwnLevel] = ROsqlString(c_, query);
    // Linked levels are added behind it, so the group's rows are always reached afresh.
    auto rows = [this]() -> Recordset& { return resultSets_[kGroup][kOwnLevel]; };
    if (!rows().IsEOF()) {
      rows().MoveLast();
      rows().MoveFirst();
    }
    long count = std::max(rows().RecordCount(), 1L);
    if (!group_.breakField.empty() && !rows().IsEOF())
      previousBreak_ = FieldText(rows(), group_.breakField) + "X";
    PreparePages();

    double rowOffset = 0;
    bool pageHasRows = false;
    while (!rows().IsEOF()) {
      CloseLinkedLevels();
      double rowTop = 0;
      double lowest = -std::numeric_limits<double>::infinity();
      double step = spacing_.lineSpacing;
      double rowStart = BodyTop() + rowOffset;
      double startOffset = rowOffset;
      std::vector<RowText> texts;
      for (int column = 1; column <= group_.columnCount; ++column) {
        if (progress_.YieldAndCheckCancel()) return Cancel();
        progress_.SetFraction(static_cast<double>(rows().AbsolutePosition()) / count);
        if (column > tables_.a.UpperColumn()) continue;
        rowTop = NumberOf(Slot(column_slot::kTop, column));
        if (!TrimBlanks(Slot(column_slot::kLinkField, column).Text()).empty()) continue;
        step = LineStep(column);
        LayBreakTitle(column, rowTop + rowOffset, rowOffset, step, rowStart, texts);
        LayColumn(column, rowTop + rowOffset, lowest, step, rowStart, texts);
      }
      if (lowest + step > rowTop + rowOffset) rowOffset = lowest - rowTop + step;
      rowOffset += spacing_.detailSpacing;
      rows().MoveNext();

      std::optional<double> top = PlaceRow(texts, rowStart, pageHasRows);
      if (!top) return LayoutResult::Cancelled;
      pageHasRows = true;
      rowOffset = *top + (rowOffset - startOffset) - BodyTop();

      if (BodyTop() + rowOffset > kBodyPageBreakY && !rows().IsEOF()) {
        if (!NewBodyPage()) return LayoutResult::Cancelled;
        rowOffset = 0;
        pageHasRows = false;
      }
    }
    CloseAll();
    return LayoutResult::Done;
  }

 private:
  const Value& Slot(int slot, int column) const { return tables_.a.At(slot, column); }

  // Where the body's rows start on the current page: the TOP of its first column.
  double BodyTop() const {
    return tables_.a.UpperColumn() >= 1 ? NumberOf(Slot(column_slot::kTop, 1)) : 0;
  }

  // The next page: the layout's continuation items and footer, the columns refreshed from the
  // stored layout and moved by their page-2 adjustment once. False when the user cancelled.
  bool NewBodyPage() {
    device_.NewPage();
    if (PrintLayout(c_, layoutId_, true, false, tables_, variables_, kContinuationPage) ==
        LayoutResult::Cancelled) {
      CloseAll();
      return false;
    }
    progress_.SetCaption("Printing Detail");
    ApplyPage2Adjust(tables_.a);
    return true;
  }

  // Prints a row whose top would be at rowStart. A row that does not fit in the room left starts
  // the next page (unless it is the page's first); one taller than a whole page starts where it
  // is, is cut between its lines and goes on over the pages after. Answers where the row's top
  // lies as seen from the page it ends on (above that page's top when it was cut), or nothing
  // when the user cancelled.
  std::optional<double> PlaceRow(const std::vector<RowText>& texts, double rowStart,
                                 bool pageHasRows) {
    double height = RowHeight(texts);
    if (pageHasRows && rowStart + height > bodyBottom_ &&
        continuationTop_ + height <= bodyBottom_) {
      if (!NewBodyPage()) return std::nullopt;
      rowStart = BodyTop();
    }
    double done = 0;  // the part of the row on the pages before
    for (;;) {
      double cut = RowCut(texts, done, bodyBottom_ - rowStart);
      PrintTexts(texts, done, cut, rowStart - done);
      if (cut == std::numeric_limits<double>::infinity()) return rowStart - done;
      if (!NewBodyPage()) return std::nullopt;
      rowStart = BodyTop();
      done = cut;
    }
  }

  // The room of the pages: the printable area, the foot of the body above the page footer and the
  // top of a continuation page, which the rows are measured against.
  void PreparePages() {
    area_ = PrintableAreaOf(c_);
    bodyBottom_ = FooterTop(c_) - kFooterClearance;
    // The columns hold their stored top on the first page; continuation pages move it once.
    continuationTop_ =
        tables_.a.UpperColumn() >= 1 ? BodyTop() + NumberOf(Slot(column_slot::kPage2Adjust, 1)) : 0;
    measure_.emplace(*c_.ui, device_, tables_.a, area_, bodyBottom_ - continuationTop_);
  }

  // The step between lines: the layout's line spacing, else the column's, else one line of its
  // font (a layout without spacing would print every row on top of the one before).
  double LineStep(int column) {
    if (spacing_.lineSpacing > 0) return spacing_.lineSpacing;
    double own = NumberOf(Slot(column_slot::kLineSpacing, column));
    if (own > 0) return own;
    return measure_->LineHeight(column);
  }

  double Lay(std::vector<RowText>& texts, RowText text, double y, double rowStart) {
    return measure_->Add(texts, std::move(text), y, rowStart);
  }

  // Prints the texts from dy `from` up to the cut, with the row's top at rowTop.
  void PrintTexts(const std::vector<RowText>& texts, double from, double cut, double rowTop) {
    for (const RowText& t : texts) {
      if (t.dy < from || t.dy >= cut) continue;
      ApplyRowTextStyle(device_, tables_.a, t.column, t.breakTitle);
      PrintInBlock(*c_.ui, device_, t.text, t.left, rowTop + t.dy, 0, t.width, 0, 0, 0, t.alignment,
                   0);
    }
  }

  void LayBreakTitle(int column, double y, double& rowOffset, double step, double rowStart,
                     std::vector<RowText>& texts) {
    if (group_.breakField.empty()) return;
    std::string value = TrimBlanks(FieldText(resultSets_[kGroup][kOwnLevel], group_.breakField));
    if (value == previousBreak_) return;
    double left = NumberOf(Slot(column_slot::kLeft, column));
    // The title is kept trimmed, so one blank parts it from the value ("Unit" and "2").
    RowText title;
    title.column = column;
    title.breakTitle = true;
    title.text = group_.breakTitle.empty() ? value : group_.breakTitle + " " + value;
    title.left = left;
    title.width = area_.right - left;
    title.alignment = kBlockLeft;
    Lay(texts, std::move(title), y, rowStart);
    rowOffset += 2 * step;
    previousBreak_ = value;
  }

  // A column whose data source is neither "X" nor the group's is linked: its own query, with the
  // enclosing rows' values as parameters, opens one level deeper, and the column prints once per
  // row of it (nothing when it has none). Other columns print from the group's own row.
  void LayColumn(int column, double y, double& lowest, double step, double rowStart,
                 std::vector<RowText>& texts) {
    std::string dataSource = Upper(TrimBlanks(Slot(column_slot::kDataSource, column).Text()));
    std::string expression = Slot(column_slot::kDataField, column).Text();
    double lineOffset = 0;
    if (dataSource == "X" || dataSource == Upper(TrimBlanks(group_.dataSource))) {
      LayExpression(column, expression, resultSets_[kGroup][kOwnLevel], y, lineOffset, lowest, step,
                    rowStart, texts);
      return;
    }
    std::vector<Recordset>& levels = resultSets_[kGroup];
    int level = static_cast<int>(levels.size());
    // The linked query runs once for every row of the group: its whole-number parameters are
    // bound, so that it is translated and prepared once.
    std::string query = LinkedQuery(dataSource);
    std::vector<std::int64_t> marks;
    ReplaceSQLparms(*c_.ui, query, resultSets_, kGroup, level, &marks);
    levels.push_back(marks.empty() ? ROsqlString(c_, query) : ROsqlString(c_, query, marks));
    Recordset& linked = levels.back();
    for (; !linked.IsEOF(); linked.MoveNext())
      LayExpression(column, expression, linked, y, lineOffset, lowest, step, rowStart, texts);
    if (linked.RecordCount() > 0) linked.MoveFirst();
  }

  void LayExpression(int column, const std::string& expression, const Recordset& row, double y,
                     double& lineOffset, double& lowest, double step, double rowStart,
                     std::vector<RowText>& texts) {
    double left = NumberOf(Slot(column_slot::kLeft, column));
    double width = NumberOf(Slot(column_slot::kWidth, column));
    int alignment = Int16Of(Slot(column_slot::kAlignment, column));
    for (const std::string& line : ExpressionLines(expression)) {
      std::vector<ExpressionPiece> pieces = ParseExpressionLine(line);
      std::vector<std::string> values = EvaluateExpressionLine(
          pieces, [&](const ExpressionTerm& term) { return TermValue(term, row); });
      // A line whose optional pieces were all left out takes no room.
      if (values.empty() && !pieces.empty()) continue;
      double x = left;
      double lineBottom = y + lineOffset;
      for (std::string& value : values) {
        RowText text;
        text.column = column;
        text.left = x;
        text.width = width;
        text.alignment = alignment;
        double advance = measure_->TextWidth(column, value);
        text.text = std::move(value);
        lineBottom = std::max(lineBottom, Lay(texts, std::move(text), y + lineOffset, rowStart));
        x += advance;
      }
      lowest = std::max(lowest, lineBottom);
      lineOffset = lineBottom - y + step;
    }
  }

  std::string TermValue(const ExpressionTerm& term, const Recordset& row) {
    std::string name = Upper(term.name);
    if (name == "$SPACE") return "";
    if (name == "$BUILDNAMEFORWARD") return crew_.ForwardName(row);
    if (name == "$ADDRESS") return crew_.AddressText(RowInt32(row, "ADDRESSID"));
    if (name == "$PHONES") return crew_.PhoneList(RowInt32(row, "PERSONID"));
    if (name == "$ATTRIBUTEFIRSTSETCALL") {
      auto variable = [&](const char* n) {
        return LeadingNumber(ReplaceVariable(*c_.ui, n, variables_));
      };
      return FirstSetCall(c_, RowInt32(row, "ATTRIBUTE"), RowInt32(row, "CATEGORY"),
                          variable("currDaySEQ"), static_cast<std::int32_t>(variable("currDayID")),
                          variable("prevDaySEQ"));
    }
    if (name == "$VAR") return ReplaceVariable(*c_.ui, term.argument, variables_);
    if (row.IsEOF() || row.IsBOF() || !row.HasField(term.name)) return "";
    return FieldText(row, term.name);
  }

  // The stored query of a linked column, read from the reports database once per run rather than
  // once for every row of the group.
  const std::string& LinkedQuery(const std::string& dataSource) {
    auto found = linkedQueries_.find(dataSource);
    if (found == linkedQueries_.end())
      found = linkedQueries_.emplace(dataSource, StoredQuery(c_, forms_, dataSource)).first;
    return found->second;
  }

  void CloseLinkedLevels() {
    std::vector<Recordset>& levels = resultSets_[kGroup];
    while (levels.size() > kOwnLevel + 1) {
      CloseRecordset(levels.back());
      levels.pop_back();
    }
  }

  void CloseAll() {
    for (auto& levels : resultSets_)
      for (Recordset& rs : levels) CloseRecordset(rs);
  }

  LayoutResult Cancel() {
    CloseAll();
    device_.KillDoc();
    return LayoutResult::Cancelled;
  }

  Component& c_;
  OutputDevice& device_;
  std::int32_t layoutId_;
  Database& forms_;
  ColumnTables& tables_;
  const VariableTable& variables_;
  const DetailGroup& group_;
  BodySpacing spacing_;
  LayoutCrew crew_;
  LayoutProgress progress_;
  ResultSetTable resultSets_;
  std::map<std::string, std::string> linkedQueries_;
  std::string previousBreak_;
  std::optional<RowMeasure> measure_;
  PrintableArea area_;
  double bodyBottom_ = 0;
  double continuationTop_ = 0;  // where rows start on a continuation page
};

}  // namespace

LayoutResult PrintReportBody(Component& c, std::int32_t layoutId, Database& forms,
                             DetailGroupTable& groups, ColumnTables& tables,
                             const VariableTable& variables, const std::string& argument1) {
  LayoutProgress(c).SetCaption("Printing Detail");
  if (groups.size() > 1) {
    c.ui->Notify(kMultipleDetailGroups, "", MessageIcon::Critical);
    return LayoutResult::Done;
  }
  if (groups.empty()) return LayoutResult::Done;
  BodySpacing spacing = ReadSpacing(c, forms, layoutId);
  const DetailGroup& group = groups.front();
  std::string query;
  if (ParseDataSource(group.dataSource).type == "APP") {
    if (DataSourceId(group.dataSource) != 1) {
      c.ui->Notify(kApplicationSourceAboveOne);
      return LayoutResult::Done;
    }
    query = argument1;
  } else {
    query = StoredQuery(c, forms, group.dataSource);
  }
  return Body(c, layoutId, forms, tables, variables, group, spacing).Run(query);
}

}  // namespace vantprint
