/*
 * Makes throw-away SQLite project files for tests. TempDir creates a unique folder under the
 * system temporary path and removes it, with its contents, when destroyed. BuildDatabaseFile runs
 * the schema and fixture SQL into a new file and closes it. FixtureDatabase joins the two and then
 * reopens that file through Database in the mode asked for.
 */
#include "support/fixture_db.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "data/jet_sql.h"

namespace vantprint::testing {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vantprint-test-XXXXXX").string();
  // mkdtemp replaces the six X characters in place, so it needs the string's own writable buffer.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ec);
}

std::string SourceFile(const std::string& relative) {
  std::ifstream in(std::string(VANTPRINT_SOURCE_DIR) + "/" + relative);
  if (!in) throw std::runtime_error("cannot read " + relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void BuildDatabaseFile(const std::string& path, const std::string& fixtureSql, bool withSchema) {
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK)
    throw std::runtime_error("cannot create " + path);
  RegisterJetCollation(db);  // the text indexes in the order the readers use
  // A throw-away file: no syncing to disk, or every statement of the schema waits for one.
  std::string script = "PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY;\n" +
                       std::string(withSchema ? SourceFile("src/data/schema/project.sql") : "") +
                       "\n" + fixtureSql;
  char* error = nullptr;
  // The whole script runs as one call and stops at the first failing statement; the message is
  // copied before it is freed, and the connection is closed before any throw.
  int rc = sqlite3_exec(db, script.c_str(), nullptr, nullptr, &error);
  std::string why = error ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  if (rc != SQLITE_OK) throw std::runtime_error("fixture SQL failed: " + why);
}

FixtureDatabase::FixtureDatabase(const std::string& fixtureSql, bool withSchema, OpenMode mode)
    : path(dir.File("project.db")) {
  // The file is complete and closed before Database::Open, so the connection sees all of it in the
  // chosen mode.
  BuildDatabaseFile(path, fixtureSql, withSchema);
  db = Database::Open(path, mode);
}

}  // namespace vantprint::testing
