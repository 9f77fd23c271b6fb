// vantprint print: runs one report through the report selection dialog as the host would: the
// dialog loads in the display mode, the report is selected, the options are applied to its
// controls in the order given, and "P&review" is pressed; the viewer writes the result.
#include <cstdio>
#include <memory>
#include <vector>

#include "dialog/dialog.h"
#include "entry/recording_viewer.h"
#include "output/display_list.h"
#include "tool.h"

namespace vantprint::tool {

namespace {

struct PrintArguments {
  std::string report;
  int mode = 0;
  std::string day;
  std::vector<std::string> settings;
  bool createDocument = false;
  std::string output;
};

struct PrintOutcome {
  bool produced = false;
  size_t pages = 0;
  std::vector<std::string> files;
};

// Drives the loaded dialog: report, day, settings, document switch, "P&review".
void OperateDialog(dialog::PrintingDialog& d, const PrintArguments& a) {
  const dialog::CatalogueEntry* entry = dialog::FindReport(a.report);
  if (!entry) throw CLI::ValidationError("REPORT", "there is no report \"" + a.report + "\"");
  if (!d.SelectReport(entry->name)) {
    throw CLI::ValidationError(
        "REPORT",
        std::string(entry->name) + " is not listed in display mode " + std::to_string(a.mode));
  }
  try {
    if (!a.day.empty()) dialog::ChooseReportDay(d, a.day);
    for (const std::string& setting : a.settings) {
      size_t equals = setting.find('=');
      if (equals == std::string::npos || equals == 0) {
        throw dialog::ControlSettingError("--set takes CONTROL=VALUE, not \"" + setting + "\"");
      }
      dialog::SetControlFromText(d.Controls(), setting.substr(0, equals),
                                 setting.substr(equals + 1));
    }
  } catch (const dialog::ControlSettingError& e) {
    throw CLI::ValidationError("print", e.what());
  }
  if (a.createDocument) d.chkCreateDocument.SetValue(1);
  d.Command1.Click();
}

ExitCode RunPrint(Tool& tool, const PrintArguments& a) {
  Component& c = tool.component();
  PrintOutcome outcome;
  c.jobs.reportViewer = [&](Component& c) -> std::unique_ptr<ReportViewer> {
    ViewerOptions options;
    options.resultPath = a.output;
    options.onResult = [&](const Document& doc, const std::vector<std::string>& files) {
      outcome.produced = true;
      outcome.pages = doc.pages.size();
      outcome.files = files;
    };
    return std::make_unique<RecordingViewer>(c, options);
  };
  c.jobs.printDialog = [&](Component& c) {
    dialog::PrintingDialog& d = dialog::NewPrintDialog(c);
    d.Load();
    d.Activate();
    OperateDialog(d, a);
    d.Unload();
  };
  // The host's parameters: element 2 the display mode; no strip, category, shooting day or dates.
  std::vector<std::string> passDataArray(8);
  passDataArray[2] = std::to_string(a.mode);
  tool.reports().ShowPrintingDialog(passDataArray);

  if (!outcome.produced) {
    if (!tool.ui.ShowedMessage())
      std::fprintf(stderr, "%s: nothing was printed\n", a.report.c_str());
    return 1;
  }
  std::printf("%s: %zu page%s\n", a.report.c_str(), outcome.pages, outcome.pages == 1 ? "" : "s");
  for (const std::string& file : outcome.files) std::printf("%s\n", file.c_str());
  return 0;
}

}  // namespace

void AddPrintCommand(CLI::App& app, Tool& tool, ExitCode& code) {
  auto a = std::make_shared<PrintArguments>();
  auto* cmd = app.add_subcommand("print", "run a report through the report selection dialog");
  cmd->add_option("REPORT", a->report, "the report's name or key")->required();
  cmd->add_option("--mode", a->mode, "display mode (default 0: all reports)")
      ->check(CLI::Range(0, 5));
  cmd->add_option("--day", a->day, "the n-th day of the report's day list, or \"all\"");
  cmd->add_option("--set", a->settings, "CONTROL=VALUE: set a dialog control (repeatable)")
      ->allow_extra_args(false);
  cmd->add_flag("--create-document", a->createDocument,
                "also keep the document in the report directory");
  cmd->add_option("-o", a->output, "write the result to FILE (.pdf, .png, .svg, .json)");
  cmd->fallthrough();
  cmd->callback([&tool, &code, a] { code = RunPrint(tool, *a); });
}

void AddSavedCommand(CLI::App& app, Tool& tool, ExitCode& code) {
  auto* cmd = app.add_subcommand("saved", "list the saved documents, newest first");
  cmd->callback([&tool, &code] {
    Component& c = tool.component();
    c.jobs.reportViewer = [](Component& c) -> std::unique_ptr<ReportViewer> {
      ViewerOptions options;
      options.onBrowse = [](const std::vector<SavedReport>& reports) {
        for (const SavedReport& report : reports) {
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
