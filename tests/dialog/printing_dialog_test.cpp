/*
 * Exercises the loading of the selection dialog from a fixture project and the host's launch
 * record. It covers which reports are listed in each mode, and how the day, scene, category, cast,
 * strip layout, budget, production list and duty list controls are filled. It also covers how
 * panels show, hide and enable as the report and options change, and how companion callbacks feed
 * values back. LoadDialog writes the mode, strip and shoot day into slots 2, 3 and 5 and then
 * loads and activates the dialog, the same steps each test relies on. Texts flattens a list into
 * its item texts.
 */
#include "dialog/printing_dialog.h"

#include <gtest/gtest.h>

#include "dialog/dialog_fixture.h"
#include "dialog/report_catalogue.h"

namespace vantprint::dialog {
namespace {

using testing::DialogFixture;
using testing::kBoardSql;

// Only the texts are collected. Item data is checked separately through ItemData.
std::vector<std::string> Texts(const ListControl& list) {
  std::vector<std::string> texts;
  for (const ListItem& item : list.Items()) texts.push_back(item.text);
  return texts;
}

// Loads a dialog the way ShowPrintingDialog does: the host's values in the launch record.
std::unique_ptr<PrintingDialog> LoadDialog(DialogFixture& f, const std::string& mode,
                                           const std::string& strip = "",
                                           const std::string& shootDay = "") {
  // Only these three slots are written, so any slots a test sets beforehand (4, 6 or 7) reach Load
  // unchanged.
  f.c.launchRecord[2] = mode;
  f.c.launchRecord[3] = strip;
  f.c.launchRecord[5] = shootDay;
  auto dialog = std::make_unique<PrintingDialog>(f.c);
  dialog->Load();
  dialog->Activate();
  return dialog;
}

// Mode "2" shows the seven strip board reports in context. "List All" switches to all 18 reports,
// and switching back resets the selection to index 0.
TEST(ReportCatalogue, StripBoardContextListsSevenReportsInOrder) {
  DialogFixture f(kBoardSql);
  auto d = LoadDialog(f, "2");
  EXPECT_EQ(
      Texts(d->ReportList),
      (std::vector<std::string>{"Production Board", "Day Out of Days Report", "Calendar",
                                "Call Sheet", "Scene List", "Shooting Schedule", "Short Rundown"}));
  EXPECT_TRUE(d->optAllReports.visible);
  EXPECT_TRUE(d->optContextReports.Value());
  // "List All" lists everything; "In Context" goes back.
  d->optAllReports.Choose();
  EXPECT_EQ(d->ReportList.ListCount(), 18);
  d->optContextReports.Choose();
  EXPECT_EQ(d->ReportList.ListCount(), 7);
  EXPECT_EQ(d->ReportList.ListIndex(), 0);
}

// Mode "0" hides the context choice and lists every report. The sort check leaves out the last
// entry, the script. ReportFileList holds the keys in the same order, so the first key, "SR",
// selects the audio panel.
TEST(ReportCatalogue, ListAllShowsEighteenAlphabeticallyWithTheScriptLast) {
  DialogFixture f(kBoardSql);
  auto d = LoadDialog(f, "0");
  std::vector<std::string> names = Texts(d->ReportList);
  ASSERT_EQ(names.size(), 18u);
  EXPECT_EQ(names.back(), "Script (Right Page)");
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end() - 1));
  EXPECT_FALSE(d->optAllReports.visible);
  EXPECT_FALSE(d->optContextReports.visible);
  EXPECT_EQ(Texts(d->ReportFileList).front(), "SR");
  // The first report is selected and its panel shown.
  EXPECT_EQ(d->SelectedReportKey(), "SR");
  EXPECT_TRUE(d->AudioBox.visible);
}

// Lookup matches either the display name or the key, ignoring case, and gives null when nothing
// matches.
TEST(ReportCatalogue, FindsReportsByNameOrKeyInAnyCase) {
  EXPECT_STREQ(FindReport("one-line schedule")->key, "ONELINE");
  EXPECT_STREQ(FindReport("prodboard")->name, "Production Board");
  EXPECT_EQ(FindReport("Nothing"), nullptr);
}

