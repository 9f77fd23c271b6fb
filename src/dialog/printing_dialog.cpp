/*
 * Builds the report selection window and its option panels. The constructor registers every
 * control with its containing frame, fills the designer's fixed lists, places the calendar range
 * controls, connects the handlers and chooses each option group's starting button. Load reads the
 * host's launch record into the form state and fills the catalogue, sequence, category, cast and
 * strip layout lists. It defers the scene lists to their first use, calls the dialog companion and
 * centres the window. The remaining methods look up or select reports, reload the catalogue for a
 * display mode and read single settings rows from the DATA table.
 */
#include "dialog/printing_dialog.h"

#include <memory>
#include <optional>

#include "component/query_helpers.h"
#include "data/data.h"
#include "dialog/dialog_support.h"
#include "dialog/print_controller.h"
#include "dialog/report_catalogue.h"

namespace vantprint::dialog {

namespace {

// Where the window and the calendar panel sit, twips; only the date buttons' positions matter
// (the date picker opens below them).
constexpr int kFormWidth = 9000;
constexpr int kFormHeight = 6600;
constexpr int kPanelLeft = 3600;
constexpr int kPanelTop = 600;
constexpr int kRangeFrameLeft = 120;
constexpr int kRangeFrameTop = 900;
constexpr int kDateBoxLeft = 720;
// The start row sits 300 twips into Frame2 and the end row 720, which leaves 105 twips between
// rows 315 high.
constexpr int kStartRowTop = 300;
constexpr int kEndRowTop = 720;
constexpr int kDateBoxWidth = 2700;
constexpr int kRowHeight = 315;
// 720 + 2700 puts the box's right edge at 3420, so each picker button starts 60 twips to its
// right.
constexpr int kPickerButtonLeft = 3480;
constexpr int kPickerButtonWidth = 315;

// Screen size assumed for centring when the front end tells nothing else (1920 x 1080 pixels).
constexpr int kScreenWidth = 28800;
// These are 1920 x 1080 pixels at 15 twips per pixel.
constexpr int kScreenHeight = 16200;

}  // namespace

PrintingDialog::PrintingDialog(Component& c, DialogCompanions companions)
    : c_(c), companions_(std::move(companions)) {
  AddControls();
  ConnectHandlers();
  // The choices the window opens with.
  for (OptionButton* option :
       {&Option15, &Option19, &Option21, &Option10, &Option17, &optCalWeekly, &PrintAllCR, &Option8,
        &CompleteBudget, &AllScenes, &Option4, &Option14}) {
    // One button per option group sets its starting choice. Option14 starts the schedule on
    // Shooting Day rather than Scene.
    option->Choose();
  }
}

PrintingDialog::~PrintingDialog() = default;

// The pointers point into this dialog and are valid only while it lives.
std::vector<Frame*> PrintingDialog::OptionPanels() {
  return {&DateSelectionBox,      &stripSelectionBox, &pbPaperOptions,
          &ShootingScheduleBox,   &SceneListBox,      &sceneSelectionBox,
          &scriptselectionbox,    &crSelectionBox,    &AudioBox,
          &sequenceBox,           &budgetBox,         &ProductionListsBox,
          &dutyListBox,           &dutyListOptions,   &prBox,
          &ContinuitySequenceBox, &ShortRundownBox,   &CalendarOptionsBox};
}

void PrintingDialog::AddControls() {
  auto add = [this](Control& control, Control* container = nullptr) {
    // The container is set before Add, and nullptr means a top-level control.
    control.container = container;
    controls_.Add(control);
  };
  for (Control* c :
       std::initializer_list<Control*>{&Label1, &ReportList, &ReportFileList, &optAllReports,
                                       &optContextReports, &chkCreateDocument, &Command1, &Command2,
                                       &Grid1, &HiddenPicture, &picThumbnail, &List1}) {
    add(*c);
  }
  // ReportFileList holds each report's key at the same index as its name in ReportList, so it
  // stays hidden.
  for (Control* c : {static_cast<Control*>(&ReportFileList), static_cast<Control*>(&Grid1),
                     static_cast<Control*>(&HiddenPicture), static_cast<Control*>(&picThumbnail),
                     static_cast<Control*>(&List1)}) {
    c->visible = false;
  }

  // A panel's frame starts hidden, and its children are registered inside it.
  auto panel = [&](Frame& frame, std::initializer_list<Control*> children) {
    add(frame);
    frame.visible = false;
    for (Control* child : children) add(*child, &frame);
  };
  panel(DateSelectionBox, {&Option7, &Option1, &Option2, &Combo1});
  panel(stripSelectionBox,
        {&Combo3, &Label5, &pbCombo, &Label10, &btnSelectPbCat, &Option15, &Option16, &Check10});
  panel(pbPaperOptions, {&Combo14, &Combo13, &Check6, &Combo8, &btnStripLayouts});
  panel(ShootingScheduleBox,
        {&Option13, &Option14, &Option23, &Combo11, &Combo12, &Combo16, &Check8, &Check9, &Check14,
         &Check22, &Check23, &Option19, &Option20});
  panel(SceneListBox, {&Check17, &Check18, &Check19, &Check20, &Check21, &Option21, &Option22});
  panel(sceneSelectionBox, {&AllScenes, &SpecificScene, &sceneSelectionPanel});
  // These sit inside sceneSelectionPanel, itself a child of sceneSelectionBox, so their containers
  // form a two-level chain. The script panels below nest the same way.
  for (Control* c :
       std::initializer_list<Control*>{&ParentSceneList, &SortedSceneList, &Label2, &Label7}) {
    add(*c, &sceneSelectionPanel);
  }
  panel(scriptselectionbox, {&Option4, &Option5, &Option3, &Option12, &scriptScenePanel,
                             &scriptPagePanel, &scriptDayPanel});
  add(Combo2, &scriptScenePanel);
  add(Text3, &scriptPagePanel);
  add(Text4, &scriptPagePanel);
  add(Combo10, &scriptDayPanel);
  add(Check1, &scriptDayPanel);
  panel(crSelectionBox, {&PrintAllCR, &PrintOneCR, &CRListBox});
  panel(AudioBox, {&Option8, &Option9, &Combo5});
  panel(sequenceBox, {&Label6, &Combo4, &Command3});
  panel(budgetBox, {&CompleteBudget, &Option6, &AccountList, &Check2, &Check7, &Check4, &Check3,
                    &Check11, &Check12});
  panel(ProductionListsBox, {&Label4, &ProdList, &Label13, &Combo9, &Combo15, &Check15, &Check16});
  panel(dutyListBox, {&Combo6, &Label11, &Combo7, &Label12, &Check5});
  panel(dutyListOptions, {&Option10, &Option11});
  panel(prBox, {&Check13});
  panel(ContinuitySequenceBox, {&Option17, &Option18});
  panel(ShortRundownBox, {&Label15, &Text1, &Label16, &Text2});
  panel(CalendarOptionsBox, {&optCalWeekly, &optCalMonthly, &Frame2});
  for (Control* c :
       std::initializer_list<Control*>{&Label18, &Text5, &Label17, &Text6, &Command4, &Command5}) {
    add(*c, &Frame2);
  }

  // The lists the designer fills.
  for (const char* paper : {"Standard Paper", "Pre-Perforated Strip Paper"}) Combo8.AddItem(paper);
  for (const char* set :
       {"Current Color Set", "Pastel Color Set", "Deep Color Set", "Bright Color Set"}) {
    Combo14.AddItem(set);
  }
  for (const char* order : {"Alpha by Job Title", "By Job ID"}) Combo9.AddItem(order);
  for (const char* scope : {"Assigned Jobs by Department", "All Jobs by Department"}) {
    Combo15.AddItem(scope);
  }

  // The date buttons and boxes of the calendar range: the picker opens below them.
  width = kFormWidth;
  height = kFormHeight;
  CalendarOptionsBox.left = kPanelLeft;
  CalendarOptionsBox.top = kPanelTop;
  Frame2.left = kRangeFrameLeft;
  Frame2.top = kRangeFrameTop;
  // Each row gives its date box and picker button the same top and height.
  for (auto [box, button, rowTop] :
       {std::tuple{&Text5, &Command4, kStartRowTop}, std::tuple{&Text6, &Command5, kEndRowTop}}) {
    box->left = kDateBoxLeft;
    box->top = rowTop;
    box->width = kDateBoxWidth;
    box->height = kRowHeight;
    button->left = kPickerButtonLeft;
    button->top = rowTop;
    button->width = kPickerButtonWidth;
    button->height = kRowHeight;
  }
}

void PrintingDialog::Load() {
  LaunchRecord& record = c_.launchRecord;
  // 1-2. The host's context.
  dayAlignment = day_alignment::kNone;
  activated = false;
  keepOnTop = false;
  // The hourglass is paired with the default pointer at the end of Load.
  if (c_.ui) c_.ui->SetPointer(Pointer::Hourglass);
  displayMode = static_cast<std::int16_t>(NumberOf(record[2]));
  currentStripID = NumberOf(record[3]);
  currentShootDayID = NumberOf(record[5]);
  // Only an exact "Y" keeps the window on top.
  keepOnTop = record[7] == "Y";
  calendarStart = NumberOf(record[6]);

  // 3. The calendar range the host passed.
  if (calendarStart != 0) {
    std::string shown = FullDayDate(c_, calendarStart);
    // A serial that FullDayDate returns empty for is dropped: calendarStart goes back to 0 and the
    // start box is cleared.
    if (shown.empty()) {
      calendarStart = 0;
      Text5.SetText("");
    } else {
      // A known start opens a one-day range: the end is the same serial and both boxes show the
      // same day.
      calendarEnd = calendarStart;
      Text5.SetText(shown);
      Text6.SetText(shown);
    }
  }
  // 4-5.
  contextMode = displayMode;
  // Clearing first stops a second Load from duplicating the sequences.
  Combo4.Clear();
  for (const char* sequence : {"By Camera Roll", "By Shooting Date", "By Scene", "By Sound Reel"}) {
    Combo4.AddItem(sequence);
  }
  Combo4.SetListIndex(0);

  // 6-8. Scenes, categories, cast.
  // The scene lists are filled when first used: most reports never show them, and a board's
  // scenes are thousands of rows. The three share one reading.
  auto scenes = std::make_shared<std::optional<std::vector<BoardScene>>>();
  // The outer lambda returns a fill callback bound to one grouping: false for the sorted list,
  // true for the two grouped lists.
  auto fillScenes = [this, scenes](bool groupUnderParent) {
    return [this, scenes, groupUnderParent](ListControl& list) {
      if (!*scenes) *scenes = ReadBoardScenes();
      FillScenes(list, **scenes, groupUnderParent);
    };
  };
  SortedSceneList.FillOnFirstUse(fillScenes(false));
  ParentSceneList.FillOnFirstUse(fillScenes(true));
  Combo12.FillOnFirstUse(fillScenes(true));
  LoadPbCombo();
  Combo9.SetListIndex(0);
  LoadCastList();

  // 9. Strip layouts, preselected from the print dialog settings row.
  LoadStripLayouts();
  // DATA1 both chooses the column and serves as the fallback index. Example: DATA1 = 1 and DATA3 =
  // 57 select item 57 if it is listed, else row 1; DATA1 = 0 reads DATA2 and falls back to row 0.
  Recordset settings = ROsqlString(c_, "SELECT * FROM DATA WHERE KEY = " + SqlQuote("SYSDATA43"));
  if (settings.IsEOF()) {
    // Without the settings row, the first layout is chosen when there is one.
    if (!Combo13.Empty()) Combo13.SetListIndex(0);
  } else {
    std::int32_t f = NumberOf(FieldText(settings, "DATA1"));
    std::int32_t n = NumberOf(FieldText(settings, f != 0 ? "DATA3" : "DATA2"));
    SelectSavedStripLayout(n, f);
  }
  CloseRecordset(settings);

  // 10-12. Designer defaults, the catalogue and the first report.
  Combo14.SetListIndex(0);
  Combo15.SetListIndex(0);
  // In list-all mode the filter buttons are hidden and all reports are chosen. Any other mode
  // shows them and starts in context.
  if (displayMode == display_mode::kListAll) {
    optAllReports.visible = false;
    optContextReports.visible = false;
    optAllReports.Choose();
  } else {
    optAllReports.visible = true;
    optContextReports.visible = true;
    optContextReports.Choose();
  }
  LoadReportList();
  if (!ReportList.Empty()) ReportList.SetListIndex(0);
  if (!pbCombo.Empty()) pbCombo.SetListIndex(0);
  // record[4] overrides the category only on the strip board, only when it is not blank, and only
  // when it is a valid pbCombo index. Otherwise the first entry stays.
  if (displayMode == display_mode::kStripBoard && !Trim(record[4]).empty()) {
    std::int32_t index = NumberOf(record[4]);
    if (index >= 0 && index < pbCombo.ListCount()) pbCombo.SetListIndex(index);
  }

  // 13. The dialog companion leaves the script lines per page at index 6.
  if (companions_.dialogCompanion) companions_.dialogCompanion(c_, record);
  // Index 6 is read twice: before the companion as the calendar start, and after it as the lines
  // per page. Without a companion, both reads use the host's value.
  c_.LinesPerPage = NumberOf(record[6]);

  // 14.
  left = (kScreenWidth - width) / 2;
  top = (kScreenHeight - height) / 2;
  loaded_ = true;
  if (c_.ui) c_.ui->SetPointer(Pointer::Default);
}

void PrintingDialog::SelectSavedStripLayout(std::int32_t itemNumber, std::int32_t fallbackIndex) {
  // An index beyond the list (a stale settings row) falls back to the first entry.
  int fallback = fallbackIndex >= 0 && fallbackIndex < Combo13.ListCount() ? fallbackIndex : 0;
  if (Combo13.Empty()) return;
  // 0 names no layout (it is the separator line's number): the standard layout at the index.
  if (itemNumber == -1 || itemNumber == 0) {
    Combo13.SetListIndex(fallback);
    return;
  }
  Combo13.SetListIndex(-1);
  int found = Combo13.FindItemData(itemNumber);
  // An item number that is no longer listed takes the fallback row.
  Combo13.SetListIndex(found >= 0 ? found : fallback);
}

void PrintingDialog::Activate() {
  // Only the first activation applies keepOnTop and resets the pointer.
  if (activated) return;
  activated = true;
  if (keepOnTop) topmost = true;
  if (c_.ui) c_.ui->SetPointer(Pointer::Default);
}

void PrintingDialog::Unload() {
  loaded_ = false;
}

size_t PrintingDialog::PrinterCount() const {
  // The companion's collection takes precedence over the component's; with neither, there is
  // nothing to print to.
  if (companions_.printerCollection) return companions_.printerCollection().size();
  if (c_.jobs.printerCollection) return c_.jobs.printerCollection().size();
  return 0;
}

std::string PrintingDialog::SelectedReportKey() const {
  int i = ReportList.ListIndex();
  // The bounds check against ReportFileList keeps a name row without a key from reading past the
  // key list.
  if (i < 0 || i >= ReportFileList.ListCount()) return "";
  return ReportFileList.List(i);
}

bool PrintingDialog::SelectReport(const std::string& nameOrKey) {
  int byName = ReportList.FindText(nameOrKey);
  // Names are searched first, then keys. The two lists share indexes, so a key match selects the
  // row of its name.
  if (byName < 0) byName = ReportFileList.FindText(nameOrKey);
  if (byName < 0) return false;
  ReportList.SetListIndex(byName);
  return true;
}

void PrintingDialog::LoadReportList() {
  ReportList.Clear();
  ReportFileList.Clear();
  // Each name and key is added as a pair, which keeps the two lists' indexes aligned.
  for (const CatalogueEntry* entry : ReportsForMode(displayMode)) {
    ReportList.AddItem(entry->name);
    ReportFileList.AddItem(entry->key);
  }
  // Only list-all mode rereads ssOptions from the SUBKEY of the SYSDATA16 row, as "" without that
  // row. Other modes keep the previous value.
  if (displayMode == display_mode::kListAll) {
    Recordset row = ROsqlString(c_, "SELECT * FROM DATA WHERE KEY = " + SqlQuote("SYSDATA16"));
    ssOptions = row.IsEOF() ? "" : FieldText(row, "SUBKEY");
    CloseRecordset(row);
  }
}

// Only displayMode changes; contextMode still holds the host's mode.
void PrintingDialog::ReloadCatalogue(std::int16_t mode) {
  displayMode = mode;
  LoadReportList();
  if (!ReportList.Empty()) ReportList.SetListIndex(0);
}

void PrintingDialog::FetchCalStartEnd(std::int32_t& start, std::int32_t& end) const {
  start = calendarStart;
  end = calendarEnd;
}

std::int32_t PrintingDialog::FetchPostingMethodID(std::int32_t budgetID) {
  Recordset row = ROsqlString(c_, "SELECT * FROM DATA WHERE KEY = " + SqlQuote("SYSDATA30") +
                                      " AND XREFNUM = " + std::to_string(budgetID));
  // A budget without a SYSDATA30 row gives 0.
  std::int32_t method = row.IsEOF() ? 0 : NumberOf(FieldText(row, "XREFNUM2"));
  CloseRecordset(row);
  return method;
}

}  // namespace vantprint::dialog
