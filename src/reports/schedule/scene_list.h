// The scene list: every scene strip of the board once, in scene-number order, each with the strip
// block of the shooting schedule. It opens and closes its own document (launch code 42).
#pragma once

#include <string>
#include <string_view>

#include "reports/schedule/strip_block.h"

namespace vantprint {

struct Component;

// The sort key of a scene number (trimmed): a number part right-aligned in 10 characters and the
// rest left-aligned in 10 when it begins with a digit ("12A" -> "        12A         "); else
// the letter part left-aligned in 10 and the rest right-aligned in 10 ("A1" -> "A         " +
// "         1"). Parts longer than 10 characters are kept whole.
std::string SceneSortKey(std::string_view sceneNumber);

// Confirms the printer, prints the list into a document of its own and closes it. False when the
// printer confirmation was cancelled or the user cancelled in the progress window (the document is
// then abandoned). Database and device errors propagate.
bool PrintSceneList(Component& c, const StripBlockOptions& options);

}  // namespace vantprint
