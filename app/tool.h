// What every command of the tool shares: the global options, the console Ui, the clock, and the
// component over the project, opened on first use. The tool plays the host: it hands the project
// to cVantrelReports with SetPointers and answers the user path.
#pragma once

#include <CLI/CLI.hpp>

#include <memory>
#include <optional>
#include <string>

#include "component/component.h"
#include "data/data.h"
#include "entry/console_ui.h"
#include "vantprint/clock.h"
#include "vantprint/host.h"
#include "vantprint/vantprint.h"

namespace vantprint::tool {

// A failure the tool reports on standard error with exit status 1.
struct ToolFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct ToolOptions {
  std::string project;   // --project; empty: the demo project
  std::string userPath;  // --user-path
  std::string now;       // --now "YYYY-MM-DD HH:MM"
  std::string answer = "no";
};

class Tool : public Host {
 public:
  ToolOptions options;
  ConsoleUi ui;

  // The project file the run uses, as the user named it.
  std::string ProjectPath() const;
  // The SQLite file to read for it: the file itself, or a Jet file's converted copy in the cache
  // (made on first use, with a progress bar on the terminal when that takes a while).
  const std::string& ReadableProjectPath();
  // The user path, ending in "/".
  std::string UserPathSetting() const;

  // The project database alone, opened read-only on first use: enough for reading any file,
  // a production project or not.
  Database& database();

  // The component over the opened project (opened read-only on first use). Throws when the file
  // is not a production project, naming the tables it lacks.
  cVantrelReports& reports();
  Component& component() { return reports().component(); }

  // Host
  std::string GetUserPath() override { return UserPathSetting(); }
  void SetDirtyFlag(const std::string&) override {}

 private:
  std::string readablePath_;
  std::shared_ptr<Database> database_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<cVantrelReports> reports_;
};

// Each command adds itself to the parser; its callback runs with the tool and sets the exit code.
using ExitCode = int;
void AddSqlCommand(CLI::App& app, Tool& tool, ExitCode& code);
void AddInfoCommand(CLI::App& app, Tool& tool, ExitCode& code);
void AddHeadingCommand(CLI::App& app, Tool& tool, ExitCode& code);
void AddStripsCommand(CLI::App& app, Tool& tool, ExitCode& code);
void AddVarCommand(CLI::App& app, Tool& tool, ExitCode& code);
void AddLaunchCommand(CLI::App& app, Tool& tool, ExitCode& code);
void AddFontsCommand(CLI::App& app, Tool& tool, ExitCode& code);
void AddLayoutCommand(CLI::App& app, Tool& tool, ExitCode& code);
void AddReportsCommand(CLI::App& app, Tool& tool, ExitCode& code);
void AddPrintCommand(CLI::App& app, Tool& tool, ExitCode& code);
void AddSavedCommand(CLI::App& app, Tool& tool, ExitCode& code);
void AddDiffCommand(CLI::App& app, Tool& tool, ExitCode& code);
void AddImportCommand(CLI::App& app, Tool& tool, ExitCode& code);
void AddOptionsCommand(CLI::App& app, Tool& tool, ExitCode& code);
void AddDaysCommand(CLI::App& app, Tool& tool, ExitCode& code);

}  // namespace vantprint::tool
