// The window controls of the dialogs as plain models: what a screen would show (caption, items,
// selection, value, enabled, visible) and their events as methods. A desktop front end binds to
// these; tests and the command-line tool drive them directly.
//
// Events follow the customary control rules: setting a list's selection or choosing an option
// button fires its Click, changing a check box's value fires its Click, changing a text box's text
// fires its Change. A handler is a plain function the dialog connects.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vantprint::dialog {

enum class ControlKind {
  Frame,
  Label,
  Button,
  CheckBox,
  OptionButton,
  TextBox,
  ComboBox,
  ListBox,
  Grid,
  Picture
};

// Key codes the dialogs react to.
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyRight = 39;

class Control {
 public:
  Control(ControlKind kind, std::string name, std::string caption = {});
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  ControlKind Kind() const { return kind_; }
  const std::string& Name() const { return name_; }

  std::string caption;
  bool enabled = true;
  bool visible = true;
  // The frame the control sits in; nullptr for the window itself.
  Control* container = nullptr;
  // Position and size in twips, relative to the container.
  int left = 0, top = 0, width = 0, height = 0;

  // Visible and enabled, and so is every frame around it: a user can reach it.
  bool Reachable() const;

  std::function<void()> onClick;
  std::function<void()> onChange;
  std::function<void()> onDoubleClick;
  std::function<void(int keyCode)> onKeyDown;

  void Click() {
    if (onClick) onClick();
  }
  void DoubleClick() {
    if (onDoubleClick) onDoubleClick();
  }
  void KeyDown(int keyCode) {
    if (onKeyDown) onKeyDown(keyCode);
  }

 protected:
  void Change() {
    if (onChange) onChange();
  }

 private:
  ControlKind kind_;
  std::string name_;
};

class Frame : public Control {
 public:
  explicit Frame(std::string name, std::string caption = {})
      : Control(ControlKind::Frame, std::move(name), std::move(caption)) {}
};

class Label : public Control {
 public:
  explicit Label(std::string name, std::string caption = {})
      : Control(ControlKind::Label, std::move(name), std::move(caption)) {}
};

class Button : public Control {
 public:
  explicit Button(std::string name, std::string caption = {})
      : Control(ControlKind::Button, std::move(name), std::move(caption)) {}
};

class Picture : public Control {
 public:
  explicit Picture(std::string name) : Control(ControlKind::Picture, std::move(name)) {}
};

// 0 unchecked, 1 checked, 2 greyed.
class CheckBox : public Control {
 public:
  explicit CheckBox(std::string name, std::string caption = {})
      : Control(ControlKind::CheckBox, std::move(name), std::move(caption)) {}
  int Value() const { return value_; }
  bool Checked() const { return value_ == 1; }
  // Fires Click when the value changes. A value outside 0 to 2 throws std::invalid_argument.
  void SetValue(int value);

 private:
  int value_ = 0;
};

// Option buttons of one group exclude each other.
class OptionButton : public Control {
 public:
  OptionButton(std::string name, std::string caption, std::string group)
      : Control(ControlKind::OptionButton, std::move(name), std::move(caption)),
        group_(std::move(group)) {}
  const std::string& Group() const { return group_; }
  bool Value() const { return value_; }
  // True chooses this button, clears the others of its group and fires Click; false only clears.
  void SetValue(bool value);
  void Choose() { SetValue(true); }

 private:
  friend class ControlSet;
  std::string group_;
  bool value_ = false;
  std::vector<OptionButton*> siblings_;
};

class TextBox : public Control {
 public:
  explicit TextBox(std::string name, std::string text = {})
      : Control(ControlKind::TextBox, std::move(name)), text_(std::move(text)) {}
  const std::string& Text() const { return text_; }
  // Fires Change when the text changes.
  void SetText(std::string text);

 private:
  std::string text_;
};

struct ListItem {
  std::string text;
  std::int32_t itemData = 0;
};

// A list of entries with an item number each ("item data") and one selected entry (-1: none).
class ListControl : public Control {
 public:
  using Control::Control;

  void Clear();
  // Adds an entry at the end; NewIndex() is its index.
  void AddItem(std::string text, std::int32_t itemData = 0);
  // Clears the list and has `fill` add its entries when the list is first used (read, selected
  // or added to), not now: a long list that a run may never look at costs nothing.
  void FillOnFirstUse(std::function<void(ListControl&)> fill);
  int ListCount() const { return static_cast<int>(Entries().size()); }
  int NewIndex() const {
    Entries();
    return newIndex_;
  }
  bool Empty() const { return Entries().empty(); }

  int ListIndex() const {
    Entries();  // a fill selects its first entry
    return listIndex_;
  }
  // Selects entry i (-1 selects nothing) and fires Click when an entry is selected. An index
  // outside the list throws std::out_of_range.
  void SetListIndex(int i);

  // The selected entry's text; "" when nothing is selected.
  std::string Text() const;
  const std::string& List(int i) const;
  std::int32_t ItemData(int i) const;
  void SetItemData(int i, std::int32_t value);
  // The selected entry's item number; 0 when nothing is selected.
  std::int32_t SelectedItemData() const;
  const std::vector<ListItem>& Items() const { return Entries(); }

  // The index of the first entry whose text equals the text (ignoring case), or -1.
  int FindText(const std::string& text) const;
  // The index of the first entry with this item number, or -1.
  int FindItemData(std::int32_t value) const;

 private:
  void Check(int i) const;
  // The entries, added by the pending fill first if there is one.
  const std::vector<ListItem>& Entries() const;
  std::vector<ListItem>& Entries();
  std::vector<ListItem> items_;
  int listIndex_ = -1;
  int newIndex_ = -1;
  std::function<void(ListControl&)> pendingFill_;
};

class ComboBox : public ListControl {
 public:
  explicit ComboBox(std::string name) : ListControl(ControlKind::ComboBox, std::move(name)) {}
};

class ListBox : public ListControl {
 public:
  explicit ListBox(std::string name) : ListControl(ControlKind::ListBox, std::move(name)) {}
};

// A grid of text cells: some reports use it as a scratch table.
class Grid : public Control {
 public:
  explicit Grid(std::string name) : Control(ControlKind::Grid, std::move(name)) {}
  int Rows() const { return static_cast<int>(cells_.size()); }
  int Cols() const { return cols_; }
  // Changing the columns keeps the rows, cut or padded.
  void SetCols(int cols);
  void SetRows(int rows);
  const std::string& TextMatrix(int row, int col) const;
  void SetTextMatrix(int row, int col, std::string text);
  // Adds a row; the cells are given separated by tabs.
  void AddItem(const std::string& tabSeparated);
  void Clear() { cells_.clear(); }

 private:
  void Check(int row, int col) const;
  int cols_ = 2;
  std::vector<std::vector<std::string>> cells_;
};

// The controls of one window by name, in the order they were added; ties option buttons into
// their groups.
class ControlSet {
 public:
  // Adds a control; containers are set by the caller. Throws std::logic_error on a repeated name.
  void Add(Control& control);
  // nullptr when there is no control of that name (names compare ignoring case).
  Control* Find(const std::string& name) const;
  const std::vector<Control*>& All() const { return all_; }

 private:
  std::vector<Control*> all_;
};

}  // namespace vantprint::dialog
