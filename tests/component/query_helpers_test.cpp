/*
 * Tests the query helpers on a fixture database. These cover quoting, field reads that never
 * throw, read-only queries that warn through the UI, DATA key lookups, long text joined with its
 * USTRINGS overflow rows, walks of the DATAPATHS tree, and saving a record with the dirty flag
 * raised.
 */
#include <gtest/gtest.h>

#include "component/component.h"
#include "component/query_helpers.h"
#include "data/data.h"
#include "support/fixture_db.h"
#include "support/recording_ui.h"

namespace vantprint {
namespace {

using testing::FixtureDatabase;

// NOTE.BODY is declared TEXT(5), the width that ReadLongText compares against. USTRINGS rows for
// id 9 are stored out of SEQ_NUM order. DATAPATHS forms the tree SYSDATA → FREERUNHEADER →
// EVENT/LIVE plus a root TOPLEVEL, and DATAVALUES is keyed by node RECID.
const char* kTables = R"sql(
CREATE TABLE DATA (KEY TEXT(50) COLLATE NOCASE, SUBKEY TEXT(50) COLLATE NOCASE,
  SUBKEYUPLO TEXT(50) COLLATE NOCASE, XREFNUM INTEGER, XREFNUM2 INTEGER,
  DATA1 TEXT(255) COLLATE NOCASE, DATA2 TEXT(255) COLLATE NOCASE, DATA3 TEXT(255) COLLATE NOCASE,
  DATA4 TEXT(255) COLLATE NOCASE, DATA5 TEXT(255) COLLATE NOCASE, SEQ_NUM INTEGER);
CREATE TABLE USTRINGS (TYPE INTEGER, ID INTEGER, SEQ_NUM INTEGER, TEXT TEXT(255) COLLATE NOCASE);
CREATE TABLE DATAPATHS (RECID INTEGER PRIMARY KEY, PARENT INTEGER, NAME TEXT(50) COLLATE NOCASE);
CREATE TABLE DATAVALUES (PARENT INTEGER, DATA TEXT(255) COLLATE NOCASE);
CREATE TABLE NOTE (ID INTEGER PRIMARY KEY, BODY TEXT(5) COLLATE NOCASE);

INSERT INTO DATA (KEY, SUBKEY, DATA1, DATA2, DATA3, XREFNUM)
  VALUES ('[*PROJECT_TITLE*]', '', 'Night Ferry', 'Pilot', '1041', 7);
INSERT INTO DATA (KEY, SUBKEY, DATA1) VALUES ('SYSDATA16', 'CAM', 'shown');
INSERT INTO USTRINGS VALUES (3, 9, 2, ' world'), (3, 9, 1, ' big'), (3, 8, 1, 'other');
INSERT INTO NOTE VALUES (1, 'hellÿ'), (2, 'hello'), (3, ''), (4, 'hi');
INSERT INTO DATAPATHS VALUES (1, 0, 'SYSDATA'), (2, 1, 'FREERUNHEADER'), (3, 2, 'EVENT'),
  (4, 0, 'TOPLEVEL'), (5, 2, 'LIVE');
INSERT INTO DATAVALUES VALUES (3, 'Finals'), (4, 'top'), (5, NULL);
)sql";

// The component is wired to a recording UI so warnings can be inspected, and to the fixture
// database.
struct Helpers : ::testing::Test {
  FixtureDatabase f{kTables, false};
  testing::RecordingUi ui;
  Component c;
  Helpers() {
    c.ui = &ui;
    c.prjDatabase = f.db;
  }
};

TEST(SqlQuote, DoublesQuotesInsideQuotes) {
  // The result is wrapped in double quotes, and each inner double quote is doubled. Single quotes
  // pass through untouched.
  EXPECT_EQ(SqlQuote("\""), "\"\"\"\"");
  EXPECT_EQ(SqlQuote(""), "\"\"");
  EXPECT_EQ(SqlQuote("O\"Brien's"), "\"O\"\"Brien's\"");
}

TEST_F(Helpers, FieldTextNeverFails) {
  Recordset rs = ROsqlString(c, "SELECT * FROM DATA WHERE KEY = \"SYSDATA16\"");
  EXPECT_EQ(FieldText(rs, "DATA2"), "");  // Null
  EXPECT_EQ(FieldText(rs, "NOSUCH"), "");
  Recordset num = ROsqlString(c, "SELECT 12 AS N");
  EXPECT_EQ(FieldText(num, "N"), "12");
  num.MoveNext();
  // Once the cursor is past the only row, FieldText returns "" rather than throwing, and it does
  // the same after the recordset is closed.
  EXPECT_EQ(FieldText(num, "N"), "");  // no current row
  CloseRecordset(num);
  EXPECT_FALSE(num.IsOpen());
  EXPECT_EQ(FieldText(num, "N"), "");
  CloseRecordset(num);  // closing twice does nothing
}

TEST_F(Helpers, EmptyQueryWarnsThenFails) {
  // Whitespace-only text counts as empty: one critical warning is shown before DatabaseError is
  // thrown.
  EXPECT_THROW(ROsqlString(c, "  "), DatabaseError);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Empty SQL passed to ROsqlString");
  EXPECT_EQ(ui.messages[0].title, "WARNING!!!");
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::Critical);
  // With no text argument, ROsqlString runs c.SqlText, and DATA holds 2 rows.
  c.SqlText = "SELECT * FROM DATA";  // no text: SqlText is used
  EXPECT_EQ(ROsqlString(c).RecordCount(), 2);
}

