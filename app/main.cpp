// vantprint: prints a production's paperwork from its project database.
#include <csignal>
#include <cstdio>
#include <exception>

#include "tool.h"

namespace {

// The end of --help: how the commands fit together, in the office's words. The manual page is
// made from this help.
constexpr const char* kFooter = R"(Reports and their options:
  vantprint reports                        the reports the dialog lists (--mode M: a context)
  vantprint options "Shooting Schedule"    one line per option: designer name, caption, kind,
                                           values, default, and the choice it needs first
  vantprint days "Shooting Schedule"       its days as --day counts them: number, date, label,
                                           the day's first set (without REPORT: the board's days)

Printing:
  vantprint print REPORT [--day N|DATE|all] [--set NAME=VALUE]... -o FILE

  NAME is an option's caption as the dialog shows it (case, the "&" and a closing ":" do not
  matter) or its designer name. A list takes an entry's text or #index, a check box 1 or 0 (yes,
  no), an option group the caption of one of its buttons, a text box its text. An option that
  needs a choice first gets it: "Cast Member=MAGGIE VALE" chooses "Cast Member:", and
  "Location=City" checks "Location". An unknown name or value is a usage error that lists the
  report's options. --day takes the day's number, its date (yyyy-mm-dd) or "all".

Examples:
  vantprint print "Shooting Schedule" --day 2027-05-24 --set Elements=1 --set Location=City -o day6.pdf

  vantprint print "Scene List" --set Elements=1 --set "Story Day=1" -o scenes.pdf

  vantprint print "Production Lists" --set "Select type=Locations" -o locations.pdf

  vantprint options "Shooting Schedule" --set "Shooting Schedule Options=Cast Member"

Exit status:
  0 done; 1 nothing printed, or a failure named on standard error; 2 a usage error.

Without --project the tool opens the demo project its build made.)";

}  // namespace

int main(int argc, char** argv) {
  using namespace vantprint::tool;
  // Past the file-size limit a write fails (File too large) and is reported like a full disk,
  // instead of the signal ending the process with a partial file behind it.
  std::signal(SIGXFSZ, SIG_IGN);
  Tool tool;
  ExitCode code = 0;
  CLI::App app{
      "vantprint prints a production's paperwork (schedules, call sheets, boards, budgets, lists) "
      "from its project database, through the same report selection dialog a production office "
      "uses: a report is chosen by its name, its options by the captions the dialog shows."};
  app.name("vantprint");
  app.set_version_flag("--version", "vantprint " VANTPRINT_VERSION);
  app.footer(kFooter);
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
  AddOptionsCommand(app, tool, code);
  AddDaysCommand(app, tool, code);
  AddPrintCommand(app, tool, code);
  AddSavedCommand(app, tool, code);
  AddDiffCommand(app, tool, code);
  AddImportCommand(app, tool, code);
  // The footer is the whole tool's; a command's help ends with its own options.
  for (CLI::App* command : app.get_subcommands({})) command->footer("");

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
