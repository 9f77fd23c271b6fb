// The tool's sql and info commands, run as separate processes on fixture projects.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/fixture_db.h"
#include "support/tool_run.h"

namespace vantprint {
namespace {

using testing::RunTool;
using testing::ShellQuote;

// Strips 1, 2, 4, 5 and 6 are scenes on the board; 3 and 7 are separators with FLAGS '2' and a
// shooting date as their NAME; strip 8 has BOARD_STRIP 0, so it is off the board; 5 and 6 share
// BDPARENT 5. The quoted names exercise quoting in queries and output.
const char* kBoard = R"sql(
INSERT INTO DATA (KEY, SUBKEY, DATA1, DATA2, DATA3) VALUES ('[*PROJECT_TITLE*]', '', 'Night Ferry', 'Pilot', 'NF-7');
INSERT INTO DATA (KEY, SUBKEY, DATA1) VALUES ('[*PRODUCTION_COMPANY*]', '', 'Tidewater "North" Films');
INSERT INTO SCD (STRIPID, SEQ_NUM, BOARD_STRIP, SEPARATOR_STRIP, SCENENUM, BDPARENT, FLAGS, NAME) VALUES
  (1, 1, -1, 0, '1', 0, '', 'INT. FERRY - NIGHT'),
  (2, 2, -1, 0, '2', 0, '', 'EXT. DOCK - DAY'),
  (3, 3, -1, -1, '', 0, '2', '2027-03-01'),
  (4, 4, -1, 0, '21', 0, '', 'ext. dock - night'),
  (5, 5, -1, 0, '22', 5, '', 'Say "when"'),
  (6, 6, -1, 0, '22A', 5, '', 'Part of 22'),
  (7, 7, -1, -1, '', 0, '2', '2027-03-02'),
  (8, 8, 0, 0, '30', 0, '', 'OMITTED');
)sql";

// Rows of a query run straight on SQLite, printed as the tool prints them.
std::string SqliteRows(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  // The database is opened read-only; if the query fails to prepare, no rows are added, and the
  // empty result is caught by the EXPECT_FALSE in the test.
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  std::string out;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK) {
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
        const unsigned char* text = sqlite3_column_text(stmt, i);
        // Cells are joined with tabs and a NULL becomes an empty cell, the same layout the tool
        // prints.
        out += (i ? "\t" : "") + std::string(text ? reinterpret_cast<const char*>(text) : "");
      }
      out += "\n";
    }
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return out;
}

std::string Rows(const std::string& toolOutput) {
  // With no newline, find gives npos and npos + 1 wraps to 0, so the whole text comes back.
  return toolOutput.substr(toolOutput.find('\n') + 1);  // without the header line
}

// The whole file is read as raw bytes, so any write to the project shows up in a byte comparison.
std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

struct ToolOnFixture : ::testing::Test {
  // Every test gets a fresh database built from kBoard, and the fixture's directory serves as the
  // settings folder.
  testing::FixtureDatabase project{kBoard};
  std::string env = "XDG_CONFIG_HOME=" + project.dir.path();
  std::string options = "--project " + project.path + " ";
  testing::ToolRun Sql(const std::string& query) {
    // The query is shell-quoted so its quotes, backslashes and # signs reach the tool as one
    // argument.
    return RunTool(env, options + "sql " + ShellQuote(query));
  }
};

// Each Jet query must give exactly the rows that its hand-written SQLite form gives.
TEST_F(ToolOnFixture, JetQueriesAnswerAsTheirSqliteForms) {
  struct Case {
    const char* jet;
    const char* sqlite;
  } cases[] = {
      {"SELECT STRIPID FROM SCD WHERE SCENENUM LIKE \"2*\" ORDER BY STRIPID",
       "SELECT STRIPID FROM SCD WHERE SCENENUM LIKE '2%' ORDER BY STRIPID"},
      {"SELECT SCENENUM FROM SCD WHERE BOARD_STRIP = True AND SEPARATOR_STRIP = False ORDER BY "
       "SEQ_NUM",
       "SELECT SCENENUM FROM SCD WHERE BOARD_STRIP = -1 AND SEPARATOR_STRIP = 0 ORDER BY SEQ_NUM"},
      {"SELECT DISTINCTROW BDPARENT FROM SCD ORDER BY BDPARENT",
       "SELECT DISTINCT BDPARENT FROM SCD ORDER BY BDPARENT"},
      // Double-quoted strings, with a doubled quote inside, compare without regard to case.
      {"SELECT STRIPID FROM SCD WHERE NAME = \"say \"\"WHEN\"\"\"",
       "SELECT STRIPID FROM SCD WHERE NAME = 'say \"WHEN\"'"},
  };
  for (const Case& c : cases) {
    testing::ToolRun run = Sql(c.jet);
    EXPECT_EQ(run.status, 0) << c.jet << run.err;
    std::string expected = SqliteRows(project.path, c.sqlite);
    // An empty expected result would let a tool that prints no rows pass.
    EXPECT_FALSE(expected.empty()) << c.sqlite;
    EXPECT_EQ(Rows(run.out), expected) << c.jet;
  }
}

