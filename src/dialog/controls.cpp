/*
 * Gives the dialog controls their behaviour. Reachable walks up the container chain. The value
 * setters fire Click or Change when the value is set, and the check box and text box skip that
 * when nothing changes. ListControl runs a pending fill the first time its entries are touched.
 * Grid keeps rows of text cells sized to its column count. ControlSet holds controls under
 * case-insensitive unique names and links option buttons of the same group as siblings.
 */
#include "dialog/controls.h"

#include <strings.h>
#include <stdexcept>

namespace vantprint::dialog {

Control::Control(ControlKind kind, std::string name, std::string caption)
    : caption(std::move(caption)), kind_(kind), name_(std::move(name)) {}

bool Control::Reachable() const {
  // A control is reachable only when it and each container above it are visible and enabled.
  for (const Control* c = this; c; c = c->container) {
    if (!c->visible || !c->enabled) return false;
  }
  return true;
}

void CheckBox::SetValue(int value) {
  if (value < 0 || value > 2) {
    throw std::invalid_argument(Name() + " takes 0, 1 or 2, not " + std::to_string(value));
  }
  // Setting the current value again fires no Click.
  if (value == value_) return;
  value_ = value;
  Click();
}

void OptionButton::SetValue(bool value) {
  // Clearing touches only this button and fires nothing.
  if (!value) {
    value_ = false;
    return;
  }
  // Siblings are cleared on their fields directly, with no events. Click fires even when this
  // button was already chosen.
  for (OptionButton* other : siblings_) other->value_ = false;
  value_ = true;
  Click();
}

void TextBox::SetText(std::string text) {
  // Setting the same text fires no Change.
  if (text == text_) return;
  text_ = std::move(text);
  Change();
}

void ListControl::Clear() {
  // Clear also discards a pending fill, so a cleared list stays empty until items are added.
  pendingFill_ = nullptr;
  items_.clear();
  listIndex_ = -1;
  newIndex_ = -1;
}

void ListControl::FillOnFirstUse(std::function<void(ListControl&)> fill) {
  Clear();
  pendingFill_ = std::move(fill);
}

std::vector<ListItem>& ListControl::Entries() {
  if (pendingFill_) {
    // The fill is taken out before it runs, so a fill that calls AddItem, which calls Entries
    // again, does not run a second time.
    auto fill = std::move(pendingFill_);
    pendingFill_ = nullptr;
    fill(*this);
  }
  return items_;
}

const std::vector<ListItem>& ListControl::Entries() const {
  // Filling is how the list comes to hold what it always meant to hold.
  return const_cast<ListControl*>(this)->Entries();
}

void ListControl::AddItem(std::string text, std::int32_t itemData) {
  Entries().push_back({std::move(text), itemData});
  // newIndex_ records the index of the entry just added.
  newIndex_ = ListCount() - 1;
}

void ListControl::Check(int i) const {
  if (i < 0 || i >= ListCount()) {
    throw std::out_of_range(Name() + " has no entry " + std::to_string(i));
  }
}

void ListControl::SetListIndex(int i) {
  // The pending fill runs first, so the bounds check sees the full list.
  Entries();
  // -1 clears the selection without firing Click.
  if (i == -1) {
    listIndex_ = -1;
    return;
  }
  Check(i);
  listIndex_ = i;
  // Click fires even when the index is unchanged.
  Click();
}

std::string ListControl::Text() const {
  Entries();
  return listIndex_ < 0 ? std::string() : Entries()[listIndex_].text;
}

const std::string& ListControl::List(int i) const {
  Check(i);
  return Entries()[i].text;
}

std::int32_t ListControl::ItemData(int i) const {
  Check(i);
  return Entries()[i].itemData;
}

void ListControl::SetItemData(int i, std::int32_t value) {
  Check(i);
  Entries()[i].itemData = value;
}

std::int32_t ListControl::SelectedItemData() const {
  Entries();
  return listIndex_ < 0 ? 0 : Entries()[listIndex_].itemData;
}

int ListControl::FindText(const std::string& text) const {
  const std::vector<ListItem>& items = Entries();
  for (int i = 0; i < ListCount(); ++i) {
    // The match ignores case, the first match wins, and -1 means no match.
    if (strcasecmp(items[i].text.c_str(), text.c_str()) == 0) return i;
  }
  return -1;
}

int ListControl::FindItemData(std::int32_t value) const {
  const std::vector<ListItem>& items = Entries();
  for (int i = 0; i < ListCount(); ++i) {
    if (items[i].itemData == value) return i;
  }
  return -1;
}

void Grid::Check(int row, int col) const {
  if (row < 0 || row >= Rows() || col < 0 || col >= cols_) {
    throw std::out_of_range(Name() + " has no cell " + std::to_string(row) + "," +
                            std::to_string(col));
  }
}

void Grid::SetCols(int cols) {
  if (cols < 0)
    throw std::out_of_range(Name() + " cannot have " + std::to_string(cols) + " columns");
  cols_ = cols;
  // Existing rows are padded with empty cells or cut to the new width.
  for (auto& row : cells_) row.resize(cols_);
}

void Grid::SetRows(int rows) {
  if (rows < 0) throw std::out_of_range(Name() + " cannot have " + std::to_string(rows) + " rows");
  // New rows get cols_ empty cells, and shrinking drops rows from the end.
  cells_.resize(rows, std::vector<std::string>(cols_));
}

const std::string& Grid::TextMatrix(int row, int col) const {
  Check(row, col);
  return cells_[row][col];
}

void Grid::SetTextMatrix(int row, int col, std::string text) {
  Check(row, col);
  cells_[row][col] = std::move(text);
}

void Grid::AddItem(const std::string& tabSeparated) {
  std::vector<std::string> row(cols_);
  size_t start = 0;
  for (int col = 0; col < cols_; ++col) {
    // With 3 columns, "a\tb" fills "a", "b" and "". With 2 columns, "a\tb\tc" keeps "a" and "b"
    // and drops "c".
    size_t tab = tabSeparated.find('\t', start);
    row[col] =
        tabSeparated.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  cells_.push_back(std::move(row));
}

void ControlSet::Add(Control& control) {
  // Names are compared without case, so "Option1" and "option1" count as duplicates.
  if (Find(control.Name())) throw std::logic_error("two controls named " + control.Name());
  if (control.Kind() == ControlKind::OptionButton) {
    auto& option = static_cast<OptionButton&>(control);
    for (Control* other : all_) {
      if (other->Kind() != ControlKind::OptionButton) continue;
      auto& sibling = static_cast<OptionButton&>(*other);
      // Links run both ways, so each button's siblings_ lists every other button of its group
      // added to this set.
      if (sibling.group_ != option.group_) continue;
      sibling.siblings_.push_back(&option);
      option.siblings_.push_back(&sibling);
    }
  }
  all_.push_back(&control);
}

Control* ControlSet::Find(const std::string& name) const {
  for (Control* c : all_) {
    if (strcasecmp(c->Name().c_str(), name.c_str()) == 0) return c;
  }
  return nullptr;
}

}  // namespace vantprint::dialog
