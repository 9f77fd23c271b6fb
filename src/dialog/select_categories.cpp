/*
 * The Select Categories window: up to 13 check boxes captioned from the project's LISTBOX category
 * rows, exchanged as a "Y"/"N" string through the component's launch record. Load takes the
 * incoming string from slot 1, clears slots 1 onward and captions the boxes. Ok writes the new
 * string back and unloads, and Cancel writes "CANCEL". Ok relies on captions_ and incoming_, which
 * are only set by Load.
 */
#include "dialog/select_categories.h"

#include "component/query_helpers.h"
#include "data/data.h"

namespace vantprint::dialog {

SelectCategories::SelectCategories(Component& c) : c_(c) {
  for (int i = 0; i < kBoxCount; ++i) {
    Check1[i] = std::make_unique<CheckBox>("Check1(" + std::to_string(i) + ")");
    controls_.Add(*Check1[i]);
  }
  controls_.Add(Command1);
  controls_.Add(Command2);
  Command1.onClick = [this] { Ok(); };
  Command2.onClick = [this] { Cancel(); };
}

void SelectCategories::Load() {
  loaded_ = true;
  incoming_ = c_.launchRecord[1];
  // Slot 1 is cleared too, after it is copied, so the record holds no answer until Ok or Cancel
  // writes one.
  for (int i = 1; i < static_cast<int>(c_.launchRecord.size()); ++i) c_.launchRecord[i].clear();
  SetCheckboxCaptions();
}

void SelectCategories::SetCheckboxCaptions() {
  captions_.clear();
  Recordset categories =
      ROsqlString(c_, "SELECT * FROM DATA WHERE KEY = " + SqlQuote("[*BDITM*]") +
                          " AND DATA3 = " + SqlQuote("LISTBOX") + " ORDER BY SEQ_NUM");
  for (int i = 0; i < kBoxCount; ++i) {
    CheckBox& box = *Check1[i];
    // Once the rows run out, the remaining boxes are hidden and unchecked; rows beyond the
    // thirteenth are never offered.
    if (categories.IsEOF()) {
      box.visible = false;
      box.SetValue(0);
      continue;
    }
    box.caption = FieldText(categories, "SUBKEYUPLO");
    box.visible = true;
    captions_.push_back(box.caption);
    // For example, incoming "YNY" checks boxes 0 and 2; boxes past the end of a shorter string
    // stay unchecked.
    box.SetValue(i < static_cast<int>(incoming_.size()) && incoming_[i] == 'Y' ? 1 : 0);
    categories.MoveNext();
  }
  CloseRecordset(categories);
}

void SelectCategories::Ok() {
  std::string selection;
  for (size_t i = 0; i < captions_.size(); ++i) selection += Check1[i]->Checked() ? 'Y' : 'N';
  // With no box checked, the window stays loaded and the launch record is left as Load cleared it.
  if (selection.find('Y') == std::string::npos) {
    if (c_.ui) c_.ui->Notify("You must select at least one item from the list.");
    return;
  }
  // Categories beyond those offered keep their incoming choice.
  if (incoming_.size() > selection.size()) selection += incoming_.substr(selection.size());
  c_.launchRecord[1] = "OK";
  c_.launchRecord[2] = selection;
  c_.launchRecord[3] = "N";
  Unload();
}

void SelectCategories::Cancel() {
  c_.launchRecord[1] = "CANCEL";
  c_.launchRecord[2] = "";
  Unload();
}

}  // namespace vantprint::dialog
