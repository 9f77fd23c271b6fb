#include "entry/recording_viewer.h"

#include <sys/stat.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "component/component.h"
#include "output/data_files.h"
#include "output/page_recorder.h"
#include "output/render.h"

namespace vantprint {

namespace fs = std::filesystem;

RecordingViewer::RecordingViewer(Component& c, ViewerOptions options)
    : c_(c),
      options_(std::move(options)),
      recorder_(std::make_unique<PageRecorder>(DeviceKind::Preview, c.ui)),
      tables_(std::make_unique<TableBook>()),
      days_(std::make_unique<DayCalendar>()),
      directory_(DefaultReportDirectory()) {}

RecordingViewer::~RecordingViewer() {
  if (c_.tables == tables_.get()) c_.tables = nullptr;
  if (c_.shootingDays == days_.get()) c_.shootingDays = nullptr;
}

void RecordingViewer::SetReportDirectory(const std::string& directory) {
  directory_ = directory.empty() ? DefaultReportDirectory() : directory;
  if (directory_.back() != '/') directory_ += '/';
}

void RecordingViewer::ConnectOutputDevice(OutputDevice*& device) {
  device = recorder_.get();
  // The reports fill the book or the calendar only when the result is to hold them.
  const OutputForm form = OutputFormOf(options_.resultPath);
  c_.tables = form == OutputForm::Tables ? tables_.get() : nullptr;
  c_.shootingDays = form == OutputForm::Calendar ? days_.get() : nullptr;
}

void RecordingViewer::DocumentSwitch(int value) {
  if (value == kCreateDocument) createDocument_ = true;
}

std::string RecordingViewer::SavedDocumentPath() const {
  std::tm now = c_.clock ? c_.clock->Now() : std::tm{};
  std::string base = directory_ + SavedReportName(documentName_, now);
  std::string path = base + ".pdf";
  for (int n = 2; fs::exists(path); ++n) path = base + " (" + std::to_string(n) + ").pdf";
  return path;
}

void RecordingViewer::ShowResult() {
  const Document& doc = recorder_->document();
  std::vector<std::string> files;
  if (!options_.resultPath.empty()) files = WriteResult(doc);
  if (createDocument_) {
    std::error_code ec;
    fs::create_directories(directory_, ec);
    if (ec)
      throw OutputError("cannot make the report directory " + directory_ + ": " + ec.message());
    std::string saved = SavedDocumentPath();
    RenderPdf(doc, saved);
    files.push_back(saved);
  }
  if (options_.onResult) options_.onResult(doc, files);
}

std::vector<std::string> RecordingViewer::WriteResult(const Document& doc) {
  const std::string& path = options_.resultPath;
  const std::string report = documentName_.empty() ? "This report" : documentName_;
  switch (OutputFormOf(path)) {
    case OutputForm::Pages:
      return WriteDocument(doc, path);
    case OutputForm::Tables:
      if (tables_->Empty())
        throw OutputError(report + " has no tabular form: write it as .pdf, .png, .svg or .json");
      WriteTables(*tables_, path);
      return {path};
    case OutputForm::Calendar:
      if (days_->Empty())
        throw OutputError(report + " has no calendar form: .ics is written for the one-line " +
                          "schedule, the calendar and the call sheet");
      WriteICalendar(*days_, path, c_.clock ? c_.clock->Now() : std::tm{});
      return {path};
  }
  return {};
}

void RecordingViewer::BrowseSavedReports() {
  if (options_.onBrowse) options_.onBrowse(ListSavedReports(directory_));
}

std::string DefaultReportDirectory() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  std::string base =
      dataHome && *dataHome ? dataHome : std::string(home ? home : ".") + "/.local/share";
  return base + "/vantprint/reports/";
}

std::vector<SavedReport> ListSavedReports(const std::string& directory) {
  std::vector<SavedReport> reports;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(directory, ec)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".pdf") continue;
    struct stat status {};
    if (stat(entry.path().c_str(), &status) != 0) continue;
    reports.push_back({entry.path().string(), entry.path().stem().string(), status.st_mtime});
  }
  std::sort(reports.begin(), reports.end(), [](const SavedReport& a, const SavedReport& b) {
    return a.modified != b.modified ? a.modified > b.modified : a.name > b.name;
  });
  return reports;
}

std::vector<std::string> PrinterCollection() {
  return {"PDF", "PNG", "SVG"};
}

std::string SavedReportName(const std::string& reportName, const std::tm& moment) {
  std::string name = reportName.empty() ? "Report" : reportName;
  for (char& ch : name) {
    if (ch == '/' || ch == '\\' || ch == ':' || static_cast<unsigned char>(ch) < 32) ch = '-';
  }
  char stamp[32];
  std::strftime(stamp, sizeof stamp, " %Y-%m-%d %H%M%S", &moment);
  return name + stamp;
}

}  // namespace vantprint
