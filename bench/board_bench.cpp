// The production board of a large schedule through the dialog and the job launcher, as a user
// prints it, and written to PDF: boards of 600, 1,200 and 2,400 scene strips over 60, 120 and 240
// days show how the cost grows. Each run prints every strip of the board with the cast elements
// and the cast index.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "bench_support.h"
#include "component/component.h"
#include "component/job_registry.h"
#include "dialog/dialog.h"
#include "dialog/print_procedures.h"
#include "large_board.h"
#include "output/page_recorder.h"
#include "output/render.h"
#include "vantprint/vantprint.h"

namespace {

using namespace vantprint;
using namespace vantprint::bench;

void ProductionBoardToPdf(benchmark::State& state) {
  QuietUi ui;
  BenchHost host;
  cVantrelReports reports(ui, "/tmp/vantprint-bench-settings.db");
  reports.SetPointersFromFile(host, LargeBoardFile(static_cast<int>(state.range(0))), "/tmp/",
                              "/tmp/", "/tmp/", "SQLite", 0);
  Component& c = reports.component();
  c.LinesPerPage = 56;
  dialog::PrintingDialog& d = dialog::PrintDialogInstance(c);
  d.SelectReport("Production Board");
  d.Combo3.SetListIndex(0);   // <All Days>
  d.pbCombo.SetListIndex(1);  // Cast
  const std::string pdf = "/tmp/vantprint-bench-board.pdf";
  int pages = 0;
  for (auto _ : state) {
    PageRecorder device(DeviceKind::Preview, &ui);
    c.outputDevice = &device;
    RunLaunchProcedure(c, launch_code::kProductionBoard, "", "", "", "");
    c.outputDevice = nullptr;
    RenderPdf(device.document(), pdf);
    pages = device.document().PageCount();
  }
  state.counters["pages"] = pages;
  state.SetComplexityN(state.range(0));
}
BENCHMARK(ProductionBoardToPdf)
    ->Arg(600)
    ->Arg(1200)
    ->Arg(2400)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
