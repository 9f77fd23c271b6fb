// Choosing the paragraphs a script print covers: all of them, one scene, a range of pages, or the
// pages a shooting day's scenes are on. Each choice returns the paragraphs in script order and the
// messages to show; no paragraphs means nothing to print.
#pragma once

#include <string>
#include <vector>

#include "reports/script/script_text.h"

namespace vantprint {

struct ScriptSelection {
  std::vector<ScriptParagraph> paragraphs;
  std::vector<std::string> messages;
};

// The scene by its number; the dialog's "SC " before it is ignored, and so is letter case.
ScriptSelection SelectScene(const LoadedScript& script, const std::string& scene);

// Pages first to last as printed; "1" as the first page is the script's first page, "0" (or
// empty) as the last page its last.
ScriptSelection SelectPages(const LoadedScript& script, const std::string& first,
                            const std::string& last);

// Every page that holds a paragraph of the scenes whose numbers were logged on the day
// (loggedScenes), the scenes taken in script order.
ScriptSelection SelectDayPages(const LoadedScript& script,
                               const std::vector<std::string>& loggedScenes);

}  // namespace vantprint
