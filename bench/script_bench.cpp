// Script printing of a feature-length screenplay: 120 stored pages of scenes with action and
// dialogue (twelve paragraphs a page, every tenth page revised and locked), printed through the
// job launcher as the dialog launches it and written to PDF.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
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

// Page count, used as 1 to kPages in the inner loop.
constexpr int kPages = 120;
// Each page holds two six-paragraph scenes, so the script has 120 × 12 = 1440 SCR rows and 240 SCD
// rows.
constexpr int kParagraphsPerPage = 12;

const std::string& ScriptFile() {
  // A function-local static, so the database is built on the first call only and is reused by
  // every later call in the process.
  static const std::string path = [] {
    const std::string file = "/tmp/vantprint-bench-script.db";
    // Removes any file from an earlier run, so the schema script creates its tables in an empty
    // database.
    std::remove(file.c_str());
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) throw std::runtime_error("cannot open");
    // The collation is registered before the schema script runs, because a connection needs it to
    // create columns and indexes that use it (the same order mkdb uses).
    RegisterJetCollation(db);
    ExecSql(db, ReadSource("src/data/schema/project.sql"), "script bench");
    std::ostringstream sql;
    // All of the rows are written between one BEGIN and one COMMIT in a single script, so
    // thousands of inserts share one transaction.
    sql << "BEGIN;"
        << "INSERT INTO DATA (\"KEY\", SUBKEY, DATA1) VALUES ('[*PROJECT_TITLE*]', '', 'LONG "
           "NIGHT'), ('[*PRODUCTION_COMPANY*]', '', 'Bench Pictures');"
        << "INSERT INTO DATA (\"KEY\", XREFNUM, SUBKEY, SUBKEYUPLO, DATA1, DATA2, SEQ_NUM) VALUES "
           "('SYSDATA64', 1, 'Scene Heading', 'Y', '2160', '10800', 2),"
           "('SYSDATA64', 2, 'Action', 'N', '2160', '10800', 1),"
           "('SYSDATA64', 3, 'Parenthetical', 'N', '4464', '7920', 0),"
           "('SYSDATA64', 4, 'Character', 'Y', '5328', '9360', 1),"
           "('SYSDATA64', 5, 'Dialogue', 'N', '3600', '8640', 0);"
        << "INSERT INTO DATA (\"KEY\", XREFNUM, DATA1, DATA2) VALUES ('SYSDATA65', 1, 'White', "
           "''), ('SYSDATA65', 2, 'Blue', '*');";
    // Neither text contains a single quote, so both can be placed inside SQL quotes as they are.
    const char* action =
        "The harbor lights come on one by one while the tide turns under the pilings and a "
        "gull works at something on the fuel dock.";
    const char* speech =
        "I told you before and I will tell you again, nobody goes out past the point in weather "
        "like this.";
    // seq counts paragraphs across the whole script and scene counts scene headings; both start at
    // 1 with the first insert.
    int seq = 0, scene = 0;
    for (int page = 1; page <= kPages; ++page) {
      // Pages 10, 20, …, 120 (twelve pages) get revision index 2 and LOCKED -1; every other page
      // gets 1 and 0.
      const bool revised = page % 10 == 0;
      sql << "INSERT INTO PAGEINFO (SEQ_NUM, PAGE, CREATION_INDEX, REVISION_INDEX, LOCKED) "
             "VALUES ("
          << page << ", '" << page << "', 1, " << (revised ? 2 : 1) << ", " << (revised ? -1 : 0)
          << ");";
      for (int k = 0; k < kParagraphsPerPage; ++k) {
        ++seq;
        int type;
        std::string text;
        // Each page cycles through k % 6: for k = 0 to 5 the types are 1, 2, 4 (TOM), 5, 4 (NORA),
        // 5, and for k = 6 to 11 they are the same again.
        if (k % 6 == 0) {
          type = 1;
          ++scene;
          text = "INT. BOATHOUSE - NIGHT";
          // A scene covers its heading and the next five paragraphs; for example, page 1's second
          // scene has seq 7 and SEQ_START 7, SEQ_END 12.
          sql << "INSERT INTO SCD (STRIPID, SEQ_NUM, BOARD_STRIP, SEPARATOR_STRIP, SCENENUM, "
                 "SEQ_START, SEQ_END, NAME) VALUES ("
              << scene << ", " << scene << ", -1, 0, '" << scene << "', " << seq << ", " << seq + 5
              << ", '" << text << "');";
        } else if (k % 6 == 1) {
          type = 2;
          text = action;
        } else {
          type = k % 2 == 0 ? 4 : 5;
          // Character paragraphs at k % 4 == 0 (k = 4 and k = 8) are NORA; those at k = 2 and k =
          // 10 are TOM.
          text = type == 4 ? (k % 4 == 0 ? "NORA" : "TOM") : speech;
        }
        // PAGE is stored as text and PAGEINDEX as a number; only the dialogue paragraphs on
        // revised pages get the '*' revision mark.
        sql << "INSERT INTO SCR (SEQ_NUM, LINETYPE, \"TEXT\", STRIPID, PAGE, PAGEINDEX, "
               "REVISION_MARK) VALUES ("
            << seq << ", " << type << ", '" << text << "', " << scene << ", '" << page << "', "
            << page << ", '" << (revised && type == 5 ? "*" : "") << "');";
      }
    }
    sql << "COMMIT;";
    ExecSql(db, sql.str(), "script bench");
    sqlite3_close(db);
    return file;
  }();
  return path;
}

// Everything before the loop, including the first call to ScriptFile that builds the database, is
// outside the timed region.
void ScriptToPdf(benchmark::State& state) {
  QuietUi ui;
  BenchHost host;
  cVantrelReports reports(ui, "/tmp/vantprint-bench-settings.db");
  reports.SetPointersFromFile(host, ScriptFile(), "/tmp/", "/tmp/", "/tmp/", "SQLite", 0);
  Component& c = reports.component();
  const std::string pdf = "/tmp/vantprint-bench-script.pdf";
  int pages = 0;
  // Each iteration times the launch procedure together with writing the PDF.
  for (auto _ : state) {
    // A new recorder each iteration, so pages from earlier runs do not accumulate.
    PageRecorder device(DeviceKind::Preview, &ui);
    c.outputDevice = &device;
    RunLaunchProcedure(c, launch_code::kScriptPages, "", "False", "", "");
    // Cleared before the recorder goes out of scope at the end of the iteration, so the component
    // never holds a pointer to a destroyed device.
    c.outputDevice = nullptr;
    RenderPdf(device.document(), pdf);
    pages = device.document().PageCount();
  }
  // The counter reports the page count from the last iteration.
  state.counters["pages"] = pages;
}
BENCHMARK(ScriptToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
