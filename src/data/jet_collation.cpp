// One text order for the whole data layer: the NOCASE collation that the schema's text columns
// declare is replaced on each connection by Jet's, which folds the case of every letter (SQLite's
// own folds A-Z only). Translated queries put the same collation on expressions, so a column and
// an expression compare, sort and group alike.
#include <sqlite3.h>

#include <string>
#include <string_view>

#include "data/jet_sql.h"
#include "data/jet_text.h"

namespace vantprint {

namespace {

int CompareTexts(void*, int lengthA, const void* a, int lengthB, const void* b) {
  return jet::CompareFolded(
      std::string_view(static_cast<const char*>(a), static_cast<size_t>(lengthA)),
      std::string_view(static_cast<const char*>(b), static_cast<size_t>(lengthB)));
}

}  // namespace

void RegisterJetCollation(sqlite3* db) {
  int rc =
      sqlite3_create_collation_v2(db, kJetCollation, SQLITE_UTF8, nullptr, CompareTexts, nullptr);
  if (rc != SQLITE_OK) {
    throw DatabaseError(std::string("Cannot register the text collation: ") + sqlite3_errmsg(db));
  }
}

}  // namespace vantprint
