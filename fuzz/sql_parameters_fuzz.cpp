// The "@" parameters of a layout's stored query text, replaced from three open result sets whose
// rows hold text, numbers, Null and hostile text.
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

#include "data/database.h"
#include "data/database_error.h"
#include "fuzz_input.h"
#include "layouts/sql_parameters.h"
#include "vantprint/ui.h"

namespace {

// Answers every message box with Ok without showing anything, so no message box waits for a user
// during a run.
class QuietUi : public vantprint::Ui {
 public:
  vantprint::MessageAnswer Message(const std::string&, const std::string&, vantprint::MessageIcon,
                                   vantprint::MessageButtons) override {
    return vantprint::MessageAnswer::Ok;
  }
};

struct Levels {
  std::shared_ptr<vantprint::Database> db;
  vantprint::ResultSetTable sets;
};

Levels& Open() {
  // This is built once, on the first input; every later input reuses the same database and open
  // result sets.
  static Levels levels = [] {
    char path[] = "/tmp/vantprint-fuzz-XXXXXX";
    // Only the unique path is needed, so the descriptor is closed at once.
    int fd = mkstemp(path);
    if (fd >= 0) close(fd);
    sqlite3* raw = nullptr;
    sqlite3_open(path, &raw);
    // Row 2 holds a quote, an "@" reference, ";" and "--" in its text, and row 3 holds a blob and
    // a lone "@", so replacement meets hostile values.
    sqlite3_exec(raw,
                 "CREATE TABLE PEOPLE (PERSONID INTEGER, LASTNAME TEXT, NOTE TEXT, WHEN_ REAL);"
                 "INSERT INTO PEOPLE VALUES (1, 'Cole', NULL, 45000.5), "
                 "(2, 'O''Brien @_1_LASTNAME ; -- #', '', NULL), (3, x'ff00fe', '@', -1);",
                 nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    Levels l;
    l.db = vantprint::Database::Open(path, vantprint::OpenMode::ReadOnly);
    unlink(path);
    l.sets.emplace_back();
    // This fills index 0 with an empty entry, so the three recordsets land at indexes 1 to 3, one
    // per PERSONID.
    l.sets[0].resize(1);  // level 0 is not used
    for (int id = 1; id <= 3; ++id)
      l.sets[0].push_back(
          l.db->OpenRecordset("SELECT * FROM PEOPLE WHERE PERSONID = " + std::to_string(id)));
    return l;
  }();
  return levels;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  QuietUi ui;
  std::string query(vantprint::fuzz::Text(data + 1, size - 1));
  try {
    // The first byte picks the last argument, from 0 to 4, and the rest is the query. Only
    // DatabaseError is caught, so any other exception still ends the run.
    vantprint::ReplaceSQLparms(ui, query, Open().sets, 0, data[0] % 5);
  } catch (const vantprint::DatabaseError&) {
  }
  return 0;
}
