// The schedule reports on large boards, through the dialog and the job launcher as a user runs
// them: the shooting schedule of all days with the breakdown elements, and the scene list with
// the elements, laid out on a page recorder (rendering to PDF is not included). Boards of 600,
// 1,200 and 2,400 scene strips over 60, 120 and 240 days show how the cost grows.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "bench_support.h"
#include "component/component.h"
#include "component/job_registry.h"
#include "dialog/dialog.h"
#include "dialog/print_procedures.h"
#include "large_board.h"
#include "output/page_recorder.h"
#include "vantprint/vantprint.h"

namespace {

using namespace vantprint;
using namespace vantprint::bench;

// A component over the board with the report dialog loaded and the report chosen.
struct Session {
  explicit Session(int scenes, const std::string& report)
      : reports(ui, "/tmp/vantprint-bench-settings.db") {
    reports.SetPointersFromFile(host, LargeBoardFile(scenes), "/tmp/", "/tmp/", "/tmp/", "SQLite",
                                0);
    Component& c = reports.component();
    c.LinesPerPage = 56;
    dialog = &dialog::PrintDialogInstance(c);
    dialog->SelectReport(report);
  }
  // Runs the launch code on a fresh recorder; the number of pages.
  int Run(std::int16_t code) {
    Component& c = reports.component();
    PageRecorder device(DeviceKind::Preview, &ui);
    c.outputDevice = &device;
    RunLaunchProcedure(c, code, "", "", "", "");
    c.outputDevice = nullptr;
    return device.document().PageCount();
  }
  QuietUi ui;
  BenchHost host;
  cVantrelReports reports;
  dialog::PrintingDialog* dialog = nullptr;
};

void ShootingScheduleAllDaysWithElements(benchmark::State& state) {
  Session session(static_cast<int>(state.range(0)), "Shooting Schedule");
  session.dialog->Combo11.SetListIndex(0);  // <All Days>
  session.dialog->Check8.SetValue(1);       // Elements
  int pages = 0;
  for (auto _ : state) pages = session.Run(launch_code::kShootingSchedule);
  state.counters["pages"] = pages;
  state.SetComplexityN(state.range(0));
}
BENCHMARK(ShootingScheduleAllDaysWithElements)
    ->Arg(600)
    ->Arg(1200)
    ->Arg(2400)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void SceneListWithElements(benchmark::State& state) {
  Session session(static_cast<int>(state.range(0)), "Scene List");
  session.dialog->Check17.SetValue(1);  // Elements
  int pages = 0;
  for (auto _ : state) pages = session.Run(launch_code::kSceneList);
  state.counters["pages"] = pages;
  state.SetComplexityN(state.range(0));
}
BENCHMARK(SceneListWithElements)
    ->Arg(600)
    ->Arg(1200)
    ->Arg(2400)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void OneLineScheduleAllDays(benchmark::State& state) {
  Session session(static_cast<int>(state.range(0)), "One-Line Schedule");
  session.dialog->Combo3.SetListIndex(0);  // <All Days>
  int pages = 0;
  for (auto _ : state) pages = session.Run(launch_code::kOneLineSchedule);
  state.counters["pages"] = pages;
  state.SetComplexityN(state.range(0));
}
BENCHMARK(OneLineScheduleAllDays)
    ->Arg(600)
    ->Arg(1200)
    ->Arg(2400)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// One day of the one-line schedule, and what the print read: a one-day print reads that day's
// strips and the few day breaks around it, not the whole board. The counters are per print:
// scd_rows (strip rows delivered), bd_rows (breakdown rows), full_scan_steps (rows SQLite stepped
// through in full table scans, all tables) and day_strips (the strips of the day, for scale).
void OneLineScheduleOneDay(benchmark::State& state) {
  const int scenes = static_cast<int>(state.range(0));
  Session session(scenes, "One-Line Schedule");
  constexpr int kDay = 5;
  dialog::ChooseReportDay(*session.dialog, std::to_string(kDay));
  Database& db = *session.reports.component().prjDatabase;
  Recordset breaks = db.OpenRecordset(
      "SELECT SEQ_NUM FROM SCD WHERE BOARD_STRIP = True AND SEPARATOR_STRIP = True "
      "ORDER BY SEQ_NUM");
  for (int n = 1; n < kDay - 1; ++n) breaks.MoveNext();
  const std::string from = breaks.Field("SEQ_NUM").Text();
  breaks.MoveNext();
  const std::string to = breaks.Field("SEQ_NUM").Text();
  const double dayStrips =
      static_cast<double>(db.OpenRecordset("SELECT STRIPID FROM SCD WHERE BOARD_STRIP = True AND "
                                           "SEPARATOR_STRIP = False AND SEQ_NUM > " +
                                           from + " AND SEQ_NUM < " + to)
                              .RecordCount());
  int pages = 0, prints = 0;
  db.ClearReadCounts();
  for (auto _ : state) {
    pages = session.Run(launch_code::kOneLineSchedule);
    ++prints;
  }
  state.counters["pages"] = pages;
  state.counters["day_strips"] = dayStrips;
  state.counters["scd_rows"] = static_cast<double>(db.RowsRead("SCD")) / prints;
  state.counters["bd_rows"] = static_cast<double>(db.RowsRead("BD")) / prints;
  state.counters["full_scan_steps"] = static_cast<double>(db.FullScanSteps()) / prints;
}
BENCHMARK(OneLineScheduleOneDay)->Arg(600)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
