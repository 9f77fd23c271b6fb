// SelectCategories ("Select Categories"): which breakdown element categories a production board
// printout shows. Launch record in: 1 the current selection string ("Y"/"N" per category).
// Out on OK: 1 "OK", 2 the new selection, 3 "N". Out on cancel: 1 "CANCEL", 2 "".
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "component/component.h"
#include "dialog/controls.h"
#include "dialog/modal.h"

namespace vantprint::dialog {

class SelectCategories : public ModalWindow {
 public:
  static constexpr const char* kCaption = "Select Categories";
  // The window offers at most this many categories.
  static constexpr int kBoxCount = 13;

  explicit SelectCategories(Component& c);

  void Load() override;
  void Activate() override {}
  bool IsLoaded() const override { return loaded_; }
  void Unload() override { loaded_ = false; }

  // The check boxes "Check1(0)" to "Check1(12)"; those without a category are hidden.
  std::array<std::unique_ptr<CheckBox>, kBoxCount> Check1;
  Button Command1{"Command1", "OK"};
  Button Command2{"Command2", "&Cancel"};

  void SetCheckboxCaptions();
  // The captions offered, in list order.
  const std::vector<std::string>& Captions() const { return captions_; }
  Control* FindControl(const std::string& name) const { return controls_.Find(name); }

 private:
  void Ok();
  void Cancel();

  Component& c_;
  ControlSet controls_;
  std::string incoming_;
  std::vector<std::string> captions_;
  bool loaded_ = false;
};

}  // namespace vantprint::dialog
