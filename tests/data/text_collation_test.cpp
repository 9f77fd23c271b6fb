// One text order for columns, expressions, indexes and the recordsets' own sorting and seeking:
// case folded for every letter. The names are chosen so that SQLite's own NOCASE (A-Z only)
// orders them differently: it puts "Ézra" before "élodie", Jet's order puts it after.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "data/data.h"
#include "data/jet_text.h"
#include "support/fixture_db.h"

namespace vantprint {
namespace {

using testing::FixtureDatabase;
using testing::TempDir;

const char* kCrew = R"sql(
CREATE TABLE CREW (ID INTEGER PRIMARY KEY, NAME TEXT(50) COLLATE NOCASE);
CREATE INDEX CREW1 ON CREW (NAME);
INSERT INTO CREW VALUES (1, 'Ézra'), (2, 'élodie'), (3, 'ÉLODIE'), (4, 'Émile'), (5, 'adam'),
                        (6, 'Zoe'), (7, 'ŁUKASZ'), (8, 'łukasz');
)sql";

std::string Check(Database& db) {
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db.Handle(), "PRAGMA integrity_check", -1, &stmt, nullptr);
  std::string result;
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    result += reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  }
  sqlite3_finalize(stmt);
  return result;
}

TEST(TextCollation, FoldsEveryLetterAndOrdersAsJet) {
  struct Case {
    const char* a;
    const char* b;
    int order;
  };
  const Case kCases[] = {
      {"abc", "ABC", 0},        {"É", "é", 0},      {"Łukasz", "łUKASZ", 0}, {"Σοφία", "ΣΟΦΊΑ", 0},
      {"ab", "abc", -1},        {"Zoe", "adam", 1}, {"élodie", "Ézra", -1},  {"e", "é", -1},
      {"straße", "STRASSE", 1},  // ß has no one-letter capital: not the same as SS
  };
  for (const Case& c : kCases) {
    int order = jet::CompareFolded(c.a, c.b);
    EXPECT_EQ((order > 0) - (order < 0), c.order) << c.a << " vs " << c.b;
    order = jet::CompareFolded(c.b, c.a);
    EXPECT_EQ((order > 0) - (order < 0), -c.order) << c.b << " vs " << c.a;
  }
}

TEST(TextCollation, ColumnsIndexesAndRecordsetsShareIt) {
  FixtureDatabase f(kCrew, false);
  EXPECT_EQ(Check(*f.db), "ok");
  Recordset rs = f.db->OpenRecordset(
      "SELECT count(*) AS N FROM CREW WHERE NAME = \"ÉLODIE\" OR NAME = \"łukasz\"");
  EXPECT_EQ(rs.Field("N").Text(), "4");
  Recordset sorted = f.db->OpenRecordset("SELECT ID FROM CREW ORDER BY NAME, ID");
  std::string ids;
  for (; !sorted.IsEOF(); sorted.MoveNext()) ids += sorted.Field("ID").Text();
  EXPECT_EQ(ids, "56234178");  // adam Zoe élodie ÉLODIE Émile Ézra ŁUKASZ łukasz

  rs = f.db->OpenRecordset("SELECT * FROM CREW ORDER BY ID");
  rs.FindFirst("NAME = \"ÉMILE\"");
  ASSERT_FALSE(rs.NoMatch());
  EXPECT_EQ(rs.Field("ID").Text(), "4");

  Recordset t = f.db->OpenTable("CREW");
  t.SetIndex("CREW1");
  t.Seek("=", {Value("Łukasz")});
  ASSERT_FALSE(t.NoMatch());
  EXPECT_EQ(t.Field("ID").Text(), "7");
  t.Seek(">", {Value("ÉMILE")});
  ASSERT_FALSE(t.NoMatch());
  EXPECT_EQ(t.Field("ID").Text(), "1");
}

// A file written by a tool that knows only SQLite's NOCASE has its index in that order; the
// first open for writing puts it in Jet's.
TEST(TextCollation, AFileBuiltElsewhereIsReindexedWhenOpenedForWriting) {
  TempDir dir;
  std::string path = dir.File("plain.db");
  sqlite3* plain = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &plain), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(plain, kCrew, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(plain);

  EXPECT_NE(Check(*Database::Open(path, OpenMode::ReadOnly)), "ok");  // out of Jet's order
  std::shared_ptr<Database> db = Database::Open(path, OpenMode::ReadWrite);
  EXPECT_EQ(Check(*db), "ok");
  Recordset rs = db->OpenRecordset("SELECT count(*) AS N FROM CREW WHERE NAME = \"ÉZRA\"");
  EXPECT_EQ(rs.Field("N").Text(), "1");
}

}  // namespace
}  // namespace vantprint
