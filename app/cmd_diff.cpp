// vantprint diff OLD NEW: the changes between two kept documents (or display lists written as
// .json) in words, one per line, in reading order of the newer. The exit status tells scripts
// whether they differ: 0 the same, 1 different, 2 a file that cannot be read.
#include <cstdio>
#include <memory>

#include "revisions/revisions.h"
#include "tool.h"

namespace vantprint::tool {

namespace {

constexpr ExitCode kSame = 0;
constexpr ExitCode kDifferent = 1;
constexpr ExitCode kUnreadable = 2;

struct DiffArguments {
  std::string older, newer;
};

ExitCode RunDiff(const DiffArguments& a) {
  KeptDocument older, newer;
  try {
    older = ReadKeptDocument(a.older);
    newer = ReadKeptDocument(a.newer);
  } catch (const KeptFileError& e) {
    std::fprintf(stderr, "diff: %s\n", e.what());
    return kUnreadable;
  }
  Revision revision = CompareDocuments(older.document, newer.document);
  for (const std::string& change : revision.changes) std::printf("%s\n", change.c_str());
  return revision.Differs() ? kDifferent : kSame;
}

}  // namespace

void AddDiffCommand(CLI::App& app, Tool& /*tool*/, ExitCode& code) {
  auto a = std::make_shared<DiffArguments>();
  auto* cmd = app.add_subcommand(
      "diff", "list the changes between two kept documents (exit 0 same, 1 different, 2 error)");
  cmd->add_option("OLD", a->older,
                  "the earlier document: a kept PDF, its .json.gz, or a display list (.json)")
      ->required();
  cmd->add_option("NEW", a->newer, "the later document, the same way")->required();
  cmd->callback([&code, a] { code = RunDiff(*a); });
}

}  // namespace vantprint::tool
