/*
 * Turns the dialog's report choice into one run: PressPreview checks for a printer and a chosen
 * report, PrintButtonController makes the viewer and holds the output device for the run,
 * ChooseLaunch validates the chosen report's options and builds its launch code and arguments, and
 * LaunchJob runs the job before the viewer shows the result. A refused check shows its message and
 * ends the run with nothing launched.
 */
#include "dialog/print_controller.h"

#include "component/job_registry.h"
#include "component/nothing_to_print.h"
#include "component/number_text.h"
#include "component/query_helpers.h"
#include "component/report_viewer.h"
#include "data/data.h"
#include "dialog/dialog_support.h"
#include "dialog/printing_dialog.h"
#include "dialog/report_catalogue.h"
#include "output/page_frame.h"
#include "progress/launch_job.h"

namespace vantprint::dialog {

namespace {

// The OutputDevice, and the table book and day calendar beside it, are the viewer's only while
// the run lasts.
struct DeviceRelease {
  Component& c;
  // Runs on every exit from PrintButtonController, thrown errors included, so no pointer to the
  // viewer's device outlives the run.
  ~DeviceRelease() {
    c.outputDevice = nullptr;
    c.tables = nullptr;
    c.shootingDays = nullptr;
  }
};

// Returns false so a caller can refuse and end in one statement, as in return Refuse(...),
// std::nullopt.
bool Refuse(Component& c, const char* text) {
  if (c.ui) c.ui->Notify(text);
  return false;
}

bool ConfirmFromDialog(PrintingDialog& d) {
  // The callback lets the printer confirmation disable and re-enable the dialog while it is open.
  return ConfirmPrinter(d.component(), [&d](bool enabled) { d.enabled = enabled; });
}

long ScriptRecordCount(Component& c) {
  // An open script table is counted directly; otherwise a COUNT query is run, and an empty result
  // counts as 0.
  if (c.tbSCRIPT.IsOpen()) return c.tbSCRIPT.RecordCount();
  Recordset count = ROsqlString(c, "SELECT COUNT(*) AS N FROM SCR");
  long n = count.IsEOF() ? 0 : static_cast<long>(count.Field("N").Number());
  CloseRecordset(count);
  return n;
}

std::optional<LaunchChoice> Choice(std::int16_t code, LaunchArguments arguments = {}) {
  return LaunchChoice{code, std::move(arguments)};
}

// The selection of the shot log for its sequence: the chosen roll, day or scene, "" for all.
std::string ShotLogSelection(PrintingDialog& d) {
  // The selection follows the shot log's sequence in Combo4: 0 the CR list's text, 1 a day's item
  // data, 2 a parent scene's item data, 3 Combo5's SR text.
  switch (d.Combo4.ListIndex()) {
    case 0:
      return d.PrintOneCR.Value() ? d.CRListBox.Text() : "";
    case 1:
      return d.Option7.Value() || d.Combo1.ListIndex() < 0
                 ? ""
                 : std::to_string(d.Combo1.SelectedItemData());
    case 2:
      return d.SpecificScene.Value() && d.ParentSceneList.ListIndex() >= 0
                 ? std::to_string(d.ParentSceneList.SelectedItemData())
                 : "";
    case 3:
      return d.Option9.Value() ? d.Combo5.Text() : "";
    default:
      return "";
  }
}

}  // namespace

std::string ScriptFirstPage(const std::string& text) {
  std::string page = Upper(Trim(text));
  // "  12a " becomes "12A", which is kept because its leading number 12 is above 0; "abc" or "0"
  // becomes "1".
  return NumberOf(page) > 0 ? page : "1";
}

std::string ScriptLastPage(const std::string& text) {
  std::string page = Upper(Trim(text));
  // "" becomes "0" rather than a blank argument.
  return page.empty() || LeadingNumber(page) < 0 ? "0" : page;
}

void PressPreview(PrintingDialog& d) {
  Component& c = d.component();
  if (d.PrinterCount() == 0) {
    if (c.ui) {
      c.ui->Notify(
          "You must install at least one printer driver in\norder to generate printouts and "
          "print previews.",
          "", MessageIcon::Critical);
    }
    return;
  }
  if (d.ReportList.ListIndex() < 0) {
    Refuse(c, "You must select a report before pressing this button.");
    return;
  }
  PrintButtonController(d);
}

void PrintButtonController(PrintingDialog& d) {
  Component& c = d.component();
  std::unique_ptr<ReportViewer> viewer;
  DeviceRelease release{c};  // cleared before the viewer goes
  viewer = CreateReportViewer(c);
  // Without a viewer or its output device nothing can be drawn, so the run stops with an error
  // instead of launching.
  if (!viewer || !c.outputDevice) {
    throw std::runtime_error("Internal error: the report viewer is not available.");
  }
  viewer->SetDocumentName(d.SelectedReportName());
  // The document switch is set before the launch so the job's output follows it.
  if (d.chkCreateDocument.Checked()) viewer->DocumentSwitch(kCreateDocument);
  std::optional<LaunchChoice> choice = ChooseLaunch(d);
  // A refused check or cancelled confirmation returns here, and the release still clears the
  // device.
  if (!choice) return;
  // The result is shown only when the job reports success.
  if (LaunchJob(c, choice->code, choice->arguments)) viewer->ShowResult();
}

std::optional<LaunchChoice> ChooseLaunch(PrintingDialog& d) {
  using namespace report_key;
  namespace code = launch_code;
  Component& c = d.component();
  const std::string key = d.SelectedReportKey();

  // The calendar's start and end are passed as the first two arguments, the rest blank.
  if (key == kCalendar) {
    return Choice(code::kCalendar,
                  {std::to_string(d.calendarStart), std::to_string(d.calendarEnd), "", ""});
  }
  if (key == kShortRundown) return Choice(code::kShortRundown);
  if (key == kSceneList) return Choice(code::kSceneList);
  if (key == kShootingSchedule) return Choice(code::kShootingSchedule);
  if (key == kScript) {
    // Checks run in order, and the first refusal ends the choice with its message.
    if (ScriptRecordCount(c) == 0) return Refuse(c, "There is no script to print."), std::nullopt;
    if (d.Option5.Value() && d.Combo2.ListIndex() < 0) {
      return Refuse(c, "You must select a specific scene to print."), std::nullopt;
    }
    if (d.Option12.Value() && d.Combo10.ListIndex() < 0) {
      Refuse(c, "You must select a specific shooting day to identify which scenes to print.");
      return std::nullopt;
    }
    if (!ConfirmFromDialog(d)) return std::nullopt;
    LaunchArguments args;
    if (d.Option5.Value()) args[0] = d.Combo2.Text();
    // When both Option5 and Option12 are set, the Option12 argument wins because it is written
    // last.
    if (d.Option12.Value()) args[0] = std::string(kNothingToPrint);
    args[1] = d.Check1.Checked() ? "True" : "False";
    // The page range is passed only when Option3 is set; otherwise arguments 2 and 3 stay as the
    // default arguments.
    if (d.Option3.Value()) {
      args[2] = ScriptFirstPage(d.Text3.Text());
      args[3] = ScriptLastPage(d.Text4.Text());
    }
    return Choice(code::kScriptPages, args);
  }
  if (key == kAudioLog) {
    if (d.Option9.Value() && d.Combo5.ListIndex() < 0) {
      return Refuse(c, "You must select a specific SR to print."), std::nullopt;
    }
    return Choice(code::kAudioLog, {d.Option9.Value() ? d.Combo5.Text() : "", "", "", ""});
  }
  if (key == kContinuityList) return Choice(code::kContinuityList);
  if (key == kCallSheet) {
    // Option15 picks the standard call sheet, otherwise the long form.
    return Choice(d.Option15.Value() ? code::kCallsheet : code::kCallSheetLong);
  }
  if (key == kBreakdownSheet) return Choice(code::kBreakdown);
  if (key == kProductionLists) {
    if (d.ProdList.ListIndex() < 0) {
      return Refuse(c, "You must select a specific production list to be printed."), std::nullopt;
    }
    std::string type = d.ProdList.Text();
    // The list type is compared upper-cased, so "Locations" and "LOCATIONS" take the same branch.
    if (Upper(type) == "LOCATIONS") return Choice(code::kSimpleReport, {"22", "", "", ""});
    if (Upper(type) == "CREW") return Choice(code::kCrewLists, {type, "", "", ""});
    return Choice(code::kProductionLists, {type, "", "", ""});
  }
  if (key == kDayOutOfDays) return Choice(code::kDayOutOfDays, {"ALL", "", "", ""});
  if (key == kBudget) return Choice(code::kBudget);
  if (key == kProductionBoard) {
    if (d.Combo13.ListIndex() < 0) {
      return Refuse(c, "You have not selected a strip layout for this print."), std::nullopt;
    }
    // The separator line (0) is no layout; the standard designs (-1, -2) and stored layouts are.
    if (d.Combo13.SelectedItemData() == 0) {
      return Refuse(c, "You did not select a valid strip layout for this print."), std::nullopt;
    }
    return Choice(code::kProductionBoard);
  }
  if (key == kDutyLists) {
    if (!ConfirmFromDialog(d)) return std::nullopt;
    return Choice(code::kDutyList);
  }
  if (key == kOneLineSchedule) return Choice(code::kOneLineSchedule);
  if (key == kProductionReport) return Choice(code::kProductionReport);
  if (key == kShootSheet) return Choice(code::kSupervisorsDailyReport);
  if (key == kShotLog) {
    if (!ConfirmFromDialog(d)) return std::nullopt;
    return Choice(code::kShotLog,
                  {std::to_string(d.Combo4.ListIndex() + 1), ShotLogSelection(d), d.ssOptions, ""});
  }
  // A report key matched by none of the branches launches nothing and shows no message.
  return std::nullopt;
}

}  // namespace vantprint::dialog
