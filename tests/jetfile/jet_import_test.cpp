// The import of the public Jet test files, compared with what mdbtools' own readers say about the
// same files: every table and its row count, every column's type, every value, every index.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "jetfile/jetfile.h"
#include "support/fixture_db.h"
#include "support/jet_fixtures.h"

namespace vantprint {
namespace {

using testing::JetFixture;
using testing::MdbRow;

// One cell as SQLite holds it.
struct Cell {
  int type = SQLITE_NULL;
  std::string text;  // text, or the blob's bytes
  double number = 0;
};

// An imported file, read straight through SQLite.
class Imported {
 public:
  explicit Imported(const std::string& path) {
    sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
  }
  ~Imported() { sqlite3_close(db_); }

  std::vector<std::vector<Cell>> Rows(const std::string& sql) {
    std::vector<std::vector<Cell>> rows;
    sqlite3_stmt* stmt = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK)
        << sql << ": " << sqlite3_errmsg(db_);
    while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
      std::vector<Cell>& row = rows.emplace_back();
      for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
        Cell cell;
        cell.type = sqlite3_column_type(stmt, i);
        cell.number = sqlite3_column_double(stmt, i);
        const void* bytes =
            cell.type == SQLITE_BLOB ? sqlite3_column_blob(stmt, i) : sqlite3_column_text(stmt, i);
        if (bytes) {
          cell.text.assign(static_cast<const char*>(bytes),
                           static_cast<size_t>(sqlite3_column_bytes(stmt, i)));
        }
        row.push_back(std::move(cell));
      }
    }
    sqlite3_finalize(stmt);
    return rows;
  }

  std::string Text(const std::string& sql) {
    auto rows = Rows(sql);
    return rows.empty() || rows[0].empty() ? "" : rows[0][0].text;
  }

 private:
  sqlite3* db_ = nullptr;
};

std::string Quoted(const std::string& name) {
  return "\"" + name + "\"";
}

std::string Hex(const std::string& bytes) {
  std::string out;
  char two[3];
  for (unsigned char b : bytes) {
    std::snprintf(two, sizeof two, "%02X", b);
    out += two;
  }
  return out;
}

// Both fixtures imported once for the whole suite.
class JetImport : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new testing::TempDir;
    for (const char* name : {"nwind.mdb", "DateTestDatabase.mdb"}) {
      const std::string jet = JetFixture(name);
      if (jet.empty()) continue;
      const std::string out = dir_->File(std::string(name) + ".db");
      jet::ImportJetFile(jet, out);
      imported_[name] = out;
    }
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
    imported_.clear();
  }

  // The fixture and its import; skips when the fixture is absent.
  bool Have(const std::string& name, std::string& jet, std::string& db) {
    jet = JetFixture(name);
    if (jet.empty()) return false;
    db = imported_[name];
    return true;
  }

  static testing::TempDir* dir_;
  static std::map<std::string, std::string> imported_;
};

testing::TempDir* JetImport::dir_ = nullptr;
std::map<std::string, std::string> JetImport::imported_;

#define HAVE_FIXTURE(name, jet, db) \
  std::string jet, db;              \
  if (!Have(name, jet, db)) GTEST_SKIP() << "missing ../shared/fixtures/jet/" << (name)

TEST_F(JetImport, EveryTableWithTheRowCountMdbCountGives) {
  for (const char* name : {"nwind.mdb", "DateTestDatabase.mdb"}) {
    HAVE_FIXTURE(name, jet, db);
    Imported sqlite(db);
    const std::vector<std::string> tables = testing::MdbTables(jet);
    ASSERT_FALSE(tables.empty()) << "mdb-tables read nothing from " << jet;
    std::vector<std::string> listed;
    for (const jet::JetTableSummary& t : jet::ListJetTables(jet)) {
      listed.push_back(t.name);
      EXPECT_EQ(t.rows, testing::MdbCount(jet, t.name)) << t.name;
    }
    EXPECT_EQ(listed, tables);
    EXPECT_EQ(sqlite.Text("SELECT count(*) FROM sqlite_master WHERE type = 'table'"),
              std::to_string(tables.size()));
    for (const std::string& table : tables) {
      EXPECT_EQ(sqlite.Text("SELECT count(*) FROM " + Quoted(table)),
                std::to_string(testing::MdbCount(jet, table)))
          << table;
    }
  }
  // The table with a non-ASCII name is there by its own name.
  HAVE_FIXTURE("nwind.mdb", jet, db);
  EXPECT_EQ(Imported(db).Text("SELECT count(*) FROM \"Umsätze\""), "830");
}

