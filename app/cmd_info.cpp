// vantprint info: the project's identity and the shape of its board.
#include <cstdio>

#include "component/project_tables.h"
#include "component/query_helpers.h"
#include "tool.h"

namespace vantprint::tool {

namespace {

void Print(const std::string& name, const std::string& value) {
  std::printf("%s: %s\n", name.c_str(), value.c_str());
}

// Text of the first column of the first row, or an empty string when the query returns no rows;
// used for single-value queries such as COUNT(*).
std::string FirstRowText(Database& db, const std::string& sql) {
  Recordset rs = db.OpenRecordset(sql);
  if (rs.IsEOF()) return "";
  return FieldText(rs, rs.FieldNames().front());
}

// A file that is not a production project: what it lacks and what it holds.
void PrintOtherFile(Tool& tool) {
  Database& db = tool.database();
  ReadScope read(db);
  Print("project", tool.ProjectPath());
  // Names the missing production tables, then lists each table in sqlite_master in name order with
  // its row count.
  Print("production project", "no (" + MissingTablesText(MissingProjectTables(db)) + ")");
  Recordset tables =
      db.OpenRecordset("SELECT name FROM sqlite_master WHERE type = \"table\" ORDER BY name");
  for (; !tables.IsEOF(); tables.MoveNext()) {
    const std::string name = FieldText(tables, "name");
    // The table name is put in brackets so a name with spaces still makes a valid query.
    Print("table " + name, FirstRowText(db, "SELECT COUNT(*) FROM [" + name + "]") + " rows");
  }
}

}  // namespace

void AddInfoCommand(CLI::App& app, Tool& tool, ExitCode& code) {
  auto* cmd = app.add_subcommand("info", "print the project's title, company and board");
  cmd->callback([&tool, &code] {
    // Any missing production table switches to the plain listing; the run still ends with status
    // 0.
    if (!MissingProjectTables(tool.database()).empty()) {
      PrintOtherFile(tool);
      code = 0;
      return;
    }
    Component& c = tool.component();
    Database& db = *c.prjDatabase;
    ReadScope read(db);
    Print("project", tool.ProjectPath());
    Print("title", DataLookup(c, "[*PROJECT_TITLE*]", "", "DATA1"));
    Print("company", DataLookup(c, "[*PRODUCTION_COMPANY*]", "", "DATA1"));
    Print("production number", DataLookup(c, "[*PROJECT_TITLE*]", "", "DATA3"));
    // Scene strips on the board: separators are left out, and only strips with BDPARENT 0 or equal
    // to their own STRIPID count, so each group counts once.
    Print("scene strips",
          FirstRowText(db,
                       "SELECT COUNT(*) FROM SCD WHERE BOARD_STRIP = True AND "
                       "SEPARATOR_STRIP = False AND (BDPARENT = 0 OR BDPARENT = STRIPID)"));
    // Day breaks are board separators with a non-negative SEQ_NUM whose FLAGS start with "2"; one
    // shared FROM/WHERE tail serves the count and both date queries.
    const std::string dayBreaks =
        " FROM SCD WHERE BOARD_STRIP = True AND SEPARATOR_STRIP = True AND SEQ_NUM >= 0 AND "
        "FLAGS LIKE \"2*\"";
    Print("shooting days", FirstRowText(db, "SELECT COUNT(*)" + dayBreaks));
    // The first 10 characters of the NAME of the earliest and of the latest day break by SEQ_NUM;
    // empty when the board has no day break.
    Print("first shooting date",
          FirstRowText(db, "SELECT Left(NAME, 10)" + dayBreaks + " ORDER BY SEQ_NUM"));
    Print("last shooting date",
          FirstRowText(db, "SELECT Left(NAME, 10)" + dayBreaks + " ORDER BY SEQ_NUM DESC"));
    code = 0;
  });
}

}  // namespace vantprint::tool
