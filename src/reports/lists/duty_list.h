// Duty lists: the breakdown elements needed on one shooting day or over the whole schedule, as one
// list (layout 24) or grouped by the person or source in charge of them (layout 25), printed
// through the layout engine.
#pragma once

#include <cstdint>
#include <string>

namespace vantprint {

struct Component;
class JobRegistry;

inline constexpr std::int32_t kUngroupedDutyListLayout = 24;
inline constexpr std::int32_t kGroupedDutyListLayout = 25;

inline constexpr const char* kAllDaysHeading = "List for All Days";
inline constexpr const char* kUngroupedWithName =
    "Internal Error: Ungrouped list cannot be printed when a name is selected.";

// What the "Duty Lists" panel chose.
struct DutyListChoice {
  // The day: its key "SEQ_NUM~STRIPID" ("0~0" or empty: all days) and the caption the list shows.
  std::string dayKey;
  std::string dayCaption;
  // A particular person (the item data of the chosen name), or 0 for everybody.
  std::int32_t personId = 0;
  bool grouped = false;      // "Grouped by Name/Source"
  bool includeCast = false;  // "Include Cast, Extras && Bits/Doubles"
};

// Prints the duty list into one document on c.outputDevice (StartDoc to EndDoc; the printer was
// confirmed by the caller). False when nothing was printed: no output device (a launch that no
// printer confirmation came before) or an ungrouped list with a name chosen (each with its
// message), or a cancelled run (the document is discarded).
bool PrintDutyList(Component& c, const DutyListChoice& choice);

// Registers launch code 17: the duty list of the print dialog's "Duty Lists" panel.
void RegisterDutyLists(JobRegistry& registry);

// The condition on ATTRIBUTES that selects the elements of the day (all days when currDaySEQ is
// -1), leaving out cast, extras and bits/doubles unless includeCast.
std::string DutyElementCondition(double currDaySEQ, double prevDaySEQ, bool includeCast);

}  // namespace vantprint
