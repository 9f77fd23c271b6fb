/*
 * Exercises the print controller, which turns the dialog's selection into a launch code with four
 * launch arguments, refuses an incomplete selection with an exclamation message, and runs the
 * chosen job through the report viewer. Controller builds a fixture dialog, stores it in the
 * component, loads and activates it in a display mode, and can select a report. ExpectLaunch and
 * ExpectRefusal both call ChooseLaunch and check its result and the messages it left. ViewerRun
 * registers a job under code 8 and a viewer factory that records pages, kept files and display
 * counts, so one Command1 click can be traced from the dialog through the launcher to the viewer.
 * The tests also check that the component's output device is cleared once a run ends.
 */
#include "dialog/print_controller.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "component/job_registry.h"
#include "component/nothing_to_print.h"
#include "dialog/dialog.h"
#include "dialog/dialog_fixture.h"
#include "entry/recording_viewer.h"
#include "output/page_recorder.h"
#include "support/tool_run.h"

namespace vantprint::dialog {
namespace {

using testing::DialogFixture;
using testing::kBoardSql;

// The dialog of a fixture project, loaded in a display mode with a report selected.
struct Controller {
  // Members are initialised in declaration order, so f exists before device takes the address of
  // f.ui.
  explicit Controller(const std::string& sql, const char* report = nullptr, const char* mode = "0")
      : f(sql), device(DeviceKind::Preview, &f.ui) {
    // The controller confirms the printer of some reports on the viewer's device.
    f.c.outputDevice = &device;
    // Slot 2 of the launch record carries the display mode and has to be written before Load reads
    // the host's values.
    f.c.launchRecord[2] = mode;
    // The component owns the dialog through printingDialog, and d is only a non-owning view of it,
    // so d stays valid while f.c keeps that pointer.
    f.c.printingDialog = std::make_shared<PrintingDialog>(f.c);
    d = f.c.printingDialog.get();
    d->Load();
    d->Activate();
    // With no report named, the dialog keeps whatever Load selected, which is the first report in
    // the list.
    if (report) d->SelectReport(report);
  }
  // Keeps only the text of each message and drops the icon and buttons, so a whole message
  // sequence can be compared in one expectation.
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& m : f.ui.messages) texts.push_back(m.text);
    return texts;
  }
  DialogFixture f;
  PageRecorder device;
  PrintingDialog* d = nullptr;
};

// An ASSERT failure here returns from this helper only. Every failure names the selected report,
// so a failing entry in a table loop can be identified.
void ExpectLaunch(PrintingDialog& d, std::int16_t code, const LaunchArguments& args) {
  std::optional<LaunchChoice> choice = ChooseLaunch(d);
  ASSERT_TRUE(choice) << d.SelectedReportName();
  EXPECT_EQ(choice->code, code) << d.SelectedReportName();
  EXPECT_EQ(choice->arguments, args) << d.SelectedReportName();
}

// Clearing first means that only the message from this ChooseLaunch call is counted. A refusal is
// an empty optional together with exactly one exclamation message carrying that text.
void ExpectRefusal(Controller& run, const std::string& message) {
  run.f.ui.messages.clear();
  EXPECT_FALSE(ChooseLaunch(*run.d)) << message;
  ASSERT_EQ(run.f.ui.messages.size(), 1u) << message;
  EXPECT_EQ(run.f.ui.messages[0].text, message);
  EXPECT_EQ(run.f.ui.messages[0].icon, MessageIcon::Exclamation);
}

