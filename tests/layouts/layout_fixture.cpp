/*
 * Builds what a layout test needs: SQL text for FORMS, TOC and USTRINGS rows, and a LayoutRun that
 * wires a Component to a project database, a user folder, a recording Ui, a page recorder and a
 * fixed clock. Tests call Forms first to write FORMS.MDB into the user folder, then Print, which
 * reads that file through the component.
 */
#include "layout_fixture.h"

namespace vantprint::testing {

namespace {

// A fixed moment, so date system values print the same text on every run; tm_mon counts from 0 and
// tm_year from 1900.
std::tm Moment() {
  std::tm t{};
  t.tm_year = 2026 - 1900;
  t.tm_mon = 2;
  t.tm_mday = 9;
  t.tm_hour = 9;
  return t;
}

std::string N(double v) {
  return NumberText(v);
}
std::string B(bool v) {
  // True is stored as -1 and false as 0.
  return v ? "-1" : "0";
}
// An SQLite string literal.
std::string Q(const std::string& text) {
  // Each single quote is doubled, so it's becomes 'it''s'.
  std::string out = "'";
  for (char ch : text) {
    out += ch;
    if (ch == '\'') out += ch;
  }
  return out + "'";
}

}  // namespace

// The value order must match the column list; VALIGNMENT and DRAWSTYLE are always written as 0
// because Item has no field for them.
std::string InsertItem(const Item& i) {
  return "INSERT INTO FORMS (ID, ITEMTYPE, ITEMNAME, SEQ_NUM, LAYOUT, PAGESTYLE, PAGE2ADJUST, "
         "DATASOURCE, DATAFIELD, DETAILGROUP, BREAK1FIELD, BREAK1TITLE, LINKFIELD, LINESPACING, "
         "FONTNAME, FONTSIZE, FONTBOLD, FORECOLOR, \"TEXT\", CONTINUATION, \"LEFT\", \"TOP\", "
         "WIDTH, HEIGHT, ALIGNMENT, VALIGNMENT, DRAWWIDTH, DRAWSTYLE, FILLCOLOR, FILLSTYLE, X1, "
         "Y1, "
         "X2, Y2) VALUES (" +
         N(i.id) + ", " + N(i.type) + ", " + Q(i.name) + ", " + N(i.seq) + ", " + N(i.layout) +
         ", " + N(i.pageStyle) + ", " + N(i.page2Adjust) + ", " + Q(i.dataSource) + ", " +
         Q(i.dataField) + ", " + N(i.group) + ", " + Q(i.breakField) + ", " + Q(i.breakTitle) +
         ", " + Q(i.linkField) + ", " + N(i.lineSpacing) + ", " + Q(i.font) + ", " + N(i.size) +
         ", " + B(i.bold) + ", " + N(i.color) + ", " + Q(i.text) + ", " + B(i.continuation) + ", " +
         N(i.left) + ", " + N(i.top) + ", " + N(i.width) + ", " + N(i.height) + ", " +
         N(i.alignment) + ", 0, " + N(i.drawWidth) + ", 0, " + N(i.fillColor) + ", " +
         N(i.fillStyle) + ", " + N(i.x1) + ", " + N(i.y1) + ", " + N(i.x2) + ", " + N(i.y2) +
         ");\n";
}

std::string InsertToc(int id, const std::string& name, double lineSpacing, int detailSpacing) {
  return "INSERT INTO TOC (ID, NAME, LINESPACING, DETAILSPACING) VALUES (" + N(id) + ", " +
         Q(name) + ", " + N(lineSpacing) + ", " + N(detailSpacing) + ");\n";
}

std::string InsertQuery(int id, const std::string& text) {
  std::string sql;
  // The text is cut into 60-character pieces with SEQ_NUM counting from 1, so a 130-character
  // query gives three rows of 60, 60 and 10 characters; an empty text gives no rows.
  for (size_t at = 0, seq = 1; at < text.size(); at += 60, ++seq)
    sql += "INSERT INTO USTRINGS (TYPE, ID, SEQ_NUM, \"TEXT\") VALUES (0, " + N(id) + ", " +
           N(static_cast<double>(seq)) + ", " + Q(text.substr(at, 60)) + ");\n";
  return sql;
}

LayoutRun::LayoutRun(const std::string& projectSql) : project(projectSql), clock(Moment()) {
  c.ui = &ui;
  c.clock = &clock;
  c.prjDatabase = project.db;
  // The trailing slash lets Forms append FORMS.MDB directly.
  c.UserPath = user.path() + "/";
  c.outputDevice = &device;
}

void LayoutRun::Forms(const std::vector<Item>& items, const std::string& moreSql) {
  std::string sql = "BEGIN;\n";
  for (const Item& i : items) sql += InsertItem(i);
  sql += moreSql + "COMMIT;\n";
  // The schema runs first, then all the inserts inside one transaction.
  BuildDatabaseFile(c.UserPath + "FORMS.MDB", SourceFile("src/data/schema/forms.sql") + sql, false);
}

LayoutResult LayoutRun::Print(int layoutId, std::int16_t pageKind) {
  // A document is started only if none is open, so a test that already called StartDoc keeps its
  // pages.
  if (!device.DocumentOpen()) device.StartDoc();
  return PrintLayout(c, layoutId, true, true, tables, variables, pageKind);
}

std::vector<std::string> LayoutRun::Messages() const {
  std::vector<std::string> out;
  for (const ShownMessage& m : ui.messages) out.push_back(m.text);
  return out;
}

}  // namespace vantprint::testing
