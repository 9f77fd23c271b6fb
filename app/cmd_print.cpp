// vantprint print: runs one report through the report selection dialog as the host would
// (cVantrelReports::PrintReport): the dialog loads in the display mode, the report is selected,
// the options are applied to its controls in the order given, and "P&review" is pressed; the
// viewer writes the result.
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

#include "entry/recording_viewer.h"
#include "tool.h"

namespace vantprint::tool {

namespace {

// The print command line, copied field by field into a ReportRequest by RunPrint.
struct PrintArguments {
  std::string report;
  int mode = 0;
  std::string day;
  std::vector<std::string> settings;
  bool createDocument = false;
  bool changes = false;
  std::string output;
};

// What the comparison with the last kept printing found, on standard error beside the files.
void TellChanges(const ReportResult& result) {
  // An empty comparedWith means no earlier kept document matched this report, options and project.
  if (result.comparedWith.empty()) {
    std::fprintf(stderr,
                 "no document of this report, options and project was kept before: printed "
                 "without revision marks\n");
    return;
  }
  std::fprintf(stderr, "compared with %s: ", result.comparedWith.c_str());
  if (result.changes.empty()) {
    std::fprintf(stderr, "no changes\n");
    return;
  }
  // 1 gives "1 change" and 3 gives "3 changes".
  std::fprintf(stderr, "%zu change%s\n", result.changes.size(),
               result.changes.size() == 1 ? "" : "s");
  for (const std::string& change : result.changes) std::fprintf(stderr, "  %s\n", change.c_str());
}

// Builds the request, checks the shape of each --set, and runs the report; the page count and
// written files go to standard output, the change report to standard error.
ExitCode RunPrint(Tool& tool, const PrintArguments& a) {
  ReportRequest request;
  request.report = a.report;
  request.displayMode = static_cast<std::int16_t>(a.mode);
  request.day = a.day;
  request.createDocument = a.createDocument;
  request.markChanges = a.changes;
  request.outputPath = a.output;
  for (const std::string& setting : a.settings) {
    size_t equals = setting.find('=');
    // Only the NAME=VALUE shape is checked here, by the same rule as the options command; the
    // whole string is passed on.
    if (equals == std::string::npos || equals == 0) {
      throw CLI::ValidationError("print", "--set takes NAME=VALUE, not \"" + setting + "\"");
    }
    request.settings.push_back(setting);
  }
  ReportResult result;
  bool produced = false;
  try {
    produced = tool.reports().PrintReport(request, &result);
  } catch (const std::invalid_argument& e) {
    throw CLI::ValidationError("print", e.what());
  }
  if (!produced) {
    // When the run already showed a message on standard error, no second line is added; either way
    // the exit status is 1.
    if (!tool.ui.ShowedMessage())
      std::fprintf(stderr, "%s: nothing was printed\n", a.report.c_str());
    return 1;
  }
  if (a.changes) TellChanges(result);
  std::printf("%s: %zu page%s\n", a.report.c_str(), result.pages, result.pages == 1 ? "" : "s");
  for (const std::string& file : result.files) std::printf("%s\n", file.c_str());
  return 0;
}

}  // namespace

void AddPrintCommand(CLI::App& app, Tool& tool, ExitCode& code) {
  auto a = std::make_shared<PrintArguments>();
  auto* cmd = app.add_subcommand("print", "run a report through the report selection dialog");
  cmd->add_option("REPORT", a->report, "the report's name or key")->required();
  cmd->add_option("--mode", a->mode, "display mode (default 0: all reports)")
      ->check(CLI::Range(0, 5));
  cmd->add_option("--day", a->day,
                  "the day of the report's day list: its number (see \"days\"), its date "
                  "(yyyy-mm-dd), or \"all\"");
  cmd->add_option("--set", a->settings,
                  "NAME=VALUE: set an option by its caption or designer name, in the order given "
                  "(repeatable; see \"options\")")
      ->allow_extra_args(false);
  cmd->add_flag("--create-document", a->createDocument,
                "also keep the document in the report directory, with its display list");
  cmd->add_flag("--changes", a->changes,
                "compare with the last document kept of the same report, options and project: "
                "list the changes on a first page and mark them on the pages");
  cmd->add_option("-o", a->output, "write the result to FILE (.pdf, .png, .svg, .json)");
  // Options that print does not know are passed up to the parent command instead of failing here.
  cmd->fallthrough();
  cmd->callback([&tool, &code, a] { code = RunPrint(tool, *a); });
}

void AddSavedCommand(CLI::App& app, Tool& tool, ExitCode& code) {
  auto* cmd = app.add_subcommand("saved", "list the saved documents, newest first");
  cmd->callback([&tool, &code] {
    Component& c = tool.component();
    // For this run the component's report viewer is a RecordingViewer whose browse callback prints
    // each saved report's local modified time and path, in the order it receives them.
    c.jobs.reportViewer = [](Component& c) -> std::unique_ptr<ReportViewer> {
      ViewerOptions options;
      options.onBrowse = [](const std::vector<SavedReport>& reports) {
        for (const SavedReport& report : reports) {
          // 32 bytes hold the 16 characters of "%Y-%m-%d %H:%M" and the terminator, with room for
          // longer years.
          char when[32];
          std::tm local{};
          localtime_r(&report.modified, &local);
          std::strftime(when, sizeof when, "%Y-%m-%d %H:%M", &local);
          std::printf("%s  %s\n", when, report.path.c_str());
        }
      };
      return std::make_unique<RecordingViewer>(c, options);
    };
    tool.reports().ShowSavedReportViewer();
    code = 0;
  });
}

}  // namespace vantprint::tool
