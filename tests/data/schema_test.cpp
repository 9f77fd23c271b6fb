// The project and reports database schemas, and the demo project built on them: the tables and
// columns the reports read, the indexes they seek on, the column types the data layer reads
// kinds and sizes from, and the facts of the demo board that the reports rely on.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/data.h"
#include "support/fixture_db.h"

namespace vantprint {
namespace {

using testing::FixtureDatabase;
using testing::SourceFile;
using Rows = std::vector<std::vector<std::string>>;

// Every row of a query as text (Null as "<null>").
Rows Query(Database& db, const std::string& sql) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db.Handle(), sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db.Handle());
    return {};
  }
  Rows rows;
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    std::vector<std::string> row;
    for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
      const unsigned char* text = sqlite3_column_text(stmt, i);
      row.push_back(text ? reinterpret_cast<const char*>(text) : "<null>");
    }
    rows.push_back(std::move(row));
  }
  sqlite3_finalize(stmt);
  return rows;
}

std::string One(Database& db, const std::string& sql) {
  Rows rows = Query(db, sql);
  return rows.empty() || rows[0].empty() ? "<none>" : rows[0][0];
}

// Column name (upper-cased) -> declared type, of one table.
std::map<std::string, std::string> Columns(Database& db, const std::string& table) {
  std::map<std::string, std::string> columns;
  for (const auto& row :
       Query(db, "SELECT upper(name), type FROM pragma_table_info('" + table + "')")) {
    columns[row[0]] = row[1];
  }
  return columns;
}

