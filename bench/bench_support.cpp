/*
 * Helpers the benchmarks share: source files read as text, SQL run with failures thrown, and large
 * boards written once per scene count.
 */
#include "bench_support.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "large_board.h"

namespace vantprint::bench {

std::string ReadSource(const std::string& relative) {
  std::ifstream in(std::string(VANTPRINT_SOURCE_DIR) + "/" + relative);
  if (!in) throw std::runtime_error("cannot read " + relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void ExecSql(sqlite3* db, const std::string& sql, const std::string& what) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    std::string message = error ? error : "unknown error";
    sqlite3_free(error);
    throw std::runtime_error(what + ": " + message);
  }
}

const std::string& LargeBoardFile(int scenes) {
  // Keeps each board's path for the process, so a repeated count returns it without rewriting;
  // std::map references stay valid across later inserts.
  static std::map<int, std::string> files;
  auto found = files.find(scenes);
  if (found != files.end()) return found->second;
  std::string path = "/tmp/vantprint-bench-board-" + std::to_string(scenes) + ".db";
  WriteLargeBoard(path, scenes, scenes / 10);
  return files.emplace(scenes, path).first->second;
}

}  // namespace vantprint::bench
