// The Jet functions as SQLite runs them, Format first among them: the input picks a function and
// gives its arguments (texts between NUL bytes; a text that reads as a number is also tried as
// one).
#include <sqlite3.h>

#include <cstdlib>

#include "data/jet_sql.h"
#include "fuzz_input.h"

namespace {

// The input's first byte picks one of these 30 calls by remainder; for example, byte 33 gives 33 %
// 30 = 3, which is "UCase(?1)". Placeholders that get no part stay NULL in SQLite.
constexpr const char* kCalls[] = {
    "Format(?1)",
    "Format(?1, ?2)",
    "Format(?1, ?2, ?3)",
    "UCase(?1)",
    "LCase(?1)",
    "Trim(?1)",
    "LTrim(?1)",
    "RTrim(?1)",
    "Left(?1, ?2)",
    "Right(?1, ?2)",
    "Mid(?1, ?2)",
    "Mid(?1, ?2, ?3)",
    "Len(?1)",
    "InStr(?1, ?2)",
    "InStr(?1, ?2, ?3)",
    "InStr(?1, ?2, ?3, ?4)",
    "Val(?1)",
    "IIf(?1, ?2, ?3)",
    "Nz(?1)",
    "Nz(?1, ?2)",
    "Str(?1)",
    "CStr(?1)",
    "CInt(?1)",
    "CLng(?1)",
    "CDbl(?1)",
    "IsNull(?1)",
    "jet_like(?1, ?2)",
    "jet_concat(?1, ?2, ?3)",
    "jet_add(?1, ?2)",
    "jet_pow(?1, ?2)",
};
constexpr std::size_t kCallCount = sizeof kCalls / sizeof kCalls[0];

sqlite3* Connection() {
  // The connection is opened and the functions are registered once per process, then reused by
  // every input.
  static sqlite3* db = [] {
    sqlite3* opened = nullptr;
    sqlite3_open(":memory:", &opened);
    vantprint::RegisterJetFunctions(opened);
    return opened;
  }();
  return db;
}

void Run(sqlite3* db, const std::string& sql, const std::vector<std::string>& args, bool numbers) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) return;
  // Only ?1 to ?4 exist, so any parts beyond four are ignored.
  for (std::size_t i = 0; i < args.size() && i < 4; ++i) {
    const std::string& a = args[i];
    char* end = nullptr;
    double number = std::strtod(a.c_str(), &end);
    // A part is bound as a double only when strtod consumes all of a non-empty text. "2.5" binds
    // as 2.5, while "2.5x" or "" stay text.
    if (numbers && !a.empty() && end && *end == '\0')
      sqlite3_bind_double(stmt, static_cast<int>(i + 1), number);
    else
      sqlite3_bind_text(stmt, static_cast<int>(i + 1), a.data(), static_cast<int>(a.size()),
                        SQLITE_TRANSIENT);
  }
  while (sqlite3_step(stmt) == SQLITE_ROW) sqlite3_column_text(stmt, 0);
  sqlite3_finalize(stmt);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::string call = std::string("SELECT ") + kCalls[data[0] % kCallCount];
  const std::vector<std::string> args =
      vantprint::fuzz::Parts(vantprint::fuzz::Text(data + 1, size - 1), 4);
  Run(Connection(), call, args, false);
  // The same call runs again, now with number-like parts bound as doubles.
  Run(Connection(), call, args, true);
  return 0;
}
