#include "printing/paper_names.h"

#include <string_view>

namespace vantprint::printing {

namespace {

struct KnownPaper {
  std::string_view media;
  std::string_view name;
};

// The media names CUPS gives the sizes a production office prints on.
constexpr KnownPaper kKnownPapers[] = {
    {"na_letter_8.5x11in", "Letter"},
    {"na_legal_8.5x14in", "Legal"},
    {"iso_a4_210x297mm", "A4"},
    {"iso_a3_297x420mm", "A3"},
    {"iso_a5_148x210mm", "A5"},
    {"na_ledger_11x17in", "Tabloid"},
    {"na_executive_7.25x10.5in", "Executive"},
};

}  // namespace

std::string PaperName(const std::string& mediaName) {
  for (const KnownPaper& paper : kKnownPapers) {
    if (paper.media == mediaName) return std::string(paper.name);
  }
  return mediaName;
}

}  // namespace vantprint::printing
