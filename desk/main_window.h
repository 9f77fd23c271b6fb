// The program's main window: the open project, the way to the report selection and the saved
// reports, and the File menu (open a project, the recent files, quit).
#pragma once

#include <QMainWindow>

#include "desk.h"

class QLabel;
class QMenu;

namespace vantprint::desk {

class MainWindow : public QMainWindow {
 public:
  explicit MainWindow(Desk& desk);

  // Opens a project file, saying why in a message box when it cannot; true when it opened.
  bool Open(const std::string& path);

 private:
  void ChooseProject();
  void FillRecentMenu();
  void ShowProject();

  Desk& desk_;
  QLabel* project_;
  QMenu* recent_;
  QAction* reportsAction_;
  QAction* savedAction_;
};

}  // namespace vantprint::desk
