// vantprint: prints a production's paperwork from its project database.
#include <csignal>
#include <cstdio>
#include <exception>

#include "tool.h"

int main(int argc, char** argv) {
  using namespace vantprint::tool;
  // Past the file-size limit a write fails (File too large) and is reported like a full disk,
  // instead of the signal ending the process with a partial file behind it.
  std::signal(SIGXFSZ, SIG_IGN);
  Tool tool;
  ExitCode code = 0;
  CLI::App app{"vantprint: prints a production's paperwork from its project database"};
  app.require_subcommand(1);
  app.add_option("--project", tool.options.project, "project database file (default: the demo)");
  app.add_option("--user-path", tool.options.userPath, "folder of the reports database");
  app.add_option("--now", tool.options.now, "the moment to print as now, \"YYYY-MM-DD HH:MM\"");
  app.add_option("--answer", tool.options.answer, "answer to questions")
      ->check(CLI::IsMember({"yes", "no"}));

  AddSqlCommand(app, tool, code);
  AddInfoCommand(app, tool, code);
  AddHeadingCommand(app, tool, code);
  AddStripsCommand(app, tool, code);
  AddVarCommand(app, tool, code);
  AddLaunchCommand(app, tool, code);
  AddFontsCommand(app, tool, code);
  AddLayoutCommand(app, tool, code);
  AddReportsCommand(app, tool, code);
  AddPrintCommand(app, tool, code);
  AddSavedCommand(app, tool, code);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    int rc = app.exit(e);
    return rc == 0 ? 0 : 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return code;
}
