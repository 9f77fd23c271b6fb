// The long-form call sheet: the denser legal-size notice of one shooting day, with the production
// office, sunrise, sunset and weather, the scenes with their location addresses, the cast with
// their day codes from the day out of days and their pick-up, hair and make-up and rehearsal
// times, the atmosphere, the other elements with their scenes, and the advance schedule.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "reports/dood/dood.h"

namespace vantprint {

struct Component;
class JobRegistry;

// What one print run of long-form call sheets shares between its days.
struct LongCallSheetRun {
  // The categories of the " Elements" block besides cast and extras (category numbers); empty:
  // every breakdown category.
  std::vector<std::int32_t> categories;
  // The shooting days after the day shown under "ADVANCE SHOOTING SCHEDULE".
  int advanceDays = 2;
  // The cast rows of the day out of days, built on the first day of the run.
  std::optional<dood::DodGrid> grid;
};

// Draws the long-form call sheet of the day whose separator has this SEQ_NUM and STRIPID on the
// component's device, starting new pages itself when the day runs over one. False when the day
// out of days cannot be built (a separator without a date: the message has been shown) or there
// is no such day. Database and device errors propagate.
bool PrintLongCallSheet(Component& c, float stripSEQ, std::int32_t dayStripId,
                        LongCallSheetRun& run);

// Registers launch code 30: the call sheet's "Alternate Format" through the print dialog.
void RegisterLongCallSheetJobs(JobRegistry& registry);

}  // namespace vantprint