// Combo3 captions and List1 keys run in parallel, and "<All Days>" pairs with "0~0". Each key is
// the day's sequence number and strip id joined by "~".
TEST(PrintingDialog, DayListsNumberTheBoardsDayBreaks) {
  DialogFixture f(kBoardSql);
  auto d = LoadDialog(f, "0");
  ASSERT_TRUE(d->SelectReport("ONELINE"));
  EXPECT_TRUE(d->stripSelectionBox.visible);
  EXPECT_EQ(d->stripSelectionBox.caption, "Day Selection");
  EXPECT_FALSE(d->pbCombo.visible);
  std::vector<std::string> days = Texts(d->Combo3);
  ASSERT_EQ(days.size(), 4u);  // the separator off the board and the banner are not days
  EXPECT_EQ(days[0], "<All Days>");
  EXPECT_EQ(days[1], "Day 1: Monday December 14, 2026");  // date format 3
  EXPECT_EQ(days[2], "Day 2");  // a day record that starts with blanks has no date
  EXPECT_EQ(days[3], "Day 3: Wednesday December 16, 2026");
  EXPECT_EQ(Texts(d->List1), (std::vector<std::string>{"0~0", "4~20", "6~21", "9~23"}));
  EXPECT_EQ(d->dayAlignment, day_alignment::kScheduleDays);
}

// A board with no day breaks still offers "<All Days>". The call sheet panel shows both of its
// format options and Check10.
TEST(PrintingDialog, BoardWithoutDayBreaksListsOnlyAllDays) {
  DialogFixture f("INSERT INTO SCD (STRIPID, SEQ_NUM, BOARD_STRIP) VALUES (1, 1, -1);");
  auto d = LoadDialog(f, "1");
  ASSERT_TRUE(d->SelectReport("Call Sheet"));
  EXPECT_EQ(Texts(d->Combo3), std::vector<std::string>{"<All Days>"});
  EXPECT_EQ(d->stripSelectionBox.caption, "Call Sheet Selection");
  EXPECT_TRUE(d->Option15.visible && d->Option16.visible && d->Check10.visible);
}

// The strip in slot 3 sets the same index in Combo11 and List1. For example "21" is the break in
// key "6~21" at index 2, and "14" falls within the day at index 3.
TEST(PrintingDialog, DayListsAlignOnTheHostsStrip) {
  struct Case {
    const char* strip;
    int expected;
  } cases[] = {
      {"21", 2},             // the day break itself
      {"14", 3},             // a scene strip: the day that contains it
      {"10", 1}, {"31", 0},  // off the board: nothing to align on
      {"", 0},
  };
  for (const Case& c : cases) {
    DialogFixture f(kBoardSql);
    auto d = LoadDialog(f, "0", c.strip);
    d->SelectReport("Shooting Schedule");
    EXPECT_EQ(d->Combo11.ListIndex(), c.expected) << "strip " << c.strip;
    EXPECT_EQ(d->List1.ListIndex(), c.expected) << "strip " << c.strip;
    EXPECT_FALSE(d->Option13.enabled);
    EXPECT_TRUE(d->Option14.Value());
    EXPECT_TRUE(d->Combo11.visible);
  }
}

// Slot 5 names shooting day 5. The production report switches List1 to shooting dates and selects
// the entry whose item data is 5.
TEST(PrintingDialog, SharedKeyListFollowsTheKindOfDaysShown) {
  DialogFixture f(kBoardSql);
  auto d = LoadDialog(f, "0", "", "5");
  d->SelectReport("Call Sheet");
  EXPECT_EQ(d->List1.List(1), "4~20");
  // The production report shows the logged shooting dates, aligned on the host's day.
  d->SelectReport("Production Report");
  EXPECT_EQ(d->dayAlignment, day_alignment::kShootingDates);
  EXPECT_EQ(d->Combo1.ListCount(), 2);
  EXPECT_EQ(d->Combo1.SelectedItemData(), 5);
  EXPECT_TRUE(d->Option2.Value());
  EXPECT_TRUE(d->prBox.visible && d->DateSelectionBox.visible);
  EXPECT_EQ(d->List1.ItemData(1), 5);
  // Back to the call sheet: its day list is loaded again so the keys match it.
  d->SelectReport("Call Sheet");
  EXPECT_EQ(d->dayAlignment, day_alignment::kScheduleDays);
  EXPECT_EQ(Texts(d->List1), (std::vector<std::string>{"0~0", "4~20", "6~21", "9~23"}));
  // "Today" takes the latest shooting date and locks the list.
  d->SelectReport("Shoot Sheet (Front & Back)");
  // "Today" selects the last of the two shooting dates and disables the combo. Option7 hides it.
  d->Option1.Choose();
  EXPECT_EQ(d->Combo1.ListIndex(), 1);
  EXPECT_FALSE(d->Combo1.enabled);
  d->Option7.Choose();
  EXPECT_FALSE(d->Combo1.visible);
}