// Tables and the columns that the reports name, by the part of the system that reads them.
const std::map<std::string, std::vector<std::string>> kProjectTables = {
    {"DATA",
     {"KEY", "SUBKEY", "SUBKEYUPLO", "XREFNUM", "XREFNUM2", "DATA1", "DATA2", "DATA3", "DATA4",
      "DATA5", "SEQ_NUM"}},
    {"USTRINGS", {"TYPE", "ID", "SEQ_NUM", "TEXT"}},
    {"DATAPATHS", {"RECID", "PARENT", "NAME"}},
    {"DATAVALUES", {"PARENT", "DATA"}},
    {"SCD", {"STRIPID",    "SEQ_NUM",   "BOARD_STRIP",   "SEPARATOR_STRIP",
             "FLAGS",      "NAME",      "DESC",          "BDPARENT",
             "SCENENUM",   "SC",        "ACT",           "SEQ_START",
             "SEQ_END",    "LINECOUNT", "OVERRIDEPAGES", "OVERRIDETIME",
             "DAY_NITE",   "INT_EXT",   "LOCATIONID",    "SUBLOCID",
             "STORYDAY",   "MISC1",     "PAGE",          "SETUPS",
             "SHOTSAVAIL", "OMITTED",   "COMPLETED",     "COMPLETIONDAYID",
             "SHOOTDAYID", "FORECOLOR", "BACKCOLOR",     "LOCKED_SNAPSHOT"}},
    {"BD", {"STRIPID", "CATEGORY", "ATTRIBUTE", "NUMREQUIRED"}},
    {"ATTRIBUTES", {"ATTRIBUTE", "CATEGORY", "SUBCAT1", "DESCRIPT", "SEQ_NUM", "PAYMODE"}},
    {"CATEGORIES", {"CATEGORY", "DESCRIPT", "TYPE"}},
    {"SUBCATS", {"RECID", "DESCRIPT", "SEQ_NUM"}},
    {"PEOPLE", {"PERSONID", "LASTNAME", "FIRSTNAME", "MIDDLEINIT", "ADDRESSID"}},
    {"PEOPLEATTRIBS", {"PERSONID", "ATTRIBUTE", "DESCRIPT"}},
    {"ADDRESSES", {"ADDRESSID", "ADDRESS1", "CITY", "STATE"}},
    {"LOCATIONS", {"LOCATIONID", "NAME", "DESCRIPT", "ADDRESSID"}},
    {"SUBLOCS", {"DESCRIPT", "ADDRESSID"}},
    {"SHOOTDAY",
     {"RECID", "DATE", "DATEVALUE", "REHEARSALCALL", "CREWCALL", "FIRSTSHOT", "MEAL1START",
      "MEAL1END", "WRAP", "LOCATIONID", "SUBLOCID", "COMMENTS1"}},
    {"WORKTIMES", {"SHOOTDAYID",   "CATEGORY",
                   "ATTRIBUTE",    "PERSONID",
                   "STATUS",       "WDRB",
                   "SET",          "DISMISS_SET",
                   "DISMISS_WDRB", "MEAL_OUT",
                   "MEAL_IN",      "TRAVEL_TOLOC",
                   "TRAVEL_ATLOC", "TRAVEL_LEAVELOC",
                   "TRAVEL_ATHQ",  "QUANTITY",
                   "RATE",         "ADJUST",
                   "OT",           "MPV",
                   "HIDE"}},
    {"ASSIGNMENTS", {"STRIPID", "ATTRIBUTE", "PERSONID"}},
    {"PLANNEDSHOTS", {"SCENEID", "SEQ_NUM", "SETUP", "DESCRIPT"}},
    {"MARKED_DAYS", {"DATESERIAL", "TYPE"}},
    {"PAGEINFO", {"SEQ_NUM", "PAGE", "CREATION_INDEX", "REVISION_INDEX", "LOCKED", "DELETED"}},
    {"SSMARKS", {"RECID", "SSPARENT"}},
    {"UNITS", {"BUDGETID", "TYPE", "RECID", "UNIT", "UNITS"}},
    {"FRINGEACCOUNTS", {"BUDGETID", "TYPE", "BUDKEY", "ACCOUNT"}},
    {"BUD",
     {"BUDGETID", "BUDKEY", "PARENTKEY", "SEQ_NUM", "ACCOUNT", "DESC", "DETAILFLAG", "TYPE",
      "TOTAL", "TOTALWF", "BLANKSPREV", "QUANTITY", "QUANTITY_UNITS", "MULTIPLIER", "MULTIPLIER2",
      "RATE", "RATE_UNITS"}},
    {"BUDCAT", {"CATKEY", "BUDKEY"}},
    {"BUDCATDESC", {"CATKEY", "SUPPRESS"}},
    {"BUDFRINGE", {"BUDKEY", "FRINGEKEY"}},
    {"BUDFRINGEDESC", {"FRINGEKEY", "DESC"}},
    {"CR",
     {"CR", "TAKEDATE", "TAKETIME", "SCENENUM", "H_PUNCH_KY", "GAUGE", "H_PUNCH_TC", "ROLLSIZE",
      "HFRAMETYPE", "FILM_MANUFACTURER", "EMULSION_AND_PREFIX", "T_PUNCH_KY", "FLAT", "T_PUNCH_TC",
      "VTRREEL", "TFRAMETYPE", "ROLLNOTES"}},
    {"SCN", {"SC",           "TK",
             "CR",           "SR",
             "TAKEDATE",     "TAKETIME",
             "STRIPID",      "SCENENUM",
             "SHOOTDAYID",   "TYPE",
             "CAMERATIME",   "ACTIONTIME",
             "LENS",         "NDFTC",
             "SLATE",        "TAKENOTES",
             "PRINT",        "RECID",
             "NOTETOEDITOR", "SHOWONCOVERPAGE",
             "SSMARKS",      "QAWITHPREVIOUS",
             "CHYRON_NUM"}},
    {"SCR",
     {"SEQ_NUM", "LINETYPE", "ARTIFICIAL_HEADING", "TEXT", "STRIPID", "PAGE", "PAGEINDEX",
      "SEQUENTIAL_PAGE", "REVISION_MARK", "SCCONT", "DLGCONT"}},
    {"SRMASTER", {"SR"}},
    {"STOCKROLLS", {"STOCKGOOD", "STOCKWASTE", "STOCKSHORT"}},
    {"IMAGES", {"IMAGEID", "TYPE", "CATEGORY", "ATTRIBUTE", "COMPRESSED", "IMAGE"}},
};

TEST(ProjectSchema, HoldsEveryTableAndColumnTheReportsRead) {
  FixtureDatabase f("");
  for (const auto& [table, wanted] : kProjectTables) {
    auto columns = Columns(*f.db, table);
    ASSERT_FALSE(columns.empty()) << "no table " << table;
    for (const auto& column : wanted) {
      EXPECT_TRUE(columns.count(column)) << table << "." << column;
    }
  }
  // The locations table keeps its mixed-case name.
  EXPECT_EQ(One(*f.db, "SELECT name FROM sqlite_master WHERE upper(name) = 'LOCATIONS'"),
            "Locations");
}

