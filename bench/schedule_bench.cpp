// The strip grid of a board of growing size (10 strips a day): the cost of filling it for all days
// should grow with the board, not faster.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "component/component.h"
#include "data/jet_sql.h"
#include "schedule/schedule.h"

namespace {

// A project file with the schema and a board of `strips` scene strips, a day break after every
// ten, each strip with two cast members.
std::string MakeBoard(int strips) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("vantprint-bench-board-" + std::to_string(strips) + ".db"))
                               .string();
  std::filesystem::remove(path);
  std::ifstream schemaFile(std::string(VANTPRINT_SOURCE_DIR) + "/src/data/schema/project.sql");
  std::stringstream sql;
  sql << "PRAGMA synchronous = OFF;" << schemaFile.rdbuf() << "BEGIN;"
      << "INSERT INTO CATEGORIES (CATEGORY, DESCRIPT, TYPE) VALUES (1, 'Cast', 1);"
      << "INSERT INTO ATTRIBUTES (ATTRIBUTE, CATEGORY, DESCRIPT, SEQ_NUM) VALUES "
         "(1, 1, 'A', 1), (2, 1, 'B', 2), (3, 1, 'C', 3);";
  int seq = 0, id = 0;
  for (int i = 1; i <= strips; ++i) {
    ++id;
    sql << "INSERT INTO SCD (STRIPID, SEQ_NUM, BOARD_STRIP, SEPARATOR_STRIP, FLAGS, NAME, "
           "\"DESC\", "
           "SCENENUM, SEQ_START, SEQ_END, LINECOUNT, DAY_NITE, INT_EXT) VALUES ("
        << id << ", " << ++seq << ", -1, 0, '', 'INT. ROOM " << i << " - DAY', 'Scene " << i
        << "', '" << i << "', " << i << ", " << i << ", " << (i % 90) + 6 << ", 'D', 'I');"
        << "INSERT INTO BD (STRIPID, CATEGORY, ATTRIBUTE) VALUES (" << id << ", 1, " << i % 3 + 1
        << "), (" << id << ", 1, " << (i + 1) % 3 + 1 << ");";
    if (i % 10 == 0) {
      sql << "INSERT INTO SCD (STRIPID, SEQ_NUM, BOARD_STRIP, SEPARATOR_STRIP, FLAGS, NAME) "
             "VALUES ("
          << ++id << ", " << ++seq << ", -1, -1, '2NNNN', '2027-01-01');";
    }
  }
  sql << "COMMIT;";
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  vantprint::RegisterJetCollation(db);  // the text indexes in the order the readers use
  char* error = nullptr;
  if (sqlite3_exec(db, sql.str().c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    std::string why = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    throw std::runtime_error("bench board: " + why);
  }
  sqlite3_close(db);
  return path;
}

void FillStripGridForAllDays(benchmark::State& state) {
  const auto strips = static_cast<int>(state.range(0));
  const std::string path = MakeBoard(strips);
  vantprint::Component c;
  c.prjDatabase = vantprint::Database::Open(path);
  vantprint::ReadScope read(*c.prjDatabase);
  std::size_t rows = 0;
  for (auto _ : state) {
    auto companion = vantprint::CreateGridCompanion(c);
    rows = companion->StripGridOf(56, "0~0").rows.size();
    benchmark::DoNotOptimize(rows);
  }
  state.SetComplexityN(strips);
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(FillStripGridForAllDays)
    ->Arg(300)
    ->Arg(600)
    ->Arg(1200)
    ->Arg(2400)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