// SortedSceneList keeps board order. ParentSceneList merges the combined strips "SC 2" and "SC 2A"
// into one entry with id 11, and Combo12 copies that list.
TEST(PrintingDialog, ScenesGroupCombinedStripsUnderTheirHead) {
  DialogFixture f(kBoardSql);
  auto d = LoadDialog(f, "0");
  EXPECT_EQ(Texts(d->SortedSceneList),
            (std::vector<std::string>{"SC 1", "SC 5", "SC 2", "SC 2A", "SC 7"}));
  EXPECT_EQ(Texts(d->ParentSceneList),
            (std::vector<std::string>{"SC 1", "SC 5", "SC 2,2A", "SC 7"}));
  EXPECT_EQ(d->ParentSceneList.ItemData(2), 11);
  EXPECT_EQ(Texts(d->Combo12), Texts(d->ParentSceneList));
  d->SelectReport("Breakdown Sheet");
  EXPECT_TRUE(d->AllScenes.Value());
  EXPECT_FALSE(d->sceneSelectionPanel.visible);
  d->SpecificScene.Choose();
  EXPECT_TRUE(d->sceneSelectionPanel.visible);
  EXPECT_TRUE(d->ParentSceneList.visible);
  EXPECT_FALSE(d->SortedSceneList.visible);
}

// pbCombo and PbCategoryTable run in parallel, with 0 standing for "<All / Select>". The default
// selection has one "Y" per real category. Cast names carry their ids as item data.
TEST(PrintingDialog, CategoriesCastAndSelection) {
  DialogFixture f(kBoardSql);
  auto d = LoadDialog(f, "2");
  EXPECT_EQ(Texts(d->pbCombo), (std::vector<std::string>{"<All / Select>", "Cast", "Props"}));
  EXPECT_EQ(d->PbCategoryTable, (std::vector<std::int32_t>{0, 1, 5}));
  EXPECT_EQ(d->castCategory, 1);
  EXPECT_EQ(d->pbCategorySelection, "YY");
  EXPECT_EQ(Texts(d->Combo16), (std::vector<std::string>{"ANDERS", "MAYA"}));
  EXPECT_EQ(d->Combo16.ItemData(0), 100);
  EXPECT_TRUE(d->Option23.enabled);
  d->SelectReport("Production Board");
  EXPECT_EQ(d->stripSelectionBox.caption, "Day && Category Selection");
  EXPECT_TRUE(d->pbPaperOptions.visible);
  EXPECT_TRUE(d->btnSelectPbCat.enabled);
  // Index 2 shows only Props, so there is no category set to choose and the button is disabled.
  d->pbCombo.SetListIndex(2);
  EXPECT_FALSE(d->btnSelectPbCat.enabled);
  d->SelectReport("Day Out of Days Report");
  EXPECT_FALSE(d->Combo3.visible);
  EXPECT_FALSE(d->pbPaperOptions.visible);  // no paper chosen yet
  // The paper options appear only after a paper is chosen and the report is selected again.
  d->Combo8.SetListIndex(0);
  d->SelectReport("Day Out of Days Report");
  EXPECT_TRUE(d->pbPaperOptions.visible);
}

// Slot 4 sets pbCombo directly. The saved 'NY' replaces the default "YY".
TEST(PrintingDialog, StripBoardContextTakesTheCategoryIndexFromTheHost) {
  DialogFixture f(kBoardSql +
                  std::string("INSERT INTO DATA (\"KEY\", DATA2) VALUES ('SYSDATA26', 'NY');"));
  f.c.launchRecord[4] = "2";
  auto d = LoadDialog(f, "2");
  EXPECT_EQ(d->pbCombo.ListIndex(), 2);
  EXPECT_EQ(d->pbCategorySelection, "NY");
}

