#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "component/query_helpers.h"
#include "data/data.h"
#include "support/fixture_db.h"

namespace vantprint {
namespace {

using testing::FixtureDatabase;

const char* kStrips = R"sql(
CREATE TABLE SCD (STRIPID INTEGER PRIMARY KEY, SEQ_NUM INTEGER, SCENENUM TEXT(10) COLLATE NOCASE,
                  NAME TEXT(255) COLLATE NOCASE, SHOT DATE, LENGTH REAL, PIC BLOB);
CREATE INDEX SCD6 ON SCD (STRIPID);
CREATE INDEX SCD2 ON SCD (SCENENUM, SEQ_NUM);
INSERT INTO SCD VALUES (30, 3, '12A', 'Kitchen', 46447.5, 1.25, NULL);
INSERT INTO SCD VALUES (10, 1, '1', NULL, NULL, NULL, x'0102');
INSERT INTO SCD VALUES (20, 2, '2', 'kitchen', 46448, 2, NULL);
)sql";

TEST(Recordset, SnapshotMovesLikeDao) {
  FixtureDatabase f(kStrips, false);
  Recordset rs = f.db->OpenRecordset("SELECT * FROM SCD ORDER BY SEQ_NUM");
  EXPECT_EQ(rs.RecordCount(), 3);
  EXPECT_FALSE(rs.IsBOF());
  EXPECT_EQ(rs.AbsolutePosition(), 0);
  EXPECT_EQ(rs.Field("stripid").Text(), "10");
  rs.MoveLast();
  EXPECT_EQ(rs.Field("STRIPID").Text(), "30");
  rs.MoveNext();
  EXPECT_TRUE(rs.IsEOF());
  EXPECT_EQ(rs.AbsolutePosition(), -1);
  EXPECT_THROW(rs.MoveNext(), DatabaseError);
  rs.MoveFirst();
  rs.MovePrevious();
  EXPECT_TRUE(rs.IsBOF());
  EXPECT_EQ(rs.Name(), "SCD");

  Recordset empty = f.db->OpenRecordset("SELECT * FROM SCD WHERE STRIPID = 99");
  EXPECT_TRUE(empty.IsEOF());
  EXPECT_TRUE(empty.IsBOF());
  EXPECT_EQ(empty.RecordCount(), 0);
  EXPECT_THROW(empty.Field("STRIPID"), DatabaseError);
}

TEST(Recordset, FieldsKeepTheirKinds) {
  FixtureDatabase f(kStrips, false);
  Recordset rs = f.db->OpenRecordset("SELECT * FROM SCD ORDER BY SEQ_NUM");
  EXPECT_EQ(rs.Field("STRIPID").Kind(), ValueKind::Integer);
  EXPECT_TRUE(rs.Field("NAME").IsNull());
  EXPECT_TRUE(rs.Field("SHOT").IsNull());
  EXPECT_EQ(rs.Field("PIC").Kind(), ValueKind::Binary);
  EXPECT_EQ(rs.FieldSize("SCENENUM"), 10);
  EXPECT_EQ(rs.FieldSize("NAME"), 255);
  EXPECT_EQ(rs.FieldSize("STRIPID"), 0);
  rs.MoveLast();
  EXPECT_EQ(rs.Field("SHOT").Kind(), ValueKind::Date);
  EXPECT_EQ(rs.Field("SHOT").Text(), "3/1/2027 12:00:00 PM");
  EXPECT_EQ(rs.Field("LENGTH").Text(), "1.25");
  rs.MovePrevious();
  EXPECT_EQ(rs.Field("SHOT").Text(), "3/2/2027");
  EXPECT_EQ(rs.Field("LENGTH").Kind(), ValueKind::Real);
  EXPECT_EQ(rs.Field("LENGTH").Text(), "2");
  EXPECT_THROW(rs.Field("NOSUCH"), DatabaseError);
}

// A date a function gives is a date beside the table's columns, read whole or a row at a time; a
// number read from a table column stays a number.
TEST(Recordset, ComputedDatesStayDatesAndStoredNumbersNumbers) {
  FixtureDatabase f(kStrips, false);
  const char* query =
      "SELECT DateSerial(2027, 3, 1) AS D, SEQ_NUM, LENGTH, SHOT FROM SCD WHERE STRIPID = 30";
  Recordset rs = f.db->OpenRecordset(query);
  EXPECT_EQ(rs.Field("D").Kind(), ValueKind::Date);
  EXPECT_EQ(rs.Field("D").Text(), "3/1/2027");
  EXPECT_EQ(rs.Field("SEQ_NUM").Kind(), ValueKind::Integer);
  EXPECT_EQ(rs.Field("LENGTH").Kind(), ValueKind::Real);
  EXPECT_EQ(rs.Field("SHOT").Kind(), ValueKind::Date);
  int rows = 0;
  f.db->ReadEachRow(query, [&](const std::vector<Value>& row) {
    ++rows;
    EXPECT_EQ(row[0].Kind(), ValueKind::Date);
    EXPECT_EQ(row[1].Kind(), ValueKind::Integer);
    EXPECT_EQ(row[2].Kind(), ValueKind::Real);
    EXPECT_EQ(row[3].Kind(), ValueKind::Date);
    return true;
  });
  EXPECT_EQ(rows, 1);
}

TEST(Recordset, FindFirstAndNextFollowJetCriteria) {
  FixtureDatabase f(kStrips, false);
  Recordset rs = f.db->OpenRecordset("SELECT * FROM SCD ORDER BY SEQ_NUM", RecordsetKind::Dynaset);
  rs.FindFirst("NAME = \"KITCHEN\"");  // text compares without regard to case
  ASSERT_FALSE(rs.NoMatch());
  EXPECT_EQ(rs.Field("STRIPID").Text(), "20");
  rs.FindNext("NAME = \"KITCHEN\"");
  ASSERT_FALSE(rs.NoMatch());
  EXPECT_EQ(rs.Field("STRIPID").Text(), "30");
  rs.FindNext("NAME = \"KITCHEN\"");
  EXPECT_TRUE(rs.NoMatch());
  EXPECT_EQ(rs.Field("STRIPID").Text(), "30");  // the position stays on no match
  rs.FindFirst("SEQ_NUM > 1 AND SCENENUM = \"12a\"");
  EXPECT_FALSE(rs.NoMatch());
  EXPECT_THROW(rs.FindFirst("NOSUCH = 1"), DatabaseError);
}

TEST(Recordset, TableSeeksOnNamedIndex) {
  FixtureDatabase f(kStrips, false);
  Recordset t = f.db->OpenTable("SCD");
  EXPECT_EQ(t.Kind(), RecordsetKind::Table);
  t.SetIndex("SCD6");
  t.Seek("=", {Value(20)});
  ASSERT_FALSE(t.NoMatch());
  EXPECT_EQ(t.Field("SCENENUM").Text(), "2");
  t.MoveNext();  // index order continues after a seek
  EXPECT_EQ(t.Field("STRIPID").Text(), "30");
  t.Seek("=", {Value(25)});
  EXPECT_TRUE(t.NoMatch());
  t.Seek(">=", {Value(25)});
  EXPECT_EQ(t.Field("STRIPID").Text(), "30");
  t.Seek("<", {Value(20)});
  EXPECT_EQ(t.Field("STRIPID").Text(), "10");

  t.SetIndex("SCD2");  // a text key with a second column; text keys ignore case
  t.Seek("=", {Value("12a")});
  ASSERT_FALSE(t.NoMatch());
  EXPECT_EQ(t.Field("STRIPID").Text(), "30");
  EXPECT_THROW(t.SetIndex("NOSUCH"), DatabaseError);
}

TEST(Recordset, TableKeepsItsIndexOrderThroughEditsAndLateReads) {
  FixtureDatabase f(kStrips, false, OpenMode::ReadWrite);
  Recordset t = f.db->OpenTable("SCD");
  // The rows are read when first used: a row added after the open is there.
  f.db->ExecuteScript("INSERT INTO SCD (STRIPID, SEQ_NUM, SCENENUM) VALUES (25, 9, '9')");
  t.SetIndex("SCD6");
  t.Seek("=", {Value(25)});
  ASSERT_FALSE(t.NoMatch());
  // Rows added or changed through the recordset are found by the same index set again, and by a
  // seek without setting it again.
  t.AddNew();
  t.SetField("STRIPID", Value(5));
  t.SetField("SCENENUM", Value("0"));
  t.Update();
  t.SetIndex("SCD6");
  t.Seek("=", {Value(5)});
  ASSERT_FALSE(t.NoMatch());
  t.MoveNext();
  EXPECT_EQ(t.Field("STRIPID").Text(), "10");
  t.SetIndex("SCD2");
  t.Seek("=", {Value("2")});
  ASSERT_FALSE(t.NoMatch());
  t.Edit();
  t.SetField("SCENENUM", Value("99"));
  t.Update();
  t.Seek("=", {Value("99")});
  ASSERT_FALSE(t.NoMatch());
  EXPECT_EQ(t.Field("STRIPID").Text(), "20");
  t.MoveNext();
  EXPECT_TRUE(t.IsEOF());
}

TEST(Recordset, DynasetWritesThroughAndSnapshotRefuses) {
  FixtureDatabase f(kStrips, false, OpenMode::ReadWrite);
  Recordset snap = f.db->OpenRecordset("SELECT * FROM SCD");
  EXPECT_THROW(snap.Edit(), DatabaseError);

  Recordset rs =
      f.db->OpenRecordset("SELECT * FROM SCD WHERE STRIPID = 20", RecordsetKind::Dynaset);
  rs.Edit();
  rs.SetField("NAME", Value("Barn"));
  rs.Update();
  EXPECT_EQ(rs.Field("NAME").Text(), "Barn");
  rs.AddNew();
  rs.SetField("STRIPID", Value(40));
  rs.SetField("NAME", Value("Field"));
  rs.Update();

  Recordset check =
      f.db->OpenRecordset("SELECT NAME FROM SCD WHERE STRIPID IN (20, 40) ORDER BY STRIPID");
  ASSERT_EQ(check.RecordCount(), 2);
  EXPECT_EQ(check.Field("NAME").Text(), "Barn");
  check.MoveNext();
  EXPECT_EQ(check.Field("NAME").Text(), "Field");
}

TEST(Database, ReadOnlyOpenRefusesEveryWrite) {
  FixtureDatabase f(kStrips, false);
  Recordset rs = f.db->OpenRecordset("SELECT * FROM SCD", RecordsetKind::Dynaset);
  rs.Edit();
  rs.SetField("NAME", Value("Changed"));
  EXPECT_THROW(rs.Update(), DatabaseError);
  EXPECT_THROW(f.db->OpenRecordset("DELETE FROM SCD"), DatabaseError);
  EXPECT_THROW(f.db->OpenRecordset("SELECT 1; DELETE FROM SCD"), DatabaseError);
  Recordset again = f.db->OpenRecordset("SELECT COUNT(*) AS N FROM SCD WHERE NAME = 'Changed'");
  EXPECT_EQ(again.Field("N").Text(), "0");
}

TEST(Database, ManyDistinctQueriesKeepAnsweringRightly) {
  FixtureDatabase f(kStrips, false);
  Recordset first = f.db->OpenRecordset("SELECT * FROM SCD WHERE STRIPID = 10");
  Recordset table = f.db->OpenTable("SCD");
  table.SetIndex("SCD6");
  // More query texts than the caches keep: each still answers, and so do the first ones.
  for (int i = 0; i < 600; ++i) {
    Recordset rs =
        f.db->OpenRecordset("SELECT " + std::to_string(i) + " AS N, COUNT(*) AS C FROM SCD");
    ASSERT_EQ(rs.Field("N").Text(), std::to_string(i));
    ASSERT_EQ(rs.Field("C").Text(), "3");
  }
  EXPECT_EQ(f.db->OpenRecordset("SELECT * FROM SCD WHERE STRIPID = 10").Field("SCENENUM").Text(),
            "1");
  first.FindFirst("SCENENUM = \"1\"");
  EXPECT_FALSE(first.NoMatch());
  table.Seek("=", {Value(30)});
  EXPECT_EQ(table.Field("SCENENUM").Text(), "12A");
}

// Rows read one at a time are the rows a recordset of the query holds, in its order and with its
// kinds, and are counted the same; a walk stops where it asks to, and one that stops by throwing
// leaves the query ready to run again; a query that would write is refused.
TEST(Database, RowsReadOneAtATimeAreTheRecordsetsRows) {
  FixtureDatabase f(kStrips, false);
  const char* query =
      "SELECT STRIPID, NAME, SHOT, PIC FROM SCD WHERE SEQ_NUM >= 1 ORDER BY SEQ_NUM";
  Recordset rs = f.db->OpenRecordset(query);
  f.db->ClearReadCounts();
  int rows = 0;
  f.db->ReadEachRow(query, [&](const std::vector<Value>& row) {
    EXPECT_FALSE(rs.IsEOF());
    EXPECT_EQ(row.size(), 4u);
    if (rs.IsEOF() || row.size() != 4) return false;
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(row[i].Kind(), rs.Field(i).Kind()) << "column " << i << " of row " << rows;
      EXPECT_EQ(row[i].Text(), rs.Field(i).Text()) << "column " << i << " of row " << rows;
    }
    rs.MoveNext();
    ++rows;
    return true;
  });
  EXPECT_EQ(rows, 3);
  EXPECT_EQ(f.db->RowsRead("SCD"), 3);

