// The shot log of a 60-day take log: ten scenes a day, five takes a scene (3,000 takes), two
// camera rolls and a sound reel a day, printed through the job launcher with every optional column
// by shooting day and by camera roll, and written to PDF.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <string>

#include "bench_support.h"
#include "component/component.h"
#include "component/job_registry.h"
#include "data/jet_sql.h"
#include "output/page_recorder.h"
#include "output/render.h"
#include "vantprint/vantprint.h"

namespace {

using namespace vantprint;
using namespace vantprint::bench;

// 60 days of 10 scenes with 5 takes each gives 3,000 take rows.
constexpr int kDays = 60;
constexpr int kScenesPerDay = 10;
constexpr int kTakesPerScene = 5;
constexpr double kFirstDay = 46524;  // 2027-05-17

// Right-aligns n in ten characters, e.g. 42 becomes eight spaces then "42", for the scene, roll
// and sound reel keys.
std::string Key(int n) {
  std::string text = std::to_string(n);
  return std::string(10 - text.size(), ' ') + text;
}

const std::string& TakeLogFile() {
  // A function-local static built once per process: the first call writes the file, and later
  // calls only return the path.
  static const std::string path = [] {
    const std::string file = "/tmp/vantprint-bench-takes.db";
    std::remove(file.c_str());
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) throw std::runtime_error("cannot open");
    RegisterJetCollation(db);
    ExecSql(db, ReadSource("src/data/schema/project.sql"), "take log bench");
    // The whole log is one SQL text between BEGIN and COMMIT, run by a single ExecSql call.
    std::ostringstream sql;
    sql << "BEGIN;"
        << "INSERT INTO DATA (\"KEY\", SUBKEY, DATA1) VALUES ('[*PROJECT_TITLE*]', '', 'LONG "
           "NIGHT');";
    int recid = 0;
    for (int day = 1; day <= kDays; ++day) {
      const double date = kFirstDay + day - 1;
      sql << "INSERT INTO SHOOTDAY (RECID, \"DATE\", DATEVALUE) VALUES (" << day << ", NULL, "
          << date << ");";
      // Day d gets camera rolls 2d-1 and 2d, e.g. day 3 has rolls 5 and 6. The doubled quote
      // stores ROLLSIZE as 1000'.
      for (int roll = 2 * day - 1; roll <= 2 * day; ++roll)
        sql << "INSERT INTO CR (CR, GAUGE, ROLLSIZE, FILM_MANUFACTURER, EMULSION_AND_PREFIX, "
               "H_PUNCH_KY, VTRREEL, ROLLNOTES) VALUES ('"
            << Key(roll) << "', '35mm 4-perf', '1000''', 'Kodak', '5219 / KU 23', 'KU 23 "
            << 4410 + roll << "+00', 'V" << roll << "', 'Shot at 24 fps, 180 degree shutter.');";
      for (int s = 0; s < kScenesPerDay; ++s) {
        // Scene numbers run on across days: day 2's first scene is 11.
        const int scene = (day - 1) * kScenesPerDay + s + 1;
        sql << "INSERT INTO SCD (STRIPID, SEQ_NUM, BOARD_STRIP, SEPARATOR_STRIP, SCENENUM, NAME, "
               "\"DESC\") VALUES ("
            << scene << ", " << scene << ", -1, 0, '" << scene
            << "', 'INT. BOATHOUSE - NIGHT', 'Nora finds the logbook under the workbench');";
        for (int take = 1; take <= kTakesPerScene; ++take) {
          ++recid;
          // The first five scenes of a day go on roll 2d-1 and the rest on roll 2d.
          const int roll = 2 * day - (s < kScenesPerDay / 2 ? 1 : 0);
          // TAKETIME is a fraction of a day from 0.3 up to 0.696, cycling every 100 takes. Only
          // the fifth take of each scene is marked printed.
          sql << "INSERT INTO SCN (RECID, SC, TK, CR, SR, TAKEDATE, TAKETIME, STRIPID, SCENENUM, "
                 "SHOOTDAYID, TYPE, CAMERATIME, ACTIONTIME, LENS, NDFTC, SLATE, TAKENOTES, "
                 "\"PRINT\") VALUES ("
              << recid << ", '" << Key(scene) << "', '" << take << "', '" << Key(roll) << "', '"
              << Key(day) << "', " << date << ", " << 0.3 + recid % 100 * 0.004 << ", " << scene
              << ", '" << scene << "', " << day << ", 0, '00:01:12', '00:00:58', '35mm', "
              << "'01:00:10:00', '10:02:00:00', '"
              << (take == kTakesPerScene ? "Print. Good for performance and camera."
                                         : "Boom dipped into frame at the end of the take")
              << "', '" << (take == kTakesPerScene ? "Y" : "N") << "');";
        }
      }
    }
    sql << "COMMIT;";
    ExecSql(db, sql.str(), "take log bench");
    sqlite3_close(db);
    return file;
  }();
  return path;
}

// state.range(0): the selection mode, 1 every camera roll, 2 every shooting day.
void ShotLogToPdf(benchmark::State& state) {
  QuietUi ui;
  BenchHost host;
  cVantrelReports reports(ui, "/tmp/vantprint-bench-settings.db");
  reports.SetPointersFromFile(host, TakeLogFile(), "/tmp/", "/tmp/", "/tmp/", "SQLite", 0);
  Component& c = reports.component();
  const std::string pdf = "/tmp/vantprint-bench-shot-log.pdf";
  const std::string mode = std::to_string(state.range(0));
  int pages = 0;
  for (auto _ : state) {
    // A new recorder each iteration keeps pages from piling up across runs.
    PageRecorder device(DeviceKind::Preview, &ui);
    c.outputDevice = &device;
    if (!RunLaunchProcedure(c, launch_code::kShotLog, mode, "", "YYYYN", ""))
      throw std::runtime_error("the shot log printed nothing");
    // Detached before the recorder goes out of scope at the end of the iteration.
    c.outputDevice = nullptr;
    // Rendering to PDF is part of the timed work.
    RenderPdf(device.document(), pdf);
    // pages keeps the count from the last iteration for the counter.
    pages = device.document().PageCount();
  }
  state.counters["pages"] = pages;
  state.counters["takes"] = kDays * kScenesPerDay * kTakesPerScene;
}
BENCHMARK(ShotLogToPdf)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
