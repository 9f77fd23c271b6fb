#include "dialog/control_settings.h"

#include <strings.h>

#include "dialog/dialog_support.h"
#include "dialog/printing_dialog.h"
#include "dialog/report_catalogue.h"

namespace vantprint::dialog {

namespace {

[[noreturn]] void Fail(const std::string& text) {
  throw ControlSettingError(text);
}

bool IsWholeNumber(const std::string& text) {
  if (text.empty()) return false;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return false;
  }
  return true;
}

int EntryIndex(const ListControl& list, const std::string& value) {
  if (value.size() > 1 && value[0] == '#' && IsWholeNumber(value.substr(1))) {
    int i = std::stoi(value.substr(1));
    if (i < list.ListCount()) return i;
    Fail(list.Name() + " has no entry " + value + " (it has " + std::to_string(list.ListCount()) +
         ")");
  }
  std::string wanted = Trim(value);
  for (int i = 0; i < list.ListCount(); ++i) {
    if (strcasecmp(Trim(list.List(i)).c_str(), wanted.c_str()) == 0) return i;
  }
  Fail(list.Name() + " has no entry \"" + value + "\"");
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
      static_cast<CheckBox&>(*control).SetValue(value == "1" ? 1 : 0);
      return;
    case ControlKind::OptionButton:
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
  if (!all && (!IsWholeNumber(day) || day.size() > 6 || std::stoi(day) < 1)) {
    Fail("--day takes a day number from 1 or \"all\", not \"" + day + "\"");
  }
  int n = all ? 0 : std::stoi(day);
  auto pick = [&](ListControl& list, int index) {
    if (index >= list.ListCount()) Fail(report + " has no day " + day);
    list.SetListIndex(index);
  };

  // The board's days: "<All Days>" first, day n at index n.
  ListControl* scheduleDays = nullptr;
  if (key == kCallSheet || key == kOneLineSchedule || key == kProductionBoard) {
    scheduleDays = &d.Combo3;
  } else if (key == kShootingSchedule) {
    if (!d.Option14.Value()) d.Option14.Choose();
    scheduleDays = &d.Combo11;
  } else if (key == kDutyLists) {
    scheduleDays = &d.Combo7;
  }
  if (scheduleDays) {
    pick(*scheduleDays, n);
    return;
  }

  // The logged shooting dates: day n at index n - 1.
  bool shootingDates = key == kProductionReport || key == kShootSheet ||
                       (key == kShotLog && d.Combo4.ListIndex() == 1);
  if (shootingDates) {
    if (all) {
      d.Option7.Choose();
      return;
    }
    d.Option2.Choose();
    pick(d.Combo1, n - 1);
    return;
  }
  if (key == kScript) {
    if (all) Fail(report + " prints all days with its \"All Scenes\" choice (Option4)");
    d.Option12.Choose();
    pick(d.Combo10, n - 1);
    return;
  }
  Fail(report + " has no day list");
}

}  // namespace vantprint::dialog
