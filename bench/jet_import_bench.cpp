// Importing the trading-company Jet file (3 MB, 9 tables, 4,032 rows with OLE pictures) into a new
// SQLite file: the whole of `vantprint import`, from opening the Jet file to the renamed output.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "jetfile/jetfile.h"

namespace {

void ImportTradingCompany(benchmark::State& state) {
  const std::string jet = std::string(VANTPRINT_SOURCE_DIR) + "/../shared/fixtures/jet/nwind.mdb";
  if (!std::filesystem::exists(jet)) {
    state.SkipWithError("missing ../shared/fixtures/jet/nwind.mdb");
    return;
  }
  const std::string out =
      (std::filesystem::temp_directory_path() / "vantprint-bench-nwind.db").string();
  for (auto _ : state) {
    std::filesystem::remove(out);
    vantprint::jet::ImportSummary summary = vantprint::jet::ImportJetFile(jet, out);
    benchmark::DoNotOptimize(summary.rows);
    state.counters["rows"] = static_cast<double>(summary.rows);
  }
  std::filesystem::remove(out);
}
BENCHMARK(ImportTradingCompany)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
