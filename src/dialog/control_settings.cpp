/*
 * Applies text from the command line to the dialog's controls. SetControlFromText looks up a
 * control by name, requires it to be reachable and then dispatches on its kind. ChooseReportDay
 * validates a --day argument and turns a date into a day number through ReportDays. It then
 * selects an entry of the list that ShowReportDayList returns, offset by that list's firstDay.
 * Every refusal is thrown as ControlSettingError through Fail.
 */
#include "dialog/control_settings.h"

#include <strings.h>

#include "dialog/dialog_support.h"
#include "dialog/printing_dialog.h"
#include "dialog/report_catalogue.h"
#include "dialog/report_days.h"

namespace vantprint::dialog {

namespace {

[[noreturn]] void Fail(const std::string& text) {
  throw ControlSettingError(text);
}

// Accepts only ASCII digits, with no sign; an empty string is not a number.
bool IsWholeNumber(const std::string& text) {
  if (text.empty()) return false;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return false;
  }
  return true;
}

int EntryIndex(const ListControl& list, const std::string& value) {
  // "#3" picks index 3 when the list has more than 3 entries. "#" alone or "#x" falls through to
  // matching by text.
  if (value.size() > 1 && value[0] == '#' && IsWholeNumber(value.substr(1))) {
    int i = std::stoi(value.substr(1));
    if (i < list.ListCount()) return i;
    Fail(list.Name() + " has no entry " + value + " (it has " + std::to_string(list.ListCount()) +
         ")");
  }
  // Both sides are trimmed and compared without case, and the first match wins.
  std::string wanted = Trim(value);
  for (int i = 0; i < list.ListCount(); ++i) {
    if (strcasecmp(Trim(list.List(i)).c_str(), wanted.c_str()) == 0) return i;
  }
  Fail(list.Name() + " has no entry \"" + value + "\"");
}

// "yyyy-mm-dd".
bool IsIsoDate(const std::string& text) {
  // Only the shape is checked: digits in place and dashes at 4 and 7. Whether the month and day
  // exist is not checked.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  return IsWholeNumber(text.substr(0, 4)) && IsWholeNumber(text.substr(5, 2)) &&
         IsWholeNumber(text.substr(8, 2));
}

}  // namespace

void SetControlFromText(const ControlSet& controls, const std::string& name,
                        const std::string& value) {
  Control* control = controls.Find(name);
  if (!control) Fail("there is no control named " + name);
  if (!control->Reachable()) Fail(control->Name() + " is not available for this report");
  switch (control->Kind()) {
    case ControlKind::ComboBox:
    case ControlKind::ListBox: {
      auto& list = static_cast<ListControl&>(*control);
      list.SetListIndex(EntryIndex(list, value));
      return;
    }
    case ControlKind::CheckBox:
      if (value != "0" && value != "1")
        Fail(control->Name() + " takes 0 or 1, not \"" + value + "\"");
      // Only 0 and 1 are accepted here, although CheckBox::SetValue also takes 2.
      static_cast<CheckBox&>(*control).SetValue(value == "1" ? 1 : 0);
      return;
    case ControlKind::OptionButton:
      // An option button can only be chosen from text; it cannot be cleared.
      if (value != "1") Fail(control->Name() + " takes 1 to choose it, not \"" + value + "\"");
      static_cast<OptionButton&>(*control).Choose();
      return;
    case ControlKind::TextBox:
      static_cast<TextBox&>(*control).SetText(value);
      return;
    default:
      Fail(control->Name() + " cannot be set");
  }
}

void ChooseReportDay(PrintingDialog& d, const std::string& day) {
  using namespace report_key;
  const std::string key = d.SelectedReportKey();
  const std::string report = d.SelectedReportName();
  bool all = strcasecmp(day.c_str(), "all") == 0;
  bool date = IsIsoDate(day);
  // Day numbers are limited to six digits and must be at least 1, so "0" is refused.
  if (!all && !date && (!IsWholeNumber(day) || day.size() > 6 || std::stoi(day) < 1)) {
    Fail("--day takes a day number from 1, a date (yyyy-mm-dd) or \"all\", not \"" + day + "\"");
  }
  if (all && key == kScript) {
    Fail(report + " prints all days with its \"All Scenes\" choice (Option4)");
  }
  int n = 0;
  if (date) {
    for (const ReportDay& listed : ReportDays(d)) {
      if (listed.date == day) {
        n = listed.number;
        break;
      }
    }
    // A date not found fails here only when a day list exists. Otherwise n stays 0 and the check
    // on the day list below reports the missing list.
    if (n == 0 && ShowReportDayList(d).list) Fail(report + " has no day on " + day);
  } else if (!all) {
    n = std::stoi(day);
  }
  ReportDayList days = ShowReportDayList(d);
  if (!days.list) Fail(report + " has no day list");
  // The logged shooting dates print all days with "&All Days".
  if (all && days.firstDay == 0) {
    d.Option7.Choose();
    return;
  }
  // With firstDay 1, day 3 is index 3; with firstDay 0 it is index 2. "all" with a nonzero
  // firstDay selects entry 0.
  int index = all ? 0 : n - 1 + days.firstDay;
  if (index >= days.list->ListCount()) Fail(report + " has no day " + day);
  days.list->SetListIndex(index);
}

}  // namespace vantprint::dialog
