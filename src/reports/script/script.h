// Script printing: the project's screenplay in Courier 12 at the customary screenplay margins,
// with the script's own page numbers, revision marks, locked-page headings, continuation marks
// and, on request, the script supervisor's marks. Launch code 5.
#pragma once

#include <cstdint>
#include <string>

namespace vantprint {

struct Component;
class JobRegistry;

// What to print. Scope by the first field set: a scene ("12" or the dialog's "SC 12"), a
// shooting day (the pages its logged scenes are on), a page range ("1" from the first page, "0"
// to the last), else the complete script.
struct ScriptRequest {
  std::string scene;
  std::int32_t shootDayID = 0;
  std::string firstPage;
  std::string lastPage;
  bool supervisorMarks = false;
};

// Prints the request into a document of its own on c.outputDevice (the printer was confirmed
// before). False with the message shown when there is nothing to print (no such scene or page, no
// scenes logged on the day) or the user cancelled. Database and device errors propagate.
bool PrintScript(Component& c, const ScriptRequest& request);

// Launch code 5: the arguments of the print dialog (scene text or the nothing-to-print marker for
// the dialog's shooting day, "True" for the supervisor's marks, first and last page).
void RegisterScriptJobs(JobRegistry& registry);

}  // namespace vantprint
