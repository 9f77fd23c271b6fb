// The saved-report browser: the documents kept in the report directory, newest first; "Open"
// shows one in the system's document viewer.
#pragma once

#include <QDialog>
#include <vector>

#include "entry/recording_viewer.h"

class QTreeWidget;

namespace vantprint::desk {

class SavedReportsWindow : public QDialog {
 public:
  static constexpr const char* kCaption = "Saved Reports";

  SavedReportsWindow(const std::vector<SavedReport>& reports, const std::string& directory,
                     QWidget* parent = nullptr);
  QTreeWidget* List() const { return list_; }

 private:
  void OpenSelected();

  std::vector<SavedReport> reports_;
  QTreeWidget* list_;
};

}  // namespace vantprint::desk
