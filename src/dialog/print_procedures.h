// The dialog's print procedures and the pattern they share. The launcher runs them by launch code
// on the dialog's instance; each report family registers the codes of its procedures once its
// generator exists, handing the procedure the generator as a callback:
//
//   registry.Register(launch_code::kOneLineSchedule, [](Component& c, const LaunchArguments&) {
//     return PrintOneLineSchedule(PrintDialogInstance(c), [&](const PrintItem& day) {
//       return PrintOneLineDay(c, day);  // the family's generator
//     });
//   });
//
// The pattern: check there is something to print, set the page, confirm the printer, StartDoc,
// one generator call per selected item with NewPage between items, EndDoc.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "component/component.h"

namespace vantprint {
class OutputDevice;
}

namespace vantprint::dialog {

class PrintingDialog;
class ListControl;

// One selected day or scene.
struct PrintItem {
  std::string caption;   // as the list shows it ("Day 3: ...", "SC 12,12A")
  std::string key;       // a day's key "SEQ_NUM~STRIPID"; "" for scenes and shooting dates
  std::int32_t seq = 0;  // a day separator's SEQ_NUM
  std::int32_t id = 0;   // the day separator's or scene's STRIPID, or the SHOOTDAY RECID
};

// Prints one item; returns false when the user cancelled (the run stops there).
using ItemPrinter = std::function<bool(const PrintItem&)>;

struct PrintPlan {
  // Shown (exclamation) when there are no items; the procedure returns false.
  std::string nothingToPrint;
  // Page properties set before the printer is confirmed.
  std::function<void(OutputDevice&)> pageSetup;
  // Asked before the printer is confirmed; false stops the run.
  std::function<bool()> beforeConfirm;
  // Page properties set again after the confirmation.
  std::function<void(OutputDevice&)> afterConfirm;
  // Work done before the document opens (such as building a chart's data); false stops the run
  // with nothing printed.
  std::function<bool()> beforeStart;
  // Runs after StartDoc, before the first item.
  std::function<void(OutputDevice&)> afterStart;
};

// The common pattern over the items. True when the document was produced.
bool RunPrintProcedure(PrintingDialog& dialog, const std::vector<PrintItem>& items,
                       const PrintPlan& plan, const ItemPrinter& printItem);

// The dialog's instance, created and loaded on first use (a launch code may need it before the
// dialog was shown).
PrintingDialog& PrintDialogInstance(Component& c);

// --- The selections the procedures print ---

// The days of a day combo paired with List1: every day for "<All Days>", else the selected one;
// empty when the list holds only "<All Days>".
std::vector<PrintItem> SelectedDays(PrintingDialog& dialog, const ListControl& dayCombo);
// Every day of the list ("<All Days>" excepted).
std::vector<PrintItem> AllDays(PrintingDialog& dialog, const ListControl& dayCombo);
// The scenes of the parent scene list: all for "All Scenes", else the selected one.
std::vector<PrintItem> SelectedScenes(PrintingDialog& dialog);
// The logged shooting dates of Combo1: all for "All Days", else the selected one.
std::vector<PrintItem> SelectedShootingDates(PrintingDialog& dialog);
// The breakdown categories a board or chart shows: the one pbCombo shows, or for "<All / Select>"
// every category whose character in pbCategorySelection is "Y" (category numbers, in pbCombo
// order).
std::vector<std::int32_t> SelectedCategories(const PrintingDialog& dialog);

// --- The procedures of the day and scene reports ---

// Breakdown sheets, one per scene.
bool PrintBreakdown(PrintingDialog& dialog, const ItemPrinter& printScene);
// Call sheets (standard format): front and back page per day of Combo3, asking first for all days.
bool PrintCallsheet(PrintingDialog& dialog, const ItemPrinter& printDay);
// Long-form call sheets on legal paper, per day of Combo3.
bool PrintCallSheetLong(PrintingDialog& dialog, const ItemPrinter& printDay);
// One-line schedule, per day of Combo3.
bool PrintOneLineSchedule(PrintingDialog& dialog, const ItemPrinter& printDay);
// Shooting schedule by day (Combo11) or for one cast member over every day; by scene refuses.
bool PrintShootingSchedule(PrintingDialog& dialog, const ItemPrinter& printDay);
// Day out of days: refuses a board without days, prints landscape; buildChart runs before the
// document opens (false: nothing is printed), printChart draws it.
bool PrintDODReport(PrintingDialog& dialog, const std::function<bool()>& buildChart,
                    const std::function<bool()>& printChart);
// Production board, landscape, on legal paper for "Pre-Perforated Strip Paper" (Combo8); the page
// is a physical page. prepare runs before the document opens (false: nothing is printed);
// printBoard draws the board of the dialog's day, categories, strip layout (Combo13), paper
// (Combo8), colour set (Combo14) and "Scene Desc at bottom of strips".
bool PrintProductionBoard(PrintingDialog& dialog, const std::function<bool()>& prepare,
                          const std::function<bool()>& printBoard);
bool PrintProductionBoard(PrintingDialog& dialog, const std::function<bool()>& printBoard);

}  // namespace vantprint::dialog