// The extra rows add script supervision options 'YNNYN', one scene with roll 'A' and camera roll '
// 7', and that camera roll entry itself, so each roll list has a single choice.
TEST(PrintController, LaunchCodesAndArgumentsOfTheReports) {
  Controller run(kBoardSql + std::string(R"SQL(
    INSERT INTO DATA ("KEY", SUBKEY) VALUES ('SYSDATA16', 'YNNYN');
    INSERT INTO SCN (RECID, SR, CR) VALUES (1, 'A', ' 7');
    INSERT INTO CR (CR) VALUES (' 7');
  )SQL"));
  PrintingDialog& d = *run.d;
  // Each report as it launches with its default options. Empty braces stand for all four arguments
  // empty.
  struct Case {
    const char* report;
    std::int16_t code;
    LaunchArguments args;
  } cases[] = {
      {"Calendar", 48, {"0", "0", "", ""}},
      {"Short Rundown", 37, {}},
      {"Scene List", 42, {}},
      {"Shooting Schedule", 19, {}},
      {"Audio Log", 3, {}},
      {"Continuity List", 36, {}},
      {"Call Sheet", 4, {}},
      {"Breakdown Sheet", 1, {}},
      {"Day Out of Days Report", 98, {"ALL", "", "", ""}},
      {"Budget", 6, {}},
      {"Production Board", 7, {}},
      {"Duty Lists", 17, {}},
      {"One-Line Schedule", 8, {}},
      {"Production Report", 33, {}},
      {"Shoot Sheet (Front & Back)", 49, {}},
      {"Shot Log (Facing Page Notes)", 9, {"1", "", "YNNYN", ""}},
  };
  // Reports are selected by their display name. A name that cannot be found aborts the test,
  // because every later case relies on the selection.
  for (const Case& c : cases) {
    ASSERT_TRUE(d.SelectReport(c.report)) << c.report;
    ExpectLaunch(d, c.code, c.args);
  }
  // The alternate call sheet format is the long form.
  d.SelectReport("Call Sheet");
  // The alternate call sheet format changes only the code, from 4 to 30.
  d.Option16.Choose();
  ExpectLaunch(d, 30, {});
  // A chosen roll goes to the audio log and the shot log.
  d.SelectReport("Audio Log");
  d.Option9.Choose();
  // Index 0 is 'A', the only roll in SCN, and it is sent as the first argument.
  d.Combo5.SetListIndex(0);
  ExpectLaunch(d, 3, {"A", "", "", ""});
  d.SelectReport("Shot Log (Facing Page Notes)");
  // The camera roll goes out as stored, leading blank included (" 7"), as the second argument. The
  // first argument stays "1".
  d.PrintOneCR.Choose();
  ExpectLaunch(d, 9, {"1", " 7", "YNNYN", ""});
  // With Combo4 at index 2 the first argument becomes "3". The second argument is the item data of
  // ParentSceneList entry 2, the combined "SC 2,2A" strip, whose id is 11.
  d.Combo4.SetListIndex(2);
  d.SpecificScene.Choose();
  d.ParentSceneList.SetListIndex(2);
  ExpectLaunch(d, 9, {"3", "11", "YNNYN", ""});
  // The calendar range goes as date serials.
  d.calendarStart = 46000;
  d.calendarEnd = 46030;
  d.SelectReport("Calendar");
  ExpectLaunch(d, 48, {"46000", "46030", "", ""});
}

// By default the whole script is sent: an empty first argument and "False".
TEST(PrintController, ScriptArguments) {
  Controller run(kBoardSql + std::string("INSERT INTO SCR (SEQ_NUM) VALUES (1);"), "SCRIPT");
  PrintingDialog& d = *run.d;
  ExpectLaunch(d, 5, {"", "False", "", ""});
  // Choosing a page range adds the first and last page as arguments three and four.
  d.Option3.Choose();
  ExpectLaunch(d, 5, {"", "False", "1", "0"});  // both page boxes empty
  struct Case {
    const char* first;
    const char* last;
    const char* sentFirst;
    const char* sentLast;
  } pages[] = {
      {" 12a ", "14b", "12A", "14B"},
      {"0", "-3", "1", "0"},
      {"-2", "  ", "1", "0"},
      {"x", "7", "1", "7"},
  };
  // Page text is trimmed and upper-cased. A first page that is not positive or not a number
  // becomes "1", and a last page that is not positive or is blank becomes "0". For example "0" and
  // "-3" are sent as "1" and "0".
  for (const auto& p : pages) {
    d.Text3.SetText(p.first);
    d.Text4.SetText(p.last);
    ExpectLaunch(d, 5, {"", "False", p.sentFirst, p.sentLast});
  }
  // Index 1 of Combo2 is "SC 5", the second scene in board order, and it is sent as the first
  // argument.
  d.Option5.Choose();
  d.Combo2.SetListIndex(1);
  ExpectLaunch(d, 5, {"SC 5", "False", "", ""});
  // Option12 with Check1 set sends the kNothingToPrint marker as the first argument and "True" as
  // the second.
  d.Option12.Choose();
  d.Check1.SetValue(1);
  ExpectLaunch(d, 5, {std::string(kNothingToPrint), "True", "", ""});
}

// Each refusal starts from a fresh fixture, so the data that is missing is the only thing that
// differs.
TEST(PrintController, ValidationMessages) {
  Controller noScript(kBoardSql, "SCRIPT");
  ExpectRefusal(noScript, "There is no script to print.");

  // This project has one script row and nothing else, so neither the scene list nor the shooting
  // day list has anything to choose from.
  Controller script("INSERT INTO SCR (SEQ_NUM) VALUES (1);", "SCRIPT");
  script.d->Option5.Choose();  // no scenes to choose from
  ExpectRefusal(script, "You must select a specific scene to print.");
  script.d->Option12.Choose();  // no shooting days logged
  ExpectRefusal(script,
                "You must select a specific shooting day to identify which scenes to print.");

  Controller audio(kBoardSql, "Audio Log");
  audio.d->Option9.Choose();
  ExpectRefusal(audio, "You must select a specific SR to print.");

  Controller lists(kBoardSql, "Production Lists");
  ExpectRefusal(lists, "You must select a specific production list to be printed.");

  // Index -1 leaves the strip layout combo without a selection.
  Controller board(kBoardSql, "Production Board", "2");
  board.d->Combo13.SetListIndex(-1);
  ExpectRefusal(board, "You have not selected a strip layout for this print.");
}

// The reports database is added after Load, so LoadStripLayouts has to run again to list 'Wide
// Strips'. The combo then holds the two standard entries, the separator and 'Wide Strips'.
TEST(PrintController, StripLayoutMustBeALayout) {
  Controller board("", nullptr, "2");
  board.f.AddReportsDatabase("INSERT INTO TOC (ID, NAME) VALUES (7, 'Wide Strips');");
  board.d->LoadStripLayouts();
  board.d->SelectReport("Production Board");
  board.d->Combo13.SetListIndex(2);  // the separator line, item number 0
  ExpectRefusal(board, "You did not select a valid strip layout for this print.");
  board.d->Combo13.SetListIndex(3);
  ExpectLaunch(*board.d, 7, {});
  board.d->Combo13.SetListIndex(1);  // "Standard Horizontal" prints in the standard design
  ExpectLaunch(*board.d, 7, {});
}

// A list stored in upper case ("LOCATIONS") and the mixed-case "Locations" both launch as code 2
// with "22". Other lists send their own name with a different code.
TEST(PrintController, LocationsInAnyCasePrintAsLayout22) {
  Controller run(std::string(kBoardSql) +
                     "INSERT INTO DATA (\"KEY\", SUBKEY, SUBKEYUPLO, XREFNUM, DATA3) VALUES "
                     "('[*BDITM*]', 'A', 'LOCATIONS', 40, 'LISTBOX');",
                 "Production Lists");
  PrintingDialog& d = *run.d;
  d.ProdList.SetListIndex(d.ProdList.FindText("Locations"));
  ExpectLaunch(d, 2, {"22", "", "", ""});
  d.ProdList.SetListIndex(0);
  ASSERT_EQ(d.ProdList.Text(), "LOCATIONS");
  ExpectLaunch(d, 2, {"22", "", "", ""});
  d.ProdList.SetListIndex(d.ProdList.FindText("Crew"));
  ExpectLaunch(d, 43, {"Crew", "", "", ""});
  d.ProdList.SetListIndex(d.ProdList.FindText("Props"));
  ExpectLaunch(d, 27, {"Props", "", "", ""});
}

// A missing selection and a missing printer driver are both caught on Command1 before anything
// launches.
TEST(PrintController, PreviewButtonChecks) {
  Controller none(kBoardSql);
  none.d->ReportList.SetListIndex(-1);
  none.d->Command1.Click();
  EXPECT_EQ(none.Messages(),
            std::vector<std::string>{"You must select a report before pressing this button."});

  DialogFixture f(kBoardSql);
  f.c.launchRecord[2] = "0";
  // The companions are handed straight to this dialog, which is never stored in the component. An
  // empty printer collection produces one critical message.
  DialogCompanions noPrinters;
  noPrinters.printerCollection = [] { return std::vector<std::string>{}; };
  PrintingDialog d(f.c, noPrinters);
  d.Load();
  d.Command1.Click();
  ASSERT_EQ(f.ui.messages.size(), 1u);
  EXPECT_EQ(f.ui.messages[0].text,
            "You must install at least one printer driver in\norder to generate printouts and "
            "print previews.");
  EXPECT_EQ(f.ui.messages[0].icon, MessageIcon::Critical);
}

// A run through the viewer and the launcher with a one-line job that prints each day's caption.
struct ViewerRun : Controller {
  // The viewer factory records the page count and the kept files, and counts each display. The job
  // under code 8 ignores its arguments, notes the output device it saw, and prints a one-line
  // schedule.
  ViewerRun() : Controller(kBoardSql, "ONELINE") {
    f.c.jobs.reportViewer = [this](Component& c) -> std::unique_ptr<ReportViewer> {
      ViewerOptions options;
      options.onResult = [this](const Document& doc, const std::vector<std::string>& files) {
        pages = doc.pages.size();
        kept = files;
        ++displays;
      };
      return std::make_unique<RecordingViewer>(c, options);
    };
    f.c.jobs.Register(8, [this](Component& c, const LaunchArguments&) {
      deviceDuringRun = c.outputDevice;
      // The generator draws each day's caption one inch (1440 twips) in from the corner, and
      // returns true so the run goes on to the next day.
      return PrintOneLineSchedule(PrintDialogInstance(c), [&c](const PrintItem& day) {
        c.outputDevice->SetCurrentX(1440);
        c.outputDevice->SetCurrentY(1440);
        c.outputDevice->Text(day.caption);
        return true;
      });
    });
  }
  size_t pages = 0;
  int displays = 0;
  std::vector<std::string> kept;
  OutputDevice* deviceDuringRun = nullptr;
};

// Index 0 is "<All Days>", so all three days print, one page each. Afterwards the device is
// released and nothing is kept, because no document was asked for.
TEST(PrintController, ARunShowsItsResultAndReleasesTheDevice) {
  ViewerRun run;
  run.d->Combo3.SetListIndex(0);
  run.d->Command1.Click();
  EXPECT_EQ(run.displays, 1);
  EXPECT_EQ(run.pages, 3u);
  EXPECT_NE(run.deviceDuringRun, nullptr);
  EXPECT_EQ(run.f.c.outputDevice, nullptr);
  EXPECT_TRUE(run.kept.empty());
  EXPECT_TRUE(run.d->IsLoaded());  // the dialog stays open for the next report
}

// This viewer has a result path and no onResult, so the day captions are found in the written PDF
// instead of being counted.
TEST(PrintController, TheResultIsWrittenWhereTheHostAsked) {
  ViewerRun run;
  testing::TempDir out;
  std::string pdf = out.File("days.pdf");
  run.f.c.jobs.reportViewer = [&](Component& c) -> std::unique_ptr<ReportViewer> {
    ViewerOptions options;
    options.resultPath = pdf;
    return std::make_unique<RecordingViewer>(c, options);
  };
  run.d->Combo3.SetListIndex(0);
  run.d->Command1.Click();
  std::string text = testing::PdfText(pdf);
  EXPECT_NE(text.find("Day 1: Monday December 14, 2026"), std::string::npos) << text;
  EXPECT_NE(text.find("Day 3: Wednesday December 16, 2026"), std::string::npos) << text;
}

// The fresh registry has no job for code 8. Restoring the printer collection gets the click past
// the printer check, so the failure comes from the missing job.
TEST(PrintController, AFailedRunShowsNothing) {
  ViewerRun run;
  testing::TempDir none;
  run.f.c.jobs = JobRegistry{};
  run.f.c.jobs.printerCollection = [] { return std::vector<std::string>{"PDF"}; };
  run.f.c.jobs.reportViewer = [&](Component& c) -> std::unique_ptr<ReportViewer> {
    ViewerOptions options;
    options.onResult = [&](const Document&, const std::vector<std::string>&) { ++run.displays; };
    return std::make_unique<RecordingViewer>(c, options);
  };
  run.d->Command1.Click();  // code 8 has no job: "N"
  EXPECT_EQ(run.displays, 0);
  EXPECT_EQ(run.f.c.launchRecord[1], "N");
  EXPECT_EQ(run.f.c.outputDevice, nullptr);
}

// Index 1 prints Day 1 only. With chkCreateDocument set, each run keeps a copy under the ReportDir
// setting of this settings store.
TEST(PrintController, CreateDocumentKeepsACopyInTheReportDirectory) {
  ViewerRun run;
  testing::TempDir settingsDir;
  SettingsStore settings(settingsDir.File("settings.db"));
  std::string reports = settingsDir.File("reports");
  settings.WriteString(kCurrentUserRoot, kComponentSettingsKey, "ReportDir", reports);
  run.f.c.settings = &settings;
  run.d->Combo3.SetListIndex(1);
  run.d->chkCreateDocument.SetValue(1);
  run.d->Command1.Click();
  run.d->Command1.Click();
  // kept is overwritten on each result, so this counts the files of the second run alone.
  ASSERT_EQ(run.kept.size(), 2u);  // the PDF and its display list
  std::vector<SavedReport> saved = ListSavedReports(reports);
  ASSERT_EQ(saved.size(), 2u);
  // Same report, same minute: the second copy does not replace the first.
  EXPECT_EQ(saved[0].name, "One-Line Schedule 2026-12-13 093000 (2)");
  EXPECT_EQ(saved[1].name, "One-Line Schedule 2026-12-13 093000");
  EXPECT_TRUE(std::filesystem::file_size(saved[1].path) > 0);
}

}  // namespace
}  // namespace vantprint::dialog
