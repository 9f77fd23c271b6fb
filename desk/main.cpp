// vantprint-desk: the desktop program. Opens the project file named on the command line (the demo
// project without one) and shows the report selection over the main window.
#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <csignal>

#include "control_widgets.h"
#include "desk.h"
#include "main_window.h"

int main(int argc, char** argv) {
  std::signal(SIGXFSZ, SIG_IGN);  // a file past the size limit fails its write, as in the tool
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("vantprint-desk"));
  QApplication::setApplicationVersion(QStringLiteral(VANTPRINT_VERSION));
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Prints a production's paperwork from its project database, in windows."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument(QStringLiteral("PROJECT"),
                               QStringLiteral("the project database (default: the demo)"));
  QCommandLineOption noDialog(QStringLiteral("no-dialog"),
                              QStringLiteral("open the project without showing the report "
                                             "selection"));
  parser.addOption(noDialog);
  parser.process(app);

  vantprint::desk::Desk desk;
  vantprint::desk::MainWindow window(desk);
  window.show();
  const QStringList args = parser.positionalArguments();
  std::string project =
      args.isEmpty() ? vantprint::desk::Desk::DemoProject() : args.first().toStdString();
  if (window.Open(project) && !parser.isSet(noDialog)) {
    // The report selection comes up over the main window once the loop runs.
    QTimer::singleShot(0, &window, [&] {
      vantprint::desk::RunShowingErrors(&window, [&] { desk.ShowReportDialog(); });
    });
  }
  return app.exec();
}
