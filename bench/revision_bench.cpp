// Comparing two kept printings of 500 pages: reading both compressed display lists back and
// matching them line by line, and the matching alone. The newer printing has scenes moved between
// days, a changed total and an added scene, as a revision does.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "revisions/revisions.h"

namespace {

using namespace vantprint;

constexpr int kPages = 500;
constexpr int kScenesPerPage = 24;

// A page of a one-line schedule: a header, then two-line scene entries (heading, synopsis) and
// the day's total.
Page SchedulePage(int page, const std::vector<int>& scenes) {
  Page p;
  p.width = 12240;
  p.height = 15840;
  auto text = [&](const std::string& t, double x, double y) {
    p.ops.push_back(TextOp{t, FontSpec{}, kBlack, x, y, 90.0 * t.size(), 223, 0});
  };
  text("One-Line Schedule", 720, 720);
  text("Page " + std::to_string(page + 1), 10869, 720);
  text("Day " + std::to_string(page + 1) + ": Monday May 17, 2027", 4500, 1100);
  p.ops.push_back(LineOp{720, 1500, 11520, 1500, Pen{3}});
  double y = 1700;
  for (int scene : scenes) {
    text("Scene " + std::to_string(scene), 720, y);
    text("INT. MARINE RESEARCH LAB - DAY " + std::to_string(scene % 17), 2601, y);
    text(std::to_string(scene % 8) + "/8 pgs.", 10802, y);
    text("Nora logs kelp samples " + std::to_string(scene) + "; Lucy hands her the phone.", 2601,
         y + 223);
    text(" :45", 11180, y + 223);
    y += 487;
  }
  text("End of Day " + std::to_string(page + 1) + ": - Total Pages " +
           std::to_string(scenes.size()) + "-3/8 .pgs.",
       720, y + 100);
  return p;
}

// The earlier printing, or the later one: every 50th day gives its fifth scene to the next day.
Document Printing(bool later) {
  Document doc;
  for (int n = 0; n < kPages; ++n) {
    std::vector<int> scenes;
    for (int s = n * kScenesPerPage; s < (n + 1) * kScenesPerPage; ++s)
      if (!(later && n % 50 == 0 && s == n * kScenesPerPage + 4)) scenes.push_back(s);
    if (later && n % 50 == 1) scenes.push_back((n - 1) * kScenesPerPage + 4);
    doc.pages.push_back(SchedulePage(n, scenes));
  }
  return doc;
}

struct KeptPair {
  std::string older, newer;
  KeptPair() {
    const auto dir = std::filesystem::temp_directory_path();
    older = (dir / "vantprint-bench-older.json.gz").string();
    newer = (dir / "vantprint-bench-newer.json.gz").string();
    KeptRecord record;
    record.report = "One-Line Schedule";
    WriteKeptDocument(older, record, Printing(false));
    WriteKeptDocument(newer, record, Printing(true));
  }
};

const KeptPair& Pair() {
  static const KeptPair pair;
  return pair;
}

void BM_CompareKeptDocuments(benchmark::State& state) {
  const KeptPair& files = Pair();
  std::size_t changes = 0;
  for (auto _ : state) {
    KeptDocument older = ReadKeptDocument(files.older);
    KeptDocument newer = ReadKeptDocument(files.newer);
    Revision revision = CompareDocuments(older.document, newer.document);
    changes = revision.changes.size();
    benchmark::DoNotOptimize(revision);
  }
  state.counters["pages"] = kPages;
  state.counters["changes"] = static_cast<double>(changes);
}
BENCHMARK(BM_CompareKeptDocuments)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_MatchPrintings(benchmark::State& state) {
  const Document older = Printing(false), newer = Printing(true);
  for (auto _ : state) benchmark::DoNotOptimize(CompareDocuments(older, newer));
}
BENCHMARK(BM_MatchPrintings)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
