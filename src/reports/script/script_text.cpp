/*
 * Reads the script from the project database for printing: the PAGEINFO page table, the SCR
 * paragraphs in SEQ_NUM order with a scene entry for each run of a strip, the SYSDATA64 element
 * formats and the SYSDATA65 revision names. LoadScript reads the SCD board scenes first and looks
 * each strip up as its paragraphs begin. As it goes, it tells the user of interrupted scenes and
 * unknown strips. ElementFormats::Of and RevisionName answer lookups on what was loaded.
 */
#include "reports/script/script_text.h"

#include <map>
#include <set>

#include "component/component.h"
#include "component/number_text.h"
#include "component/query_helpers.h"

namespace vantprint {

// Shown at most once per LoadScript, at the first scene whose paragraphs resume after another
// scene's.
const char* const kSceneDataError =
    "WARNING: A scene data error has been found in this script.\n"
    "\n"
    "The text of your script is NOT affected by this error, but some breakdown\n"
    "data and some scene numbering may be out of sequence.\n"
    "\n"
    "The software will attempt to correct this for you now, but we recommend\n"
    "saving this script to a different name in order to preserve the original file\n"
    "for technical support.\n"
    "\n"
    "Press OK to continue loading the script.";

namespace {

std::int32_t Int32Of(const Recordset& rs, const char* field) {
  return TextToInt32(FieldText(rs, field));
}

// Any nonzero number counts as set.
bool FlagOf(const Recordset& rs, const char* field) {
  return Int32Of(rs, field) != 0;
}

void Notify(Component& c, const std::string& text) {
  if (c.ui) c.ui->Notify(text);
}

// SEQ_NUM order is the order page ranges are taken in; CREATION_INDEX and REVISION_INDEX are
// narrowed to 16 bits.
std::vector<ScriptPageInfo> ReadPages(Component& c) {
  std::vector<ScriptPageInfo> pages;
  Recordset rs = ROsqlString(c, "SELECT * FROM PAGEINFO ORDER BY SEQ_NUM");
  for (; !rs.IsEOF(); rs.MoveNext()) {
    pages.push_back({Int32Of(rs, "SEQ_NUM"), FieldText(rs, "PAGE"),
                     static_cast<std::int16_t>(Int32Of(rs, "CREATION_INDEX")),
                     static_cast<std::int16_t>(Int32Of(rs, "REVISION_INDEX")), FlagOf(rs, "LOCKED"),
                     FlagOf(rs, "DELETED")});
  }
  CloseRecordset(rs);
  return pages;
}

std::map<std::int32_t, ScriptScene> ReadBoardScenes(Component& c) {
  // Keyed by STRIPID, with a later row replacing an earlier one. Separator strips are left out, so
  // paragraphs on one are reported as having no scene description.
  std::map<std::int32_t, ScriptScene> scenes;
  Recordset rs = ROsqlString(c,
                             "SELECT STRIPID, SCENENUM, SEQ_START, SEQ_END, SHOOTDAYID FROM SCD "
                             "WHERE SEPARATOR_STRIP = False");
  for (; !rs.IsEOF(); rs.MoveNext()) {
    ScriptScene s{Int32Of(rs, "STRIPID"), FieldText(rs, "SCENENUM"), Int32Of(rs, "SEQ_START"),
                  Int32Of(rs, "SEQ_END"), Int32Of(rs, "SHOOTDAYID")};
    scenes[s.stripID] = s;
  }
  CloseRecordset(rs);
  return scenes;
}

}  // namespace

// A line type with no format row takes the action format, and fallback_ when there is no action
// format either.
const ElementFormat& ElementFormats::Of(std::int16_t lineType) const {
  auto found = formats_.find(lineType);
  if (found != formats_.end()) return found->second;
  auto action = formats_.find(line_type::kAction);
  return action != formats_.end() ? action->second : fallback_;
}

LoadedScript LoadScript(Component& c) {
  LoadedScript script;
  script.pages = ReadPages(c);
  const std::map<std::int32_t, ScriptScene> board = ReadBoardScenes(c);

  Recordset rs = ROsqlString(c, "SELECT * FROM SCR ORDER BY SEQ_NUM");
  // met holds the strips seen, inError those met again after another strip, and missing those
  // already reported as unknown.
  std::set<std::int32_t> met, inError, missing;
  std::int32_t currentStrip = 0;
  bool warned = false;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    ScriptParagraph p;
    p.seq = Int32Of(rs, "SEQ_NUM");
    p.lineType = static_cast<std::int16_t>(Int32Of(rs, "LINETYPE"));
    p.artificialHeading = FlagOf(rs, "ARTIFICIAL_HEADING");
    p.text = FieldText(rs, "TEXT");
    p.stripID = Int32Of(rs, "STRIPID");
    p.page = FieldText(rs, "PAGE");
    p.pageIndex = Int32Of(rs, "PAGEINDEX");
    p.revisionMark = FieldText(rs, "REVISION_MARK");
    p.sceneContinued = FlagOf(rs, "SCCONT");
    p.dialogueContinued = FlagOf(rs, "DLGCONT");
    // Strip 0 neither starts nor ends a run: strips 5, 0, 5 give one scene entry, while 5, 7, 5
    // give three and put strip 5 in error.
    if (p.stripID != 0 && p.stripID != currentStrip) {
      if (met.count(p.stripID)) {
        // The scene's paragraphs were interrupted by another scene's: it gets a further entry.
        if (!warned) Notify(c, kSceneDataError);
        warned = true;
        inError.insert(p.stripID);
      }
      met.insert(p.stripID);
      auto found = board.find(p.stripID);
      if (found != board.end()) {
        script.scenes.push_back(found->second);
      } else if (missing.insert(p.stripID).second) {
        Notify(c, "Internal error: could not find scene description for internal ID# " +
                      std::to_string(p.stripID));
      }
    }
    if (p.stripID != 0) currentStrip = p.stripID;
    script.paragraphs.push_back(std::move(p));
  }
  CloseRecordset(rs);
  // Counts strips, not interruptions: a scene broken twice counts once.
  script.scenesInError = static_cast<int>(inError.size());
  if (script.scenesInError > 0) {
    Notify(c, std::to_string(script.scenesInError) +
                  (script.scenesInError == 1 ? " scene was" : " scenes were") +
                  " affected by the scene data error.");
  }
  return script;
}

