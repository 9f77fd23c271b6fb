// A report that is one stored layout, printed as a whole document (launch code 2).
#pragma once

#include <cstdint>

namespace vantprint {

struct Component;
class JobRegistry;

// Confirms the printer, starts the document, prints the layout with its data and body, and ends
// the document. False when there is no output device (with the message kNoOutputDevice), the
// printer confirmation was declined or the user cancelled (the document is then discarded).
bool PrintSimpleReport(Component& c, std::int32_t layoutId);

// Registers launch code 2: PrintSimpleReport of the layout ID in argument 1.
void RegisterLayoutReports(JobRegistry& registry);

}  // namespace vantprint
