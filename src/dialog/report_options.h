// The options of the selected report in the office's words: the controls its option panels show,
// each under the caption a user reads on the screen, and setting them by that caption. The tool's
// "options" and --set, the library's PrintReport and the C interface all go through here.
//
// Captions come from the dialog itself: a check box or option button has its own; an option group
// takes the caption of the check box that makes it available (the location's "Name"/"City" under
// "Location") or of its panel; a list or text box takes the label beside it in its panel, or the
// option button that shows it ("Cast Member:" for the cast list), or its panel's caption. The
// accelerator "&" and a closing ":" are left out. Two options of one kind with one caption are
// numbered in panel order ("Specific Page(s) 1", "Specific Page(s) 2"); the shared caption still
// names whichever of them takes the value given.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dialog/controls.h"

namespace vantprint {
struct Component;
}

namespace vantprint::dialog {

class PrintingDialog;

enum class OptionKind { List, CheckBox, OptionGroup, Text };

// "list", "check box", "option group", "text".
const char* OptionKindName(OptionKind kind);

struct ReportOption {
  // The designer name; an option group's buttons joined by "/".
  std::string name;
  std::string caption;
  // The caption before it was numbered; "" when it was not.
  std::string sharedCaption;
  OptionKind kind = OptionKind::Text;
  // A list's entries, a check box's "0" and "1", a group's button captions; nothing for text.
  std::vector<std::string> values;
  // The value the dialog shows now.
  std::string defaultValue;
  // The caption of the choice that makes the option available, when it is not available now.
  std::string after;
  // The control, or the group's buttons.
  std::vector<Control*> controls;
  // The option button or check box that makes the option available (nullptr: none needed).
  Control* choice = nullptr;
};

// A caption as a user types it: no accelerator ("&" before a letter; "&&" and "& " are a "&"), no
// closing ":", no blanks around it.
std::string CaptionText(const std::string& caption);

// The options of the selected report, in the order its panels show them. The dialog tries each
// choice of the panels to see what it makes available, and is left standing as it was.
std::vector<ReportOption> ReportOptions(PrintingDialog& dialog);

// Sets an option of the selected report as a user would: NAME is a caption (case, the accelerator
// and a closing ":" do not matter) or a designer name. A list takes an entry's text or "#index", a
// check box 0 or 1 (or yes/no), an option group the caption of its button, a text box its text.
// An option that needs a choice first (the cast list needs "Cast Member:", "City" needs
// "Location") gets it. An unknown name or value throws ControlSettingError listing the report's
// options and the closest name.
void SetReportOption(PrintingDialog& dialog, const std::string& name, const std::string& value);

// The options as lines for a message: "  Caption (Name): values".
std::string OptionsListing(const std::vector<ReportOption>& options);

// A selection dialog over the component, loaded in the display mode with the report selected, as
// the host would show it. Throws ControlSettingError for a report not listed in that mode.
std::unique_ptr<PrintingDialog> OpenReportDialog(Component& c, std::int16_t displayMode,
                                                 const std::string& report);

}  // namespace vantprint::dialog
