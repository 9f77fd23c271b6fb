// The print controller: turns the selection of the report dialog into one report run. The
// "P&review" button checks that there is somewhere to print and a report is chosen; the controller
// makes the report viewer (whose page recorder becomes the OutputDevice), validates the options the
// report needs, launches the report's job behind the progress window, and has the viewer show the
// result.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "component/launch_record.h"

namespace vantprint::dialog {

class PrintingDialog;

// The job the controller launches: its launch code and its four arguments.
struct LaunchChoice {
  std::int16_t code = 0;
  LaunchArguments arguments;
};

// The "P&review" button: refuses when there is no printer or no report, else runs the controller.
void PressPreview(PrintingDialog& dialog);

// Runs the selected report: viewer, document switch, checks, launch, result display. The
// OutputDevice is cleared on every way out. Database and device errors propagate.
void PrintButtonController(PrintingDialog& dialog);

// The checks of the selected report and the job they lead to; nothing when a check refused (its
// message shown) or the printer confirmation was cancelled.
std::optional<LaunchChoice> ChooseLaunch(PrintingDialog& dialog);

// The launch argument of script pages: the page boxes trimmed and upper-cased; a first page that is
// not above 0 becomes "1", an empty or negative last page "0".
std::string ScriptFirstPage(const std::string& text);
std::string ScriptLastPage(const std::string& text);

}  // namespace vantprint::dialog