TEST(ProjectSchema, DeclaresTheTypesTheDataLayerReads) {
  FixtureDatabase f("");
  // (table, column, declared type): sizes of text fields, dates, memos.
  const std::vector<std::vector<std::string>> cases = {
      {"SCD", "NAME", "TEXT(255)"},       // the day record and the scene heading
      {"SCD", "OVERRIDETIME", "DATE"},    // a time typed in by the user
      {"SCD", "BOARD_STRIP", "INTEGER"},  // yes/no as -1/0
      {"SCN", "SC", "TEXT(10)"},          // take keys are padded to the field size
      {"SCN", "TAKENOTES", "TEXT(255)"},  // may continue in USTRINGS
      {"SHOOTDAY", "DATE", "TEXT(10)"},   // the day as yyyy-mm-dd text
      {"SHOOTDAY", "DATEVALUE", "DATE"},
      {"SHOOTDAY", "COMMENTS1", "TEXT"},  // a memo
      {"MARKED_DAYS", "DATESERIAL", "DATE"},
      {"IMAGES", "IMAGE", "BLOB"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Columns(*f.db, c[0])[c[1]], c[2]) << c[0] << "." << c[1];
  }
}

TEST(ProjectSchema, IndexesTheReportsSeekOn) {
  FixtureDatabase f("");
  auto indexColumns = [&](const std::string& index) {
    std::string joined;
    for (const auto& row :
         Query(*f.db, "SELECT name FROM pragma_index_info('" + index + "') ORDER BY seqno")) {
      joined += (joined.empty() ? "" : ",") + row[0];
    }
    return joined;
  };
  EXPECT_EQ(indexColumns("SCD6"), "STRIPID");
  EXPECT_EQ(indexColumns("BD5"), "STRIPID,CATEGORY,ATTRIBUTE");
}

TEST(FormsSchema, HoldsTheLayoutTables) {
  testing::TempDir dir;
  testing::BuildDatabaseFile(dir.File("FORMS.MDB"), SourceFile("src/data/schema/forms.sql"), false);
  auto db = Database::Open(dir.File("FORMS.MDB"));
  const std::map<std::string, std::vector<std::string>> tables = {
      {"FORMS", {"ID",           "RECID",
                 "ITEMNAME",     "SEQ_NUM",
                 "LAYOUT",       "ITEMTYPE",
                 "PAGESTYLE",    "PAGE2ADJUST",
                 "DATASOURCE",   "DATAFIELD",
                 "DETAILGROUP",  "BREAK1FIELD",
                 "BREAK1TITLE",  "LINKFIELD",
                 "LINKMODE",     "LINESPACING",
                 "FONTNAME",     "FONTSIZE",
                 "FONTBOLD",     "FONTITALIC",
                 "FONTUNDERL",   "FONTSTRIKE",
                 "FORECOLOR",    "TEXT",
                 "CONTINUATION", "LEFT",
                 "TOP",          "WIDTH",
                 "HEIGHT",       "ALIGNMENT",
                 "VALIGNMENT",   "DRAWWIDTH",
                 "DRAWSTYLE",    "FILLCOLOR",
                 "FILLSTYLE",    "X1",
                 "Y1",           "X2",
                 "Y2",           "OBJWIDTH",
                 "SEPLINEAFTER", "SPLITSTRIPSEP",
                 "SPLITSEPTYPE", "CATEGORY",
                 "DISPLAYMODE",  "DISPLAYPREFIX",
                 "HEADING"}},
      {"TOC", {"ID", "NAME", "LINESPACING", "DETAILSPACING"}},
      {"USTRINGS", {"TYPE", "ID", "SEQ_NUM", "TEXT"}},
  };
  for (const auto& [table, wanted] : tables) {
    auto columns = Columns(*db, table);
    for (const auto& column : wanted) {
      EXPECT_TRUE(columns.count(column)) << table << "." << column;
    }
  }
}