// An empty project has no cast, so the cast choice and its combo are disabled and only the "<All /
// Select>" entry remains.
TEST(PrintingDialog, EmptyCastDisablesTheCastChoice) {
  DialogFixture f("");
  auto d = LoadDialog(f, "0");
  EXPECT_FALSE(d->Option23.enabled);
  EXPECT_FALSE(d->Combo16.enabled);
  EXPECT_EQ(Texts(d->pbCombo), std::vector<std::string>{"<All / Select>"});
  EXPECT_EQ(d->pbCategorySelection, "");
}

// Without a reports database only the two standard layouts are listed. "Standard Horizontal"
// carries item data -2.
TEST(PrintingDialog, StripLayoutsWithoutAReportsDatabase) {
  DialogFixture f("");
  auto d = LoadDialog(f, "2");
  EXPECT_EQ(Texts(d->Combo13),
            (std::vector<std::string>{"Standard Vertical", "Standard Horizontal"}));
  EXPECT_EQ(d->Combo13.ItemData(1), -2);
  EXPECT_EQ(d->Combo13.ListIndex(), 0);
  EXPECT_TRUE(d->Check6.enabled);
}

// The TOC layouts follow a separator, sorted by name: Compact (3), Night (5), Wide Strips (7).
// DATA1 '0' with DATA2 '7' selects Wide Strips at index 5.
TEST(PrintingDialog, StripLayoutsSortedAndPreselected) {
  struct Case {
    const char* settings;
    int expected;
  } cases[] = {
      {"", 0},                               // no settings row: the first entry
      {"('SYSDATA43', '1', '7', '-1')", 1},  // DATA1 1: DATA3 -1 picks index 1
      {"('SYSDATA43', '0', '7', '')", 5},    // DATA1 0: DATA2 names layout 7
      {"('SYSDATA43', '1', '7', '9')", 1},   // layout 9 is gone: index 1
  };
  for (const Case& c : cases) {
    // An empty settings string means no DATA row is inserted at all.
    std::string sql = std::string(*c.settings ? "INSERT INTO DATA (\"KEY\", DATA1, DATA2, DATA3) "
                                                "VALUES " +
                                                    std::string(c.settings) + ";"
                                              : "");
    DialogFixture f(sql);
    f.AddReportsDatabase(
        "INSERT INTO TOC (ID, NAME) VALUES (7, 'Wide Strips'), (3, 'Compact'), (5, 'Night');");
    auto d = LoadDialog(f, "2");
    EXPECT_EQ(Texts(d->Combo13),
              (std::vector<std::string>{"Standard Vertical", "Standard Horizontal",
                                        "_______________________________", "Compact", "Night",
                                        "Wide Strips"}));
    EXPECT_EQ(d->Combo13.ItemData(3), 3);
    EXPECT_EQ(d->Combo13.ListIndex(), c.expected) << c.settings;
    // Only the first layout keeps the scene description option.
    EXPECT_EQ(d->Check6.enabled, c.expected == 0) << c.settings;
  }
}

// Slot 6 sets both the start and the end to serial 46004. In slot 7 only an upper-case "Y" makes
// the dialog topmost. Mode "5" lists the Calendar report alone.
TEST(PrintingDialog, LoadReadsTheHostsValues) {
  DialogFixture f(kBoardSql);
  f.c.launchRecord[6] = "46004";  // a calendar start
  f.c.launchRecord[7] = "y";
  auto d = LoadDialog(f, "5");
  EXPECT_EQ(d->calendarStart, 46004);
  EXPECT_EQ(d->calendarEnd, 46004);
  EXPECT_EQ(d->Text5.Text(), "Saturday December 13, 2025");
  EXPECT_EQ(d->Text5.Text(), d->Text6.Text());
  EXPECT_FALSE(d->topmost);  // only "Y" keeps the dialog on top
  EXPECT_EQ(Texts(d->ReportList), std::vector<std::string>{"Calendar"});
  EXPECT_TRUE(d->CalendarOptionsBox.visible);
  EXPECT_EQ(d->Combo4.Text(), "By Camera Roll");
  EXPECT_EQ(d->Combo9.ListIndex(), 0);
  EXPECT_EQ(d->Combo14.ListIndex(), 0);

  DialogFixture g(kBoardSql);
  g.c.launchRecord[7] = "Y";
  EXPECT_TRUE(LoadDialog(g, "0")->topmost);
}