// What each Jet type (as mdb-schema names it) becomes: the declaration of the column.
std::string ExpectedDeclaration(const std::string& column, const std::string& jetType) {
  const std::string q = Quoted(column);
  const std::map<std::string, std::string> plain = {
      {"Long Integer", "INTEGER CHECK (" + q + " BETWEEN -2147483648 AND 2147483647)"},
      {"Integer", "INTEGER CHECK (" + q + " BETWEEN -32768 AND 32767)"},
      {"Byte", "INTEGER CHECK (" + q + " BETWEEN 0 AND 255)"},
      {"Boolean", "INTEGER NOT NULL DEFAULT 0 CHECK (" + q + " IN (-1, 0))"},
      {"Currency", "REAL"},
      {"Single", "REAL"},
      {"Double", "REAL"},
      {"DateTime", "DATE"},
      {"Memo/Hyperlink (255)", "TEXT COLLATE NOCASE"},
      {"OLE (255)", "BLOB"},
  };
  auto found = plain.find(jetType);
  if (found != plain.end()) return q + " " + found->second;
  std::smatch m;
  static const std::regex text(R"(^Text \((\d+)\)$)");
  if (std::regex_match(jetType, m, text)) return q + " TEXT(" + m[1].str() + ") COLLATE NOCASE";
  return "unexpected Jet type " + jetType;
}

TEST_F(JetImport, EveryColumnDeclaredAsItsJetTypeMaps) {
  for (const char* name : {"nwind.mdb", "DateTestDatabase.mdb"}) {
    HAVE_FIXTURE(name, jet, db);
    Imported sqlite(db);
    const auto schema = testing::MdbSchema(jet);
    ASSERT_EQ(schema.size(), testing::MdbTables(jet).size()) << "mdb-schema of " << jet;
    for (const auto& [table, columns] : schema) {
      const std::string create = sqlite.Text(
          "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = '" + table + "'");
      std::string order;
      for (const auto& column : columns) {
        EXPECT_NE(create.find(ExpectedDeclaration(column.column, column.type)), std::string::npos)
            << table << "." << column.column << " (" << column.type << ") in\n"
            << create;
        order += column.column + ",";
      }
      std::string ours;
      for (auto& row : sqlite.Rows("SELECT name FROM pragma_table_info('" + table + "')")) {
        ours += row[0].text + ",";
      }
      EXPECT_EQ(ours, order) << table << ": the columns, in order";
    }
  }
}

// Compares one value of ours with mdb-export's text of it. mdb-export prints an empty text as a
// Null too, so either of ours stands for its Null.
void ExpectSameValue(const Cell& ours, const std::optional<std::string>& theirs,
                     const std::string& jetType, const std::string& where) {
  if (!theirs) {
    EXPECT_TRUE(ours.type == SQLITE_NULL || (ours.type == SQLITE_TEXT && ours.text.empty()))
        << where << " holds " << ours.text;
    return;
  }
  ASSERT_NE(ours.type, SQLITE_NULL) << where << " should be " << *theirs;
  if (jetType == "Boolean") {
    // mdb-export writes yes as 1; the project keeps -1.
    EXPECT_EQ(ours.text, *theirs == "1" ? "-1" : "0") << where;
  } else if (jetType == "Currency") {
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", ours.number);
    EXPECT_EQ(text, *theirs) << where;
  } else if (jetType == "Single" || jetType == "Double") {
    const double expected = std::strtod(theirs->c_str(), nullptr);
    EXPECT_NEAR(ours.number, expected, 1e-7 * std::max(1.0, std::fabs(expected))) << where;
  } else if (jetType == "DateTime") {
    EXPECT_EQ(testing::SerialText(ours.number), *theirs) << where;
  } else if (jetType == "OLE (255)") {
    EXPECT_EQ(ours.type, SQLITE_BLOB) << where;
    EXPECT_EQ(Hex(ours.text), *theirs) << where;
  } else {
    // Whole numbers, texts and memos: the same bytes.
    EXPECT_EQ(ours.text, *theirs) << where;
  }
}

// Every value of every table against mdb-export, except the cells listed in wrongInMdbExport
// (row index, column): there the expected text is given.
void ExpectSameValues(
    const std::string& jet, const std::string& db,
    const std::map<std::pair<size_t, std::string>, std::string>& wrongInMdbExport = {}) {
  Imported sqlite(db);
  for (const auto& [table, columns] : testing::MdbSchema(jet)) {
    const std::vector<MdbRow> theirs = testing::MdbExport(jet, table);
    const auto ours = sqlite.Rows("SELECT * FROM " + Quoted(table) + " ORDER BY rowid");
    ASSERT_EQ(ours.size(), theirs.size()) << table;
    for (size_t r = 0; r < ours.size(); ++r) {
      ASSERT_EQ(theirs[r].size(), columns.size()) << table << " row " << r;
      for (size_t c = 0; c < columns.size(); ++c) {
        const std::string where = table + " row " + std::to_string(r) + " " + columns[c].column;
        auto wrong = wrongInMdbExport.find({r, columns[c].column});
        if (wrong != wrongInMdbExport.end()) {
          EXPECT_EQ(testing::SerialText(ours[r][c].number), wrong->second) << where;
        } else {
          ExpectSameValue(ours[r][c], theirs[r][c], columns[c].type, where);
        }
      }
    }
  }
}

