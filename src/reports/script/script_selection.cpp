/*
 * Chooses paragraphs by matching scene numbers and page labels through Key, which trims blanks and
 * upper-cases, so "sc 12 " and "SC 12" match alike. Page ranges and shooting days become sets of
 * page-table sequence numbers, which OnPages turns back into paragraphs in one walk over the
 * script, keeping script order.
 */
#include "reports/script/script_selection.h"

#include <algorithm>
#include <set>

#include "data/jet_text.h"

namespace vantprint {

namespace {

std::string Key(const std::string& text) {
  size_t a = text.find_first_not_of(' '), b = text.find_last_not_of(' ');
  return a == std::string::npos ? "" : jet::UpperText(text.substr(a, b - a + 1));
}

// The position of a page in the page table, or -1.
int PagePosition(const LoadedScript& script, const std::string& page) {
  // The first match in page-table order wins.
  const std::string wanted = Key(page);
  for (size_t i = 0; i < script.pages.size(); ++i)
    if (Key(script.pages[i].page) == wanted) return static_cast<int>(i);
  return -1;
}

// The paragraphs on the pages (PAGEINFO.SEQ_NUM); a paragraph without its page index is found by
// its page as printed.
std::vector<ScriptParagraph> OnPages(const LoadedScript& script,
                                     const std::set<std::int32_t>& pages) {
  std::set<std::string> printed;
  for (const ScriptPageInfo& page : script.pages)
    if (pages.count(page.seq)) printed.insert(Key(page.page));
  std::vector<ScriptParagraph> chosen;
  for (const ScriptParagraph& p : script.paragraphs) {
    // A paragraph with a page index is judged by it alone, whatever its page text says.
    if (p.pageIndex != 0 ? pages.count(p.pageIndex) != 0 : printed.count(Key(p.page)) != 0)
      chosen.push_back(p);
  }
  return chosen;
}

}  // namespace

ScriptSelection SelectScene(const LoadedScript& script, const std::string& scene) {
  std::string number = Key(scene);
  // The prefix is tested after upper-casing and the rest is trimmed again, so "sc  12" gives "12".
  if (number.rfind("SC ", 0) == 0) number = Key(number.substr(3));
  ScriptSelection selection;
  for (const ScriptScene& s : script.scenes) {
    // Only the first scene entry with the number is used, though LoadScript can list a scene more
    // than once.
    if (Key(s.sceneNumber) != number) continue;
    // With a valid SEQ_NUM range the scene is every paragraph in that range, whatever its strip;
    // otherwise it is every paragraph on the scene's strip.
    const bool ranged = s.seqStart > 0 && s.seqEnd >= s.seqStart;
    for (const ScriptParagraph& p : script.paragraphs) {
      if (ranged ? (p.seq >= s.seqStart && p.seq <= s.seqEnd) : p.stripID == s.stripID)
        selection.paragraphs.push_back(p);
    }
    break;
  }
  if (selection.paragraphs.empty())
    selection.messages.push_back("There is no scene " + scene + " identified in the script.");
  return selection;
}

ScriptSelection SelectPages(const LoadedScript& script, const std::string& first,
                            const std::string& last) {
  ScriptSelection selection;
  int from = PagePosition(script, first);
  // A first page of "1" falls back to the table's first page when no page is labelled "1".
  if (from < 0 && Key(first) == "1" && !script.pages.empty()) from = 0;
  if (from < 0) {
    selection.messages.push_back("There is no page " + first + " in the script.");
    return selection;
  }
  int to = static_cast<int>(script.pages.size()) - 1;
  if (!Key(last).empty() && Key(last) != "0") {
    to = PagePosition(script, last);
    if (to < 0) {
      selection.messages.push_back("There is no page " + last + " in the script.");
      return selection;
    }
  }
  // Reversed bounds are swapped, so "20" to "10" prints 10 through 20, counted by table position,
  // not by number.
  if (to < from) std::swap(from, to);
  std::set<std::int32_t> pages;
  for (int i = from; i <= to; ++i) pages.insert(script.pages[i].seq);
  selection.paragraphs = OnPages(script, pages);
  return selection;
}

ScriptSelection SelectDayPages(const LoadedScript& script,
                               const std::vector<std::string>& loggedScenes) {
  ScriptSelection selection;
  std::set<std::string> logged;
  for (const std::string& s : loggedScenes) logged.insert(Key(s));
  std::set<std::int32_t> strips;
  for (const ScriptScene& s : script.scenes)
    if (logged.count(Key(s.sceneNumber))) strips.insert(s.stripID);
  if (strips.empty()) {
    selection.messages.push_back("No script scenes were logged on the selected date.");
    return selection;
  }
  std::set<std::int32_t> known;
  for (const ScriptPageInfo& page : script.pages) known.insert(page.seq);
  std::set<std::int32_t> pages;
  std::set<std::string> reported;
  for (const ScriptParagraph& p : script.paragraphs) {
    if (!strips.count(p.stripID)) continue;
    // A page index missing from the page table is reported once per page label and left out; the
    // other pages still print.
    if (known.count(p.pageIndex)) {
      pages.insert(p.pageIndex);
    } else if (reported.insert(p.page).second) {
      selection.messages.push_back("ERROR: Attempting to print page " + p.page +
                                   " for 'Script Pages For Day', but couldn't find that page in "
                                   "the script.\nTry selecting that page for print manually.");
    }
  }
  selection.paragraphs = OnPages(script, pages);
  return selection;
}

}  // namespace vantprint
