// The day out of days of a season board: the grid built from the project, the chart laid out on
// a page recorder, and the whole print through the dialog and the job launcher into a PDF, and
// into an XLSX workbook (the chart laid out with its table beside it, then the workbook written).
// Boards made by ../shared/bench/make_board.py (run from the project root after a build) of
// 1,250, 2,500 and 5,000 scene strips over 100, 200 and 400 shooting days, each with 100 cast and
// 400 other elements: the cost should grow with days times elements. The machine is shared, so
// the figures to read are CPU times.
#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <cstdlib>
#include <map>
#include <string>

#include "bench_support.h"
#include "component/component.h"
#include "component/job_registry.h"
#include "dialog/dialog.h"
#include "dialog/print_procedures.h"
#include "output/data_files.h"
#include "output/page_recorder.h"
#include "output/render.h"
#include "reports/dood/dood.h"
#include "vantprint/vantprint.h"

namespace {

using namespace vantprint;
using namespace vantprint::bench;

// The season board of a number of days (12.5 scene strips a day), made once and kept in /tmp.
std::string SeasonBoard(int days) {
  const int strips = days * 25 / 2;
  const std::string path = "/tmp/vantprint-bench-dood-" + std::to_string(days) + ".db";
  struct stat info;
  if (stat(path.c_str(), &info) == 0) return path;
  const std::string command = "python3 ../shared/bench/make_board.py " + path + " " +
                              std::to_string(strips) + " " + std::to_string(days) +
                              " 100 400 > /dev/null";
  if (std::system(command.c_str()) != 0) {
    throw std::runtime_error("cannot make the board: " + command +
                             " (run from the project root after a build)");
  }
  return path;
}

struct Session {
  explicit Session(int days) : reports(ui, "/tmp/vantprint-bench-settings.db") {
    reports.SetPointersFromFile(host, SeasonBoard(days), "/tmp/", "/tmp/", "/tmp/", "SQLite", 0);
    Component& c = reports.component();
    c.LinesPerPage = 56;
    dialog = &dialog::PrintDialogInstance(c);
    dialog->SelectReport("Day Out of Days Report");
    categories = dialog::SelectedCategories(*dialog);
  }
  QuietUi ui;
  BenchHost host;
  cVantrelReports reports;
  dialog::PrintingDialog* dialog = nullptr;
  std::vector<std::int32_t> categories;
};

void DodBuildGrid(benchmark::State& state) {
  Session s(static_cast<int>(state.range(0)));
  Component& c = s.reports.component();
  size_t cells = 0;
  for (auto _ : state) {
    std::optional<dood::DodGrid> grid = dood::LoadDodGrid(c, {}, s.categories);
    cells = grid->days.size() * grid->rows.size();
  }
  state.counters["cells"] = static_cast<double>(cells);
  state.SetComplexityN(static_cast<int64_t>(cells));
}

void DodPrintChart(benchmark::State& state) {
  Session s(static_cast<int>(state.range(0)));
  Component& c = s.reports.component();
  const dood::DodGrid grid = *dood::LoadDodGrid(c, {}, s.categories);
  int pages = 0;
  for (auto _ : state) {
    PageRecorder device(DeviceKind::Preview, &s.ui);
    device.SetOrientation(kOrientationLandscape);
    device.StartDoc();
    c.outputDevice = &device;
    dood::PrintDodGrid(c, grid);
    device.EndDoc();
    c.outputDevice = nullptr;
    pages = device.PageCount();
  }
  state.counters["pages"] = pages;
  state.SetComplexityN(static_cast<int64_t>(grid.days.size() * grid.rows.size()));
}

// What a user waits for: the dialog's procedure (grid and chart) and the PDF written.
void DodToPdf(benchmark::State& state) {
  Session s(static_cast<int>(state.range(0)));
  Component& c = s.reports.component();
  const std::string pdf = "/tmp/vantprint-bench-dood.pdf";
  int pages = 0;
  for (auto _ : state) {
    PageRecorder device(DeviceKind::Preview, &s.ui);
    c.outputDevice = &device;
    RunLaunchProcedure(c, launch_code::kDayOutOfDays, "ALL", "", "", "");
    c.outputDevice = nullptr;
    RenderPdf(device.document(), pdf);
    pages = device.document().PageCount();
  }
  state.counters["pages"] = pages;
  state.SetComplexityN(state.range(0));
}

// What a user waits for with -o FILE.xlsx: the same run, the table book filled beside the pages,
// and the workbook written.
void DodToXlsx(benchmark::State& state) {
  Session s(static_cast<int>(state.range(0)));
  Component& c = s.reports.component();
  const std::string xlsx = "/tmp/vantprint-bench-dood.xlsx";
  std::size_t rows = 0;
  for (auto _ : state) {
    PageRecorder device(DeviceKind::Preview, &s.ui);
    TableBook tables;
    c.outputDevice = &device;
    c.tables = &tables;
    RunLaunchProcedure(c, launch_code::kDayOutOfDays, "ALL", "", "", "");
    c.outputDevice = nullptr;
    c.tables = nullptr;
    WriteXlsx(tables, xlsx);
    rows = 0;
    for (const Table& table : tables.Tables()) rows += table.rows.size();
  }
  state.counters["rows"] = static_cast<double>(rows);
  state.SetComplexityN(state.range(0));
}

BENCHMARK(DodBuildGrid)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(DodPrintChart)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(DodToPdf)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(DodToXlsx)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace
