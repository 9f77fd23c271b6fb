// The public Jet test files in ../shared/fixtures/jet/ and what mdbtools' own readers (mdb-tables,
// mdb-count, mdb-export, mdb-schema) say about them, to compare an import against.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vantprint::testing {

// The fixture's path, or "" when it is absent (the test then skips, naming it).
std::string JetFixture(const std::string& name);

// Skips the test when the fixture is absent; otherwise sets path.
#define VP_REQUIRE_JET_FIXTURE(path, name)                                         \
  do {                                                                             \
    path = ::vantprint::testing::JetFixture(name);                                 \
    if (path.empty()) GTEST_SKIP() << "missing ../shared/fixtures/jet/" << (name); \
  } while (0)

// mdb-tables -1: the user tables in the file's order.
std::vector<std::string> MdbTables(const std::string& jet);

// mdb-count.
long MdbCount(const std::string& jet, const std::string& table);

// mdb-export's rows: dates as "YYYY-MM-DD HH:MM:SS", binary as upper-case hex, no quoting. A Null
// (mdb-export prints an empty text as Null too) is nothing.
using MdbRow = std::vector<std::optional<std::string>>;
std::vector<MdbRow> MdbExport(const std::string& jet, const std::string& table);

// mdb-schema's columns of each table, with their Jet types as it names them ("Long Integer",
// "Text (40)", "Memo/Hyperlink (255)", ...), in column order.
struct MdbColumnType {
  std::string column;
  std::string type;
};
std::map<std::string, std::vector<MdbColumnType>> MdbSchema(const std::string& jet);

// mdb-schema's indexes (through its MySQL form, which keeps the names): per table, one entry per
// index: the name ("" for the primary key, whose name that form drops), unique or not, columns.
struct MdbIndex {
  std::string name;
  bool unique = false;
  bool primaryKey = false;
  std::vector<std::string> columns;
};
std::map<std::string, std::vector<MdbIndex>> MdbIndexes(const std::string& jet);

// A date serial as "YYYY-MM-DD HH:MM:SS", to the second.
std::string SerialText(double serial);

}  // namespace vantprint::testing