// The demo project, loaded once for the tests below.
class DemoProject : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { demo_ = new FixtureDatabase(SourceFile("demo/project.sql")); }
  static void TearDownTestSuite() {
    delete demo_;
    demo_ = nullptr;
  }
  Database& db() { return *demo_->db; }
  static FixtureDatabase* demo_;
};
FixtureDatabase* DemoProject::demo_ = nullptr;

TEST_F(DemoProject, DayBreaksCarryAscendingDayRecords) {
  Rows days = Query(db(),
                    "SELECT NAME, FLAGS FROM SCD WHERE BOARD_STRIP = -1 AND SEPARATOR_STRIP = -1 "
                    "AND FLAGS LIKE '2%' ORDER BY SEQ_NUM");
  ASSERT_EQ(days.size(), 12u);
  std::string previous;
  for (const auto& day : days) {
    const std::string& record = day[0];
    ASSERT_EQ(record.size(), 70u) << record;  // seven fields of 10 columns
    std::string date = record.substr(0, 10);
    // A real yyyy-mm-dd date, later than the day before.
    EXPECT_EQ(One(db(), "SELECT date('" + date + "')"), date);
    EXPECT_GT(date, previous);
    previous = date;
    EXPECT_EQ(day[1].size(), 5u) << "kind and the four day flags";
  }
  // Travel, rehearsal and holiday separators carry their date too (the day-out-of-days chart
  // refuses separators without one), and one banner separator is left out of the day counts.
  EXPECT_EQ(One(db(),
                "SELECT group_concat(substr(FLAGS, 1, 1), '') FROM (SELECT FLAGS FROM SCD WHERE "
                "SEPARATOR_STRIP = -1 AND FLAGS NOT LIKE '2%' ORDER BY SEQ_NUM)"),
            "1403");
  EXPECT_EQ(One(db(),
                "SELECT count(*) FROM SCD WHERE SEPARATOR_STRIP = -1 AND FLAGS <> '4' AND "
                "date(substr(NAME, 1, 10)) IS NULL"),
            "0");
}

TEST_F(DemoProject, StripsHoldTogether) {
  // Scene strips never hold a Null FLAGS: the day queries compare it with "4".
  EXPECT_EQ(One(db(), "SELECT count(*) FROM SCD WHERE FLAGS IS NULL OR BDPARENT IS NULL"), "0");
  // Board positions are unique.
  EXPECT_EQ(One(db(), "SELECT count(*) - count(DISTINCT SEQ_NUM) FROM SCD WHERE BOARD_STRIP = -1"),
            "0");
  // Parts of combined strips name a head on the board that names itself.
  EXPECT_EQ(One(db(),
                "SELECT count(*) FROM SCD p WHERE p.BDPARENT NOT IN (0, p.STRIPID) AND NOT "
                "EXISTS (SELECT 1 FROM SCD h WHERE h.STRIPID = p.BDPARENT AND h.BDPARENT = "
                "h.STRIPID AND h.BOARD_STRIP = -1)"),
            "0");
  EXPECT_EQ(One(db(), "SELECT count(*) FROM SCD WHERE BDPARENT = STRIPID"), "2");
  // A strip tied to the script covers script rows of its own; one strip is not tied to it, one
  // has its length and time typed in.
  EXPECT_EQ(One(db(),
                "SELECT count(*) FROM SCD s WHERE s.SEPARATOR_STRIP = 0 AND s.SEQ_START <> -1 "
                "AND (SELECT count(*) FROM SCR r WHERE r.SEQ_NUM BETWEEN s.SEQ_START AND "
                "s.SEQ_END AND r.STRIPID <> s.STRIPID) > 0"),
            "0");
  EXPECT_EQ(One(db(), "SELECT SCENENUM FROM SCD WHERE SEQ_START = -1 AND SEQ_END = -1"), "X1");
  EXPECT_EQ(One(db(), "SELECT OVERRIDEPAGES FROM SCD WHERE OVERRIDETIME > 0"), "1-2/8");
  // Breakdown links join existing strips and elements of the category they name.
  EXPECT_EQ(One(db(),
                "SELECT count(*) FROM BD LEFT JOIN ATTRIBUTES a ON a.ATTRIBUTE = BD.ATTRIBUTE "
                "LEFT JOIN SCD s ON s.STRIPID = BD.STRIPID WHERE a.ATTRIBUTE IS NULL OR "
                "s.STRIPID IS NULL OR a.CATEGORY <> BD.CATEGORY OR s.BDPARENT NOT IN (0, "
                "s.STRIPID)"),
            "0");
}

