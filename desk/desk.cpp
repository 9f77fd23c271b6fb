#include "desk.h"

#include <QApplication>
#include <QMainWindow>
#include <QStatusBar>
#include <cstdlib>
#include <filesystem>

#include "component/component.h"
#include "component/job_registry.h"
#include "data/settings_store.h"
#include "entry/recording_viewer.h"
#include "print_document.h"
#include "printing/printing.h"
#include "saved_reports_window.h"

namespace vantprint::desk {

namespace {

namespace fs = std::filesystem;

// Where the recent project files are kept in the settings store: "File1" the most recent.
const std::string kRecentFilesKey = std::string(kComponentSettingsKey) + "\\Recent Files";

std::string WithTrailingSlash(std::string path) {
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

// What a run of the viewer saw: the report's name, and whether it showed a document.
struct ViewerRun {
  std::string name;
  bool shown = false;
};

// The recording viewer, told the report's name so the preview can carry it. When it is released
// after a run that showed no document, no message and no declined printer confirmation (a job
// that found nothing to print says nothing), it says so, as the tool does.
class DeskViewer : public RecordingViewer {
 public:
  DeskViewer(Component& c, ViewerOptions options, std::shared_ptr<ViewerRun> run, DeskUi& ui)
      : RecordingViewer(c, std::move(options)),
        run_(std::move(run)),
        ui_(ui),
        messages_(ui.MessagesShown()),
        declined_(ui.SetupsDeclined()) {}
  ~DeskViewer() override {
    if (!ran_ || run_->shown || ui_.MessagesShown() != messages_ ||
        ui_.SetupsDeclined() != declined_) {
      return;
    }
    ui_.Notify(run_->name + ": nothing was printed.", "", MessageIcon::Information);
  }
  void SetDocumentName(const std::string& name) override {
    run_->name = name;
    ran_ = true;
    RecordingViewer::SetDocumentName(name);
  }

 private:
  std::shared_ptr<ViewerRun> run_;
  DeskUi& ui_;
  int messages_;
  int declined_;
  bool ran_ = false;  // made for a report run, not for browsing
};

}  // namespace

Desk::Desk(std::string settingsPath, const Clock* clock) {
  if (settingsPath.empty()) settingsPath = SettingsStore::DefaultPath();
  settings_ = std::make_unique<SettingsStore>(settingsPath);
  reports_ = clock ? std::make_unique<cVantrelReports>(ui_, *clock, settingsPath)
                   : std::make_unique<cVantrelReports>(ui_, settingsPath);
  ui_.printers = [] { return ListPrinters(); };
  print = [this](const Document& doc, const std::string& title, QWidget* parent) {
    int job = PrintDocumentOnPrinter(ui_, doc, title, parent);
    auto* preview = qobject_cast<QMainWindow*>(parent);
    if (job != 0 && preview) {
      preview->statusBar()->showMessage(QString::fromStdString(
          title + " went to " + ui_.ChosenPrinter() + " as job " + std::to_string(job) + "."));
    }
  };
  Component& c = reports_->component();
  c.jobs.reportViewer = [this](Component& c) -> std::unique_ptr<ReportViewer> {
    auto run = std::make_shared<ViewerRun>();
    auto viewer = std::make_shared<RecordingViewer*>(nullptr);
    ViewerOptions options;
    options.onResult = [this, run](const Document& doc, const std::vector<std::string>&) {
      run->shown = true;
      OpenPreview(doc, run->name);
    };
    options.onBrowse = [this, viewer](const std::vector<SavedReport>& saved) {
      SavedReportsWindow window(saved, (*viewer)->ReportDirectory(), ui_.Front());
      window.exec();
    };
    auto made = std::make_unique<DeskViewer>(c, options, run, ui_);
    *viewer = made.get();
    return made;
  };
}

Desk::~Desk() {
  for (QPointer<PreviewWindow>& preview : previews_) delete preview.data();
}

std::string Desk::DemoProject() {
  return std::string(VANTPRINT_DEMO_DIR) + "/project.db";
}

std::string Desk::GetUserPath() {
  // The demo keeps its reports database beside it; any other project uses the user's own folder.
  if (projectPath_ == DemoProject()) return std::string(VANTPRINT_DEMO_DIR) + "/user/";
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  std::string base =
      dataHome && *dataHome ? dataHome : std::string(home ? home : ".") + "/.local/share";
  return WithTrailingSlash(base + "/vantprint");
}

void Desk::OpenProject(const std::string& path) {
  std::string previous = projectPath_;
  projectPath_ = path;
  try {
    std::string folder = WithTrailingSlash(fs::absolute(path).parent_path().string());
    std::string tmpPath = WithTrailingSlash(fs::temp_directory_path().string());
    reports_->SetPointersFromFile(*this, path, folder, folder, tmpPath, "SQLite", kCurrentUserRoot);
  } catch (...) {
    projectPath_ = previous;
    throw;
  }
  RememberProject(path);
}

std::vector<std::string> Desk::RecentProjects() const {
  std::vector<std::string> files;
  for (int i = 1; i <= kRecentFiles; ++i) {
    std::string file =
        settings_->ReadString(kCurrentUserRoot, kRecentFilesKey, "File" + std::to_string(i));
    if (!file.empty()) files.push_back(file);
  }
  return files;
}

void Desk::RememberProject(const std::string& path) {
  std::string absolute = fs::absolute(path).lexically_normal().string();
  std::vector<std::string> files{absolute};
  for (const std::string& file : RecentProjects()) {
    if (file != absolute && static_cast<int>(files.size()) < kRecentFiles) files.push_back(file);
  }
  for (int i = 0; i < kRecentFiles; ++i) {
    settings_->WriteString(kCurrentUserRoot, kRecentFilesKey, "File" + std::to_string(i + 1),
                           i < static_cast<int>(files.size()) ? files[i] : "");
  }
}

void Desk::ShowReportDialog(std::int16_t displayMode) {
  // The host's parameters: element 2 the display mode; no strip, category, day or dates.
  std::vector<std::string> passDataArray(8);
  passDataArray[2] = std::to_string(displayMode);
  reports_->ShowPrintingDialog(passDataArray);
}

void Desk::ShowSavedReports() {
  reports_->ShowSavedReportViewer();
}

void Desk::OpenPreview(const Document& doc, const std::string& title) {
  // A preview stands on its own: it outlives the dialog and keeps its own copy of the pages.
  auto* preview = new PreviewWindow(doc, title, print);
  lastPreview_ = preview;
  std::erase_if(previews_, [](const QPointer<PreviewWindow>& p) { return p.isNull(); });
  previews_.emplace_back(preview);
  preview->show();
  preview->raise();
  preview->activateWindow();
}

}  // namespace vantprint::desk