TEST_F(JetImport, EveryValueOfTheTradingCompanyAsMdbExportPrintsIt) {
  // Dates to the second, currency to the ten-thousandth, yes/no as -1/0, the non-ASCII names
  // byte for byte, the OLE pictures byte for byte.
  HAVE_FIXTURE("nwind.mdb", jet, db);
  ExpectSameValues(jet, db);
  Imported sqlite(db);
  EXPECT_EQ(sqlite.Text("SELECT CompanyName FROM Customers WHERE CustomerID = 'KOENE'"),
            "K\xC3\xB6niglich Essen");
  EXPECT_EQ(sqlite.Text("SELECT typeof(Picture) FROM Categories WHERE CategoryID = 1"), "blob");
}

// Each date of DateTestDatabase.mdb, with the serial day the file stores for it. mdb-export prints
// the years 9999, before 1900 and before 1000 wrongly (as "1900-01-00"): for those the expected
// date is what the stored serial means, the serial itself being read from the file's raw bytes
// below.
struct StoredDate {
  size_t row;
  const char* column;
  double serial;
  const char* date;
};
const StoredDate kStoredDates[] = {
    {1, "DateTimeCol", 2958101, "9999-01-01 00:00:00"},
    {1, "DateCol", 2958101, "9999-01-01 00:00:00"},
    {1, "TimeCol", 2958101, "9999-01-01 00:00:00"},
    {2, "DateTimeCol", -728, "1898-01-01 00:00:00"},
    {2, "DateCol", -363, "1899-01-01 00:00:00"},
    {3, "DateTimeCol", -463126, "0632-01-01 00:00:00"},
    {3, "DateCol", -462760, "0633-01-01 00:00:00"},
    {3, "TimeCol", -462395, "0634-01-01 00:00:00"},
};

TEST_F(JetImport, DatesAsTheirStoredSerialsWhereMdbExportMisprintsThem) {
  HAVE_FIXTURE("DateTestDatabase.mdb", jet, db);
  std::map<std::pair<size_t, std::string>, std::string> wrong;
  std::ifstream in(jet, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  for (const StoredDate& d : kStoredDates) {
    wrong[{d.row, d.column}] = d.date;
    // The serial is in the file as Jet stores it, a little-endian double.
    char raw[8];
    std::memcpy(raw, &d.serial, sizeof raw);
    EXPECT_NE(bytes.str().find(std::string(raw, sizeof raw)), std::string::npos) << d.serial;
    EXPECT_EQ(testing::SerialText(d.serial), d.date);
  }
  // The other dates (2021-12-02, and 1900-01-01 in row 3) match mdb-export.
  ExpectSameValues(jet, db, wrong);
  Imported sqlite(db);
  for (const StoredDate& d : kStoredDates) {
    EXPECT_EQ(sqlite.Text(std::string("SELECT ") + d.column +
                          " FROM DateTest WHERE IDCol = " + std::to_string(d.row + 1)),
              std::to_string(static_cast<long>(d.serial)))
        << d.column;
  }
}

TEST_F(JetImport, EveryIndexUnderItsOwnName) {
  HAVE_FIXTURE("nwind.mdb", jet, db);
  Imported sqlite(db);
  const auto expected = testing::MdbIndexes(jet);
  ASSERT_FALSE(expected.empty()) << "mdb-schema gave no index of " << jet;
  size_t count = 0;
  for (const auto& [table, indexes] : expected) {
    for (const testing::MdbIndex& index : indexes) {
      ++count;
      // A Jet index name is the table's own; one another table (or a table) also has is
      // qualified with the table's name.
      const std::string name = index.primaryKey ? "PrimaryKey" : index.name;
      auto found =
          sqlite.Rows("SELECT name, \"unique\" FROM pragma_index_list('" + table +
                      "') WHERE name = '" + name + "' OR name = '" + table + "." + name + "'");
      ASSERT_EQ(found.size(), 1u) << table << " " << name;
      EXPECT_EQ(found[0][1].text, index.unique ? "1" : "0") << table << " " << name;
      std::vector<std::string> columns;
      for (auto& row : sqlite.Rows("SELECT name FROM pragma_index_info('" + found[0][0].text +
                                   "') ORDER BY seqno")) {
        columns.push_back(row[0].text);
      }
      EXPECT_EQ(columns, index.columns) << table << " " << name;
    }
  }
  EXPECT_EQ(sqlite.Text("SELECT count(*) FROM sqlite_master WHERE type = 'index'"),
            std::to_string(count));
  // Names only one table uses stay bare.
  EXPECT_EQ(sqlite.Text("SELECT tbl_name FROM sqlite_master WHERE name = 'CategoryName'"),
            "Categories");
  EXPECT_EQ(sqlite.Text("SELECT tbl_name FROM sqlite_master WHERE name = 'Orders.PrimaryKey'"),
            "Orders");
}

}  // namespace
}  // namespace vantprint
