/*
 * Implements the shared print pattern and the day and scene procedures built on it. The selection
 * helpers turn the dialog's lists into PrintItems, each procedure fills a PrintPlan with its page
 * setup and extra checks, and RunPrintProcedure runs the fixed order: refuse when empty, set the
 * page, confirm the printer, StartDoc, one generator call per item with NewPage between, EndDoc.
 * The output device must already be in place, as the print controller arranges.
 */
#include "dialog/print_procedures.h"

#include "dialog/dialog.h"
#include "dialog/dialog_support.h"
#include "dialog/printing_dialog.h"
#include "output/output_device.h"
#include "output/page_frame.h"

namespace vantprint::dialog {

namespace {

constexpr const char* kNoDays = "There are no days to print.";
constexpr const char* kNoScenes = "There are no scenes to print.";

PrintItem DayItem(PrintingDialog& d, const ListControl& combo, int i) {
  PrintItem item;
  item.caption = combo.List(i);
  // Aligned to shooting dates, the combo's item data is the id; otherwise the key is read from
  // List1 at the same index.
  if (d.dayAlignment == day_alignment::kShootingDates) {
    item.id = combo.ItemData(i);
    return item;
  }
  // A List1 shorter than the combo leaves the key blank, giving seq and id 0; key "15~204" gives
  // seq 15 and id 204.
  item.key = i < d.List1.ListCount() ? d.List1.List(i) : "";
  item.seq = DayKeySeq(item.key);
  item.id = DayKeyStripID(item.key);
  return item;
}

PrintPlan Refusing(const char* nothingToPrint) {
  PrintPlan plan;
  plan.nothingToPrint = nothingToPrint;
  return plan;
}

}  // namespace

bool RunPrintProcedure(PrintingDialog& d, const std::vector<PrintItem>& items,
                       const PrintPlan& plan, const ItemPrinter& printItem) {
  Component& c = d.component();
  if (items.empty()) {
    // The message is skipped when the plan has none, as the shooting schedule's placeholder run
    // does.
    if (c.ui && !plan.nothingToPrint.empty()) c.ui->Notify(plan.nothingToPrint);
    return false;
  }
  if (!HasOutputDevice(c)) return false;
  OutputDevice& device = *c.outputDevice;
  // The page is set before the confirmation and the plan may set it again afterwards, since the
  // confirmation can change the printer.
  if (plan.pageSetup) plan.pageSetup(device);
  if (plan.beforeConfirm && !plan.beforeConfirm()) return false;
  if (!ConfirmPrinter(c, [&d](bool enabled) { d.enabled = enabled; })) return false;
  if (plan.afterConfirm) plan.afterConfirm(device);
  // A false from beforeStart stops the run before StartDoc, so no empty document is opened.
  if (plan.beforeStart && !plan.beforeStart()) return false;
  device.StartDoc();
  if (plan.afterStart) plan.afterStart(device);
  for (size_t i = 0; i < items.size(); ++i) {
    // NewPage comes before every item but the first, so n items start n - 1 new pages.
    if (i > 0) device.NewPage();
    // A cancelled item stops the loop, yet EndDoc still closes the document and the procedure
    // returns true.
    if (!printItem(items[i])) break;
  }
  device.EndDoc();
  return true;
}

PrintingDialog& PrintDialogInstance(Component& c) {
  PrintingDialog& d = NewPrintDialog(c);
  // Loads the instance only on first use, so a launch code can reach its lists without the dialog
  // being shown.
  if (!d.IsLoaded()) d.Load();
  return d;
}

std::vector<PrintItem> SelectedDays(PrintingDialog& d, const ListControl& combo) {
  // Entry 0 is "<All Days>", so a list of one entry holds no days.
  if (combo.ListCount() <= 1) return {};
  // Index 0 ("<All Days>") or no selection (-1) prints every day.
  if (combo.ListIndex() <= 0) return AllDays(d, combo);
  return {DayItem(d, combo, combo.ListIndex())};
}

std::vector<PrintItem> AllDays(PrintingDialog& d, const ListControl& combo) {
  std::vector<PrintItem> days;
  for (int i = 1; i < combo.ListCount(); ++i) days.push_back(DayItem(d, combo, i));
  return days;
}

std::vector<PrintItem> SelectedScenes(PrintingDialog& d) {
  const ListBox& list = d.ParentSceneList;
  std::vector<PrintItem> scenes;
  auto add = [&](int i) { scenes.push_back({list.List(i), "", 0, list.ItemData(i)}); };
  if (d.AllScenes.Value()) {
    // The parent scene list has no "all" entry, so counting starts at 0.
    for (int i = 0; i < list.ListCount(); ++i) add(i);
  } else if (list.ListIndex() >= 0) {
    add(list.ListIndex());
  }
  return scenes;
}

std::vector<PrintItem> SelectedShootingDates(PrintingDialog& d) {
  const ComboBox& combo = d.Combo1;
  std::vector<PrintItem> dates;
  auto add = [&](int i) { dates.push_back({combo.List(i), "", 0, combo.ItemData(i)}); };
  if (d.Option7.Value()) {
    for (int i = 0; i < combo.ListCount(); ++i) add(i);
  } else if (combo.ListIndex() >= 0) {
    add(combo.ListIndex());
  }
  return dates;
}

std::vector<std::int32_t> SelectedCategories(const PrintingDialog& d) {
  const auto& table = d.PbCategoryTable;
  int shown = d.pbCombo.ListIndex();
  if (shown > 0) {
    // pbCombo's index is also the index into PbCategoryTable; an index past its end gives no
    // category.
    return shown < static_cast<int>(table.size()) ? std::vector<std::int32_t>{table[shown]}
                                                  : std::vector<std::int32_t>{};
  }
  std::vector<std::int32_t> categories;
  for (size_t i = 1; i < table.size(); ++i) {
    // Character i - 1 of pbCategorySelection belongs to table entry i; with selection "NY" and
    // table {x, 5, 7} the result is {7}.
    if (i - 1 < d.pbCategorySelection.size() && d.pbCategorySelection[i - 1] == 'Y') {
      categories.push_back(table[i]);
    }
  }
  return categories;
}

bool PrintBreakdown(PrintingDialog& d, const ItemPrinter& printScene) {
  // The empty list is refused here before any selection is built.
  if (d.ParentSceneList.Empty()) {
    if (d.component().ui) d.component().ui->Notify(kNoScenes);
    return false;
  }
  return RunPrintProcedure(d, SelectedScenes(d), Refusing(kNoScenes), printScene);
}

bool PrintCallsheet(PrintingDialog& d, const ItemPrinter& printDay) {
  PrintPlan plan = Refusing(kNoDays);
  if (d.Combo3.ListIndex() <= 0) {
    // The question is asked only for "<All Days>" or no selection; without a Ui the answer counts
    // as no and the run stops.
    plan.beforeConfirm = [&d] {
      Ui* ui = d.component().ui;
      return ui && ui->Ask("Are you sure you want to print the callsheets for ALL days?");
    };
  }
  return RunPrintProcedure(d, SelectedDays(d, d.Combo3), plan, printDay);
}

bool PrintCallSheetLong(PrintingDialog& d, const ItemPrinter& printDay) {
  PrintPlan plan = Refusing(kNoDays);
  plan.pageSetup = [](OutputDevice& device) { device.SetPaperSize(kPaperLegal); };
  // Legal paper is set again after the confirmation, in case the chosen printer reset it.
  plan.afterConfirm = plan.pageSetup;
  return RunPrintProcedure(d, SelectedDays(d, d.Combo3), plan, printDay);
}

bool PrintOneLineSchedule(PrintingDialog& d, const ItemPrinter& printDay) {
  return RunPrintProcedure(d, SelectedDays(d, d.Combo3), Refusing(kNoDays), printDay);
}

bool PrintShootingSchedule(PrintingDialog& d, const ItemPrinter& printDay) {
  Component& c = d.component();
  if (d.Option13.Value()) {
    // By scene is not offered: the document opens and closes without pages.
    PrintPlan plan;
    plan.afterStart = [&c](OutputDevice&) {
      if (c.ui) {
        c.ui->Notify(
            "Printing the shooting schedule by specific scene is not available.  Please print by "
            "shooting day.",
            "", MessageIcon::Critical);
      }
    };
    // One placeholder item makes the run open the document and show the message after StartDoc;
    // the printer's false then ends it at EndDoc, and the procedure reports false whatever the run
    // returned.
    RunPrintProcedure(d, {PrintItem{}}, plan, [](const PrintItem&) { return false; });
    return false;
  }
  if (d.Option23.Value()) {
    // Option23 prints every day of Combo11 whatever its selection.
    return RunPrintProcedure(d, AllDays(d, d.Combo11), Refusing(kNoDays), printDay);
  }
  return RunPrintProcedure(d, SelectedDays(d, d.Combo11), Refusing(kNoDays), printDay);
}

bool PrintDODReport(PrintingDialog& d, const std::function<bool()>& buildChart,
                    const std::function<bool()>& printChart) {
  // The chart covers every day; the day list only tells whether there are any.
  std::vector<PrintItem> chart;
  // One placeholder item when Combo3 holds a day past "<All Days>"; otherwise the run refuses with
  // the no-days message.
  if (d.Combo3.ListCount() > 1) chart.push_back({"", "", 0, 0});
  PrintPlan plan = Refusing(kNoDays);
  plan.pageSetup = [](OutputDevice& device) { device.SetOrientation(kOrientationLandscape); };
  plan.beforeStart = buildChart;
  return RunPrintProcedure(d, chart, plan, [&](const PrintItem&) { return printChart(); });
}

bool PrintProductionBoard(PrintingDialog& d, const std::function<bool()>& prepare,
                          const std::function<bool()>& printBoard) {
  PrintPlan plan;
  const bool stripPaper = d.Combo8.ListIndex() == kStripPaperIndex;
  // stripPaper is captured by value, so the setup applied after the confirmation uses the same
  // paper choice.
  plan.pageSetup = [stripPaper](OutputDevice& device) {
    if (stripPaper) device.SetPaperSize(kPaperLegal);
    device.SetOrientation(kOrientationLandscape);
  };
  plan.afterConfirm = plan.pageSetup;
  plan.beforeStart = prepare;
  // The physical page is set after StartDoc, before the board is drawn.
  plan.afterStart = [](OutputDevice& device) { device.SetPhysicalPage(true); };
  return RunPrintProcedure(d, {PrintItem{}}, plan, [&](const PrintItem&) { return printBoard(); });
}

bool PrintProductionBoard(PrintingDialog& d, const std::function<bool()>& printBoard) {
  // A null prepare leaves beforeStart empty, so the run skips that step.
  return PrintProductionBoard(d, nullptr, printBoard);
}

}  // namespace vantprint::dialog