  // Stopped after the second row: two rows are taken and counted, and the next walk starts over.
  f.db->ClearReadCounts();
  std::vector<std::string> ids;
  f.db->ReadEachRow(query, [&](const std::vector<Value>& row) {
    ids.push_back(row[0].Text());
    return ids.size() < 2;
  });
  EXPECT_EQ(ids, (std::vector<std::string>{"10", "20"}));
  EXPECT_EQ(f.db->RowsRead("SCD"), 2);

  struct Stop {};
  EXPECT_THROW(f.db->ReadEachRow(query, [](const std::vector<Value>&) -> bool { throw Stop{}; }),
               Stop);
  rows = 0;
  f.db->ReadEachRow(query, [&](const std::vector<Value>&) { return ++rows > 0; });
  EXPECT_EQ(rows, 3);

  auto none = [](const std::vector<Value>&) { return true; };
  EXPECT_THROW(f.db->ReadEachRow("DELETE FROM SCD", none), DatabaseError);
  try {
    f.db->ReadEachRow("SELECT * FROM SHOOTDAY", none);
    FAIL();
  } catch (const DatabaseError& e) {
    EXPECT_NE(std::string(e.what()).find("SHOOTDAY"), std::string::npos);
  }
  EXPECT_EQ(f.db->OpenRecordset("SELECT COUNT(*) AS N FROM SCD").Field("N").Text(), "3");
}

