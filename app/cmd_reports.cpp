// vantprint reports: the names the report selection dialog lists for a display mode.
#include <cstdio>
#include <memory>

#include "dialog/report_catalogue.h"
#include "tool.h"

namespace vantprint::tool {

void AddReportsCommand(CLI::App& app, Tool& /*tool*/, ExitCode& code) {
  auto* cmd = app.add_subcommand("reports", "list the reports of a display mode, in dialog order");
  auto mode = std::make_shared<int>(0);
  cmd->add_option("--mode", *mode,
                  "display mode: 0 all, 1 call sheet and schedule, 2 strip "
                  "board, 3 budget, 4 production report, 5 calendar")
      ->check(CLI::Range(0, 5));
  cmd->callback([mode, &code] {
    for (const dialog::CatalogueEntry* entry :
         dialog::ReportsForMode(static_cast<std::int16_t>(*mode))) {
      std::printf("%s\n", entry->name);
    }
    code = 0;
  });
}

}  // namespace vantprint::tool
