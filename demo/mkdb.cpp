// Builds a database file from SQL text files, replacing the file only when every script ran.
// Text columns and their indexes take the data layer's collation (Jet's NOCASE), so that the
// file's indexes are in the order its readers use.
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "data/jet_sql.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: vantprint-mkdb OUTPUT.db SCRIPT.sql...\n");
    return 2;
  }
  const std::string target = argv[1];
  const std::string work = target + ".part";
  std::remove(work.c_str());
  sqlite3* db = nullptr;
  if (sqlite3_open(work.c_str(), &db) != SQLITE_OK) {
    std::fprintf(stderr, "cannot create %s: %s\n", work.c_str(), sqlite3_errmsg(db));
    return 1;
  }
  try {
    vantprint::RegisterJetCollation(db);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    sqlite3_close(db);
    return 1;
  }
  for (int i = 2; i < argc; ++i) {
    std::ifstream in(argv[i]);
    if (!in) {
      std::fprintf(stderr, "cannot read %s\n", argv[i]);
      return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    char* error = nullptr;
    if (sqlite3_exec(db, text.str().c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
      std::fprintf(stderr, "%s: %s\n", argv[i], error ? error : "failed");
      sqlite3_free(error);
      sqlite3_close(db);
      std::remove(work.c_str());
      return 1;
    }
  }
  sqlite3_close(db);
  if (std::rename(work.c_str(), target.c_str()) != 0) {
    std::perror(target.c_str());
    return 1;
  }
  return 0;
}
