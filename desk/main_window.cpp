/*
 * The main window over a Desk. Its menus and two buttons lead to the Desk's report selection and
 * saved reports. The File menu opens a project from a file dialog, the demo or the recent list.
 * Every route to a project goes through Open, which shows failures in a message box through
 * RunShowingErrors. ShowProject then brings the label, the title and the enabled state of the
 * report actions and buttons into step with whether the Desk holds a project.
 */
#include "main_window.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "control_widgets.h"

namespace vantprint::desk {

MainWindow::MainWindow(Desk& desk) : desk_(desk) {
  setObjectName(QStringLiteral("MainWindow"));
  setWindowTitle(kProgramTitle);

  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  QAction* open = file->addAction(QStringLiteral("&Open Project…"));
  open->setShortcut(QKeySequence::Open);
  connect(open, &QAction::triggered, this, [this] { ChooseProject(); });
  QAction* demo = file->addAction(QStringLiteral("Open the &Demo Project"));
  connect(demo, &QAction::triggered, this, [this] { Open(Desk::DemoProject()); });
  recent_ = file->addMenu(QStringLiteral("Open &Recent"));
  // Rebuilt each time the menu opens, so it reflects the Desk's list after the latest open.
  connect(recent_, &QMenu::aboutToShow, this, [this] { FillRecentMenu(); });
  file->addSeparator();
  QAction* quit = file->addAction(QStringLiteral("&Quit"));
  quit->setShortcut(QKeySequence::Quit);
  connect(quit, &QAction::triggered, this, &QWidget::close);

  QMenu* reports = menuBar()->addMenu(QStringLiteral("&Reports"));
  reportsAction_ = reports->addAction(QStringLiteral("&Report Selection…"));
  reportsAction_->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
  connect(reportsAction_, &QAction::triggered, this,
          [this] { RunShowingErrors(this, [this] { desk_.ShowReportDialog(); }); });
  savedAction_ = reports->addAction(QStringLiteral("&Saved Reports…"));
  connect(savedAction_, &QAction::triggered, this,
          [this] { RunShowingErrors(this, [this] { desk_.ShowSavedReports(); }); });

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  project_ = new QLabel(central);
  project_->setObjectName(QStringLiteral("ProjectName"));
  project_->setWordWrap(true);
  auto* selection = new QPushButton(QStringLiteral("Report &Selection…"), central);
  // The buttons trigger the menu actions, so both routes run the same code.
  connect(selection, &QPushButton::clicked, reportsAction_, &QAction::trigger);
  auto* saved = new QPushButton(QStringLiteral("Saved &Reports…"), central);
  connect(saved, &QPushButton::clicked, savedAction_, &QAction::trigger);
  layout->addWidget(project_);
  layout->addWidget(selection);
  layout->addWidget(saved);
  layout->addStretch(1);
  setCentralWidget(central);
  resize(460, 220);
  // Component windows open over this window from here on.
  desk_.ui().SetOwner(this);
  // Runs last because it needs the actions, the label and the central widget built above.
  ShowProject();
}

bool MainWindow::Open(const std::string& path) {
  bool opened = false;
  // opened becomes true only when OpenProject returns without throwing. ShowProject runs after
  // success or failure, so the view shows whatever the Desk holds afterwards.
  RunShowingErrors(this, [&] {
    desk_.OpenProject(path);
    opened = true;
  });
  ShowProject();
  return opened;
}

void MainWindow::ChooseProject() {
  // The dialog starts in the current project's folder, or in Qt's default without one.
  QString start = desk_.HasProject()
                      ? QFileInfo(QString::fromStdString(desk_.ProjectPath())).absolutePath()
                      : QString();
  QString chosen = QFileDialog::getOpenFileName(
      this, QStringLiteral("Open Project"), start,
      QStringLiteral("Project databases (*.db *.sqlite *.mdb);;All files (*)"));
  // A cancelled dialog returns an empty name, and nothing opens.
  if (!chosen.isEmpty()) Open(chosen.toStdString());
}

void MainWindow::FillRecentMenu() {
  // Clearing deletes the previous fill's actions, which this menu owns.
  recent_->clear();
  std::vector<std::string> files = desk_.RecentProjects();
  // A disabled placeholder, so the menu is never shown empty.
  if (files.empty()) recent_->addAction(QStringLiteral("(none)"))->setEnabled(false);
  for (const std::string& file : files) {
    QAction* a = recent_->addAction(QString::fromStdString(file));
    // The path is captured by value because the lambda outlives the loop.
    connect(a, &QAction::triggered, this, [this, file] { Open(file); });
  }
}

void MainWindow::ShowProject() {
  bool open = desk_.HasProject();
  reportsAction_->setEnabled(open);
  savedAction_->setEnabled(open);
  // Every push button in the central area follows the same open state as the actions.
  for (QPushButton* b : centralWidget()->findChildren<QPushButton*>()) b->setEnabled(open);
  if (!open) {
    project_->setText(QStringLiteral("No project is open. Open one from the File menu."));
    setWindowTitle(kProgramTitle);
    return;
  }
  QString path = QString::fromStdString(desk_.ProjectPath());
  // The label renders rich text, so both parts are HTML-escaped: the file name in bold over the
  // full path. The window title is plain text and needs no escaping.
  project_->setText(QStringLiteral("<b>%1</b><br>%2")
                        .arg(QFileInfo(path).fileName().toHtmlEscaped(), path.toHtmlEscaped()));
  setWindowTitle(QStringLiteral("%1 - %2").arg(QFileInfo(path).fileName(), kProgramTitle));
}

}  // namespace vantprint::desk
