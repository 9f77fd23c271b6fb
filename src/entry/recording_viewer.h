// The report viewer of this component: it owns the page recorder that is the OutputDevice of one
// report run, writes the finished document where the host asked when it shows the result, keeps a
// copy in the report directory when the document-creation switch is on (the PDF, and beside it
// the display list with what it was printed from), lists the documents kept there, and marks the
// changes since the last kept printing of the same report when asked.
#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "component/report_viewer.h"
#include "revisions/kept_document.h"

namespace vantprint {

struct Component;
struct Document;
class PageRecorder;
namespace dialog {
class PrintingDialog;
}

// A document kept in the report directory.
struct SavedReport {
  std::string path;
  std::string name;        // the file name without the folder and ".pdf"
  std::time_t modified{};  // when it was written
};

struct ViewerOptions {
  // Where the result display writes the document (.pdf, .png, .svg or .json); "" writes nothing.
  std::string resultPath;
  // Told of every document the result display shows, and of the files written for it.
  std::function<void(const Document&, const std::vector<std::string>& files)> onResult;
  // Shows the saved reports (newest first) when the user browses them.
  std::function<void(const std::vector<SavedReport>&)> onBrowse;
  // Compare the document with the last one kept of the same report, options and project, list
  // the changes on a first page and mark them on the pages.
  bool markChanges = false;
  // The report's options as the dialog stood ("Caption=value"), kept with the document.
  std::vector<std::string> reportOptions;
  // Told, with markChanges, of the kept document compared with ("" for none) and the changes.
  std::function<void(const std::string& comparedWith, const std::vector<std::string>& changes)>
      onChanges;
};

class RecordingViewer : public ReportViewer {
 public:
  RecordingViewer(Component& c, ViewerOptions options);
  ~RecordingViewer() override;

  void SetReportDirectory(const std::string& directory) override;
  void ConnectOutputDevice(OutputDevice*& device) override;
  void BrowseSavedReports() override;
  void SetDocumentName(const std::string& name) override { documentName_ = name; }
  void DocumentSwitch(int value) override;
  void ShowResult() override;

  // The report directory in use: the one handed over, else the default.
  const std::string& ReportDirectory() const { return directory_; }
  const PageRecorder& Recorder() const { return *recorder_; }

 private:
  std::string SavedDocumentPath() const;
  KeptRecord Record() const;
  // The printed document with the changes since the last kept printing marked, or the printed
  // document itself when there is nothing to compare with or nothing changed.
  Document Revised(const Document& printed, const KeptRecord& record);

  Component& c_;
  ViewerOptions options_;
  std::unique_ptr<PageRecorder> recorder_;
  std::string directory_;
  std::string documentName_;
  bool createDocument_ = false;
};

// The default report directory: $XDG_DATA_HOME/vantprint/reports/ (~/.local/share/...).
std::string DefaultReportDirectory();

// The documents kept in a report directory, newest first (ties by name).
std::vector<SavedReport> ListSavedReports(const std::string& directory);

// The destinations a run can print to; the PDF file is always among them.
std::vector<std::string> PrinterCollection();

// The kept display list of the last printing like this one in the directory (its report, options
// and project), "" when there is none. The latest by the moment recorded, then by the file's time.
std::string LastKeptPrinting(const std::string& directory, const KeptRecord& like);

// The options of the dialog's selected report as they stand: "Caption=value" for each one that is
// available, in panel order (the day list first). Two printings with the same are comparable.
std::vector<std::string> ReportOptionsAsSet(dialog::PrintingDialog& d);

// A file name made of the report's name and the moment: "One-Line Schedule 2026-12-13 0930".
// Characters a file name cannot hold become "-".
std::string SavedReportName(const std::string& reportName, const std::tm& moment);

}  // namespace vantprint
