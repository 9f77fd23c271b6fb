#include "entry/recording_viewer.h"

#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "component/component.h"
#include "output/page_recorder.h"
#include "output/render.h"
#include "printing/printing.h"

namespace vantprint {

namespace fs = std::filesystem;

namespace {

// The title of the message that says a document could not be printed.
constexpr const char* kPrintingTitle = "Print";

// A PDF file of its own in the temporary folder, removed when it goes.
struct TemporaryPdf {
  std::string path;
  TemporaryPdf() {
    std::string pattern = (fs::temp_directory_path() / "vantprint-XXXXXX.pdf").string();
    int fd = mkstemps(pattern.data(), 4);
    if (fd < 0)
      throw OutputError("cannot make a temporary file for the printer in " +
                        fs::temp_directory_path().string());
    close(fd);
    path = pattern;
  }
  ~TemporaryPdf() {
    std::error_code ec;
    fs::remove(path, ec);
  }
  TemporaryPdf(const TemporaryPdf&) = delete;
  TemporaryPdf& operator=(const TemporaryPdf&) = delete;
};

}  // namespace

RecordingViewer::RecordingViewer(Component& c, ViewerOptions options)
    : c_(c),
      options_(std::move(options)),
      recorder_(std::make_unique<PageRecorder>(DeviceKind::Preview, c.ui)),
      directory_(DefaultReportDirectory()) {
  if (options_.listPrinters || options_.sendToPrinter) {
    recorder_->SetPrintSetupPreparation([this](PrintSetupRequest& request) {
      request.sendToPrinter = options_.sendToPrinter;
      request.printer = options_.printer;
      if (!options_.listPrinters) return;
      try {
        request.printers = options_.listPrinters();
      } catch (const PrintingError& e) {
        request.printersProblem = e.what();
      }
    });
  }
}

RecordingViewer::~RecordingViewer() = default;

void RecordingViewer::SetReportDirectory(const std::string& directory) {
  directory_ = directory.empty() ? DefaultReportDirectory() : directory;
  if (directory_.back() != '/') directory_ += '/';
}

void RecordingViewer::ConnectOutputDevice(OutputDevice*& device) {
  device = recorder_.get();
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
  if (!options_.resultPath.empty()) files = WriteDocument(doc, options_.resultPath);
  if (createDocument_) {
    std::error_code ec;
    fs::create_directories(directory_, ec);
    if (ec)
      throw OutputError("cannot make the report directory " + directory_ + ": " + ec.message());
    std::string saved = SavedDocumentPath();
    RenderPdf(doc, saved);
    files.push_back(saved);
  }
  SendToChosenPrinter(doc, files);
  if (options_.onResult) options_.onResult(doc, files);
}

void RecordingViewer::SendToChosenPrinter(const Document& doc,
                                          const std::vector<std::string>& files) {
  // A run whose printer was never confirmed goes where the caller asked.
  const PrintSetupRequest* setup = recorder_->AcceptedSetup();
  bool send = setup ? setup->sendToPrinter : options_.sendToPrinter;
  if (!send) return;
  const std::string printer = setup ? setup->printer : options_.printer;

  // The PDF written for the result is the one sent; otherwise one is written for the printer.
  std::string pdf;
  for (const std::string& file : files) {
    if (fs::path(file).extension() == ".pdf") pdf = file;
  }
  std::optional<TemporaryPdf> temporary;
  if (pdf.empty()) {
    pdf = temporary.emplace().path;
    RenderPdf(doc, pdf);
  }
  try {
    int job = SendPdfToPrinter(printer, pdf, documentName_.empty() ? "Report" : documentName_);
    if (options_.onPrinted) options_.onPrinted(printer, job);
  } catch (const PrintingError& e) {
    if (c_.ui) c_.ui->Notify(e.what(), kPrintingTitle, MessageIcon::Critical);
  }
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
