// The desktop windows over the demo project, under the offscreen platform: every report of the
// catalogue chosen and previewed in the window gives the pages the tool's print gives (or the same
// refusal, in a message box); the window shows the panels the dialog model shows; the progress
// window's Cancel and command channel reach the job; the date picker writes its date back; and
// the preview draws exactly the pixels of the PNG renderer.
#include <cups/cups.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <QDir>
#include <QFile>
#include <filesystem>

#include "calendar_window.h"
#include "component/component.h"
#include "component/job_registry.h"
#include "desk.h"
#include "dialog/dialog.h"
#include "dialog_window.h"
#include "entry/console_ui.h"
#include "output/render.h"
#include "page_image.h"
#include "printer_window.h"
#include "progress/launch_job.h"
#include "progress/wait_box.h"
#include "progress_window.h"
#include "saved_reports_window.h"

using namespace vantprint;
using namespace vantprint::desk;

namespace {

// Answers the modal windows that come up while a test works: message boxes are read and closed
// with their default button, the printer confirmation is accepted.
class ModalAnswerer {
 public:
  ModalAnswerer() {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
    timer_.start();
  }
  std::vector<QString> messages;
  std::vector<QMessageBox::Icon> icons;
  int printerConfirmations = 0;
  QString printerInfo;       // what the last printer confirmation said of its printer
  QStringList savedReports;  // what the saved-report browser listed

 private:
  void Answer() {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      messages.push_back(box->text());
      icons.push_back(box->icon());
      box->done(box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::Ok);
    } else if (auto* saved = dynamic_cast<SavedReportsWindow*>(modal)) {
      for (int i = 0; i < saved->List()->topLevelItemCount(); ++i) {
        savedReports.push_back(saved->List()->topLevelItem(i)->text(0));
      }
      saved->reject();
    } else if (auto* printer = dynamic_cast<PrinterWindow*>(modal)) {
      ++printerConfirmations;
      // Why there are no printers, else the printer chosen.
      printerInfo = static_cast<QLabel*>(printer->Widget("lblPrinterProblem"))->text();
      if (printerInfo.isEmpty()) {
        auto* list = static_cast<QListWidget*>(printer->Widget("PrinterList"));
        if (list->currentItem()) printerInfo = list->currentItem()->text();
      }
      printer->accept();
    }
  }
  QTimer timer_;
};

// The offscreen platform says what it cannot do (raise a window, grab the keyboard) on every
// window; nothing else is dropped.
QtMessageHandler& StandardHandler() {
  static QtMessageHandler handler = nullptr;
  return handler;
}

void QuietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.startsWith(QStringLiteral("This plugin does not support"))) return;
  if (StandardHandler()) StandardHandler()(type, context, text);
}

// A print server of the test's own: cupsd on a socket in a folder of the test, with one printer
// that writes to a file, and every job's files kept in its spool.
class PrivatePrintServer {
 public:
  explicit PrivatePrintServer(const QString& folder) : folder_(folder) {}
  ~PrivatePrintServer() { Stop(); }