// The options come from the SUBKEY of SYSDATA16. Without that row they stay empty.
TEST(PrintingDialog, ListAllReadsTheScriptSupervisionOptions) {
  DialogFixture f("INSERT INTO DATA (\"KEY\", SUBKEY) VALUES ('SYSDATA16', 'YNYNN');");
  EXPECT_EQ(LoadDialog(f, "0")->ssOptions, "YNYNN");
  DialogFixture g("");
  EXPECT_EQ(LoadDialog(g, "0")->ssOptions, "");
}

// Camera rolls are listed with 3 before 12, padding kept. The sound roll list keeps each non-empty
// SR once: A and B from B, A, blank and A.
TEST(PrintingDialog, ShotLogPanelFollowsTheSequence) {
  DialogFixture f(kBoardSql + std::string(R"SQL(
    INSERT INTO CR (CR) VALUES ('        12'), ('         3');
    INSERT INTO SCN (RECID, SR) VALUES (1, 'B'), (2, 'A'), (3, ''), (4, 'A');
  )SQL"));
  auto d = LoadDialog(f, "0");
  d->SelectReport("LEFTPAGE");
  EXPECT_TRUE(d->sequenceBox.visible);
  EXPECT_TRUE(d->crSelectionBox.visible);
  EXPECT_EQ(Texts(d->CRListBox), (std::vector<std::string>{"         3", "        12"}));
  EXPECT_FALSE(d->CRListBox.visible);
  d->PrintOneCR.Choose();
  EXPECT_TRUE(d->CRListBox.visible);
  // Index 3 of Combo4 swaps the camera roll panel for the audio panel, index 1 shows the date
  // panel and index 2 shows the scene panel.
  d->Combo4.SetListIndex(3);
  EXPECT_FALSE(d->crSelectionBox.visible);
  EXPECT_TRUE(d->AudioBox.visible);
  EXPECT_EQ(Texts(d->Combo5), (std::vector<std::string>{"A", "B"}));
  d->Combo4.SetListIndex(1);
  EXPECT_TRUE(d->DateSelectionBox.visible);
  d->Combo4.SetListIndex(2);
  EXPECT_TRUE(d->sceneSelectionBox.visible);
}

// Without story days, an earlier choice of Option18 falls back to Option17 and Option18 is
// disabled. Giving strip 13 a story day enables it.
TEST(PrintingDialog, ContinuityStoryDayOrderNeedsStoryDays) {
  DialogFixture f(kBoardSql);
  auto d = LoadDialog(f, "0");
  d->Option18.Choose();
  d->SelectReport("Continuity List");
  EXPECT_FALSE(d->Option18.enabled);
  EXPECT_TRUE(d->Option17.Value());

  DialogFixture g(kBoardSql + std::string("UPDATE SCD SET STORYDAY = 'D1' WHERE STRIPID = 13;"));
  auto e = LoadDialog(g, "0");
  e->SelectReport("Continuity List");
  EXPECT_TRUE(e->Option18.enabled);
}

// Only budget 9, the one with DATA5 'Y', is listed. Its top-level accounts (PARENTKEY 0) follow
// the topsheet in account order, and a blank description shows as "Untitled Account". Child 2001
// and budget 8 are left out.
TEST(PrintingDialog, BudgetAccountsAndTheirOptions) {
  DialogFixture f(R"SQL(
    INSERT INTO DATA ("KEY", XREFNUM, DATA3, DATA5) VALUES ('BUDGETNAME', 8, 'Old', 'N'),
      ('BUDGETNAME', 9, 'Shooting', 'Y');
    INSERT INTO BUD (BUDKEY, BUDGETID, PARENTKEY, ACCOUNT, "DESC") VALUES
      (1, 9, 0, '2000', 'Production Staff'), (2, 9, 0, '1100', ''), (3, 9, 1, '2001', 'Line'),
      (4, 8, 0, '0100', 'Old Budget');
  )SQL");
  auto d = LoadDialog(f, "3");
  d->SelectReport("Budget");
  EXPECT_EQ(Texts(d->AccountList),
            (std::vector<std::string>{"Budget Topsheet", "1100 Untitled Account",
                                      "2000 Production Staff"}));
  EXPECT_TRUE(d->CompleteBudget.Value());
  EXPECT_FALSE(d->AccountList.visible);
  EXPECT_TRUE(d->Check2.enabled);
  EXPECT_FALSE(d->Check7.enabled);
  d->Option6.Choose();
  EXPECT_TRUE(d->AccountList.visible);
  // Choosing an account disables Check2 and enables Check7, the reverse of the topsheet.
  d->AccountList.SetListIndex(2);
  EXPECT_FALSE(d->Check2.enabled);
  EXPECT_TRUE(d->Check7.enabled);
  EXPECT_TRUE(f.ui.messages.empty());

  // With no budget, selecting Budget shows one message and leaves only the topsheet in the list.
  DialogFixture g("");
  auto e = LoadDialog(g, "3");
  e->SelectReport("Budget");
  ASSERT_EQ(g.ui.messages.size(), 1u);
  EXPECT_EQ(g.ui.messages[0].text, "There is no active budget to print.");
  EXPECT_EQ(Texts(e->AccountList), std::vector<std::string>{"Budget Topsheet"});
}

// Each list carries its category id as item data (Props is 5). The order, address and contact
// controls show only for the types marked in the table.
TEST(PrintingDialog, ProductionListTypes) {
  DialogFixture f(kBoardSql);
  auto d = LoadDialog(f, "0");
  d->SelectReport("Production Lists");
  EXPECT_EQ(Texts(d->ProdList), (std::vector<std::string>{"Cast", "Props", "Crew", "Locations"}));
  EXPECT_EQ(d->ProdList.ItemData(1), 5);
  struct Case {
    const char* type;
    bool order, address, contact;
  } cases[] = {{"Crew", true, true, true},
               {"Cast", false, true, true},
               {"Locations", false, true, false},
               {"Props", false, false, false}};
  for (const Case& c : cases) {
    d->ProdList.SetListIndex(d->ProdList.FindText(c.type));
    EXPECT_EQ(d->Combo9.visible, c.order) << c.type;
    EXPECT_EQ(d->Combo15.visible, c.order) << c.type;
    EXPECT_EQ(d->Check15.visible, c.address) << c.type;
    EXPECT_EQ(d->Check16.visible, c.contact) << c.type;
  }
}

// Only people with an attribute row are named, sorted by last name, so "Nobody" is left out.
TEST(PrintingDialog, DutyListNamesAndGrouping) {
  DialogFixture f(kBoardSql + std::string(R"SQL(
    INSERT INTO PEOPLE (PERSONID, LASTNAME, FIRSTNAME) VALUES (1, 'Voss', 'Ilse'), (2, 'Abel', 'Tom'),
      (3, 'Nobody', 'Unlinked');
    INSERT INTO PEOPLEATTRIBS (PERSONID, ATTRIBUTE) VALUES (1, 200), (2, 100);
  )SQL"));
  auto d = LoadDialog(f, "0", "20");
  d->SelectReport("Duty Lists");
  EXPECT_TRUE(d->dutyListBox.visible && d->dutyListOptions.visible);
  EXPECT_EQ(Texts(d->Combo6),
            (std::vector<std::string>{"<All Names/Sources>", "Abel, Tom", "Voss, Ilse"}));
  EXPECT_EQ(d->Combo7.ListIndex(), 1);
  // A specific name disables Option10 and switches to Option11. Going back to all names enables
  // Option10 again.
  d->Option10.Choose();
  d->Combo6.SetListIndex(2);
  EXPECT_FALSE(d->Option10.enabled);
  EXPECT_TRUE(d->Option11.Value());
  d->Combo6.SetListIndex(0);
  EXPECT_TRUE(d->Option10.enabled);
}

// The whole script is the default and shows no panel. Scenes fill Combo2 with five entries, and
// shooting days fill Combo10 with two and switch the day alignment.
TEST(PrintingDialog, ScriptPanelsAndShootDays) {
  DialogFixture f(kBoardSql);
  auto d = LoadDialog(f, "0");
  d->SelectReport("Script (Right Page)");
  EXPECT_TRUE(d->Option4.Value());
  EXPECT_FALSE(d->scriptPagePanel.visible || d->scriptScenePanel.visible ||
               d->scriptDayPanel.visible);
  d->Option5.Choose();
  EXPECT_TRUE(d->scriptScenePanel.visible);
  EXPECT_EQ(d->Combo2.ListCount(), 5);
  d->Option12.Choose();
  EXPECT_TRUE(d->scriptDayPanel.visible);
  EXPECT_FALSE(d->scriptScenePanel.visible);
  EXPECT_EQ(d->Combo10.ListCount(), 2);
  EXPECT_EQ(d->dayAlignment, day_alignment::kShootingDates);
}

TEST(PrintingDialog, LocationChoicesFollowTheirCheckBoxes) {
  DialogFixture f(kBoardSql);
  auto d = LoadDialog(f, "0");
  d->Check20.SetValue(1);
  EXPECT_TRUE(d->Option22.enabled);
  d->Check20.SetValue(0);
  EXPECT_FALSE(d->Option22.enabled);
  d->Check22.SetValue(1);
  EXPECT_TRUE(d->Option20.enabled);
  d->Option23.Choose();
  EXPECT_TRUE(d->Combo16.visible);
  EXPECT_FALSE(d->Combo11.visible || d->Combo12.visible);
}

// Escape and Command2 both unload the dialog, and Load can be called again after an unload.
TEST(PrintingDialog, CloseAndEscapeUnload) {
  DialogFixture f(kBoardSql);
  auto d = LoadDialog(f, "0");
  EXPECT_TRUE(d->IsLoaded());
  d->KeyDown(kKeyEscape);
  EXPECT_FALSE(d->IsLoaded());
  d->Load();
  d->Command2.Click();
  EXPECT_FALSE(d->IsLoaded());
}

// The companion writes "56" into slot 6 of the record it is given, and Load takes that value as
// LinesPerPage.
TEST(PrintingDialog, CompanionGivesTheLinesPerPage) {
  DialogFixture f(kBoardSql);
  f.c.launchRecord[2] = "0";
  DialogCompanions companions;
  companions.dialogCompanion = [](Component&, LaunchRecord& record) { record[6] = "56"; };
  PrintingDialog d(f.c, companions);
  d.Load();
  EXPECT_EQ(f.c.LinesPerPage, 56);
}

// The designer receives the item data of the current layout (-2 for Standard Horizontal) in slot
// 1. It answers with a layout id in slot 2, and the dialog selects that layout; "0" selects
// Standard Vertical.
TEST(PrintingDialog, StripLayoutDesignerChoiceIsSelected) {
  DialogFixture f("INSERT INTO DATA (\"KEY\", DATA1) VALUES ('SYSDATA43', '1');");
  f.AddReportsDatabase("INSERT INTO TOC (ID, NAME) VALUES (7, 'Wide Strips');");
  std::string handedOver;
  DialogCompanions companions;
  companions.stripLayoutDesigner = [&](Component&, LaunchRecord& record) {
    handedOver = record[1];
    record[2] = "7";
  };
  f.c.launchRecord[2] = "2";
  PrintingDialog d(f.c, companions);
  d.Load();
  d.btnStripLayouts.Click();
  EXPECT_EQ(handedOver, "-2");  // "Standard Horizontal", from DATA1 = 1
  EXPECT_EQ(d.Combo13.Text(), "Wide Strips");
  // A designer that chose nothing gives "Standard Vertical".
  companions.stripLayoutDesigner = [](Component&, LaunchRecord& record) { record[2] = "0"; };
  PrintingDialog e(f.c, companions);
  e.Load();
  e.btnStripLayouts.Click();
  EXPECT_EQ(e.Combo13.Text(), "Standard Vertical");
}

}  // namespace
}  // namespace vantprint::dialog
