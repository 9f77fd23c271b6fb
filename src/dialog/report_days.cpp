/*
 * Builds the numbered day list a report offers in the printing dialog and fills in each day's date
 * and first set. ShowReportDayList picks the dialog list for the selected report key, turning on
 * the option that reveals it, and ReportDays walks that list. Board days are resolved through the
 * parallel key list List1 to an SCD separator strip. Shooting days go through SHOOTDAY by the
 * entry's item data and then back to a separator by date. The first set comes from the component's
 * call sheet variable hook.
 */
#include "dialog/report_days.h"

#include "component/component.h"
#include "component/nothing_to_print.h"
#include "component/query_helpers.h"
#include "data/data.h"
#include "dialog/dialog_support.h"
#include "dialog/printing_dialog.h"
#include "dialog/report_catalogue.h"

namespace vantprint::dialog {

namespace {

// The stored date at the head of a day separator's day record.
constexpr size_t kStoredDateLength = 10;

std::string FirstSetOfDay(Component& c, std::int32_t separatorSeq) {
  // Without the hook no set can be looked up, so the day gets an empty first set.
  if (!c.jobs.callsheetVariable) return "";
  std::string set = c.jobs.callsheetVariable(c, "INITLOC", static_cast<float>(separatorSeq));
  return set == kNothingToPrint ? "" : Trim(set);
}

// The day separator of a stored date: its SEQ_NUM, or -1.
std::int32_t SeparatorOfDate(Component& c, const std::string& date) {
  if (date.empty()) return -1;
  Recordset days = ROsqlString(
      c,
      "SELECT SEQ_NUM, NAME FROM SCD WHERE BOARD_STRIP = True AND SEPARATOR_STRIP = True AND FLAGS "
      "LIKE \"2*\" ORDER BY SEQ_NUM");
  std::int32_t seq = -1;
  // The loop stops at the first separator whose name starts with the date; when several share a
  // date, the lowest SEQ_NUM wins.
  for (; !days.IsEOF() && seq < 0; days.MoveNext()) {
    if (FieldText(days, "NAME").substr(0, kStoredDateLength) == date)
      seq = NumberOf(FieldText(days, "SEQ_NUM"));
  }
  CloseRecordset(days);
  return seq;
}

}  // namespace

ReportDayList ShowReportDayList(PrintingDialog& d) {
  using namespace report_key;
  const std::string key = d.SelectedReportKey();
  if (key == kCallSheet || key == kOneLineSchedule || key == kProductionBoard) {
    return {&d.Combo3, 1};
  }
  if (key == kShootingSchedule) {
    if (!d.Option14.Value()) d.Option14.Choose();
    return {&d.Combo11, 1};
  }
  if (key == kDutyLists) return {&d.Combo7, 1};
  if (key == kProductionReport || key == kShootSheet ||
      (key == kShotLog && d.Combo4.ListIndex() == 1)) {
    if (!d.Option2.Value()) d.Option2.Choose();
    return {&d.Combo1, 0};
  }
  if (key == kScript) {
    if (!d.Option12.Value()) d.Option12.Choose();
    return {&d.Combo10, 0};
  }
  return {};
}

std::vector<ReportDay> ReportDays(PrintingDialog& d) {
  ReportDayList days = ShowReportDayList(d);
  std::vector<ReportDay> listed;
  if (!days.list) return listed;
  Component& c = d.component();
  for (int i = days.firstDay; i < days.list->ListCount(); ++i) {
    ReportDay day;
    // Day numbers count from the first day entry: with firstDay 1, entry 0 ("<All Days>") is
    // skipped and entry 3 is day 3; with firstDay 0, entry 0 is day 1.
    day.number = i - days.firstDay + 1;
    day.label = days.list->List(i);
    if (days.firstDay == 1) {
      // The board's days: the shared key list holds "SEQ_NUM~STRIPID" at the same entry.
      std::int32_t stripID = i < d.List1.ListCount() ? DayKeyStripID(d.List1.List(i)) : 0;
      Recordset separator = ROsqlString(
          c, "SELECT SEQ_NUM, NAME FROM SCD WHERE STRIPID = " + std::to_string(stripID));
      if (!separator.IsEOF()) {
        day.date = Trim(FieldText(separator, "NAME").substr(0, kStoredDateLength));
        day.firstSet = FirstSetOfDay(c, NumberOf(FieldText(separator, "SEQ_NUM")));
      }
      CloseRecordset(separator);
    } else {
      Recordset shootDay = ROsqlString(
          c, "SELECT DATE FROM SHOOTDAY WHERE RECID = " + std::to_string(days.list->ItemData(i)));
      if (!shootDay.IsEOF()) day.date = Trim(FieldText(shootDay, "DATE"));
      CloseRecordset(shootDay);
      std::int32_t seq = SeparatorOfDate(c, day.date);
      if (seq >= 0) day.firstSet = FirstSetOfDay(c, seq);
    }
    listed.push_back(std::move(day));
  }
  return listed;
}

}  // namespace vantprint::dialog
