// Printing one report into a file without a user at the dialog: the dialog is loaded as the host
// would show it, operated as the request says, and the recording viewer writes the document. The
// tool's print command and the C interface both print through this.
#include <stdexcept>
#include <utility>

#include "component/component.h"
#include "component/job_registry.h"
#include "dialog/dialog.h"
#include "entry/recording_viewer.h"
#include "output/display_list.h"
#include "vantprint/vantprint.h"

namespace vantprint {

namespace {

// Selects the report, picks the day, sets the controls in the order given, and presses "P&review".
// The options it stood at go to options when the document is kept or compared.
void OperateDialog(dialog::PrintingDialog& d, const ReportRequest& request,
                   std::vector<std::string>& options) {
  const dialog::CatalogueEntry* entry = dialog::FindReport(request.report);
  if (!entry) throw std::invalid_argument("there is no report \"" + request.report + "\"");
  if (!d.SelectReport(entry->name)) {
    throw std::invalid_argument(std::string(entry->name) + " is not listed in display mode " +
                                std::to_string(request.displayMode));
  }
  if (!request.day.empty()) dialog::ChooseReportDay(d, request.day);
  for (const std::string& setting : request.settings) {
    size_t equals = setting.find('=');
    if (equals == std::string::npos || equals == 0) {
      throw dialog::ControlSettingError("a setting is CONTROL=VALUE, not \"" + setting + "\"");
    }
    dialog::SetReportOption(d, setting.substr(0, equals), setting.substr(equals + 1));
  }
  if (request.createDocument || request.markChanges) options = ReportOptionsAsSet(d);
  if (request.createDocument) d.chkCreateDocument.SetValue(1);
  d.Command1.Click();
}

// Puts the registry's viewer and dialog services back when the run ends, however it ends.
class ServicesRestored {
 public:
  explicit ServicesRestored(JobRegistry& jobs)
      : jobs_(jobs), viewer_(jobs.reportViewer), dialog_(jobs.printDialog) {}
  ~ServicesRestored() {
    jobs_.reportViewer = std::move(viewer_);
    jobs_.printDialog = std::move(dialog_);
  }
  ServicesRestored(const ServicesRestored&) = delete;
  ServicesRestored& operator=(const ServicesRestored&) = delete;

 private:
  JobRegistry& jobs_;
  ReportViewerFactory viewer_;
  PrintDialogShower dialog_;
};

}  // namespace

bool cVantrelReports::PrintReport(const ReportRequest& request, ReportResult* result) {
  Component& c = component();
  ServicesRestored restored(c.jobs);
  bool produced = false;
  ReportResult outcome;
  std::vector<std::string> reportOptions;
  c.jobs.reportViewer = [&](Component& c) -> std::unique_ptr<ReportViewer> {
    ViewerOptions options;
    options.resultPath = request.outputPath;
    options.markChanges = request.markChanges;
    options.reportOptions = reportOptions;
    options.onChanges = [&](const std::string& comparedWith,
                            const std::vector<std::string>& changes) {
      outcome.comparedWith = comparedWith;
      outcome.changes = changes;
    };
    options.onResult = [&](const Document& doc, const std::vector<std::string>& files) {
      produced = true;
      outcome.pages = doc.pages.size();
      outcome.files = files;
    };
    return std::make_unique<RecordingViewer>(c, options);
  };
  c.jobs.printDialog = [&](Component& c) {
    dialog::PrintingDialog& d = dialog::NewPrintDialog(c);
    d.Load();
    d.Activate();
    try {
      OperateDialog(d, request, reportOptions);
    } catch (...) {
      d.Unload();
      throw;
    }
    d.Unload();
  };
  // The host's parameters: element 2 the display mode; no strip, category, shooting day or dates.
  std::vector<std::string> passDataArray(8);
  passDataArray[2] = std::to_string(request.displayMode);
  ShowPrintingDialog(passDataArray);
  if (produced && result) *result = std::move(outcome);
  return produced;
}

std::vector<std::string> cVantrelReports::ReportNames(std::int16_t displayMode) {
  std::vector<std::string> names;
  for (const dialog::CatalogueEntry* entry : dialog::ReportsForMode(displayMode)) {
    names.push_back(entry->name);
  }
  return names;
}

}  // namespace vantprint
