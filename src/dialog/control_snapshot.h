// The state of every control of a window, taken and put back without firing a single event: lets
// the dialog try a choice to see what it opens, and then stand as it stood.
#pragma once

#include <string>
#include <vector>

#include "dialog/controls.h"

namespace vantprint::dialog {

class ControlSnapshot {
 public:
  explicit ControlSnapshot(const ControlSet& controls);
  // Puts every control back as it was when the snapshot was taken.
  void Restore() const;

 private:
  struct State {
    Control* control = nullptr;
    bool visible = true, enabled = true;
    std::string caption;
    int checkValue = 0;
    bool chosen = false;
    std::string text;
    std::vector<ListItem> items;
    int listIndex = -1;
  };
  std::vector<State> states_;
};

}  // namespace vantprint::dialog