  // Starts the server; false, with the reason, when this machine cannot run it.
  bool Start(QString& why) {
    if (!QFile::exists(kCupsd)) {
      why = QStringLiteral("%1 is not installed (Debian package cups-daemon)").arg(kCupsd);
      return false;
    }
    for (const char* sub : {"spool", "cache", "state", "log", "tmp", "out"}) {
      QDir().mkpath(folder_ + "/" + sub);
    }
    QFile::setPermissions(folder_ + "/out", QFileDevice::Permissions(0x7777));
    Write("cupsd.conf", QStringLiteral("Listen %1\nLogLevel warn\nDefaultAuthType None\n"
                                       "WebInterface No\nPreserveJobFiles Yes\n"
                                       "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                                       "<Policy default>\n<Limit All>\nOrder allow,deny\n"
                                       "Allow all\n</Limit>\n</Policy>\n")
                            .arg(Socket()));
    Write("cups-files.conf",
          QStringLiteral("FileDevice Yes\nServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\n"
                         "StateDir %1/state\nTempDir %1/tmp\nAccessLog %1/log/access_log\n"
                         "ErrorLog %1/log/error_log\nPageLog %1/log/page_log\n"
                         "ServerBin /usr/lib/cups\nDataDir /usr/share/cups\n")
              .arg(folder_));
    Write("printers.conf", QStringLiteral("<DefaultPrinter office>\nInfo Office printer\n"
                                          "Location Production office\n"
                                          "DeviceURI file://%1/out/printed.pdf\nState Idle\n"
                                          "Accepting Yes\n</Printer>\n")
                               .arg(folder_));
    cupsd_.start(kCupsd, {"-f", "-c", folder_ + "/cupsd.conf", "-s", folder_ + "/cups-files.conf"});
    if (!cupsd_.waitForStarted(5000)) {
      why = QStringLiteral("%1 does not start: %2").arg(kCupsd, cupsd_.errorString());
      return false;
    }
    for (int i = 0; i < 100 && !QFile::exists(Socket()); ++i) QTest::qWait(50);
    if (!QFile::exists(Socket())) {
      why = QStringLiteral("%1 made no socket: %2")
                .arg(kCupsd, QString::fromUtf8(cupsd_.readAllStandardError()));
      Stop();
      return false;
    }
    return true;
  }
  void Stop() {
    if (cupsd_.state() == QProcess::NotRunning) return;
    cupsd_.terminate();
    if (!cupsd_.waitForFinished(5000)) cupsd_.kill();
  }
  QString Socket() const { return folder_ + "/cups.sock"; }
  QString Spool() const { return folder_ + "/spool"; }

 private:
  static constexpr const char* kCupsd = "/usr/sbin/cupsd";
  void Write(const char* name, const QString& text) {
    QFile file(folder_ + "/" + name);
    file.open(QIODevice::WriteOnly);
    file.write(text.toUtf8());
  }
  QString folder_;
  QProcess cupsd_;
};

// The PDF without its creation date, which differs from one writing to the next.
QByteArray WithoutCreationDate(QByteArray pdf) {
  static const QRegularExpression date(QStringLiteral("/CreationDate \\(D:[^)]*\\)"));
  return QString::fromLatin1(pdf).remove(date).toLatin1();
}

// Points the print server calls at the server the environment names from now on.
void UsePrintServer(const QString& where) {
  qputenv("CUPS_SERVER", where.toUtf8());
  cupsSetServer(nullptr);
}

std::tm Moment() {
  std::tm t{};
  t.tm_year = 2027 - 1900;
  t.tm_mon = 4;
  t.tm_mday = 20;
  t.tm_hour = 9;
  std::mktime(&t);
  return t;
}

// A selection dialog over the desk's component, loaded in mode 0 as the host shows it, and its
// window.
struct OpenDialog {
  explicit OpenDialog(Desk& desk) : model(dialog::NewPrintDialog(desk.reports().component())) {
    Component& c = desk.reports().component();
    ClearLaunchRecord(c.launchRecord);
    c.launchRecord[2] = std::to_string(dialog::display_mode::kListAll);
    model.Load();
    model.Activate();
    window = std::make_unique<ReportDialogWindow>(model);
    window->show();
  }
  ~OpenDialog() {
    if (model.IsLoaded()) model.Unload();
  }
  // Chooses a report as a user does: a click on its row of the list.
  void Choose(const std::string& report) {
    auto* list = qobject_cast<QListWidget*>(window->Widget("ReportList"));
    QList<QListWidgetItem*> rows =
        list->findItems(QString::fromStdString(report), Qt::MatchExactly);
    QVERIFY2(!rows.isEmpty(), report.c_str());
    QRect box = list->visualItemRect(rows.first());
    list->scrollToItem(rows.first());
    box = list->visualItemRect(rows.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
    QCOMPARE(model.SelectedReportName(), report);
  }
  void PressPreview() {
    QTest::mouseClick(qobject_cast<QPushButton*>(window->Widget("Command1")), Qt::LeftButton);
  }
  dialog::PrintingDialog& model;
  std::unique_ptr<ReportDialogWindow> window;
};

}  // namespace

class DeskTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir scratch_;
  FixedClock clock_{Moment()};
  std::unique_ptr<Desk> desk_;

  Component& component() { return desk_->reports().component(); }

  // What the tool's print gives for a report: its pages, or its refusal.
  std::pair<size_t, std::string> ToolOutcome(const std::string& report,
                                             const std::vector<std::string>& settings = {}) {
    ConsoleUi console(false, false);
    cVantrelReports reports(console, clock_, scratch_.filePath("tool-settings.db").toStdString());
    reports.SetPointersFromFile(*desk_, Desk::DemoProject(), "/tmp/", "/tmp/", "/tmp/", "SQLite",
                                kCurrentUserRoot);
    ReportRequest request;
    request.report = report;
    request.settings = settings;
    ReportResult result;
    bool produced = reports.PrintReport(request, &result);
    return {produced ? result.pages : 0, console.LastMessage()};
  }

 private slots:
  void initTestCase() {
    StandardHandler() = qInstallMessageHandler(QuietOffscreen);
    QVERIFY(scratch_.isValid());
    if (!std::filesystem::exists(Desk::DemoProject())) {
      QSKIP(qPrintable(QStringLiteral("the demo project %1 is missing: build the demo target")
                           .arg(QString::fromStdString(Desk::DemoProject()))));
    }
    qputenv("XDG_RUNTIME_DIR", scratch_.path().toUtf8());
    qputenv("XDG_DATA_HOME", scratch_.filePath("data").toUtf8());
    // No print server answers here.
    UsePrintServer(scratch_.filePath("no-print-server.sock"));
    desk_ = std::make_unique<Desk>(scratch_.filePath("settings.db").toStdString(), &clock_);
    desk_->OpenProject(Desk::DemoProject());
  }

  void cleanupTestCase() { desk_.reset(); }

  // Every report of the catalogue, chosen and previewed in the window, prints what the tool
  // prints: the same number of pages, or the same refusal in a message box.
  void everyReportPreviewsAsTheToolPrints() {
    for (const std::string& report : cVantrelReports::ReportNames(0)) {
      auto [toolPages, toolMessage] = ToolOutcome(report);
      ModalAnswerer answerer;
      OpenDialog d(*desk_);
      d.Choose(report);
      PreviewWindow* before = desk_->LastPreview();
      d.PressPreview();
      PreviewWindow* preview = desk_->LastPreview();
      if (toolPages > 0) {
        QVERIFY2(preview && preview != before, report.c_str());
        QCOMPARE(static_cast<size_t>(preview->PageCount()), toolPages);
        QCOMPARE(preview->CurrentPage(), 1);
        QVERIFY(!preview->PageImage().isNull());
        delete preview;
      } else {
        QVERIFY2(preview == before, report.c_str());
        QVERIFY2(!answerer.messages.empty(), report.c_str());
        // The console shows "TITLE: TEXT", the box the text under its title; a run that stopped
        // without a word is told in the window as the tool tells it.
        QString expected = toolMessage.empty()
                               ? QString::fromStdString(report + ": nothing was printed.")
                               : QString::fromStdString(toolMessage);
        QVERIFY2(expected.endsWith(answerer.messages.back()), qPrintable(answerer.messages.back()));
      }
      // The dialog stays open for the next report.
      QVERIFY(d.model.IsLoaded());
      QVERIFY(d.window->isVisible());
    }
  }

  // Options set through the window's widgets reach the report as the tool's --set does.
  void optionsSetInTheWindowReachTheReport() {
    struct Case {
      const char* report;
      const char* widget;  // a check box or option button the user clicks
      const char* setting;
    };
    const Case cases[] = {
        {"Shooting Schedule", "Check8", "Check8=1"},
        {"Scene List", "Check17", "Check17=1"},
        {"Call Sheet", "Option16", "Option16=1"},
    };
    for (const Case& test : cases) {
      auto [toolPages, toolMessage] = ToolOutcome(test.report, {test.setting});
      QVERIFY2(toolPages > 0, test.report);
      ModalAnswerer answerer;
      OpenDialog d(*desk_);
      d.Choose(test.report);
      QWidget* widget = d.window->Widget(test.widget);
      QVERIFY2(widget && widget->isVisible(), test.widget);
      QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(6, widget->height() / 2));
      d.PressPreview();
      QVERIFY(desk_->LastPreview());
      QCOMPARE(static_cast<size_t>(desk_->LastPreview()->PageCount()), toolPages);
      delete desk_->LastPreview();
    }
  }

  // Whatever the model shows or hides, the window shows or hides: the panels of each report, and
  // the lists an option button brings up.
  void theWindowShowsWhatTheModelShows() {
    OpenDialog d(*desk_);
    auto agree = [&](const std::string& when) {
      for (dialog::Control* c : d.model.Controls().All()) {
        QWidget* widget = d.window->Widget(c->Name());
        if (!widget) continue;
        bool shown = true;
        for (const dialog::Control* f = c; f; f = f->container) shown = shown && f->visible;
        QString where =
            QString::fromStdString(when) + QStringLiteral(": ") + QString::fromStdString(c->Name());
        QVERIFY2(widget->isVisibleTo(d.window.get()) == shown, qPrintable(where));
        QVERIFY2(widget->isEnabled() == c->enabled, qPrintable(where));
      }
    };
    for (const std::string& report : cVantrelReports::ReportNames(0)) {
      d.Choose(report);
      agree(report);
    }
    d.Choose("Shooting Schedule");
    QTest::mouseClick(d.window->Widget("Option23"), Qt::LeftButton, {}, QPoint(6, 8));
    QVERIFY(d.window->Widget("Combo16")->isVisible() == d.model.Combo16.visible);
    agree("Cast Member:");
    // "C&lose" unloads the model and closes the window.
    QTest::mouseClick(d.window->Widget("Command2"), Qt::LeftButton);
    QVERIFY(!d.model.IsLoaded());
    QVERIFY(!d.window->isVisible());
  }

  // The date picker opens below its button and writes the day clicked into the start box.
  void theDatePickerWritesTheDayBack() {
    OpenDialog d(*desk_);
    d.Choose("Calendar");
    QString picked;
    QTimer::singleShot(50, [&] {
      auto* popup = dynamic_cast<CalendarWindow*>(QApplication::activePopupWidget());
      if (!popup) popup = dynamic_cast<CalendarWindow*>(QApplication::activeModalWidget());
      QVERIFY(popup);
      // Cell 10 is in the month's second week whatever weekday the month starts on.
      QTest::mouseClick(popup->MonthGrid(), Qt::LeftButton, {}, CalendarWindow::CellCentre(10));
    });
    QTest::mouseClick(d.window->Widget("Command4"), Qt::LeftButton);
    auto* start = qobject_cast<QLineEdit*>(d.window->Widget("Text5"));
    QVERIFY(!start->text().isEmpty());
    QCOMPARE(start->text().toStdString(), d.model.Text5.Text());
    QVERIFY(d.model.calendarStart != 0);
  }

  // "&Cancel" on the progress window stops the job between records, and commands sent to the
  // window's socket change what it shows while the job runs.
  void theProgressWindowCancelsAndTakesCommands() {
    Component& c = component();
    constexpr std::int16_t kTestCode = 250;
    int records = 0;
    QString captionSeen;
    int barSeen = -1;
    c.jobs.Register(kTestCode, [&](Component& c, const LaunchArguments&) {
      WaitBox& box = ShowProgressWindow(c);
      box.setProgressBarVisible(true);
      box.setCancelButtonVisible(true);
      // Another program sends two commands to the window.
      int fd = socket(AF_UNIX, SOCK_STREAM, 0);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      std::string path = box.CommandSocketPath();
      std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
      if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        const char lines[] = "DDEWBOX|test|8 Call Sheets\nDDEWBOX|test|12 0.5\n";
        (void)!write(fd, lines, sizeof lines - 1);
      }
      // The window's own timer takes them while the job waits between records.
      for (int i = 0; i < 200 && barSeen != 50; ++i) {
        QTest::qWait(5);
        desk::ProgressWindow* window = desk_->ui().Progress();
        if (window && window->Bar()->isVisible()) barSeen = window->Bar()->value();
        if (window) captionSeen = window->windowTitle();
      }
      close(fd);
      QTimer::singleShot(20, [&] {
        desk::ProgressWindow* window = desk_->ui().Progress();
        if (window) QTest::mouseClick(window->CancelButton(), Qt::LeftButton);
      });
      for (; records < 10000 && !box.cancelButtonPressed(); ++records) {
        box.setProgressBarPercent(records / 10000.0f);
        QTest::qWait(1);
      }
      return !box.cancelButtonPressed();
    });
    QVERIFY(!LaunchJob(c, kTestCode));
    QCOMPARE(barSeen, 50);
    QCOMPARE(captionSeen, QStringLiteral("Call Sheets"));
    QVERIFY(records < 10000);
    QVERIFY(desk_->ui().Progress() == nullptr);
  }

  // Without a print server the printer confirmation says why it lists no printer and the report
  // still previews; the preview's "Print…" says so in a message box and prints nothing.
  void withoutAPrintServerTheWindowsSaySo() {
    ModalAnswerer answerer;
    OpenDialog d(*desk_);
    d.Choose("One-Line Schedule");
    d.PressPreview();
    QVERIFY(answerer.printerConfirmations > 0);
    QVERIFY2(answerer.printerInfo.contains(QStringLiteral("cannot reach the print server")),
             qPrintable(answerer.printerInfo));
    PreviewWindow* preview = desk_->LastPreview();
    QVERIFY(preview);
    auto* print = preview->findChild<QAction*>(QStringLiteral("Print"));
    QVERIFY(print && print->isEnabled());
    answerer.messages.clear();
    print->trigger();
    QCOMPARE(answerer.messages.size(), size_t{1});
    QVERIFY2(answerer.messages[0].contains(QStringLiteral("cannot reach the print server")),
             qPrintable(answerer.messages[0]));
    delete preview;
  }

  // "Print…" sends the document to the printer chosen in the print window: the job arrives on
  // the print server, titled with the report's name, and its file is the document's PDF.
  void printSendsTheDocumentToThePrinter() {
    PrivatePrintServer server(scratch_.filePath("cups"));
    QString why;
    if (!server.Start(why)) QSKIP(qPrintable("no print server of our own: " + why));
    UsePrintServer(server.Socket());
    ModalAnswerer answerer;
    OpenDialog d(*desk_);
    d.Choose("Scene List");
    d.PressPreview();
    PreviewWindow* preview = desk_->LastPreview();
    QVERIFY(preview);
    preview->findChild<QAction*>(QStringLiteral("Print"))->trigger();
    QVERIFY2(answerer.messages.empty(),
             qPrintable(answerer.messages.empty() ? QString() : answerer.messages.front()));
    QVERIFY2(answerer.printerInfo.contains(QStringLiteral("Office printer")),
             qPrintable(answerer.printerInfo));
    QVERIFY2(preview->statusBar()->currentMessage().contains(QStringLiteral("went to office")),
             qPrintable(preview->statusBar()->currentMessage()));

    QStringList data;
    for (int i = 0; i < 100 && data.isEmpty(); ++i) {
      data = QDir(server.Spool()).entryList({QStringLiteral("d*")}, QDir::Files);
      if (data.isEmpty()) QTest::qWait(50);
    }
    QCOMPARE(data.size(), 1);
    QFile spooled(server.Spool() + "/" + data.first());
    QVERIFY(spooled.open(QIODevice::ReadOnly));
    const std::string pdf = scratch_.filePath("scene-list.pdf").toStdString();
    preview->ExportTo(pdf);
    QFile written(QString::fromStdString(pdf));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(WithoutCreationDate(spooled.readAll()) == WithoutCreationDate(written.readAll()));
    // The server writes the job's control file, with its title, by the time it stops.
    server.Stop();
    QFile control(server.Spool() + "/c" + data.first().mid(1, 5));
    QVERIFY(control.open(QIODevice::ReadOnly));
    QVERIFY(control.readAll().contains("Scene List"));
    delete preview;
    UsePrintServer(scratch_.filePath("no-print-server.sock"));
  }

  // "Create Document" keeps the document in the report directory, where the saved-report browser
  // lists it; a project opened goes first among the recent files, and a file that is no project
  // is refused by name and leaves the open project as it was.
  void savedReportsAndRecentFiles() {
    {
      ModalAnswerer answerer;
      OpenDialog d(*desk_);
      d.Choose("Scene List");
      QTest::mouseClick(d.window->Widget("chkCreateDocument"), Qt::LeftButton, {},
                        QPoint(6, d.window->Widget("chkCreateDocument")->height() / 2));
      d.PressPreview();
      QVERIFY(desk_->LastPreview());
      delete desk_->LastPreview();
      desk_->ShowSavedReports();
      QCOMPARE(answerer.savedReports.size(), 1);
      QVERIFY2(answerer.savedReports[0].startsWith(QStringLiteral("Scene List 2027-05-20")),
               qPrintable(answerer.savedReports[0]));
    }
    const std::string notAProject = scratch_.filePath("notes.db").toStdString();
    {
      QFile notes(QString::fromStdString(notAProject));
      QVERIFY(notes.open(QIODevice::WriteOnly));
    }
    bool refused = false;
    try {
      desk_->OpenProject(notAProject);
    } catch (const std::exception& e) {
      refused = std::string(e.what()).find("notes.db") != std::string::npos;
    }
    QVERIFY(refused);
    QCOMPARE(desk_->ProjectPath(), Desk::DemoProject());
    std::vector<std::string> recent = desk_->RecentProjects();
    QVERIFY(!recent.empty());
    QCOMPARE(recent.front(),
             std::filesystem::path(Desk::DemoProject()).lexically_normal().string());
  }

  // The preview draws the page with the renderer of the printed files, pixel for pixel, and pages
  // on, zooms and exports.
  void thePreviewIsWhatPrints() {
    ModalAnswerer answerer;
    OpenDialog d(*desk_);
    d.Choose("Shooting Schedule");
    d.PressPreview();
    PreviewWindow* preview = desk_->LastPreview();
    QVERIFY(preview);
    const Document& doc = preview->document();
    QVERIFY(doc.PageCount() >= 2);

    const std::string png = scratch_.filePath("page.png").toStdString();
    std::vector<std::string> files = RenderPng(doc, png, 70);
    QImage printed(QString::fromStdString(files.at(1)));
    QImage shown = RenderPageImage(doc.PageAt(2), 70).convertToFormat(printed.format());
    QCOMPARE(shown.size(), printed.size());
    QVERIFY(shown == printed);

    preview->ShowPage(2);
    QCOMPARE(preview->CurrentPage(), 2);
    preview->ShowPage(doc.PageCount() + 5);
    QCOMPARE(preview->CurrentPage(), doc.PageCount());
    preview->SetZoom(1.0);
    int width = preview->PageImage().width();
    preview->SetZoom(2.0);
    QVERIFY(preview->PageImage().width() > width * 19 / 10);
    preview->SetFit(PreviewWindow::Fit::Page);
    QCOMPARE(preview->FitMode(), PreviewWindow::Fit::Page);

    std::vector<std::string> svgs = preview->ExportTo(scratch_.filePath("out.svg").toStdString());
    QCOMPARE(static_cast<int>(svgs.size()), doc.PageCount());
    delete preview;
  }
};

QTEST_MAIN(DeskTest)
#include "desk_test.moc"
