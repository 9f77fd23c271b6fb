// vantprint-desk-screenshots: takes the README's pictures of the desktop program on the demo
// project. It runs the program's own windows (on the display it is given: scripts/desk-screenshots
// starts Xvfb for it) and operates them as a user would: the report selection with the shooting
// schedule chosen, the print set-up the first run confirms, the progress window while the
// production board prints, and a call sheet's preview.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "desk.h"
#include "dialog_window.h"
#include "main_window.h"
#include "printer_window.h"

using namespace vantprint::desk;

namespace {

constexpr int kStepMs = 400;
constexpr int kProgressShown = 60;  // the progress window is taken with its bar nearest this
constexpr int kCallSheetDay = 3;    // the day list's third day

bool Save(QWidget* window, const QString& path) {
  window->repaint();
  bool saved = window->grab().save(path);
  std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
  QDir().mkpath(out);
  QTemporaryDir scratch;
  qputenv("XDG_DATA_HOME", scratch.filePath(QStringLiteral("data")).toUtf8());

  Desk desk(scratch.filePath(QStringLiteral("settings.db")).toStdString());
  MainWindow main(desk);
  main.move(40, 40);
  main.show();
  if (!main.Open(Desk::DemoProject())) return 1;
  int failures = 0;
  QPixmap bestProgress;
  bool setupTaken = false;
  int bestValue = -100;

  // Answers the questions and the printer confirmation of the run, and takes the progress
  // window with its bar part way.
  QTimer helper;
  QObject::connect(&helper, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      box->done(box->standardButtons() & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok);
    } else if (auto* printer = dynamic_cast<PrinterWindow*>(modal)) {
      if (!setupTaken) {
        setupTaken = true;
        failures += !Save(printer, out + "/desk-print-setup.png");
      }
      printer->accept();
    }
    ProgressWindow* progress = desk.ui().Progress();
    if (progress && progress->isVisible() && progress->Bar()->isVisible() &&
        !progress->CaptionLine()->text().isEmpty() &&
        std::abs(progress->Bar()->value() - kProgressShown) <
            std::abs(bestValue - kProgressShown)) {
      bestValue = progress->Bar()->value();
      progress->repaint();
      bestProgress = progress->grab();
    }
  });
  helper.start(1);

  QTimer::singleShot(0, [&] { desk.ShowReportDialog(); });
  QTimer::singleShot(kStepMs, [&] {
    auto* dialog = dynamic_cast<ReportDialogWindow*>(QApplication::activeModalWidget());
    if (!dialog) {
      std::fprintf(stderr, "the report selection did not come up\n");
      QApplication::exit(1);
      return;
    }
    dialog->move(80, 80);
    auto& model = dialog->Model();
    model.SelectReport("Shooting Schedule");
    model.Check8.SetValue(1);
    model.Check22.SetValue(1);
    dialog->Refresh();
    QTimer::singleShot(kStepMs, [&, dialog] {
      failures += !Save(dialog, out + "/desk-dialog.png");
      // The production board shows the bar while it lays out the strips.
      auto& model = dialog->Model();
      model.SelectReport("Production Board");
      dialog->Refresh();
      static_cast<QPushButton*>(dialog->Widget("Command1"))->click();
      delete desk.LastPreview();
      model.SelectReport("Call Sheet");
      model.Combo3.SetListIndex(kCallSheetDay);
      dialog->Refresh();
      static_cast<QPushButton*>(dialog->Widget("Command1"))->click();
      PreviewWindow* preview = desk.LastPreview();
      if (!preview) {
        std::fprintf(stderr, "no preview came up\n");
        QApplication::exit(1);
        return;
      }
      preview->move(60, 20);
      preview->resize(1100, 900);
      preview->SetFit(PreviewWindow::Fit::Width);
      QTimer::singleShot(2 * kStepMs, [&, preview] {
        failures += !Save(preview, out + "/desk-preview.png");
        bool progressTaken =
            !bestProgress.isNull() && bestProgress.save(out + "/desk-progress.png");
        std::printf("%s %s/desk-progress.png (bar at %d%%)\n",
                    progressTaken ? "wrote" : "could not write", qPrintable(out), bestValue);
        QApplication::exit(failures == 0 && progressTaken ? 0 : 1);
      });
    });
  });
  return app.exec();
}
