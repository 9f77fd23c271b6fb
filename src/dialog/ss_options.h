// PrintingSSoptions ("Script Supervision Print Options"): the optional columns of the script
// supervision report. Launch record in: 1 the five-letter option string ("Y"/"N"). Out on OK:
// 1 "OK", 2 the new string, which is also saved as the SUBKEY of the project's SYSDATA16 row.
// Out on cancel: 1 "CANCEL".
#pragma once

#include <string>

#include "component/component.h"
#include "dialog/controls.h"
#include "dialog/modal.h"

namespace vantprint::dialog {

class PrintingSSoptions : public ModalWindow {
 public:
  static constexpr const char* kCaption = "Script Supervision Print Options";
  static constexpr const char* kExplanation =
      "Click on the items below to optionally add them to the script supervision report layout.";

  explicit PrintingSSoptions(Component& c);

  void Load() override;
  void Activate() override {}
  bool IsLoaded() const override { return loaded_; }
  void Unload() override { loaded_ = false; }

  CheckBox Check1{"Check1", "Audio Timecode"};
  CheckBox Check2{"Check2", "Picture Timecode"};
  CheckBox Check3{"Check3", "Lens"};
  CheckBox Check4{"Check4", "Shot Length (Duration)"};
  CheckBox Check5{"Check5", "Snapshot"};
  Button Command1{"Command1", "OK"};
  Button Command2{"Command2", "&Cancel"};

  Control* FindControl(const std::string& name) const { return controls_.Find(name); }

 private:
  CheckBox* Box(int i);
  void Ok();
  void Cancel();

  Component& c_;
  ControlSet controls_;
  bool loaded_ = false;
};

// Saves the option string as the SUBKEY of the SYSDATA16 row, adding the row when it is missing.
// The project is opened for writing for this alone.
void SaveScriptSupervisionOptions(Component& c, const std::string& options);

}  // namespace vantprint::dialog
