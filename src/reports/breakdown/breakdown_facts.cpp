/*
 * Gathers what one breakdown sheet prints: ReadScene folds the scene's strips into its identity
 * and total length, ReadBoxes reads the sheet's category boxes and fills each through
 * ElementLines, and ReadNotes collects the notes text. ReadBreakdownFacts calls them in that
 * order, sharing one crew directory between the scene and box readers, and adds the project title.
 */
#include "reports/breakdown/breakdown_facts.h"

#include <algorithm>

#include "companions/crew_directory.h"
#include "component/component.h"
#include "component/number_text.h"
#include "component/query_helpers.h"
#include "schedule/page_length.h"
#include "schedule/scene_heading.h"

namespace vantprint {

namespace {

// Trims spaces only, not tabs: "  12A " gives "12A", and a text of nothing but blanks gives the
// empty string.
std::string Trimmed(const std::string& text) {
  size_t a = text.find_first_not_of(' '), b = text.find_last_not_of(' ');
  return a == std::string::npos ? "" : text.substr(a, b - a + 1);
}

// One letter in either case after trimming; anything else, blank included, reads OTHER.
std::string IntExtText(const std::string& code) {
  const std::string t = Trimmed(code);
  return t == "I" || t == "i" ? "INT" : t == "E" || t == "e" ? "EXT" : "OTHER";
}

std::string DayNightText(const std::string& code) {
  const std::string t = Trimmed(code);
  return t == "D" || t == "d" ? "DAY" : t == "N" || t == "n" ? "NIGHT" : "OTHER";
}

BreakdownScene ReadScene(Component& c, CrewDirectory& crew, std::int32_t stripID) {
  const std::string id = std::to_string(stripID);
  // The strip and the board strips naming it as BDPARENT are read together in SEQ_START order, so
  // a scene split over several strips prints as one.
  Recordset strips =
      ROsqlString(c, "SELECT * FROM SCD WHERE (STRIPID = " + id + " OR BDPARENT = " + id +
                         ") AND BOARD_STRIP = True ORDER BY SEQ_START");
  // A strip not on the board matches nothing above, so it is read on its own, whatever its
  // BOARD_STRIP.
  if (strips.IsEOF()) {
    CloseRecordset(strips);
    strips = ROsqlString(c, "SELECT * FROM SCD WHERE STRIPID = " + id);
  }
  BreakdownScene scene;
  std::string pages;
  bool first = true;
  for (; !strips.IsEOF(); strips.MoveNext()) {
    const std::string number = Trimmed(FieldText(strips, "SCENENUM"));
    if (!number.empty()) scene.sceneList += (scene.sceneList.empty() ? "" : ", ") + number;
    const std::string override = Trimmed(FieldText(strips, "OVERRIDEPAGES"));
    // A non-blank OVERRIDEPAGES wins; otherwise LINECOUNT is turned into a length at
    // c.LinesPerPage lines a page.
    const std::string length =
        !override.empty()
            ? override
            : FormatPageLength(TextToInt32(FieldText(strips, "LINECOUNT")), c.LinesPerPage);
    pages = AddPageLengths(pages, length);
    // Scene numbers and lengths come from every strip, but the identity fields below come only
    // from the first, the one with the lowest SEQ_START.
    if (!first) continue;
    first = false;
    scene.intExt = IntExtText(FieldText(strips, "INT_EXT"));
    scene.dayNight = DayNightText(FieldText(strips, "DAY_NITE"));
    scene.description = Trimmed(FieldText(strips, "DESC"));
    scene.setting = ParseSceneHeading(FieldText(strips, "NAME")).location;
    scene.location = crew.LocationName(TextToInt32(FieldText(strips, "LOCATIONID")),
                                       TextToInt32(FieldText(strips, "SUBLOCID")));
    scene.storyDay = Trimmed(FieldText(strips, "STORYDAY"));
  }
  CloseRecordset(strips);
  // With no strip rows at all, pageCount is empty and every other field keeps its default.
  scene.pageCount = pages;

  Recordset script =
      ROsqlString(c, "SELECT PAGE FROM SCR WHERE STRIPID = " + id + " ORDER BY SEQ_NUM");
  // Only the first script row by SEQ_NUM gives the page; no script rows leave scriptPage empty.
  if (!script.IsEOF()) scene.scriptPage = Trimmed(FieldText(script, "PAGE"));
  CloseRecordset(script);
  return scene;
}

// Numbered lines read "SEQ_NUM. name" in SEQ_NUM order with SEQ_NUM untrimmed; other lines are the
// bare name in DESCRIPT order.
std::vector<std::string> ElementLines(Component& c, std::int32_t stripID, std::int32_t category,
                                      bool numbered) {
  Recordset rs = ROsqlString(
      c,
      "SELECT DISTINCTROW ATTRIBUTES.DESCRIPT, ATTRIBUTES.CATEGORY, ATTRIBUTES.SEQ_NUM, "
      "BD.STRIPID FROM BD INNER JOIN ATTRIBUTES ON BD.ATTRIBUTE = ATTRIBUTES.ATTRIBUTE WHERE "
      "STRIPID = " +
          std::to_string(stripID) + " AND ATTRIBUTES.CATEGORY = " + std::to_string(category) +
          (numbered ? " ORDER BY ATTRIBUTES.SEQ_NUM" : " ORDER BY ATTRIBUTES.DESCRIPT"));
  std::vector<std::string> lines;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    const std::string name = Trimmed(FieldText(rs, "DESCRIPT"));
    lines.push_back(numbered ? FieldText(rs, "SEQ_NUM") + ". " + name : name);
  }
  CloseRecordset(rs);
  return lines;
}

std::vector<BreakdownBox> ReadBoxes(Component& c, CrewDirectory& crew, std::int32_t stripID) {
  std::vector<BreakdownBox> boxes;
  // The box definitions are the same for every scene; only the element lines depend on stripID.
  Recordset rs = ROsqlString(c,
                             "SELECT * FROM DATA WHERE KEY = \"[*BDITM*]\" AND DATA3 = \"LISTBOX\" "
                             "ORDER BY SEQ_NUM");
  for (; !rs.IsEOF(); rs.MoveNext()) {
    BreakdownBox box;
    box.category = TextToInt32(FieldText(rs, "XREFNUM"));
    box.title = Trimmed(FieldText(rs, "SUBKEYUPLO"));
    box.band = TextToInt32(FieldText(rs, "DATA1"));
    box.text = TextToInt32(FieldText(rs, "DATA2"));
    boxes.push_back(box);
  }
  CloseRecordset(rs);
  // The numbered category (cast) comes first; the rest keep their order.
  const std::int32_t cast = crew.CategoryNumber("Cast");
  auto numbered = std::find_if(boxes.begin(), boxes.end(),
                               [cast](const BreakdownBox& b) { return b.category == cast; });
  // std::rotate moves the cast box to the front and shifts the boxes before it back one place: A,
  // B, Cast, D becomes Cast, A, B, D.
  if (numbered != boxes.end()) std::rotate(boxes.begin(), numbered, numbered + 1);
  // Truncating after the rotation keeps the cast box however far down it is defined, and the
  // element queries below run only for the boxes kept.
  if (boxes.size() > kMaxBreakdownBoxes) boxes.resize(kMaxBreakdownBoxes);
  for (BreakdownBox& box : boxes)
    box.lines = ElementLines(c, stripID, box.category, cast != 0 && box.category == cast);
  return boxes;
}

std::string ReadNotes(Component& c, std::int32_t stripID) {
  std::string notes;
  // Each text is trimmed and added only when not blank, one per line, so blank fields leave no
  // empty lines.
  auto add = [&notes](const std::string& text) {
    if (!Trimmed(text).empty()) notes += (notes.empty() ? "" : "\n") + Trimmed(text);
  };
  Recordset rs = ROsqlString(c,
                             "SELECT * FROM DATA WHERE KEY = \"[*BDITM*]\" AND DATA3 = \"TEXTBOX\" "
                             "ORDER BY SUBKEYUPLO");
  std::vector<std::int32_t> categories;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    // All TEXTBOX fields are added first in SUBKEYUPLO order; the element names of each row's
    // category are appended only after every row is read.
    for (const char* field : {"DATA1", "DATA2", "DATA4"}) add(FieldText(rs, field));
    categories.push_back(TextToInt32(FieldText(rs, "XREFNUM")));
  }
  CloseRecordset(rs);
  // The notes typed against the scene in the breakdown.
  for (std::int32_t category : categories)
    if (category != 0)
      for (const std::string& line : ElementLines(c, stripID, category, false)) add(line);
  return notes;
}

}  // namespace

BreakdownFacts ReadBreakdownFacts(Component& c, std::int32_t stripID) {
  // The directory lives for this call and serves both the location lookup in ReadScene and the
  // cast category lookup in ReadBoxes.
  std::unique_ptr<CrewDirectory> crew = CreateCrewDirectory(c);
  BreakdownFacts facts;
  facts.scene = ReadScene(c, *crew, stripID);
  facts.projectTitle = Trimmed(DataLookup(c, "[*PROJECT_TITLE*]", "", "DATA1"));
  // A blank project title is shown as "(Untitled Project)".
  if (facts.projectTitle.empty()) facts.projectTitle = "(Untitled Project)";
  facts.boxes = ReadBoxes(c, *crew, stripID);
  facts.notes = ReadNotes(c, stripID);
  return facts;
}

}  // namespace vantprint
