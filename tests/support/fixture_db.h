// Test databases built from SQL text in a fresh temporary folder.
#pragma once

#include <memory>
#include <string>

#include "data/database.h"

namespace vantprint::testing {

// A temporary folder removed when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// The text of a file below the source tree (such as "src/data/schema/project.sql").
std::string SourceFile(const std::string& relative);

// Writes a database file at path from the project schema (when withSchema) and the fixture SQL.
void BuildDatabaseFile(const std::string& path, const std::string& fixtureSql,
                       bool withSchema = true);

// A project database in its own temporary folder, opened read-only (or read-write).
struct FixtureDatabase {
  explicit FixtureDatabase(const std::string& fixtureSql, bool withSchema = true,
                           OpenMode mode = OpenMode::ReadOnly);
  TempDir dir;
  std::string path;
  std::shared_ptr<Database> db;
};

}  // namespace vantprint::testing