// Reading by column number gives what reading by name gives; a name is looked up in any case.
TEST(Recordset, FieldsByColumnNumberMatchFieldsByName) {
  FixtureDatabase f(kStrips, false);
  Recordset rs = f.db->OpenRecordset("SELECT STRIPID, SceneNum, NAME FROM SCD ORDER BY SEQ_NUM");
  const int scene = rs.FieldIndex("scenenum");
  EXPECT_EQ(scene, 1);
  for (; !rs.IsEOF(); rs.MoveNext()) {
    EXPECT_EQ(rs.Field(scene).Text(), rs.Field("SCENENUM").Text());
    EXPECT_EQ(rs.Field(rs.FieldIndex("Name")).IsNull(), rs.Field("NAME").IsNull());
  }
  EXPECT_THROW(rs.Field(scene), DatabaseError);  // past the last row
  rs.MoveFirst();
  EXPECT_THROW(rs.FieldIndex("NOSUCH"), DatabaseError);
  EXPECT_THROW(rs.Field(3), DatabaseError);
  EXPECT_THROW(rs.Field(-1), DatabaseError);
}

// A query with ? marks for whole numbers gives the rows of the text with the numbers written in,
// whether the numbers are bound (a comparison) or written in (TOP, a mark the translation moves).
TEST(Database, MarkedNumbersGiveTheRowsOfTheWrittenQuery) {
  FixtureDatabase f(kStrips, false);
  struct Case {
    const char* marked;
    std::vector<std::int64_t> numbers;
    const char* written;
  };
  const Case cases[] = {
      {"SELECT STRIPID FROM SCD WHERE SEQ_NUM = ?",
       {2},
       "SELECT STRIPID FROM SCD WHERE SEQ_NUM = 2"},
      {"SELECT STRIPID FROM SCD WHERE SEQ_NUM = ?",
       {3},
       "SELECT STRIPID FROM SCD WHERE SEQ_NUM = 3"},
      {"SELECT STRIPID FROM SCD WHERE SEQ_NUM >= ? AND STRIPID <> ? ORDER BY 1",
       {1, 20},
       "SELECT STRIPID FROM SCD WHERE SEQ_NUM >= 1 AND STRIPID <> 20 ORDER BY 1"},
      {"SELECT TOP ? STRIPID FROM SCD WHERE NAME <> '?' ORDER BY SEQ_NUM",
       {1},
       "SELECT TOP 1 STRIPID FROM SCD WHERE NAME <> '?' ORDER BY SEQ_NUM"},
      {"SELECT STRIPID FROM SCD WHERE SCENENUM = ?",
       {1},
       "SELECT STRIPID FROM SCD WHERE SCENENUM = 1"},
  };
  auto ids = [](Recordset rs) {
    std::string out;
    for (; !rs.IsEOF(); rs.MoveNext()) out += rs.Field("STRIPID").Text() + " ";
    return out;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    std::string expected = ids(f.db->OpenRecordset(c.written));
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(ids(f.db->OpenRecordset(c.marked, c.numbers)), expected);
  }
  EXPECT_THROW(f.db->OpenRecordset("SELECT * FROM SCD WHERE STRIPID = ?", {1, 2}), DatabaseError);
  EXPECT_THROW(
      f.db->OpenRecordset("SELECT * FROM SCD WHERE STRIPID = ?", std::vector<std::int64_t>{}),
      DatabaseError);
}

