// vantprint import FILE.mdb -o FILE.db: a Jet database file copied into a new SQLite file in the
// project's conventions; --tables lists what would be copied.
#include <cstdio>
#include <filesystem>

#include "jetfile/jetfile.h"
#include "terminal_progress.h"
#include "tool.h"

namespace vantprint::tool {

void AddImportCommand(CLI::App& app, Tool&, ExitCode& code) {
  auto* cmd =
      app.add_subcommand("import", "copy a Jet database file (.mdb) into a new SQLite file");
  // Shared with the callback so the values CLI11 parses into them are still there when the
  // callback runs after registration.
  struct Arguments {
    std::string jet, output;
    bool tables = false;
  };
  auto args = std::make_shared<Arguments>();
  cmd->add_option("FILE", args->jet, "the Jet database file")->required();
  auto* output = cmd->add_option("-o,--output", args->output, "the SQLite file to write (new)");
  auto* tables =
      cmd->add_flag("--tables", args->tables, "list the tables that would be copied, with rows");
  // Giving both -o and --tables is rejected by CLI11 before the callback runs.
  output->excludes(tables);
  cmd->callback([&code, args] {
    if (args->tables) {
      for (const jet::JetTableSummary& table : jet::ListJetTables(args->jet)) {
        // One line per table: name, a tab, then the row count, printed with %ld.
        std::printf("%s\t%ld\n", table.name.c_str(), table.rows);
      }
      code = 0;
      return;
    }
    // -o is not marked required because --tables needs no output file, so its absence is checked
    // here and reported with exit status 2.
    if (args->output.empty()) {
      std::fprintf(stderr, "import: name the file to write with -o FILE.db, or give --tables\n");
      code = 2;
      return;
    }
    jet::ImportOptions options;
    TerminalProgress progress("Importing " + std::filesystem::path(args->jet).filename().string());
    options.onProgress = progress.Callback();
    jet::ImportSummary summary = jet::ImportJetFile(args->jet, args->output, options);
    // The progress display is finished before the summary line is printed.
    progress.Finish();
    std::printf("Copied %d tables, %ld rows and %d indexes into %s\n", summary.tables, summary.rows,
                summary.indexes, args->output.c_str());
    code = 0;
  });
}

}  // namespace vantprint::tool
