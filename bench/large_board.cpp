/*
 * Writes a generated project database from scratch: the old file is removed, the schema is run,
 * and every row goes in within one transaction. Rows are added in order: fixed project and crew
 * rows, then categories with their board items and numbered elements, then locations with matching
 * addresses, then each shooting day's scene strips followed by that day's day-break strip. Insert
 * wraps one prepared statement that is bound, run and reused for many rows. All random choices
 * come from one generator with a fixed seed, so adding, removing or reordering a draw changes
 * every row after it.
 */
#include "large_board.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_support.h"
#include "data/jet_sql.h"

namespace vantprint::bench {

namespace {

// One reusable insert statement with positional values.
class Insert {
 public:
  // Throws with SQLite's message if the SQL does not prepare, so a schema mismatch stops the run
  // here and not at the first row.
  Insert(sqlite3* db, const std::string& sql) {
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt_, nullptr) != SQLITE_OK)
      throw std::runtime_error(std::string("large board: ") + sqlite3_errmsg(db));
  }
  ~Insert() { sqlite3_finalize(stmt_); }
  // Bind methods take SQLite's 1-based ?N index and return the statement so one row's values chain
  // into a single expression.
  Insert& Int(int at, long long v) {
    sqlite3_bind_int64(stmt_, at, v);
    return *this;
  }
  Insert& Real(int at, double v) {
    sqlite3_bind_double(stmt_, at, v);
    return *this;
  }
  Insert& Text(int at, const std::string& v) {
    // SQLITE_TRANSIENT makes SQLite copy the text; callers pass temporaries such as a concatenated
    // name that die at the end of the chain.
    sqlite3_bind_text(stmt_, at, v.c_str(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Insert& Null(int at) {
    sqlite3_bind_null(stmt_, at);
    return *this;
  }
  // Reset and cleared bindings make the statement ready for the next row, with any parameter left
  // unbound there reading as NULL.
  void Run() {
    sqlite3_step(stmt_);
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

// The category number is both the CATEGORY value and the thousands part of each element's
// ATTRIBUTE id; leastPerStrip..mostPerStrip is the inclusive range of element draws per strip.
struct Category {
  int number;
  const char* name;
  const char* word;  // element names: word + number
  int elements;
  int leastPerStrip, mostPerStrip;
};

// Element ids stay distinct only while each count of elements is under 1000, e.g. Props gives
// 5001..5260.
constexpr Category kCategories[] = {
    {1, "Cast", "CHARACTER", 45, 1, 6},
    {2, "Extras", "Extras group", 20, 0, 2},
    {5, "Props", "Prop", 260, 1, 5},
    {6, "Vehicles", "Vehicle", 25, 0, 1},
    {7, "Wardrobe", "Costume", 90, 1, 3},
    {8, "Makeup/Hair", "Look", 30, 0, 2},
    {9, "Set Dressing", "Dressing", 140, 0, 3},
    {10, "Special Effects", "Effect", 15, 0, 1},
};

constexpr const char* kSets[] = {"KITCHEN", "HARBOUR", "LAB",     "CHURCH",   "PIER",
                                 "ROAD",    "BOAT",    "OFFICE",  "HOSPITAL", "BAR",
                                 "BEACH",   "STATION", "HALLWAY", "GARDEN",   "CLIFFS"};

// Turns a zero-based working-day index into YYYY-MM-DD text. The month table starts at March, so
// index m%12 matches the month being left.
std::string StoredDate(int dayIndex) {
  // From Monday 2027-03-01, five days a week.
  static const int kMonthDays[] = {31, 30, 31, 30, 31, 31, 30, 31, 30, 31, 31, 28};
  // Each five working days span seven calendar days, which skips weekends. For example, index 7
  // gives 1*7+2 = 9, so the date is 2027-03-10.
  int calendarDay = dayIndex / 5 * 7 + dayIndex % 5;
  int year = 2027, month = 3, day = 1 + calendarDay;
  // Whole months are subtracted while the day overflows. For example, index 25 gives day 36, which
  // minus March's 31 is 2027-04-05.
  for (int m = 0; day > kMonthDays[m % 12]; ++m) {
    day -= kMonthDays[m % 12];
    if (++month > 12) {
      month = 1;
      ++year;
    }
  }
  auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  return std::to_string(year) + "-" + two(month) + "-" + two(day);
}

}  // namespace

void WriteLargeBoard(const std::string& path, int scenes, int days) {
  // Removing the file first makes the schema run on an empty database; a missing file is not an
  // error here.
  std::remove(path.c_str());
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) throw std::runtime_error("cannot open " + path);
  vantprint::RegisterJetCollation(db);  // the text indexes in the order the readers use
  ExecSql(db, ReadSource("src/data/schema/project.sql"), "large board");
  ExecSql(db, "BEGIN", "large board");
  // Fixed seed: the same arguments draw the same sequence of values.
  std::mt19937 random(20270301);
  // Bounds are inclusive; each call builds a new distribution on the shared engine.
  auto between = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };

  ExecSql(db,
          "INSERT INTO DATA (\"KEY\", SUBKEY, DATA1, DATA3) VALUES ('[*PROJECT_TITLE*]', '', 'LONG "
          "WINTER', 'LW-1200');"
          "INSERT INTO DATA (\"KEY\", SUBKEY, DATA1) VALUES ('[*PRODUCTION_COMPANY*]', '', "
          "'Benchmark Pictures');"
          "INSERT INTO CATEGORIES (CATEGORY, DESCRIPT, TYPE) VALUES (20, 'Crew', 2);"
          "INSERT INTO ATTRIBUTES (ATTRIBUTE, CATEGORY, DESCRIPT, SEQ_NUM) VALUES (90001, 20, "
          "'Producer', 1), (90002, 20, 'Director', 2), (90003, 20, 'Production Manager', 3), "
          "(90004, 20, '1st A.D.', 4);"
          "INSERT INTO PEOPLE (PERSONID, LASTNAME, FIRSTNAME) VALUES (1, 'Quist', 'Hanna'), (2, "
          "'Moreau', 'Paul'), (3, 'Adeyemi', 'Tola'), (4, 'Brandt', 'Eli');"
          "INSERT INTO PEOPLEATTRIBS (PERSONID, ATTRIBUTE) VALUES (1, 90001), (2, 90002), (3, "
          "90003), (4, 90004);",
          "large board");

  Insert category(db, "INSERT INTO CATEGORIES (CATEGORY, DESCRIPT, TYPE) VALUES (?1, ?2, ?3)");
  // ?1 is used twice: SUBKEY stores it upper-cased, SUBKEYUPLO as given.
  Insert item(db,
              "INSERT INTO DATA (\"KEY\", SUBKEY, SUBKEYUPLO, XREFNUM, DATA3, SEQ_NUM) VALUES "
              "('[*BDITM*]', upper(?1), ?1, ?2, 'LISTBOX', ?3)");
  Insert element(db,
                 "INSERT INTO ATTRIBUTES (ATTRIBUTE, CATEGORY, DESCRIPT, SEQ_NUM) VALUES (?1, ?2, "
                 "?3, ?4)");
  int rank = 0;
  for (const Category& c : kCategories) {
    // Only Cast (number 1) gets TYPE 1; the rest get 0.
    category.Int(1, c.number).Text(2, c.name).Int(3, c.number == 1 ? 1 : 0).Run();
    item.Text(1, c.name).Int(2, c.number).Int(3, ++rank).Run();
    for (int e = 1; e <= c.elements; ++e) {
      element.Int(1, c.number * 1000 + e)
          .Int(2, c.number)
          .Text(3, std::string(c.word) + " " + std::to_string(e))
          .Int(4, e)
          .Run();
    }
  }

  Insert address(db, "INSERT INTO ADDRESSES (ADDRESSID, ADDRESS1, CITY) VALUES (?1, ?2, ?3)");
  // ?1 also fills ADDRESSID, so location l points at address l.
  Insert location(db, "INSERT INTO Locations (LOCATIONID, NAME, ADDRESSID) VALUES (?1, ?2, ?1)");
  constexpr int kLocations = 40;
  for (int l = 1; l <= kLocations; ++l) {
    address.Int(1, l)
        .Text(2, std::to_string(l * 12) + " Shore Road")
        .Text(3, "Town " + std::to_string(l % 9 + 1))
        .Run();
    location.Int(1, l).Text(2, "Location " + std::to_string(l)).Run();
  }

  Insert strip(db,
               "INSERT INTO SCD (STRIPID, SEQ_NUM, BOARD_STRIP, SEPARATOR_STRIP, FLAGS, NAME, "
               "\"DESC\", BDPARENT, SCENENUM, SEQ_START, SEQ_END, LINECOUNT, OVERRIDEPAGES, "
               "DAY_NITE, INT_EXT, LOCATIONID, SUBLOCID, STORYDAY) VALUES (?1, ?2, -1, ?3, ?4, ?5, "
               "?6, ?7, ?8, ?9, ?10, ?11, '', ?12, ?13, ?14, 0, ?15)");
  Insert link(db,
              "INSERT INTO BD (STRIPID, CATEGORY, ATTRIBUTE, NUMREQUIRED) VALUES (?1, ?2, ?3, 1)");
  Insert shot(
      db, "INSERT INTO PLANNEDSHOTS (SCENEID, SETUP, SEQ_NUM, DESCRIPT) VALUES (?1, ?2, 1, ?3)");

  // stripId counts every strip, including combined parts and day breaks. seq only advances for
  // strips that sit in board order.
  int stripId = 0, seq = 0, scene = 0, scriptLine = 0;
  for (int day = 0; day < days; ++day) {
    // Spreads the remainder over the first days; days must be above zero. For example, 605 scenes
    // over 60 days gives 11 scenes to days 0 to 4 and 10 to the rest.
    const int perDay = scenes / days + (day < scenes % days ? 1 : 0);
    for (int s = 0; s < perDay; ++s) {
      ++scene;
      const int id = ++stripId;
      const bool exterior = between(0, 2) == 0;
      const bool night = between(0, 3) == 0;
      const int lines = between(8, 160);
      const std::string set = kSets[between(0, std::size(kSets) - 1)];
      const bool combined = scene % 40 == 0;
      strip.Int(1, id)
          .Int(2, seq += 10)
          .Int(3, 0)
          .Text(4, "")
          .Text(5,
                std::string(exterior ? "EXT. " : "INT. ") + set + (night ? " - NIGHT" : " - DAY"))
          .Text(6, "Scene " + std::to_string(scene) + ": the story moves on at the " + set)
          .Int(7, combined ? id : 0)
          .Text(8, std::to_string(scene))
          .Int(9, scriptLine)
          .Int(10, scriptLine + lines)
          .Int(11, lines)
          .Text(12, night ? "N" : "D")
          .Text(13, exterior ? "E" : "I")
          .Int(14, between(1, kLocations))
          .Text(15, std::to_string(scene / 12 + 1))
          .Run();
      // The extra line leaves a one-line gap before the next scene's SEQ_START.
      scriptLine += lines + 1;
      for (const Category& c : kCategories) {
        const int count = between(c.leastPerStrip, c.mostPerStrip);
        std::vector<int> used;
        for (int n = 0; n < count; ++n) {
          const int e = between(1, c.elements);
          // A repeated draw is skipped, not redrawn, so a strip can get fewer links than count but
          // never one element twice.
          if (std::find(used.begin(), used.end(), e) != used.end()) continue;
          used.push_back(e);
          link.Int(1, id).Int(2, c.number).Int(3, c.number * 1000 + e).Run();
        }
      }
      if (scene % 3 == 0) {
        // Every third scene gets between 2 and 5 planned set-ups, each with SEQ_NUM 1.
        for (int setup = 1, n = between(2, 5); setup <= n; ++setup) {
          shot.Int(1, id)
              .Int(2, setup)
              .Text(3, "Set-up " + std::to_string(setup) + " - coverage of the scene at the " + set)
              .Run();
        }
      }
      if (combined) {  // a second part, off the board order, under the head
        // The part gets a NULL SEQ_NUM, the head's id as BDPARENT and the head's scene number with
        // "A" appended.
        const int part = ++stripId;
        strip.Int(1, part)
            .Null(2)
            .Int(3, 0)
            .Text(4, "")
            .Text(5, "INT. " + set + " - DAY")
            .Text(6, "Insert")
            .Int(7, id)
            .Text(8, std::to_string(scene) + "A")
            .Int(9, scriptLine)
            .Int(10, scriptLine + 6)
            .Int(11, 6)
            .Text(12, "D")
            .Text(13, "I")
            .Int(14, 1)
            .Text(15, "")
            .Run();
        scriptLine += 7;
      }
    }
    // A day-break strip closes each day: SEPARATOR_STRIP -1, FLAGS "2NNNN", the day's date as
    // NAME, -1 script range and no location.
    strip.Int(1, ++stripId)
        .Int(2, seq += 10)
        .Int(3, -1)
        .Text(4, "2NNNN")
        .Text(5, StoredDate(day))
        .Text(6, "Clear")
        .Int(7, 0)
        .Text(8, "")
        .Int(9, -1)
        .Int(10, -1)
        .Int(11, 0)
        .Text(12, "")
        .Text(13, "")
        .Null(14)
        .Text(15, "")
        .Run();
  }
  // All inserts become visible together here; before this point the file holds only the schema.
  ExecSql(db, "COMMIT", "large board");
  sqlite3_close(db);
}

}  // namespace vantprint::bench