TEST_F(ToolOnFixture, PrintsHeaderNullsAndWholeNumbers) {
  testing::ToolRun run =
      Sql("SELECT STRIPID, SEQ_NUM * 1.0 AS HALF, DESC FROM SCD WHERE STRIPID <= 2");
  // SEQ_NUM * 1.0 is a real number but prints as a whole number, "1"; DESC is never set in kBoard,
  // so its cell is empty.
  EXPECT_EQ(run.out, "STRIPID\tHALF\tDESC\n1\t1\t\n2\t2\t\n");
}

// Jet's own answers, as its documentation publishes them: True is -1, text ignores case, \ and
// Mod round first, Format's text placeholders, DateAdd keeps to the month's last day (and the
// tool prints it as a date), TOP brings the rows tied with the last.
TEST_F(ToolOnFixture, GivesJetsAnswers) {
  testing::ToolRun run = Sql(
      R"(SELECT (2 > 1) AS R, "É" = "é" AS E, 11.6 \ 4 AS Q, 12.6 Mod 5 AS M, 19 Mod 6.7 AS N, )"
      R"(Format("465043799", "@@@-@@-@@@@") AS F, DateAdd("m", 1, #1/31/2027#) AS D)");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "R\tE\tQ\tM\tN\tF\tD\n-1\t-1\t3\t3\t5\t465-04-3799\t2/28/2027\n");

  // Each true comparison counts as -1, so Sum gives -2 for strips 6 and 7 and the minus sign turns
  // it into 2.
  run = Sql("SELECT -Sum(SEQ_NUM > 5) AS LATE FROM SCD WHERE (BOARD_STRIP = True) = True");
  EXPECT_EQ(run.out, "LATE\n2\n");  // strips 6 and 7; 8 is off the board
  // Trim together with case-blind comparison lets "22a" match strip 6's '22A'.
  run = Sql(R"(SELECT STRIPID FROM SCD WHERE Trim(SCENENUM) = "22a")");
  EXPECT_EQ(Rows(run.out), "6\n");
  run = Sql("SELECT TOP 1 STRIPID FROM SCD WHERE BDPARENT > 0 ORDER BY BDPARENT");
  EXPECT_EQ(Rows(run.out), "5\n6\n");  // both have BDPARENT 5
}

TEST_F(ToolOnFixture, RefusesWritesAndLeavesTheProjectAsItWas) {
  const std::string before = FileBytes(project.path);
  // The list includes a write hidden after a SELECT and a SELECT INTO, which creates a table; each
  // must exit 1 with nothing on stdout.
  for (const char* statement :
       {"DELETE FROM SCD", "UPDATE SCD SET NAME = \"x\"", "SELECT 1; DROP TABLE SCD",
        "INSERT INTO DATA (KEY) VALUES (\"x\")", "SELECT * INTO COPY FROM SCD"}) {
    testing::ToolRun run = Sql(statement);
    EXPECT_EQ(run.status, 1) << statement;
    EXPECT_EQ(run.out, "") << statement;
    EXPECT_FALSE(run.err.empty()) << statement;
  }
  // An unchanged file, byte for byte, shows that no statement was carried out even in part.
  EXPECT_EQ(FileBytes(project.path), before);
}

TEST_F(ToolOnFixture, InfoNamesTheProjectAndItsBoard) {
  testing::ToolRun run = RunTool(env, options + "info");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "project: " + project.path +
                         "\ntitle: Night Ferry\ncompany: Tidewater \"North\" Films\n"
                         "production number: NF-7\nscene strips: 4\nshooting days: 2\n"
                         "first shooting date: 2027-03-01\nlast shooting date: 2027-03-02\n");
}

TEST(ToolErrors, MissingOrForeignProjectsAndTablesAreNamed) {
  testing::TempDir dir;
  const std::string env = "XDG_CONFIG_HOME=" + dir.path();
  testing::ToolRun missing = RunTool(env, "--project " + dir.File("gone.db") + " info");
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("gone.db"), std::string::npos) << missing.err;

  // The file exists but holds plain text rather than a database, so it fails differently from a
  // missing file.
  std::ofstream(dir.File("letter.db")) << std::string(2048, 'x');
  testing::ToolRun foreign = RunTool(env, "--project " + dir.File("letter.db") + " info");
  EXPECT_EQ(foreign.status, 1);
  EXPECT_NE(foreign.err.find("letter.db"), std::string::npos) << foreign.err;

  testing::FixtureDatabase project(kBoard);
  testing::ToolRun table =
      RunTool(env, "--project " + project.path + " sql " + ShellQuote("SELECT * FROM NOSUCH"));
  EXPECT_EQ(table.status, 1);
  EXPECT_NE(table.err.find("NOSUCH"), std::string::npos) << table.err;

  // An unknown command is a usage error, status 2, set apart from the status 1 of a failed run.
  EXPECT_EQ(RunTool(env, "--project " + project.path + " nosuchcommand").status, 2);
}

}  // namespace
}  // namespace vantprint
