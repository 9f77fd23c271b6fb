// The report selection: which option panels a report shows and what they are filled with.
#include "component/query_helpers.h"
#include "data/data.h"
#include "dialog/dialog_support.h"
#include "dialog/printing_dialog.h"
#include "dialog/report_catalogue.h"

namespace vantprint::dialog {

namespace {

// The sequences of the shot log, in Combo4 order.
enum ShotLogSequence { kByCameraRoll = 0, kByShootingDate = 1, kByScene = 2, kBySoundReel = 3 };

}  // namespace

// Hides every option panel and the call sheet's extra controls before PrepareReport shows those of
// the new report, so nothing from the previous report stays up. With no selection (index -1) the
// dialog is left with all of them hidden.
void PrintingDialog::ReportList_Click() {
  int index = ReportList.ListIndex();
  // Keeps ReportFileList on the same row as ReportList; an index beyond ReportFileList's entries
  // leaves it where it was.
  if (index >= 0 && index < ReportFileList.ListCount()) ReportFileList.SetListIndex(index);
  for (Frame* panel : OptionPanels()) panel->visible = false;
  for (Control* c :
       std::initializer_list<Control*>{&Combo3, &Label5, &Option15, &Option16, &Check10}) {
    c->visible = false;
  }
  if (index < 0) return;
  // The hourglass shows only while PrepareReport runs, and only when the component has a ui.
  if (c_.ui) c_.ui->SetPointer(Pointer::Hourglass);
  PrepareReport(SelectedReportKey());
  if (c_.ui) c_.ui->SetPointer(Pointer::Default);
}

// Fills a day list with the board's days unless it already holds them, then aligns it.
void PrintingDialog::ShowScheduleDays(ListControl& combo) {
  // dayAlignment is one setting shared by every day list of the dialog, so a list that already
  // holds entries is reloaded whenever the last load into any day list was of shooting dates.
  if (combo.Empty() || dayAlignment == day_alignment::kShootingDates) {
    LoadPlannedDaysIntoList(combo, List1);
    dayAlignment = day_alignment::kScheduleDays;
    AlignOnDefaultPlannedDay(combo);
  }
}

// Fills a day list with the logged shooting dates unless it already holds them, then aligns it.
void PrintingDialog::ShowShootingDates(ListControl& combo) {
  // The mirror of ShowScheduleDays: this reloads when the last load into any day list was of
  // schedule days, and switches dayAlignment to shooting dates.
  if (combo.Empty() || dayAlignment == day_alignment::kScheduleDays) {
    LoadShootingDates(combo);
    dayAlignment = day_alignment::kShootingDates;
    AlignOnDefaultShootDay(combo);
  }
}

// After loading, Option2 is chosen when Combo1 shows a selected date and Option1 when its
// ListIndex is below 0.
void PrintingDialog::ShowShootingDatePanel() {
  DateSelectionBox.visible = true;
  ShowShootingDates(Combo1);
  if (Combo1.ListIndex() >= 0) {
    Option2.Choose();
  } else {
    Option1.Choose();
  }
}

// Shows and fills the panels of one report key, after ReportList_Click has hidden them all. Lists
// are loaded only when empty, so choosing a report again keeps their entries; most branches then
// choose a default option button.
void PrintingDialog::PrepareReport(const std::string& key) {
  using namespace report_key;
  // The strip selection panel is shared by the call sheet, the one-line schedule, the production
  // board and the day out of days; each sets its own caption and whether the day list and the
  // category list, with their labels, are shown.
  auto showDayAndCategories = [&](const char* caption, bool days, bool categories) {
    stripSelectionBox.visible = true;
    stripSelectionBox.caption = caption;
    Combo3.visible = days;
    Label5.visible = days;
    if (days) ShowScheduleDays(Combo3);
    pbCombo.visible = categories;
    Label10.visible = categories;
    btnSelectPbCat.visible = categories;
    // The category button is enabled only while pbCombo's index is 0 or -1.
    btnSelectPbCat.enabled = pbCombo.ListIndex() <= 0;
  };

  if (key == kAudioLog) {
    AudioBox.visible = true;
    if (Combo5.Empty()) LoadSoundRolls(Combo5);
    Option8.Choose();
  } else if (key == kScript) {
    scriptselectionbox.visible = true;
    Option4.Choose();
  } else if (key == kContinuityList) {
    ContinuitySequenceBox.visible = true;
    // Option18 is enabled only when at least one board strip that is not a separator has a
    // non-empty STORYDAY; when none has, Option17 is chosen.
    Recordset storyDays = ROsqlString(
        c_,
        "SELECT STRIPID FROM SCD WHERE BOARD_STRIP = True AND SEPARATOR_STRIP = False AND "
        "STORYDAY <> \"\"");
    bool any = !storyDays.IsEOF();
    CloseRecordset(storyDays);
    Option18.enabled = any;
    if (!any) Option17.Choose();
  } else if (key == kShortRundown) {
    ShortRundownBox.visible = true;
  } else if (key == kBreakdownSheet) {
    sceneSelectionBox.visible = true;
    AllScenes.Choose();
    // Each scene list is set to its first entry when it has any, and only ParentSceneList is
    // shown.
    if (!ParentSceneList.Empty()) ParentSceneList.SetListIndex(0);
    if (!SortedSceneList.Empty()) SortedSceneList.SetListIndex(0);
    ParentSceneList.visible = true;
    SortedSceneList.visible = false;
  } else if (key == kSceneList) {
    SceneListBox.visible = true;
  } else if (key == kShootingSchedule) {
    ShootingScheduleBox.visible = true;
    ShowScheduleDays(Combo11);
    Option13.enabled = false;
    Option14.Choose();
  } else if (key == kCallSheet) {
    showDayAndCategories("Call Sheet Selection", true, false);
    // These call sheet controls were hidden by ReportList_Click and are shown only for this
    // report.
    Option15.visible = true;
    Option16.visible = true;
    Check10.visible = true;
  } else if (key == kProductionReport) {
    prBox.visible = true;
    ShowShootingDatePanel();
  } else if (key == kShootSheet) {
    ShowShootingDatePanel();
  } else if (key == kShotLog) {
    sequenceBox.visible = true;
    // The shot log's second panel follows Combo4's sequence; an index outside 0 to 3, such as -1,
    // shows the sequence box alone.
    switch (Combo4.ListIndex()) {
      case kByCameraRoll:
        crSelectionBox.visible = true;
        if (CRListBox.Empty()) LoadCameraRolls();
        PrintAllCR.Choose();
        break;
      case kByShootingDate:
        ShowShootingDatePanel();
        break;
      case kByScene:
        sceneSelectionBox.visible = true;
        AllScenes.Choose();
        break;
      case kBySoundReel:
        AudioBox.visible = true;
        if (Combo5.Empty()) LoadSoundRolls(Combo5);
        Option8.Choose();
        break;
      default:
        break;
    }
  } else if (key == kProductionLists) {
    ProductionListsBox.visible = true;
    if (ProdList.ListIndex() < 0) LoadProdList();
  } else if (key == kBudget) {
    budgetBox.visible = true;
    if (AccountList.Empty()) LoadBudgetAccountList();
    if (!AccountList.Empty()) AccountList.SetListIndex(0);
    CompleteBudget.Choose();
  } else if (key == kOneLineSchedule) {
    showDayAndCategories("Day Selection", true, false);
  } else if (key == kDutyLists) {
    dutyListBox.visible = true;
    dutyListOptions.visible = true;
    if (Combo6.Empty()) LoadNamesAndSources();
    // The same rule as ShowScheduleDays, applied to Combo7.
    if (Combo7.Empty() || dayAlignment == day_alignment::kShootingDates) {
      LoadPlannedDaysIntoList(Combo7, List1);
      dayAlignment = day_alignment::kScheduleDays;
      AlignOnDefaultPlannedDay(Combo7);
    }
    Combo6.visible = true;
    Combo7.visible = true;
  } else if (key == kProductionBoard) {
    // "&&" shows a single "&" in the caption instead of marking an accelerator.
    showDayAndCategories("Day && Category Selection", true, true);
    pbPaperOptions.visible = true;
  } else if (key == kDayOutOfDays) {
    // The day list stays hidden, but the chart's check for days to print reads it.
    ShowScheduleDays(Combo3);
    showDayAndCategories("Category Selection", false, true);
    // The paper options show only while Combo8 has an entry selected.
    pbPaperOptions.visible = Combo8.ListIndex() >= 0;
  } else if (key == kCalendar) {
    CalendarOptionsBox.visible = true;
  }
}

}  // namespace vantprint::dialog
