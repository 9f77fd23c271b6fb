// Fitting and wrapping long texts: a text block on the printer and a wrapped text box of 10, 100
// and 1,000 KB. The time per run should grow with the text's length, not with its square.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_support.h"
#include "output/output.h"
#include "vantprint/ui.h"

namespace {

using namespace vantprint;
using namespace vantprint::bench;

std::string LongText(std::size_t bytes) {
  std::string text;
  while (text.size() < bytes) text += "INT. HARBOUR MASTER'S OFFICE; -- 'O''Brien' @_1_NAME *#[] ";
  return text;
}

void BM_PrinterBlock(benchmark::State& state) {
  QuietUi ui;
  const std::string text = LongText(static_cast<std::size_t>(state.range(0)) * 1024);
  for (auto _ : state) {
    PrinterDevice printer;
    printer.StartDoc();
    SetDeviceFont(printer, "Arial", 10);
    PrintInBlock(ui, printer, text, 720, 720, 0, 4000, 0, 0, 0);
    benchmark::DoNotOptimize(printer.document().PageAt(1).Texts().size());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_PrinterBlock)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_WrappedTextBox(benchmark::State& state) {
  const std::string text = LongText(static_cast<std::size_t>(state.range(0)) * 1024);
  auto fonts = FontSystem::Shared();
  for (auto _ : state) {
    WrappedText wrapped = fonts->Wrap(FontSpec{"Arial", 10}, text, 4000, HAlign::Left);
    benchmark::DoNotOptimize(wrapped.lines.size());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_WrappedTextBox)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
