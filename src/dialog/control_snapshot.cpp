/*
 * Records, for each control in a ControlSet, its visibility, enabled state, caption and
 * kind-specific value, and Restore writes them back. The kind-specific setters run inside Quietly,
 * with onClick and onChange detached so that the Click and Change calls the setters make reach no
 * handler. The snapshot holds raw Control pointers, so the controls must outlive it.
 */
#include "dialog/control_snapshot.h"

#include <functional>
#include <utility>

namespace vantprint::dialog {

namespace {

// Runs the change with the control's handlers disconnected.
void Quietly(Control& control, const std::function<void()>& change) {
  // The handlers are moved out and put back after the change, so handlers attached before the call
  // are the ones left attached.
  auto click = std::exchange(control.onClick, nullptr);
  auto changed = std::exchange(control.onChange, nullptr);
  change();
  control.onClick = std::move(click);
  control.onChange = std::move(changed);
}

}  // namespace

ControlSnapshot::ControlSnapshot(const ControlSet& controls) {
  for (Control* c : controls.All()) {
    State s;
    s.control = c;
    s.visible = c->visible;
    s.enabled = c->enabled;
    s.caption = c->caption;
    switch (c->Kind()) {
      case ControlKind::CheckBox:
        s.checkValue = static_cast<CheckBox&>(*c).Value();
        break;
      case ControlKind::OptionButton:
        s.chosen = static_cast<OptionButton&>(*c).Value();
        break;
      case ControlKind::TextBox:
        s.text = static_cast<TextBox&>(*c).Text();
        break;
      case ControlKind::ComboBox:
      case ControlKind::ListBox:
        // Entries are copied by value together with the selected index, so Restore can rebuild the
        // list even after it has been cleared or refilled.
        s.items = static_cast<ListControl&>(*c).Items();
        s.listIndex = static_cast<ListControl&>(*c).ListIndex();
        break;
      default:
        break;
    }
    states_.push_back(std::move(s));
  }
}

void ControlSnapshot::Restore() const {
  for (const State& s : states_) {
    Control& c = *s.control;
    c.visible = s.visible;
    c.enabled = s.enabled;
    c.caption = s.caption;
    Quietly(c, [&] {
      switch (c.Kind()) {
        case ControlKind::CheckBox:
          static_cast<CheckBox&>(c).SetValue(s.checkValue);
          break;
        case ControlKind::OptionButton:
          // SetValue(true) clears every sibling, while SetValue(false) clears only this button.
          // Restoring a group in any order therefore ends with the saved choice.
          static_cast<OptionButton&>(c).SetValue(s.chosen);
          break;
        case ControlKind::TextBox:
          static_cast<TextBox&>(c).SetText(s.text);
          break;
        case ControlKind::ComboBox:
        case ControlKind::ListBox: {
          auto& list = static_cast<ListControl&>(c);
          // Clear also drops a pending fill and the selection. The saved entries are then re-added
          // and the saved index chosen, where -1 selects nothing.
          list.Clear();
          for (const ListItem& item : s.items) list.AddItem(item.text, item.itemData);
          list.SetListIndex(s.listIndex);
          break;
        }
        default:
          break;
      }
    });
  }
}

}  // namespace vantprint::dialog
