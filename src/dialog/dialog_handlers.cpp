// The selection dialog's event handlers, other than the print button's.
#include "component/query_helpers.h"
#include "data/data.h"
#include "dialog/dialog_support.h"
#include "dialog/popup_calendar.h"
#include "dialog/print_controller.h"
#include "dialog/printing_dialog.h"
#include "dialog/select_categories.h"
#include "dialog/ss_options.h"
#include "output/dates.h"

namespace vantprint::dialog {

// Connects the selection dialog's event handlers. Each handler is a lambda that captures this, so
// it reads and changes this dialog's own controls and fields.
void PrintingDialog::ConnectHandlers() {
  ReportList.onClick = [this] { ReportList_Click(); };
  // Both buttons reload the catalogue: with 0 for all reports, or with the value held in
  // contextMode.
  optAllReports.onClick = [this] { ReloadCatalogue(0); };
  optContextReports.onClick = [this] { ReloadCatalogue(contextMode); };

  // The day lists move the shared key list along.
  for (ComboBox* combo : {&Combo1, &Combo3, &Combo7, &Combo10, &Combo11}) {
    // Keeps List1 at the same index as the day list, so List1's selected entry is the key of the
    // chosen day. The bound check is needed because SetListIndex throws std::out_of_range past the
    // end. An index of -1 passes the check and clears List1's selection too.
    combo->onClick = [this, combo] {
      int i = combo->ListIndex();
      if (i < List1.ListCount()) List1.SetListIndex(i);
    };
  }
  Combo4.onClick = [this] {
    if (ReportList.ListIndex() >= 0) ReportList_Click();
  };
  Combo6.onClick = [this] {
    // Index 0 is the "<All Names/Sources>" entry. Picking one name disables Option10 and chooses
    // Option11; choosing it fires Option11's Click and clears the other buttons of its group.
    if (Combo6.ListIndex() <= 0) {
      Option10.enabled = true;
    } else {
      Option10.enabled = false;
      Option11.Choose();
    }
  };
  Combo13.onClick = [this] {
    // Index 0 is "Standard Vertical". Any other layout clears Check6 before disabling it; SetValue
    // fires Check6's Click only if the value was not already 0.
    if (Combo13.ListIndex() == 0) {
      Check6.enabled = true;
    } else {
      Check6.SetValue(0);
      Check6.enabled = false;
    }
  };
  // The category picker button is enabled only on "<All / Select>" (index 0) or when nothing is
  // selected.
  pbCombo.onClick = [this] { btnSelectPbCat.enabled = pbCombo.ListIndex() <= 0; };

  btnStripLayouts.onClick = [this] {
    // Without a designer in this installation the choice stays as it is.
    if (!companions_.stripLayoutDesigner) return;
    LaunchRecord& record = c_.launchRecord;
    record[1] = std::to_string(Combo13.SelectedItemData());
    record[2] = "";
    companions_.stripLayoutDesigner(c_, record);
    // An empty or zero answer becomes -1, so it cannot match the separator entry, whose item
    // number is 0. For example, if the designer leaves record[2] empty and DATA1 holds "1", found
    // is -1 and "Standard Horizontal" is selected.
    std::int32_t n = NumberOf(record[2]);
    if (n == 0) n = -1;
    Recordset settings = ROsqlString(c_, "SELECT * FROM DATA WHERE KEY = " + SqlQuote("SYSDATA43"));
    std::int32_t f = settings.IsEOF() ? 0 : NumberOf(FieldText(settings, "DATA1"));
    CloseRecordset(settings);
    // The layouts are reloaded because the designer may have changed them. The range test on f
    // uses the reloaded count.
    LoadStripLayouts();
    // The designer's choice, or the saved standard layout when it chose none.
    Combo13.SetListIndex(-1);
    int found = Combo13.FindItemData(n);
    int fallback = f >= 0 && f < Combo13.ListCount() ? f : 0;
    Combo13.SetListIndex(found >= 0 ? found : fallback);
  };

  btnSelectPbCat.onClick = [this] {
    // SelectCategories receives the current selection in record[1]. It answers with "OK" in [1]
    // and the new selection in [2].
    c_.launchRecord[1] = pbCategorySelection;
    SelectCategories window(c_);
    ShowModal(c_, window);
    // Only an answered window changes the selection; one closed otherwise keeps it.
    if (c_.launchRecord[1] == "OK") pbCategorySelection = c_.launchRecord[2];
  };

  AccountList.onClick = [this] { ApplyBudgetChoice(); };
  Option6.onClick = [this] { ApplyBudgetChoice(); };
  CompleteBudget.onClick = [this] { ApplyBudgetChoice(); };
  Check2.onClick = [this] { Check7.enabled = Check2.Checked(); };
  Check20.onClick = [this] { Option22.enabled = Check20.Checked(); };
  Check22.onClick = [this] { Option20.enabled = Check22.Checked(); };

  // Shows only `shown` and hides the other controls in `all`; a nullptr hides them all.
  auto showOnly = [](Control* shown, const std::vector<Control*>& all) {
    for (Control* c : all) c->visible = c == shown;
  };
  Option13.onClick = [=, this] { showOnly(&Combo12, {&Combo12, &Combo11, &Combo16}); };
  Option14.onClick = [=, this] { showOnly(&Combo11, {&Combo12, &Combo11, &Combo16}); };
  Option23.onClick = [=, this] { showOnly(&Combo16, {&Combo12, &Combo11, &Combo16}); };

  Option1.onClick = [this] {
    // Combo1 is shown on its last entry and locked. If Combo1 is empty, the index is -1 and
    // nothing is selected.
    Combo1.SetListIndex(Combo1.ListCount() - 1);
    Combo1.visible = true;
    Combo1.enabled = false;
  };
  Option2.onClick = [this] {
    Combo1.visible = true;
    Combo1.enabled = true;
  };
  Option7.onClick = [this] { Combo1.visible = false; };

  std::vector<Control*> scriptPanels = {&scriptPagePanel, &scriptScenePanel, &scriptDayPanel};
  Option3.onClick = [=, this] { showOnly(&scriptPagePanel, scriptPanels); };
  Option4.onClick = [=] { showOnly(nullptr, scriptPanels); };
  Option5.onClick = [=, this] {
    showOnly(&scriptScenePanel, scriptPanels);
    // Scenes are loaded the first time this panel is shown, ungrouped; after that the loaded list
    // is kept.
    if (Combo2.Empty()) LoadScenes(Combo2, false);
  };
  Option12.onClick = [=, this] {
    showOnly(&scriptDayPanel, scriptPanels);
    // List1 is reloaded when it holds something other than shooting dates. dayAlignment is set
    // before aligning because AlignOnDefaultShootDay returns early under any other alignment.
    if (Combo10.Empty() || dayAlignment != day_alignment::kShootingDates) {
      LoadShootingDates(Combo10);
      dayAlignment = day_alignment::kShootingDates;
      AlignOnDefaultShootDay(Combo10);
    }
    dayAlignment = day_alignment::kShootingDates;
  };

  Option8.onClick = [this] { Combo5.visible = false; };
  Option9.onClick = [this] { Combo5.visible = true; };
  PrintAllCR.onClick = [this] { CRListBox.visible = false; };
  PrintOneCR.onClick = [this] { CRListBox.visible = true; };
  AllScenes.onClick = [this] { sceneSelectionPanel.visible = false; };
  SpecificScene.onClick = [this] {
    if (c_.ui) c_.ui->SetPointer(Pointer::Hourglass);
    sceneSelectionPanel.visible = true;
    if (c_.ui) c_.ui->SetPointer(Pointer::Default);
  };

  ProdList.onClick = [this] { ProdList_Click(); };
  // A date typed into the range boxes as yyyy-mm-dd (the tool's --set) is the date the picker
  // would give; the box then shows it as the picker leaves it.
  // (Named copies, not a structured binding: clang 14 cannot capture those.)
  for (auto range : {std::pair{&Text5, &calendarStart}, std::pair{&Text6, &calendarEnd}}) {
    auto* box = range.first;
    auto* date = range.second;
    box->onChange = [this, box, date] {
      const std::string typed = Trim(box->Text());
      if (typed.empty()) {  // an emptied box clears the date
        *date = 0;
        return;
      }
      if (typed.size() != 10 || typed[4] != '-' || typed[7] != '-') return;
      // Only a real date: the parser would carry a month 13 or a day 45 into the next month.
      const DateSerial serial = ParseStoredDate(typed);
      const CivilDate parts = CivilOf(serial);
      if (serial.days <= 0 || MakeStoredDate(parts.year, parts.month, parts.day) != typed) return;
      *date = static_cast<std::int32_t>(serial.days);
      // SetText fires this handler again. The new text passes the shape test only if FullDayDate
      // gives yyyy-mm-dd.
      box->SetText(FullDayDate(c_, serial.days));
    };
  }
  Command4.onClick = [this] { PickCalendarDate(false); };
  Command5.onClick = [this] { PickCalendarDate(true); };
  // The spreadsheet options window uses the same record protocol: the options go out in [1], and
  // "OK" plus the new options come back in [1] and [2].
  Command3.onClick = [this] {
    c_.launchRecord[1] = ssOptions;
    PrintingSSoptions window(c_);
    ShowModal(c_, window);
    if (c_.launchRecord[1] == "OK") ssOptions = c_.launchRecord[2];
  };
  Command2.onClick = [this] { Unload(); };
  Command1.onClick = [this] { PressPreview(*this); };
}

void PrintingDialog::KeyDown(int keyCode) {
  if (keyCode == kKeyEscape) Unload();
}

void PrintingDialog::ApplyBudgetChoice() {
  // The whole budget applies when CompleteBudget is chosen, or when AccountList is on "Budget
  // Topsheet" (index 0) or has no selection. Check7 is set here directly, regardless of Check2's
  // value.
  bool wholeBudget = CompleteBudget.Value() || AccountList.ListIndex() <= 0;
  Check2.enabled = wholeBudget;
  Check7.enabled = !wholeBudget;
  AccountList.visible = Option6.Value();
}

void PrintingDialog::ProdList_Click() {
  // Matches on the entry's text. "Crew" and "Locations" are appended by LoadProdList; "Cast" comes
  // from the category table. For "Cast", Check15 and Check16 show while Combo9, Label13 and
  // Combo15 hide.
  std::string type = ProdList.Text();
  bool crew = type == "Crew";
  bool cast = type == "Cast";
  bool locations = type == "Locations";
  Combo9.visible = crew;
  Label13.visible = crew;
  Combo15.visible = crew;
  Check15.visible = crew || cast || locations;
  Check16.visible = crew || cast;
}

void PrintingDialog::PickCalendarDate(bool endDate) {
  std::int32_t& date = endDate ? calendarEnd : calendarStart;
  TextBox& box = endDate ? Text6 : Text5;
  Button& button = endDate ? Command5 : Command4;
  LaunchRecord& record = c_.launchRecord;
  CivilDate shown;
  // The picker opens on the stored date's month, otherwise on today's. Without a clock the zeroed
  // tm gives year 1900, month 1.
  if (date != 0) {
    shown = CivilOf(DateSerial{static_cast<double>(date)});
  } else {
    std::tm now = c_.clock ? c_.clock->Now() : std::tm{};
    shown = {now.tm_year + 1900, now.tm_mon + 1, now.tm_mday};
  }
  record[1] = std::to_string(shown.year);
  record[2] = std::to_string(shown.month);
  // record[3] and [4] are the popup's top and left in twips. They add the offsets of the nested
  // frames, so the calendar opens below the button and in line with the box's left edge.
  record[3] =
      std::to_string(top + CalendarOptionsBox.top + Frame2.top + button.top + button.height);
  record[4] = std::to_string(left + CalendarOptionsBox.left + Frame2.left + box.left);
  PopupCalendar picker(c_);
  ShowModal(c_, picker);
  if (record[1] == "OK") {
    // The answer in record[2] is a day count, the same unit the range boxes' Change handler
    // stores.
    date = NumberOf(record[2]);
    box.SetText(FullDayDate(c_, date));
  }
}

}  // namespace vantprint::dialog
