// Translating Jet SQL: a typical report query, and long criteria chains to show the cost grows
// with the length of the text only.
#include <benchmark/benchmark.h>

#include <string>

#include "data/jet_sql.h"

namespace {

void TranslateDayBreakQuery(benchmark::State& state) {
  const std::string jet =
      R"(SELECT * FROM SCD WHERE BOARD_STRIP = True AND SEPARATOR_STRIP = True AND FLAGS LIKE "2*" AND SEQ_NUM >= 0 ORDER BY SEQ_NUM)";
  for (auto _ : state) benchmark::DoNotOptimize(vantprint::TranslateJetSql(jet));
}
BENCHMARK(TranslateDayBreakQuery);

void TranslateLongCriteria(benchmark::State& state) {
  std::string jet = "SELECT * FROM SCD WHERE STRIPID = 0";
  for (int i = 1; i < state.range(0); ++i) {
    jet += " OR STRIPID = " + std::to_string(i) + " AND NAME & \"x\" LIKE \"[A-C]*\"";
  }
  for (auto _ : state) benchmark::DoNotOptimize(vantprint::TranslateJetSql(jet));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * jet.size()));
}
BENCHMARK(TranslateLongCriteria)->Range(16, 16384);

}  // namespace

BENCHMARK_MAIN();
