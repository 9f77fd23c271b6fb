// The preview on the W1 shooting schedule (all days, with the breakdown elements): how long from
// the job's end until the first page is on the screen (the document handed to a new preview
// window, its first page drawn and painted), and how fast the preview pages on. The board is the
// W1 workload of ../shared/bench/make_board.py, named by VANTPRINT_W1 (default /tmp/w1.db):
//
//     python3 ../shared/bench/make_board.py /tmp/w1.db 1200 120 80 220
//     QT_QPA_PLATFORM=offscreen build/vantprint_desk_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "../bench_support.h"
#include "component/component.h"
#include "component/job_registry.h"
#include "dialog/dialog.h"
#include "dialog/print_procedures.h"
#include "output/page_recorder.h"
#include "preview_window.h"
#include "vantprint/vantprint.h"

namespace {

using namespace vantprint;
using namespace vantprint::bench;

std::string W1File() {
  const char* named = std::getenv("VANTPRINT_W1");
  return named && *named ? named : "/tmp/w1.db";
}

// The W1 shooting schedule of all days with the elements, recorded once.
const Document& W1ShootingSchedule() {
  static const Document document = [] {
    QuietUi ui;
    BenchHost host;
    cVantrelReports reports(ui, "/tmp/vantprint-bench-settings.db");
    reports.SetPointersFromFile(host, W1File(), "/tmp/", "/tmp/", "/tmp/", "SQLite", 0);
    Component& c = reports.component();
    c.LinesPerPage = 56;
    dialog::PrintingDialog& d = dialog::PrintDialogInstance(c);
    d.SelectReport("Shooting Schedule");
    d.Combo11.SetListIndex(0);  // <All Days>
    d.Check8.SetValue(1);       // Elements
    PageRecorder device(DeviceKind::Preview, &ui);
    c.outputDevice = &device;
    RunLaunchProcedure(c, launch_code::kShootingSchedule, "", "", "", "");
    c.outputDevice = nullptr;
    return device.document();
  }();
  return document;
}

// From the job's end to the first page on the screen: the viewer hands the document over, the
// preview window copies it, draws page 1 and is painted.
void FirstPageAfterTheJob(benchmark::State& state) {
  const Document& doc = W1ShootingSchedule();
  for (auto _ : state) {
    auto preview = std::make_unique<desk::PreviewWindow>(doc, "Shooting Schedule");
    preview->show();
    preview->repaint();
    state.PauseTiming();
    preview.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["pages"] = doc.PageCount();
}
BENCHMARK(FirstPageAfterTheJob)->Unit(benchmark::kMillisecond);

// Paging on through the document, each page drawn and painted: pages per second.
void PagingOn(benchmark::State& state) {
  const Document& doc = W1ShootingSchedule();
  desk::PreviewWindow preview(doc, "Shooting Schedule");
  preview.show();
  int page = 1;
  for (auto _ : state) {
    page = page % doc.PageCount() + 1;
    preview.ShowPage(page);
    preview.repaint();
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["pages"] = doc.PageCount();
}
BENCHMARK(PagingOn)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!std::filesystem::exists(W1File())) {
    std::fprintf(stderr,
                 "%s is missing: make it with python3 ../shared/bench/make_board.py %s 1200 120 80 "
                 "220 (or name the W1 board in VANTPRINT_W1)\n",
                 W1File().c_str(), W1File().c_str());
    return 1;
  }
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
