// Setting the dialog's controls from text, as a user would operate them: what the command-line
// tool's --set and --day do.
#pragma once

#include <stdexcept>
#include <string>

namespace vantprint::dialog {

class ControlSet;
class PrintingDialog;

// A setting that names no control, a control that cannot be set, or a value the control does not
// take. The message names the control and the value.
struct ControlSettingError : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

// Sets one control: a combo or list box takes an entry's text (ignoring case and surrounding
// blanks) or "#index" (0-based); a check box 0 or 1; an option button 1 (chooses it); a text box
// its text. The control must be reachable (shown and enabled, in a shown panel).
void SetControlFromText(const ControlSet& controls, const std::string& name,
                        const std::string& value);

// Chooses the day of the selected report's day list: "all" for every day, the n-th day (from 1),
// or the day of a date (yyyy-mm-dd).
void ChooseReportDay(PrintingDialog& dialog, const std::string& day);

}  // namespace vantprint::dialog
