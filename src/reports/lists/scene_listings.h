// Two scene listings drawn from the strip table: the continuity list (every scene with its set
// and description, in script order or grouped by story day; launch code 36) and the short rundown
// (every scene with its set, its cast and four empty boxes for notes; launch code 37). Each
// confirms the printer and prints a document of its own.
#pragma once

#include <string>
#include <string_view>

namespace vantprint {

struct Component;
class JobRegistry;

enum class ContinuityOrder { Unordered, Script, StoryDay };

// Prints the continuity list. StoryDay order groups the scenes by story day, story days that are
// numbers in numeric order ("2" before "10"). False when the printer confirmation is declined or
// the user cancels.
bool PrintContinuityList(Component& c, ContinuityOrder order);

// Prints the short rundown with the draft name ("Current Draft" when empty) and date (today in
// mm/dd/yy when empty). False when the printer confirmation is declined or the user cancels.
bool PrintShortRundown(Component& c, const std::string& draftName, const std::string& draftDate);

// True when story day a comes before b: empty first, then leading numbers compared as numbers,
// then the rest as text.
bool StoryDayBefore(std::string_view a, std::string_view b);

// Registers launch codes 36 (continuity list) and 37 (short rundown).
void RegisterSceneListings(JobRegistry& registry);

}  // namespace vantprint