TEST(Database, ErrorsNameTheFileOrTheTable) {
  testing::TempDir dir;
  try {
    Database::Open(dir.File("missing.db"));
    FAIL();
  } catch (const DatabaseError& e) {
    EXPECT_NE(std::string(e.what()).find("missing.db"), std::string::npos);
  }
  std::ofstream(dir.File("notes.txt")) << "these are not the rows you are looking for, ......";
  try {
    Database::Open(dir.File("notes.txt"));
    FAIL();
  } catch (const DatabaseError& e) {
    EXPECT_NE(std::string(e.what()).find("notes.txt"), std::string::npos);
  }
  FixtureDatabase f(kStrips, false);
  try {
    f.db->OpenRecordset("SELECT * FROM SHOOTDAY");
    FAIL();
  } catch (const DatabaseError& e) {
    EXPECT_NE(std::string(e.what()).find("SHOOTDAY"), std::string::npos);
  }
}

// A text read back from the project may hold a NUL byte; put into a query as a literal it must
// neither end the statement early nor lose what follows it.
TEST(Recordset, ALiteralWithANulByteKeepsItsWholeText) {
  FixtureDatabase f(kStrips, false);
  const std::string text = std::string("ctl \x01\n") + std::string(1, '\0') + "after nul";
  Recordset rs = f.db->OpenRecordset("SELECT \"" + text + "\" AS T, Len(\"" + text + "\") AS N");
  EXPECT_EQ(rs.Field("T").Text(), text);
  EXPECT_EQ(rs.Field("N").Text(), std::to_string(text.size()));
}

}  // namespace
}  // namespace vantprint