TEST_F(DemoProject, NamesTheCategoriesAndCrewTheReportsLookUp) {
  // Breakdown item categories are categories of the same name; cast numbers run 1 to 12.
  EXPECT_EQ(One(db(),
                "SELECT count(*) FROM DATA d LEFT JOIN CATEGORIES c ON c.CATEGORY = d.XREFNUM "
                "WHERE d.\"KEY\" = '[*BDITM*]' AND d.DATA3 = 'LISTBOX' AND (c.DESCRIPT IS NULL "
                "OR c.DESCRIPT <> d.SUBKEYUPLO)"),
            "0");
  EXPECT_EQ(One(db(),
                "SELECT group_concat(SEQ_NUM, ',') FROM (SELECT a.SEQ_NUM FROM ATTRIBUTES a JOIN "
                "CATEGORIES c ON c.CATEGORY = a.CATEGORY WHERE c.DESCRIPT = 'Cast' ORDER BY "
                "a.SEQ_NUM)"),
            "1,2,3,4,5,6,7,8,9,10,11,12");
  // Every job title that a report asks the crew directory for has a person.
  for (const char* job :
       {"Producer", "Executive Producer", "Director", "Production Manager", "1st A.D.", "2nd A.D.",
        "Camera", "Script Supervisor", "Script Assistant", "Budget Preparer"}) {
    EXPECT_EQ(One(db(), std::string("SELECT count(*) FROM ATTRIBUTES a JOIN PEOPLEATTRIBS p ON "
                                    "p.ATTRIBUTE = a.ATTRIBUTE WHERE a.DESCRIPT = '") +
                            job + "'"),
              "1")
        << job;
  }
  // Call times name a day break and an element.
  EXPECT_EQ(One(db(),
                "SELECT count(*) FROM DATA d WHERE d.\"KEY\" = '[*CALLTIME*]' AND (NOT EXISTS "
                "(SELECT 1 FROM SCD s WHERE s.STRIPID = d.XREFNUM AND s.FLAGS LIKE '2%') OR NOT "
                "EXISTS (SELECT 1 FROM ATTRIBUTES a WHERE a.ATTRIBUTE = d.XREFNUM2))"),
            "0");
}

TEST_F(DemoProject, ReadsThroughTheDataLayer) {
  Recordset strips = db().OpenTable("SCD");
  strips.SetIndex("SCD6");
  const std::string dayOne =
      One(db(), "SELECT STRIPID FROM SCD WHERE FLAGS LIKE '2%' ORDER BY SEQ_NUM LIMIT 1");
  strips.Seek("=", {Value(static_cast<std::int64_t>(std::stoll(dayOne)))});
  ASSERT_FALSE(strips.NoMatch());
  EXPECT_EQ(strips.Field("NAME").Text().substr(0, 10), "2027-05-17");
  EXPECT_EQ(strips.FieldSize("NAME"), 255);
  EXPECT_EQ(strips.Field("SEPARATOR_STRIP").Number(), -1);

  Recordset links = db().OpenTable("BD");
  links.SetIndex("BD5");
  const std::string sceneOne = One(db(), "SELECT STRIPID FROM SCD WHERE SCENENUM = '1'");
  const std::string boat = One(db(),
                               "SELECT ATTRIBUTE FROM ATTRIBUTES WHERE DESCRIPT LIKE "
                               "'The Marianne%'");
  links.Seek("=", {Value(static_cast<std::int64_t>(std::stoll(sceneOne))), Value(6),
                   Value(static_cast<std::int64_t>(std::stoll(boat)))});
  EXPECT_FALSE(links.NoMatch());

  Recordset days = db().OpenTable("SHOOTDAY");
  ASSERT_FALSE(days.IsEOF());
  EXPECT_EQ(days.Field("DATEVALUE").Kind(), ValueKind::Date);
  EXPECT_EQ(days.Field("DATE").Kind(), ValueKind::Text);
}

}  // namespace
}  // namespace vantprint