ElementFormats LoadElementFormats(Component& c) {
  ElementFormats formats;
  Recordset rs = ROsqlString(c, "SELECT * FROM DATA WHERE KEY = \"SYSDATA64\" ORDER BY XREFNUM");
  for (; !rs.IsEOF(); rs.MoveNext()) {
    ElementFormat f;
    f.name = FieldText(rs, "SUBKEY");
    f.upperCase = FieldText(rs, "SUBKEYUPLO") == "Y";
    // A left indent of zero or less keeps the default; a right edge is taken only when it lies
    // right of the left edge in use.
    if (std::int32_t left = TextToInt32(FieldText(rs, "DATA1")); left > 0) f.left = left;
    if (std::int32_t right = TextToInt32(FieldText(rs, "DATA2")); right > f.left) f.right = right;
    f.secondFlag = FieldText(rs, "DATA3") == "Y";
    f.blankLinesBefore = static_cast<std::int16_t>(Int32Of(rs, "SEQ_NUM"));
    f.extra = static_cast<std::int16_t>(Int32Of(rs, "XREFNUM2"));
    formats.Set(static_cast<std::int16_t>(Int32Of(rs, "XREFNUM")), f);
  }
  CloseRecordset(rs);
  return formats;
}

std::vector<Revision> LoadRevisions(Component& c) {
  std::vector<Revision> revisions;
  Recordset rs = ROsqlString(c, "SELECT * FROM DATA WHERE KEY = \"SYSDATA65\" ORDER BY XREFNUM");
  for (; !rs.IsEOF(); rs.MoveNext())
    revisions.push_back({FieldText(rs, "DATA1"), FieldText(rs, "DATA2")});
  CloseRecordset(rs);
  return revisions;
}

std::string RevisionName(std::int16_t revision, const std::vector<Revision>& revisions) {
  const int n = static_cast<int>(revisions.size());
  // Revisions number from 1; zero, a negative number or an empty list give no name.
  if (revision <= 0 || n == 0) return "";
  int r = revision, rounds = 0;
  // Past the list's end the names come round again with a prefix: with 5 names, revision 7 gives
  // "DOUBLE-" and the second name, and revision 21 gives "5th" and the first.
  while (r > n) {
    r -= n;
    ++rounds;
  }
  static const char* const kPrefixes[] = {"", "DOUBLE-", "TRIPLE-", "QUAD-"};
  std::string prefix = rounds < 4 ? kPrefixes[rounds] : std::to_string(rounds + 1) + "th";
  return prefix + revisions[r - 1].name;
}

}  // namespace vantprint
