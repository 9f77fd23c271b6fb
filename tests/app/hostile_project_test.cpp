// Every report of the catalogue over a hostile project: the demo production with every text field
// rewritten to quotes, ";", "--", "@" parameters, wildcards, brackets, the code-255 character,
// control characters, invalid UTF-8 and, in the first row of every table, 100 KB texts. Each
// report ends with a document or a one-line message, and the project file is never changed.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "dialog/report_catalogue.h"
#include "support/fixture_db.h"
#include "support/tool_run.h"

namespace vantprint {
namespace {

std::string HundredKilobytes() {
  // Words, a long run without blanks, and every hostile mark, over and over.
  const std::string phrase = "INT. KITCHEN; -- 'O''Brien' \"x\" @_-1_NAME *#[A-Z]! \xFF \xC3\xBF ";
  std::string text;
  while (text.size() < 50 * 1024) text += phrase;
  text += std::string(8 * 1024, 'W');
  while (text.size() < 100 * 1024) text += phrase;
  return text;
}

const std::vector<std::string>& HostileTexts() {
  static const std::vector<std::string> texts = {
      "O'Brien \"The \"\"Quote\"\"\" ''",
      "x'; DROP TABLE CR; --",
      "@_-1_LASTNAME @NAME @_0_X @",
      "* # ? % [A-Z] [!x] [ ] ]",
      "\xFF\xFF code 255 \xC3\xBF",
      std::string("ctl \x01\x07\x08\t\r\n\x1b[31m\x7f end") + std::string(1, '\0') + "after nul",
      "bad \xC3\x28 \xA0\xA1 \xF0\x28\x8C\x28 \xED\xA0\x80 \xC0\xAF",
      "[NAME]) OR 1=1 -- #1/1/2027# & \"x\" |DDEWBOX|12",
  };
  return texts;
}

void Exec(sqlite3* db, const std::string& sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    std::string why = error ? error : "?";
    sqlite3_free(error);
    throw std::runtime_error(why + " in " + sql);
  }
}

// The day-break codes stay, so that the board still has days for the day reports to walk.
bool KeptAsItIs(const std::string& table, const std::string& column) {
  return table == "SCD" && column == "FLAGS";
}

void MakeHostileProject(const std::string& from, const std::string& to) {
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(to.c_str(), &db), SQLITE_OK);
  Exec(db, "PRAGMA synchronous = OFF; BEGIN");
  std::vector<std::string> tables;
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &st, nullptr);
  while (sqlite3_step(st) == SQLITE_ROW)
    tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
  sqlite3_finalize(st);
  const std::string huge = HundredKilobytes();
  for (const std::string& table : tables) {
    std::vector<std::string> columns;
    sqlite3_prepare_v2(db, ("PRAGMA table_info(\"" + table + "\")").c_str(), -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
      std::string column = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
      std::string type = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
      if (type.find("TEXT") != std::string::npos && !KeptAsItIs(table, column))
        columns.push_back(column);
    }
    sqlite3_finalize(st);
    std::vector<sqlite3_int64> rows;
    sqlite3_prepare_v2(db, ("SELECT rowid FROM \"" + table + "\" ORDER BY rowid").c_str(), -1, &st,
                       nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) rows.push_back(sqlite3_column_int64(st, 0));
    sqlite3_finalize(st);
    for (std::size_t c = 0; c < columns.size(); ++c) {
      sqlite3_prepare_v2(
          db, ("UPDATE \"" + table + "\" SET \"" + columns[c] + "\" = ?1 WHERE rowid = ?2").c_str(),
          -1, &st, nullptr);
      for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::string& text = r == 0 ? huge : HostileTexts()[(r + c) % HostileTexts().size()];
        sqlite3_bind_text(st, 1, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        sqlite3_bind_int64(st, 2, rows[r]);
        sqlite3_step(st);
        sqlite3_reset(st);
      }
      sqlite3_finalize(st);
    }
  }
  Exec(db, "COMMIT");
  sqlite3_close(db);
}

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST(HostileProject, EveryReportEndsWithADocumentOrOneLineAndTheProjectStaysAsItWas) {
  testing::TempDir home;
  const std::string project = home.File("hostile.db");
  MakeHostileProject(std::string(VANTPRINT_DEMO_DIR) + "/project.db", project);
  const std::string before = Bytes(project);
  ASSERT_GT(before.size(), 100u * 1024);
  int documents = 0;
  for (const dialog::CatalogueEntry& entry : dialog::ReportCatalogue()) {
    const std::string pdf = home.File("report.pdf");
    std::filesystem::remove(pdf);
    int status = -1;
    // A hang guard only: a report that runs for minutes fails here rather than holding the suite.
    const std::string out = testing::CommandOutput(
        "env XDG_CONFIG_HOME=" + home.File("config") + " XDG_DATA_HOME=" + home.File("data") +
            " timeout 600 " + VANTPRINT_TOOL + " --project " + testing::ShellQuote(project) +
            " --user-path " + std::string(VANTPRINT_DEMO_DIR) + "/user --answer yes print " +
            testing::ShellQuote(entry.name) + " -o " + testing::ShellQuote(pdf) +
            " 2>&1 </dev/null",
        &status);
    SCOPED_TRACE(entry.name);
    if (status == 0) {
      ++documents;
      EXPECT_TRUE(std::filesystem::exists(pdf)) << out;
      EXPECT_EQ(Bytes(pdf).rfind("%PDF-", 0), 0u);
    } else {
      // A message, not a crash, a hang or a trace: one line, status 1 or 2.
      EXPECT_TRUE(status == 1 || status == 2) << status << ": " << out;
      EXPECT_FALSE(out.empty());
      // One message; the budget's "no active budget" is said by the dialog and again by the
      // print, so the same line twice counts as one.
      std::set<std::string> lines;
      std::istringstream said(out);
      for (std::string line; std::getline(said, line);) {
        if (!line.empty()) lines.insert(line);
      }
      EXPECT_EQ(lines.size(), 1u) << out;
      EXPECT_FALSE(std::filesystem::exists(pdf));
    }
  }
  EXPECT_GT(documents, 0);
  EXPECT_EQ(Bytes(project) == before, true) << "the project file changed";
}

}  // namespace
}  // namespace vantprint
