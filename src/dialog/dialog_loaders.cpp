// The loaders of the selection dialog: days, shooting dates, rolls, scenes, strip layouts,
// categories, list types, budget accounts, cast and names.
#include <filesystem>
#include <map>
#include <utility>

#include "component/query_helpers.h"
#include "component/reports_database.h"
#include "data/data.h"
#include "data/quick_sort.h"
#include "dialog/dialog_support.h"
#include "dialog/printing_dialog.h"

namespace vantprint::dialog {

namespace {

constexpr const char* kStandardVertical = "Standard Vertical";
constexpr const char* kStandardHorizontal = "Standard Horizontal";
// The divider entry between the two standard layouts and the saved layouts; its item number is 0.
constexpr const char* kLayoutSeparator = "_______________________________";
constexpr const char* kAllCategories = "<All / Select>";
constexpr const char* kAllNames = "<All Names/Sources>";
constexpr const char* kBudgetTopsheet = "Budget Topsheet";
constexpr const char* kUntitledAccount = "Untitled Account";

// The day separators of the board, in board order, with what a day list shows of each: a long
// board has hundreds, and a strip row is wide.
const char* const kDaySeparatorQuery =
    "SELECT SEQ_NUM, STRIPID, FLAGS, NAME FROM SCD WHERE BOARD_STRIP = True AND SEPARATOR_STRIP "
    "= True AND FLAGS LIKE \"2*\" ORDER BY SEQ_NUM";

}  // namespace

void PrintingDialog::LoadStripList() {
  LoadPlannedDaysIntoList(Combo3, List1);
}

// Fills a day list and a key list in step, so one index picks both. Index 0 is the all-days entry.
// Each day's key is "SEQ_NUM~STRIPID", such as "120~57". `number` is incremented before the flags
// test, so a skipped row still uses up a day number.
void PrintingDialog::LoadPlannedDaysIntoList(ListControl& combo, ListControl& keyList) {
  Recordset days = ROsqlString(c_, kDaySeparatorQuery);
  combo.Clear();
  keyList.Clear();
  combo.AddItem(kAllDaysEntry);
  keyList.AddItem(kAllDaysKey);
  int number = 0;
  for (; !days.IsEOF(); days.MoveNext()) {
    ++number;
    std::string flags = FieldText(days, "FLAGS");
    if (flags.empty() || flags[0] != '2') continue;
    std::string entry = "Day " + std::to_string(number);
    std::string date = FieldText(days, "NAME").substr(0, 10);
    if (!Trim(date).empty()) entry += ": " + FullDayDateOfStored(c_, date);
    combo.AddItem(entry);
    keyList.AddItem(FieldText(days, "SEQ_NUM") + "~" + FieldText(days, "STRIPID"));
  }
  CloseRecordset(days);
  // The all-days entry is always present, so this selects index 0 whenever nothing is selected
  // after the fill.
  if (!combo.Empty() && combo.ListIndex() < 0) {
    combo.SetListIndex(0);
    keyList.SetListIndex(0);
  }
}

// Applies only when the strip list is aligned on schedule days and a current strip is set. Index 0
// (all days) is skipped in both passes. If the strip is itself a day separator, its key matches by
// strip id. Otherwise its board place is used: with the strip at SEQ_NUM 130 and days keyed at 100
// and 150, the day keyed 150 is chosen. Strips off the board leave the selection as it is.
void PrintingDialog::AlignOnDefaultPlannedDay(ListControl& combo) {
  if (currentStripID == 0 || dayAlignment != day_alignment::kScheduleDays) return;
  for (int i = 1; i < List1.ListCount() && i < combo.ListCount(); ++i) {
    if (DayKeyStripID(List1.List(i)) == currentStripID) {
      combo.SetListIndex(i);
      return;
    }
  }
  // The host's strip is a scene strip: the day that contains it is the first day separator at or
  // after its place on the board.
  Recordset strip = ROsqlString(
      c_, "SELECT SEQ_NUM, BOARD_STRIP FROM SCD WHERE STRIPID = " + std::to_string(currentStripID));
  bool onBoard = !strip.IsEOF() && strip.Field("BOARD_STRIP").Number() != 0 &&
                 !strip.Field("SEQ_NUM").IsNull();
  std::int32_t seq = onBoard ? NumberOf(FieldText(strip, "SEQ_NUM")) : 0;
  CloseRecordset(strip);
  if (!onBoard) return;
  for (int i = 1; i < List1.ListCount() && i < combo.ListCount(); ++i) {
    if (DayKeySeq(List1.List(i)) >= seq) {
      combo.SetListIndex(i);
      return;
    }
  }
}

void PrintingDialog::AlignOnDefaultShootDay(ListControl& combo) {
  if (currentShootDayID == 0 || dayAlignment != day_alignment::kShootingDates) return;
  // Shooting days are matched by RECID, which LoadShootingDates stores as each entry's item
  // number.
  int i = combo.FindItemData(currentShootDayID);
  if (i >= 0) combo.SetListIndex(i);
}

// Puts identical entries, each with its RECID, into both the combo and List1. After this List1
// holds dates instead of SEQ_NUM~STRIPID keys. The selection moves only when the list is not
// empty.
void PrintingDialog::LoadShootingDates(ListControl& combo) {
  List1.Clear();
  combo.Clear();
  Recordset days = ROsqlString(c_, "SELECT * FROM SHOOTDAY ORDER BY DATE");
  for (; !days.IsEOF(); days.MoveNext()) {
    std::string shown = FullDayDateOfStored(c_, FieldText(days, "DATE"));
    std::int32_t recid = NumberOf(FieldText(days, "RECID"));
    combo.AddItem(shown, recid);
    List1.AddItem(shown, recid);
  }
  CloseRecordset(days);
  if (!combo.Empty()) {
    combo.SetListIndex(0);
    List1.SetListIndex(0);
  }
}

void PrintingDialog::LoadCameraRolls() {
  CRListBox.Clear();
  Recordset rolls = ROsqlString(c_, "SELECT * FROM CR ORDER BY CR");
  for (; !rolls.IsEOF(); rolls.MoveNext()) CRListBox.AddItem(FieldText(rolls, "CR"));
  CloseRecordset(rolls);
  if (!CRListBox.Empty()) CRListBox.SetListIndex(0);
}

void PrintingDialog::LoadSoundRolls(ListControl& list) {
  list.Clear();
  // Distinct, non-empty sound rolls in roll order. Unlike the camera rolls, none is selected.
  Recordset rolls = ROsqlString(c_, "SELECT DISTINCT SR FROM SCN WHERE SR <> \"\" ORDER BY SR");
  for (; !rolls.IsEOF(); rolls.MoveNext()) list.AddItem(FieldText(rolls, "SR"));
  CloseRecordset(rolls);
}

void PrintingDialog::LoadScenes(ListControl& list, bool groupUnderParent) {
  FillScenes(list, ReadBoardScenes(), groupUnderParent);
}

// Reads the board's scene strips (separators excluded) in SEQ_START order. Each scene number is
// trimmed, and each strip keeps its parent id.
std::vector<PrintingDialog::BoardScene> PrintingDialog::ReadBoardScenes() {
  Recordset scenes =
      ROsqlString(c_,
                  "SELECT SCENENUM, STRIPID, BDPARENT FROM SCD WHERE BOARD_STRIP = True AND "
                  "SEPARATOR_STRIP = False ORDER BY SEQ_START");
  std::vector<BoardScene> all;
  for (; !scenes.IsEOF(); scenes.MoveNext()) {
    all.push_back({Trim(FieldText(scenes, "SCENENUM")), NumberOf(FieldText(scenes, "STRIPID")),
                   NumberOf(FieldText(scenes, "BDPARENT"))});
  }
  CloseRecordset(scenes);
  return all;
}

void PrintingDialog::FillScenes(ListControl& list, const std::vector<BoardScene>& all,
                                bool groupUnderParent) {
  list.Clear();
  // A part is a strip whose parent is set and is some other strip. A strip that is its own parent
  // counts as a head.
  auto isChild = [](const BoardScene& s) { return s.parent != 0 && s.parent != s.stripID; };
  std::vector<ListItem> entries;
  std::map<std::int32_t, size_t> entryOfStrip;
  for (const BoardScene& s : all) {
    if (groupUnderParent && isChild(s)) continue;
    entryOfStrip[s.stripID] = entries.size();
    entries.push_back({"SC " + s.number, s.stripID});
  }
  // Parts are joined to their head's entry. For example, head "12" on strip 5 and part "12A" with
  // parent 5 give one entry, "SC 12,12A". Only heads are in entryOfStrip, so a part whose parent
  // is missing gets its own entry, placed after all the heads. Without grouping, every scene gets
  // its own entry in board order.
  if (groupUnderParent) {
    for (const BoardScene& s : all) {
      if (!isChild(s)) continue;
      auto parent = entryOfStrip.find(s.parent);
      if (parent != entryOfStrip.end()) {
        entries[parent->second].text += "," + s.number;
      } else {
        // A part whose head is not on the board keeps an entry of its own.
        entries.push_back({"SC " + s.number, s.stripID});
      }
    }
  }
  for (ListItem& entry : entries) list.AddItem(std::move(entry.text), entry.itemData);
  if (!list.Empty()) list.SetListIndex(0);
}

void PrintingDialog::LoadStripLayouts() {
  struct Layout {
    std::string name;
    std::int32_t id;
  };
  std::vector<Layout> layouts;
  // Saved layouts come from the reports database's TOC, and only if that file exists. They are
  // sorted by a case-sensitive name comparison. The two standard entries always take indexes 0 and
  // 1. The separator appears only when saved layouts follow. No entry is selected here; the caller
  // selects one.
  if (std::filesystem::exists(ReportsDatabasePath(c_))) {
    std::shared_ptr<Database> forms = OpenReportsDatabase(c_);
    Recordset toc = ROsqlString(c_, "SELECT ID, NAME FROM TOC", forms.get());
    for (; !toc.IsEOF(); toc.MoveNext()) {
      layouts.push_back({FieldText(toc, "NAME"), NumberOf(FieldText(toc, "ID"))});
    }
    CloseRecordset(toc);
  }
  QuickSort(layouts, [](const Layout& a, const Layout& b) { return a.name < b.name; });
  Combo13.Clear();
  Combo13.AddItem(kStandardVertical, kStandardVerticalItem);
  Combo13.AddItem(kStandardHorizontal, kStandardHorizontalItem);
  if (!layouts.empty()) Combo13.AddItem(kLayoutSeparator, 0);
  for (const Layout& layout : layouts) Combo13.AddItem(layout.name, layout.id);
}

void PrintingDialog::LoadPbCombo() {
  pbCombo.Clear();
  // PbCategoryTable runs parallel to pbCombo. Slot 0 is 0 for "<All / Select>". castCategory stays
  // 0 unless a category is captioned "Cast", and LoadCastList reads it.
  PbCategoryTable.assign(1, 0);
  pbCombo.AddItem(kAllCategories);
  Recordset categories =
      ROsqlString(c_, "SELECT * FROM DATA WHERE KEY = " + SqlQuote("[*BDITM*]") +
                          " AND DATA3 = " + SqlQuote("LISTBOX") + " ORDER BY SEQ_NUM");
  castCategory = 0;
  for (; !categories.IsEOF(); categories.MoveNext()) {
    std::string caption = FieldText(categories, "SUBKEYUPLO");
    std::int32_t category = NumberOf(FieldText(categories, "XREFNUM"));
    pbCombo.AddItem(caption);
    PbCategoryTable.push_back(category);
    if (caption == "Cast") castCategory = category;
  }
  CloseRecordset(categories);

  Recordset selection = ROsqlString(c_, "SELECT * FROM DATA WHERE KEY = " + SqlQuote("SYSDATA26"));
  pbCategorySelection = selection.IsEOF() ? "" : FieldText(selection, "DATA2");
  CloseRecordset(selection);
  if (Trim(pbCategorySelection).empty()) {
    // When no selection is saved, every category is selected with one 'Y' each. For example, five
    // categories plus the all entry give a count of 6 and the string "YYYYY".
    pbCategorySelection.assign(pbCombo.ListCount() - 1, 'Y');
  }
  // Selecting entry 0 fires pbCombo's Click, which enables the category picker button.
  pbCombo.SetListIndex(0);
}

void PrintingDialog::LoadProdList() {
  ProdList.Clear();
  Recordset categories =
      ROsqlString(c_, "SELECT * FROM DATA WHERE KEY = " + SqlQuote("[*BDITM*]") + " AND DATA3 <> " +
                          SqlQuote("TEXTBOX") + " AND SUBKEYUPLO <> " + SqlQuote("ATMOSPHERE") +
                          " ORDER BY SUBKEY");
  for (; !categories.IsEOF(); categories.MoveNext()) {
    ProdList.AddItem(FieldText(categories, "SUBKEYUPLO"),
                     NumberOf(FieldText(categories, "XREFNUM")));
  }
  CloseRecordset(categories);
  // "Crew" and "Locations" follow the table's categories with item number 0; ProdList_Click
  // recognises them by their text.
  ProdList.AddItem("Crew");
  ProdList.AddItem("Locations");
}

void PrintingDialog::LoadBudgetAccountList() {
  AccountList.Clear();
  AccountList.AddItem(kBudgetTopsheet);
  Recordset budget = ROsqlString(c_, "SELECT * FROM DATA WHERE KEY = " + SqlQuote("BUDGETNAME") +
                                         " AND DATA5 = " + SqlQuote("Y"));
  // "Budget Topsheet" is always entry 0. Without a budget flagged active, the user is told and the
  // list keeps only that entry.
  if (budget.IsEOF()) {
    CloseRecordset(budget);
    if (c_.ui) c_.ui->Notify("There is no active budget to print.");
    return;
  }
  std::string budgetID = std::to_string(NumberOf(FieldText(budget, "XREFNUM")));
  CloseRecordset(budget);
  // Only top-level accounts, shown as "ACCOUNT description" with BUDKEY as the item number. No
  // entry is selected here.
  Recordset accounts = ROsqlString(
      c_, "SELECT * FROM BUD WHERE BUDGETID = " + budgetID + " AND PARENTKEY = 0 ORDER BY ACCOUNT");
  for (; !accounts.IsEOF(); accounts.MoveNext()) {
    std::string description = Trim(FieldText(accounts, "DESC"));
    if (description.empty()) description = kUntitledAccount;
    AccountList.AddItem(Trim(FieldText(accounts, "ACCOUNT")) + " " + description,
                        NumberOf(FieldText(accounts, "BUDKEY")));
  }
  CloseRecordset(accounts);
}

void PrintingDialog::LoadCastList() {
  // Depends on castCategory set by LoadPbCombo, so that must run first. An empty list disables
  // both the cast option and the list.
  Combo16.Clear();
  Recordset cast =
      ROsqlString(c_, "SELECT * FROM ATTRIBUTES WHERE CATEGORY = " + std::to_string(castCategory) +
                          " ORDER BY DESCRIPT");
  for (; !cast.IsEOF(); cast.MoveNext()) {
    Combo16.AddItem(FieldText(cast, "DESCRIPT"), NumberOf(FieldText(cast, "ATTRIBUTE")));
  }
  CloseRecordset(cast);
  Option23.enabled = !Combo16.Empty();
  Combo16.enabled = !Combo16.Empty();
}

void PrintingDialog::LoadNamesAndSources() {
  Combo6.Clear();
  Combo6.AddItem(kAllNames, 0);
  // Only people with at least one attribute row are listed. Names read "Last, First M"; a person
  // with no last name shows the first name alone.
  Recordset people = ROsqlString(
      c_,
      "SELECT * FROM PEOPLE WHERE PERSONID IN (SELECT DISTINCT PERSONID FROM PEOPLEATTRIBS) "
      "ORDER BY LASTNAME, FIRSTNAME, MIDDLEINIT");
  for (; !people.IsEOF(); people.MoveNext()) {
    std::string name = Trim(FieldText(people, "LASTNAME"));
    std::string first =
        Trim(Trim(FieldText(people, "FIRSTNAME")) + " " + Trim(FieldText(people, "MIDDLEINIT")));
    if (!first.empty()) name += name.empty() ? first : ", " + first;
    Combo6.AddItem(name, NumberOf(FieldText(people, "PERSONID")));
  }
  CloseRecordset(people);
  // Selects "<All Names/Sources>" (item 0). This fires Combo6's Click, which enables Option10.
  Combo6.SetListIndex(0);
}

}  // namespace vantprint::dialog
