// vantprint printers: the system's printers, one a line: the default marked with "*", its name,
// its paper and orientation, its description and where it stands.
#include <cstdio>

#include "printing/printing.h"
#include "tool.h"

namespace vantprint::tool {

void AddPrintersCommand(CLI::App& app, Tool& /*tool*/, ExitCode& code) {
  auto* cmd = app.add_subcommand("printers", "list the system's printers (* the default)");
  cmd->callback([&code] {
    std::vector<PrinterDestination> printers = ListPrinters();
    if (printers.empty()) {
      std::fprintf(stderr, "the print server has no printers\n");
      code = 1;
      return;
    }
    for (const PrinterDestination& p : printers) {
      std::printf("%s %s\t%s\t%s\t%s\t%s\n", p.isDefault ? "*" : " ", p.name.c_str(),
                  p.paper.empty() ? "-" : p.paper.c_str(), p.landscape ? "landscape" : "portrait",
                  p.info.c_str(), p.location.c_str());
    }
    code = 0;
  });
}

}  // namespace vantprint::tool