TEST_F(Helpers, DataLookup) {
  std::string xref = "unchanged";
  // The key is trimmed and matched without regard to case. An empty column name reads DATA1, and
  // xref receives XREFNUM as text. A miss leaves xref unchanged.
  EXPECT_EQ(DataLookup(c, " [*project_title*] ", "", "", &xref), "Night Ferry");
  EXPECT_EQ(xref, "7");
  EXPECT_EQ(DataLookup(c, "[*PROJECT_TITLE*]", "", "DATA3"), "1041");
  EXPECT_EQ(DataLookup(c, "sysdata16", "cam", "DATA1"), "shown");
  xref = "unchanged";
  EXPECT_EQ(DataLookup(c, "SYSDATA99", "", "", &xref), "");
  EXPECT_EQ(xref, "unchanged");
}

TEST_F(Helpers, ReadLongTextContinuesOnlyWhenMarked) {
  Recordset rs = ROsqlString(c, "SELECT * FROM NOTE ORDER BY ID");
  // Full field (5 characters) ending in the mark: the mark goes, the overflow rows follow.
  EXPECT_EQ(ReadLongText(c, nullptr, rs, "BODY", 3, 9), "hell big world");
  rs.MoveNext();  // full field without the mark: unchanged
  EXPECT_EQ(ReadLongText(c, nullptr, rs, "BODY", 3, 9), "hello");
  rs.MoveNext();  // empty field: only the overflow rows
  EXPECT_EQ(ReadLongText(c, nullptr, rs, "BODY", 3, 9), " big world");
  rs.MoveNext();  // short field: unchanged
  EXPECT_EQ(ReadLongText(c, nullptr, rs, "BODY", 3, 9), "hi");
  // With an empty field name only the overflow rows for id 8 are read.
  EXPECT_EQ(ReadLongText(c, nullptr, rs, "", 3, 8), "other");
}

TEST_F(Helpers, DataRegistryReadWalksThePath) {
  // Leading or trailing backslashes, letter case and surrounding blanks make no difference to the
  // path.
  for (const char* path : {"\\SYSDATA\\FREERUNHEADER", "SYSDATA\\FREERUNHEADER\\",
                           "\\sysdata\\freerunheader\\", " SYSDATA\\FREERUNHEADER "}) {
    EXPECT_EQ(DataRegistryRead(c, path, "EVENT"), "Finals") << path;
  }
  EXPECT_EQ(DataRegistryRead(c, "", "TOPLEVEL"), "top");
  // A node whose DATA is NULL gives "".
  EXPECT_EQ(DataRegistryRead(c, "\\SYSDATA\\FREERUNHEADER", "LIVE"), "");  // Null value
  EXPECT_EQ(DataRegistryRead(c, "\\SYSDATA\\NOPE", "EVENT"), "");
  EXPECT_EQ(DataRegistryRead(c, "\\SYSDATA\\FREERUNHEADER", "TOPIC"), "");
  // A segment holding quotes and OR 1=1 matches no node and gives "".
  EXPECT_EQ(DataRegistryRead(c, "\\SYSDATA\\\"X\" OR 1=1", "EVENT"), "");
}

// Every flag the host is given is appended to flags, so the test can see that the host was told.
class FlagHost : public Host {
 public:
  std::string GetUserPath() override { return "/tmp/"; }
  void SetDirtyFlag(const std::string& flag) override { flags += flag; }
  std::string flags;
};

TEST(SaveRecord, WritesAndRaisesTheDirtyFlag) {
  // The database is opened read-write because SaveRecord writes the row.
  FixtureDatabase f(kTables, false, OpenMode::ReadWrite);
  FlagHost host;
  Component c;
  c.host = &host;
  c.prjDatabase = f.db;
  Recordset rs = RWsqlString(c, "SELECT * FROM DATA WHERE KEY = \"SYSDATA16\"");
  rs.Edit();
  rs.SetField("SUBKEY", Value("SND"));
  // Saving sets c.DirtyFlag to "Y" and passes "Y" to the host. The lookup under the new SUBKEY
  // then proves the row was stored.
  SaveRecord(c, rs);
  EXPECT_EQ(c.DirtyFlag, "Y");
  EXPECT_EQ(host.flags, "Y");
  EXPECT_EQ(DataLookup(c, "SYSDATA16", "SND", "DATA1"), "shown");
}

}  // namespace
}  // namespace vantprint
