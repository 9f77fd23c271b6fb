/*
 * Exercises the print procedures: each one opens a document on the component's output device,
 * walks the selected days, scenes or categories, and calls a generator for each item. ProcedureRun
 * loads a dialog over fixture SQL, selects a report and then points the output device at a page
 * recorder. Recording supplies a generator that logs each item, draws its caption and can ask to
 * stop after a given count. The checks cover questions and refusals before any page, page counts
 * and document end, paper and orientation, and how PrintDialogInstance loads and reloads its
 * dialog.
 */
#include "dialog/print_procedures.h"

#include <gtest/gtest.h>

#include "dialog/dialog_fixture.h"
#include "dialog/printing_dialog.h"
#include "output/page_recorder.h"

namespace vantprint::dialog {
namespace {

using testing::DialogFixture;
using testing::kBoardSql;

// A dialog over the fixture board with a page recorder as the OutputDevice.
struct ProcedureRun {
  // The device is attached only after Load and SelectReport, so the procedures find it on f.c when
  // they run.
  explicit ProcedureRun(const std::string& sql, const char* report, const char* mode = "0")
      : f(sql), device(DeviceKind::Preview, &f.ui) {
    f.c.launchRecord[2] = mode;
    dialog = std::make_unique<PrintingDialog>(f.c);
    dialog->Load();
    dialog->SelectReport(report);
    f.c.outputDevice = &device;
  }
  // A generator that draws the item's caption and remembers it.
  ItemPrinter Recording(int stopAfter = 1000) {
    // Returns false once the item count reaches stopAfter. With 2, the first item returns true and
    // the second returns false, so the run ends after two items.
    return [this, stopAfter](const PrintItem& item) {
      printed.push_back(item);
      device.SetCurrentX(1440);
      device.SetCurrentY(1440);
      device.Text(item.caption);
      return static_cast<int>(printed.size()) < stopAfter;
    };
  }
  DialogFixture f;
  PageRecorder device;
  std::unique_ptr<PrintingDialog> dialog;
  std::vector<PrintItem> printed;
};

// No answer is queued, so the all-days question is not answered Yes and nothing is printed or
// paged.
TEST(PrintProcedures, CallSheetsForAllDaysAskFirst) {
  ProcedureRun no(kBoardSql, "Call Sheet");
  no.dialog->Combo3.SetListIndex(0);
  EXPECT_FALSE(PrintCallsheet(*no.dialog, no.Recording()));
  ASSERT_EQ(no.f.ui.messages.size(), 1u);
  EXPECT_EQ(no.f.ui.messages[0].text,
            "Are you sure you want to print the callsheets for ALL days?");
  EXPECT_EQ(no.f.ui.messages[0].buttons, MessageButtons::YesNo);
  EXPECT_TRUE(no.printed.empty());
  EXPECT_EQ(no.device.PageCount(), 0);

  ProcedureRun yes(kBoardSql, "Call Sheet");
  yes.dialog->Combo3.SetListIndex(0);
  // A queued Yes lets the question pass and every day prints.
  yes.f.ui.answers.push_back(MessageAnswer::Yes);
  EXPECT_TRUE(PrintCallsheet(*yes.dialog, yes.Recording()));
  ASSERT_EQ(yes.printed.size(), 3u);
  // Items come from the keys in List1 ("4~20", "6~21", "9~23"): seq is the part before the tilde
  // and id the part after it, so the third item has id 23.
  EXPECT_EQ(yes.printed[0].key, "4~20");
  EXPECT_EQ(yes.printed[0].seq, 4);
  EXPECT_EQ(yes.printed[2].id, 23);
  EXPECT_EQ(yes.printed[1].caption, "Day 2");
  // One document, a new page before every day but the first.
  EXPECT_TRUE(yes.device.DocumentEnded());
  EXPECT_EQ(yes.device.PageCount(), 3);
}

TEST(PrintProcedures, OneDayPrintsWithoutAQuestion) {
  ProcedureRun run(kBoardSql, "Call Sheet");
  // Index 2 is Day 2, whose key is "6~21". A single day prints without asking.
  run.dialog->Combo3.SetListIndex(2);
  EXPECT_TRUE(PrintCallsheet(*run.dialog, run.Recording()));
  EXPECT_TRUE(run.f.ui.messages.empty());
  ASSERT_EQ(run.printed.size(), 1u);
  EXPECT_EQ(run.printed[0].key, "6~21");
  EXPECT_EQ(run.device.PageCount(), 1);
}

TEST(PrintProcedures, NoDaysToPrint) {
  // The only strip has BOARD_STRIP -1, which gives no day breaks, so the procedure refuses before
  // opening a document.
  ProcedureRun run("INSERT INTO SCD (STRIPID, SEQ_NUM, BOARD_STRIP) VALUES (1, 1, -1);", "ONELINE");
  EXPECT_FALSE(PrintOneLineSchedule(*run.dialog, run.Recording()));
  ASSERT_EQ(run.f.ui.messages.size(), 1u);
  EXPECT_EQ(run.f.ui.messages[0].text, "There are no days to print.");
  EXPECT_FALSE(run.device.DocumentOpen() || run.device.DocumentEnded());
}

TEST(PrintProcedures, ACancelledGeneratorEndsTheRun) {
  ProcedureRun run(kBoardSql, "ONELINE");
  run.dialog->Combo3.SetListIndex(0);
  EXPECT_TRUE(PrintOneLineSchedule(*run.dialog, run.Recording(2)));
  EXPECT_EQ(run.printed.size(), 2u);
  EXPECT_EQ(run.device.PageCount(), 2);
  EXPECT_TRUE(run.device.DocumentEnded());
}

// Index 1 is Day 1. The long call sheet switches the device to legal paper.
TEST(PrintProcedures, LongCallSheetsOnLegalPaper) {
  ProcedureRun run(kBoardSql, "Call Sheet");
  run.dialog->Combo3.SetListIndex(1);
  EXPECT_TRUE(PrintCallSheetLong(*run.dialog, run.Recording()));
  EXPECT_EQ(run.device.PaperSize(), kPaperLegal);
}

TEST(PrintProcedures, ShootingScheduleByDayCastOrScene) {
  ProcedureRun byDay(kBoardSql, "Shooting Schedule");
  // Index 3 is Day 3, which lines up with key "9~23" and so gives id 23.
  byDay.dialog->Combo11.SetListIndex(3);
  EXPECT_TRUE(PrintShootingSchedule(*byDay.dialog, byDay.Recording()));
  ASSERT_EQ(byDay.printed.size(), 1u);
  EXPECT_EQ(byDay.printed[0].id, 23);

  ProcedureRun byCast(kBoardSql, "Shooting Schedule");
  byCast.dialog->Combo11.SetListIndex(2);  // ignored: a cast member goes through every day
  byCast.dialog->Option23.Choose();
  EXPECT_TRUE(PrintShootingSchedule(*byCast.dialog, byCast.Recording()));
  EXPECT_EQ(byCast.printed.size(), 3u);

  ProcedureRun byScene(kBoardSql, "Shooting Schedule");
  // Load disables Option13, so it is enabled by hand to reach the critical refusal.
  byScene.dialog->Option13.enabled = true;
  byScene.dialog->Option13.Choose();
  EXPECT_FALSE(PrintShootingSchedule(*byScene.dialog, byScene.Recording()));
  EXPECT_TRUE(byScene.printed.empty());
  ASSERT_EQ(byScene.f.ui.messages.size(), 1u);
  EXPECT_EQ(byScene.f.ui.messages[0].icon, MessageIcon::Critical);
  EXPECT_EQ(byScene.f.ui.messages[0].text,
            "Printing the shooting schedule by specific scene is not available.  Please print by "
            "shooting day.");
}

// The four parent scenes print. Combined strips count once, so entry 2 is "SC 2,2A" with id 11.
TEST(PrintProcedures, BreakdownScenes) {
  ProcedureRun all(kBoardSql, "Breakdown Sheet");
  EXPECT_TRUE(PrintBreakdown(*all.dialog, all.Recording()));
  ASSERT_EQ(all.printed.size(), 4u);
  EXPECT_EQ(all.printed[2].caption, "SC 2,2A");
  EXPECT_EQ(all.printed[2].id, 11);

  ProcedureRun one(kBoardSql, "Breakdown Sheet");
  one.dialog->SpecificScene.Choose();
  one.dialog->ParentSceneList.SetListIndex(3);
  EXPECT_TRUE(PrintBreakdown(*one.dialog, one.Recording()));
  ASSERT_EQ(one.printed.size(), 1u);
  EXPECT_EQ(one.printed[0].caption, "SC 7");

  ProcedureRun none("", "Breakdown Sheet");
  EXPECT_FALSE(PrintBreakdown(*none.dialog, none.Recording()));
  ASSERT_EQ(none.f.ui.messages.size(), 1u);
  EXPECT_EQ(none.f.ui.messages[0].text, "There are no scenes to print.");
}

// The set-up dialog is cancelled, which ends the run before any item and leaves the dialog
// enabled.
TEST(PrintProcedures, ACancelledPrinterSetUpPrintsNothing) {
  struct CancellingUi : testing::RecordingUi {
    bool PrintSetup(PrintSetupRequest&) override { return false; }
  };
  ProcedureRun run(kBoardSql, "ONELINE");
  CancellingUi ui;
  run.f.c.ui = &ui;
  PageRecorder device(DeviceKind::Preview, &ui);
  run.f.c.outputDevice = &device;
  run.dialog->Combo3.SetListIndex(1);
  EXPECT_FALSE(PrintOneLineSchedule(*run.dialog, run.Recording()));
  EXPECT_TRUE(run.printed.empty());
  EXPECT_TRUE(run.dialog->enabled);
}

// The chart is built before the document opens, which is why the trace is "build;" and not
// "build-open;". A failed build prints no page, and an empty board is refused before building.
TEST(PrintProcedures, DayOutOfDaysBuildsItsChartFirst) {
  ProcedureRun run(kBoardSql, "Day Out of Days Report", "2");
  std::string steps;
  auto build = [&] {
    steps += run.device.DocumentOpen() ? "build-open;" : "build;";
    return true;
  };
  auto print = [&] {
    steps += "print;";
    return true;
  };
  EXPECT_TRUE(PrintDODReport(*run.dialog, build, print));
  EXPECT_EQ(steps, "build;print;");
  EXPECT_EQ(run.device.Orientation(), kOrientationLandscape);

  ProcedureRun failing(kBoardSql, "Day Out of Days Report", "2");
  EXPECT_FALSE(PrintDODReport(
      *failing.dialog, [] { return false; }, [] { return true; }));
  EXPECT_EQ(failing.device.PageCount(), 0);

  ProcedureRun empty("", "Day Out of Days Report", "2");
  EXPECT_FALSE(PrintDODReport(*empty.dialog, build, print));
  ASSERT_EQ(empty.f.ui.messages.size(), 1u);
  EXPECT_EQ(empty.f.ui.messages[0].text, "There are no days to print.");
}

// Selection letters follow PbCategoryTable {0, 1, 5} after its first entry, so "NY" gives {5} and
// "YY" gives {1, 5}. A single category chosen in pbCombo overrides the letters.
TEST(PrintProcedures, BoardCategories) {
  ProcedureRun run(
      kBoardSql + std::string("INSERT INTO DATA (\"KEY\", DATA2) VALUES ('SYSDATA26', 'NY');"),
      "Production Board", "2");
  EXPECT_EQ(SelectedCategories(*run.dialog), std::vector<std::int32_t>{5});
  run.dialog->pbCategorySelection = "YY";
  EXPECT_EQ(SelectedCategories(*run.dialog), (std::vector<std::int32_t>{1, 5}));
  run.dialog->pbCombo.SetListIndex(1);  // one category shown: that one alone
  EXPECT_EQ(SelectedCategories(*run.dialog), std::vector<std::int32_t>{1});
  bool drawn = false;
  EXPECT_TRUE(PrintProductionBoard(*run.dialog, [&] { return drawn = true; }));
  EXPECT_TRUE(drawn);
  EXPECT_EQ(run.device.PageCount(), 1);
}

// The first call loads the dialog, and later calls return the same one. After Unload the next call
// gives a loaded dialog whose day list is empty again.
TEST(PrintProcedures, TheInstanceIsLoadedOnFirstUse) {
  DialogFixture f(kBoardSql);
  PrintingDialog& d = PrintDialogInstance(f.c);
  EXPECT_TRUE(d.IsLoaded());
  EXPECT_EQ(&PrintDialogInstance(f.c), &d);
  // A closed dialog comes back fresh, without the lists the last one filled.
  d.SelectReport("ONELINE");
  ASSERT_FALSE(d.Combo3.Empty());
  d.Unload();
  PrintingDialog& again = PrintDialogInstance(f.c);
  EXPECT_TRUE(again.IsLoaded());
  EXPECT_TRUE(again.Combo3.Empty());
}

}  // namespace
}  // namespace vantprint::dialog
