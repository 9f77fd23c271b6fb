// The desktop program as the component's host: it opens a project file and hands it to the
// component, answers the user path, keeps the recent project files, and gives the component its
// desktop services: the Ui of windows, the report viewer that opens a preview window for every
// finished document, and the saved-report browser.
#pragma once

#include <QPointer>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "desk_ui.h"
#include "preview_window.h"
#include "vantprint/host.h"
#include "vantprint/vantprint.h"

namespace vantprint {
class SettingsStore;
}

namespace vantprint::desk {

class Desk : public Host {
 public:
  // settingsPath: the settings store ("" the user's own); clock: the clock of the component
  // (null: the system's).
  explicit Desk(std::string settingsPath = "", const Clock* clock = nullptr);
  ~Desk() override;
  Desk(const Desk&) = delete;
  Desk& operator=(const Desk&) = delete;

  // The demo project the build made.
  static std::string DemoProject();

  // Opens a project file for the component (a second call replaces the first) and puts it first
  // among the recent files. Throws an error naming the file when it is not a production project.
  void OpenProject(const std::string& path);
  bool HasProject() const { return !projectPath_.empty(); }
  const std::string& ProjectPath() const { return projectPath_; }

  // The recent project files, most recent first.
  std::vector<std::string> RecentProjects() const;

  cVantrelReports& reports() { return *reports_; }
  DeskUi& ui() { return ui_; }

  // Shows the report selection dialog for the open project in a display mode; returns when it
  // closes.
  void ShowReportDialog(std::int16_t displayMode = 0);
  // Shows the documents kept in the report directory.
  void ShowSavedReports();

  // Sends a document to a printer (the previews' "Print…"); none: previews cannot print.
  PreviewWindow::PrintDocument print;

  // The preview opened last, while it is open.
  PreviewWindow* LastPreview() const { return lastPreview_; }

  // Host
  std::string GetUserPath() override;
  void SetDirtyFlag(const std::string&) override {}

  // How many recent files are kept.
  static constexpr int kRecentFiles = 6;

 private:
  void OpenPreview(const Document& doc, const std::string& title);
  void RememberProject(const std::string& path);

  DeskUi ui_;
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<cVantrelReports> reports_;
  std::string projectPath_;
  QPointer<PreviewWindow> lastPreview_;
  std::vector<QPointer<PreviewWindow>> previews_;
};

}  // namespace vantprint::desk
