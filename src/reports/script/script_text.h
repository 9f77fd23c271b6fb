// The script as the project stores it: its paragraphs in script order, its pages, its scenes, the
// element formats that place each kind of paragraph on the page, and the revision list. What the
// script printer and the breakdown sheet read.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vantprint {

struct Component;

// Paragraph kinds (SCR.LINETYPE) that the printer treats specially.
namespace line_type {
inline constexpr std::int16_t kSceneHeading = 1;
inline constexpr std::int16_t kAction = 2;
inline constexpr std::int16_t kParenthetical = 3;
inline constexpr std::int16_t kCharacter = 4;
inline constexpr std::int16_t kDialogue = 5;
inline constexpr std::int16_t kTransition = 6;
}  // namespace line_type

// How one kind of paragraph is placed (a SYSDATA64 row): left indent and right limit in twips
// from the paper's left edge, upper-cased or not, and the blank lines printed before it.
struct ElementFormat {
  std::string name;
  std::int32_t left = 2160;
  std::int32_t right = 10800;
  bool upperCase = false;
  bool secondFlag = false;
  std::int16_t blankLinesBefore = 0;  // SEQ_NUM
  std::int16_t extra = 0;             // XREFNUM2
};

// The element formats by line type; a type without a row gets the action format.
class ElementFormats {
 public:
  void Set(std::int16_t lineType, ElementFormat format) { formats_[lineType] = format; }
  const ElementFormat& Of(std::int16_t lineType) const;

 private:
  std::map<std::int16_t, ElementFormat> formats_;
  ElementFormat fallback_{"Action"};
};

// One stored paragraph (an SCR row).
struct ScriptParagraph {
  std::int32_t seq = 0;
  std::int16_t lineType = line_type::kAction;
  bool artificialHeading = false;
  std::string text;
  std::int32_t stripID = 0;
  std::string page;            // as printed ("23A")
  std::int32_t pageIndex = 0;  // PAGEINFO.SEQ_NUM, 0 when not paginated
  std::string revisionMark;
  bool sceneContinued = false;
  bool dialogueContinued = false;
};

// One script page (a PAGEINFO row).
struct ScriptPageInfo {
  std::int32_t seq = 0;
  std::string page;
  std::int16_t created = 0;
  std::int16_t revised = 0;
  bool locked = false;
  bool deleted = false;
};

// A scene strip the script holds.
struct ScriptScene {
  std::int32_t stripID = 0;
  std::string sceneNumber;
  std::int32_t seqStart = 0;
  std::int32_t seqEnd = 0;
  std::int32_t shootDayID = 0;
};

// A revision (a SYSDATA65 row).
struct Revision {
  std::string name;
  std::string mark;
};

struct LoadedScript {
  std::vector<ScriptParagraph> paragraphs;
  std::vector<ScriptPageInfo> pages;
  std::vector<ScriptScene> scenes;  // in the order the script meets them
  int scenesInError = 0;            // scenes whose paragraphs another scene interrupts
};

// The message shown once when a scene's paragraphs are interrupted by another scene's.
extern const char* const kSceneDataError;

// Reads the pages, the paragraphs and the scenes of the project's script. A scene met a second
// time after another scene's paragraphs shows kSceneDataError (once) and is counted; the summary
// "N scene(s) was/were affected by the scene data error." follows at the end. A strip of the script
// that the board does not hold shows "Internal error: could not find scene description for internal
// ID# " and the ID. Database errors propagate.
LoadedScript LoadScript(Component& c);

// The element formats (SYSDATA64) and the revision list (SYSDATA65, in XREFNUM order).
ElementFormats LoadElementFormats(Component& c);
std::vector<Revision> LoadRevisions(Component& c);

// The name of revision r (1-based) from a list of n names: past the list it wraps round with
// "DOUBLE-", "TRIPLE-", "QUAD-", then "5th", "6th", ...; revision 0 (or an empty list) has no name.
std::string RevisionName(std::int16_t revision, const std::vector<Revision>& revisions);

}  // namespace vantprint
