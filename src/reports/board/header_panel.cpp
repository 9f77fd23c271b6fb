/*
 * Reads the headerboard facts and draws them twice: in the headerboard box and above the cast
 * index. ReadHeaderFacts gathers project data entries and the crew assigned to three jobs.
 * DrawHeaderboard frames the box, puts each band caption level with its band on a ruler strip,
 * writes the facts, and, standing up, lists the board's elements until the box is full.
 * PrintCastIndex queries performer categories, their players and elements, then prints one line
 * per element with page breaks. Both drawers rely on the fixed order of the eight facts from
 * Facts.
 */
#include "reports/board/header_panel.h"

#include <unordered_map>

#include "companions/crew_directory.h"
#include "component/component.h"
#include "component/query_helpers.h"
#include "layouts/row_values.h"
#include "output/boxed_text.h"
#include "output/page_frame.h"

namespace vantprint::board {

namespace {

// The headerboard: bold Arial 8, labels at the left, values beside them, rows 200 apart.
constexpr double kFactSize = 8;
constexpr double kFactInset = 100;
constexpr double kFactValueOffset = 1500;
constexpr double kFactRow = 200;
// The captions' column at the right of a standing headerboard, and their row at the foot of a
// lying one.
constexpr double kCaptionColumn = 1000;
constexpr double kCaptionRow = 260;
constexpr double kCaptionSize = 7;
// The element list below the facts.
constexpr double kElementSize = 7;
constexpr double kElementRow = 170;
constexpr double kElementNameOffset = 350;

// The cast index page.
constexpr double kIndexLabelX = 800;
constexpr double kIndexValueX = 2200;
constexpr double kIndexCrewLabelX = 6000;
constexpr double kIndexCrewValueX = 7400;
constexpr double kIndexFirstRow = 500;
constexpr double kIndexRow = 200;
constexpr double kIndexFontSize = 9;
// The facts above the index: bold Arial 8, so the longest label ends before its value.
constexpr double kIndexFactSize = 8;
constexpr double kIndexLine = 240;
constexpr double kNoX = 800;
constexpr double kItemX = 1500;
constexpr double kCategoryX = 5200;
constexpr double kCharacterX = 7600;

struct Fact {
  const char* label;
  std::string value;
};

// The order matters: the cast index pairs entry i with entry 4 + i, and a lying headerboard puts
// the first four in one column and the rest in the next.
std::vector<Fact> Facts(const HeaderFacts& f) {
  return {{"TITLE:", f.title},
          {"COMPANY:", f.company},
          {"EPISODE:", f.episode},
          {"PRODUCTION #:", f.productionNumber},
          {"DIRECTOR:", f.director},
          {"PRODUCER:", f.producer},
          {"ASST DIRECTOR:", f.assistantDirector},
          {"CATEGORY:", f.category}};
}

void TextAt(OutputDevice& device, double x, double y, const std::string& text) {
  MoveTo(device, x, y);
  device.Text(text);
}

// A value cut to one line of the width (only that line of a long value is wrapped).
void ValueAt(OutputDevice& device, double x, double y, double width, const std::string& text) {
  const double height = LineHeight(device);
  // TextInBox reports how many bytes fit one line of the box; cutting the text there keeps a long
  // value from spilling over the next row.
  device.TextBox(text.substr(0, TextInBox(device, text, width, height).bytes), x, y, width, height);
}

}  // namespace

HeaderFacts ReadHeaderFacts(Component& c, const std::string& categoryCaption) {
  HeaderFacts facts;
  // One data entry holds title, episode and production number in DATA1 to DATA3; without it they
  // stay empty.
  Recordset rs = ROsqlString(
      c, "SELECT DATA1, DATA2, DATA3 FROM DATA WHERE KEY = " + SqlQuote("[*PROJECT_TITLE*]"));
  if (!rs.IsEOF()) {
    facts.title = TrimBlanks(FieldText(rs, "DATA1"));
    facts.episode = TrimBlanks(FieldText(rs, "DATA2"));
    facts.productionNumber = TrimBlanks(FieldText(rs, "DATA3"));
  }
  CloseRecordset(rs);
  facts.company = TrimBlanks(DataLookup(c, "[*PRODUCTION_COMPANY*]", "", "DATA1"));
  std::unique_ptr<CrewDirectory> crew = CreateCrewDirectory(c);
  // With no "Crew" category, crewCategory is 0 and all three people come back empty without an
  // element lookup; an unknown job gives element 0 and an empty name as well.
  const std::int32_t crewCategory = crew->CategoryNumber("Crew");
  auto person = [&](const char* job) -> std::string {
    const std::int32_t element = crewCategory ? crew->ElementId(crewCategory, job) : 0;
    return element ? crew->AssignedPersonText(element) : "";
  };
  facts.director = person("Director");
  facts.producer = person("Producer");
  facts.assistantDirector = person("1st A.D.");
  facts.category = categoryCaption;
  return facts;
}

void DrawHeaderboard(OutputDevice& device, const StripFrame::Box& box, const HeaderFacts& facts,
                     const StripFrame& strip, const std::vector<StripBand>& captions,
                     const Board& board) {
  DeviceStateSaver saved(device);
  device.SetTextColor(kBlack);
  device.SetPen({8, 0, kBlack});
  device.SetBrush({kBrushSolid, kWhite});
  device.DrawRectangle(box.x1, box.y1, box.x2, box.y2);

  // The captions, each beside its band.
  SetDeviceFont(device, "Arial", kCaptionSize, true);
  device.SetTextAlign(7);  // centred, in the middle
  device.SetPenWidth(1);
  double factsRight = box.x2;
  for (const StripBand& band : captions) {
    // The band's place along the ruler strip becomes a page box. Standing up, its y range sets the
    // caption's row in the right-hand column; lying, its x range sets the caption's cell in the
    // foot row. The ruler is at the headerboard's position, so captions line up with the bands.
    StripFrame::Box at = strip.Area(band.along, band.extent, 0, 0);
    if (strip.upright) {
      const double x = box.x2 - kCaptionColumn;
      device.DrawLine(x, at.y1, box.x2, at.y1);
      device.TextBox(band.caption, x, at.y1, kCaptionColumn, at.y2 - at.y1);
    } else {
      const double y = box.y2 - kCaptionRow;
      device.DrawLine(at.x1, y, at.x1, box.y2);
      device.TextBox(band.caption, at.x1, y, at.x2 - at.x1, kCaptionRow);
    }
  }
  if (strip.upright) {
    // Standing up, the caption column is cut off the facts' width, and a divider marks the
    // boundary.
    factsRight = box.x2 - kCaptionColumn;
    device.DrawLine(factsRight, box.y1, factsRight, box.y2);
  } else {
    device.DrawLine(box.x1, box.y2 - kCaptionRow, box.x2, box.y2 - kCaptionRow);
  }
  device.SetTextAlign(0);

  // The facts: one column standing up, two lying down.
  SetDeviceFont(device, "Arial", kFactSize, true);
  std::vector<Fact> facts_ = Facts(facts);
  // Example, lying: perColumn 4, so fact 5 (PRODUCER) goes to column 1, row 1, at x1 + columnWidth
  // + inset and y + 200. Standing up, perColumn is 8 and every fact stays in column 0.
  const size_t perColumn = strip.upright ? facts_.size() : 4;
  const double columnWidth = strip.upright ? factsRight - box.x1 : (box.x2 - box.x1) / 2;
  double y = box.y1 + kFactInset;
  for (size_t i = 0; i < facts_.size(); ++i) {
    const double x = box.x1 + (i / perColumn) * columnWidth + kFactInset;
    const double rowY = y + (i % perColumn) * kFactRow;
    TextAt(device, x, rowY, facts_[i].label);
    // The value's width leaves room for the label offset and an inset on each side.
    ValueAt(device, x + kFactValueOffset, rowY, columnWidth - kFactValueOffset - 2 * kFactInset,
            facts_[i].value);
  }
  // A lying headerboard lists no elements.
  if (!strip.upright) return;

  // Standing up, the elements of the strips' categories by number, as far as they fit.
  y += perColumn * kFactRow + kFactRow;
  const double bottom = box.y2 - kFactInset - kElementRow;
  const double x = box.x1 + kFactInset;
  const double nameWidth = factsRight - x - kElementNameOffset - kFactInset;
  for (const BoardCategory& category : board.categories) {
    bool headed = false;
    for (const BoardElement& element : board.elements) {
      if (element.category != category.number) continue;
      // A category's first element needs two rows (heading and line), later ones one. When a row
      // does not fit, "(more...)" is written and drawing ends for all remaining categories.
      if (y + (headed ? 1 : 2) * kElementRow > bottom) {
        SetDeviceFont(device, "Arial", kElementSize, false, true);
        TextAt(device, x, y, "(more...)");
        return;
      }
      if (!headed) {
        SetDeviceFont(device, "Arial", kElementSize, true);
        TextAt(device, x, y, category.name);
        y += kElementRow;
        headed = true;
      }
      SetDeviceFont(device, "Arial", kElementSize);
      TextAt(device, x, y, std::to_string(element.number));
      ValueAt(device, x + kElementNameOffset, y, nameWidth, element.name);
      y += kElementRow;
    }
    // The half-row gap follows only a category that showed elements; a category with none gets no
    // heading either.
    if (headed) y += kElementRow / 2;
  }
}

void PrintCastIndex(Component& c, OutputDevice& device, const HeaderFacts& facts,
                    double pageBottom) {
  struct Line {
    std::string number, item, category, character;
  };
  // The performer categories, their elements and who plays them.
  std::unordered_map<std::int32_t, std::string> categoryName;
  std::string categories;
  // The category numbers build a comma-separated list for the IN clauses below; with no performer
  // categories, no queries run and the index has only its facts, title and headings.
  Recordset rs = ROsqlString(c, "SELECT CATEGORY, DESCRIPT FROM CATEGORIES WHERE TYPE = " +
                                    std::to_string(kPerformerType));
  for (; !rs.IsEOF(); rs.MoveNext()) {
    categoryName[RowInt32(rs, "CATEGORY")] = TrimBlanks(FieldText(rs, "DESCRIPT"));
    categories += (categories.empty() ? "" : ", ") + FieldText(rs, "CATEGORY");
  }
  CloseRecordset(rs);
  std::vector<Line> lines;
  if (!categories.empty()) {
    std::unique_ptr<CrewDirectory> crew = CreateCrewDirectory(c);
    std::unordered_map<std::int32_t, std::string> players;
    // Rows come sorted by last and first name, so each element's players are joined with ", " in
    // that order.
    rs = ROsqlString(c,
                     "SELECT PEOPLEATTRIBS.ATTRIBUTE, PEOPLE.* FROM (PEOPLEATTRIBS INNER JOIN "
                     "PEOPLE ON PEOPLEATTRIBS.PERSONID = PEOPLE.PERSONID) INNER JOIN ATTRIBUTES "
                     "ON PEOPLEATTRIBS.ATTRIBUTE = ATTRIBUTES.ATTRIBUTE WHERE "
                     "ATTRIBUTES.CATEGORY IN (" +
                         categories + ") ORDER BY PEOPLE.LASTNAME, PEOPLE.FIRSTNAME");
    for (; !rs.IsEOF(); rs.MoveNext()) {
      std::string& names = players[RowInt32(rs, "ATTRIBUTE")];
      names += (names.empty() ? "" : ", ") + crew->ForwardName(rs);
    }
    CloseRecordset(rs);
    rs = ROsqlString(c,
                     "SELECT ATTRIBUTE, CATEGORY, SEQ_NUM, DESCRIPT FROM ATTRIBUTES WHERE CATEGORY "
                     "IN (" +
                         categories + ") ORDER BY CATEGORY, SEQ_NUM, DESCRIPT");
    for (; !rs.IsEOF(); rs.MoveNext()) {
      // operator[] yields an empty player or category name for an element no one plays or a
      // category not read.
      lines.push_back({FieldText(rs, "SEQ_NUM"), players[RowInt32(rs, "ATTRIBUTE")],
                       categoryName[RowInt32(rs, "CATEGORY")],
                       TrimBlanks(FieldText(rs, "DESCRIPT"))});
    }
    CloseRecordset(rs);
  }

  DeviceStateSaver saved(device);
  device.SetTextColor(kBlack);
  double y = kIndexFirstRow;
  auto facts_ = Facts(facts);
  SetDeviceFont(device, "Arial", kIndexFactSize, true);
  // Four rows: facts 0 to 3 (title, company, episode, production number) on the left, 4 to 7
  // (director, producer, assistant director, category) on the right.
  for (size_t i = 0; i < 4; ++i) {
    TextAt(device, kIndexLabelX, y + i * kIndexRow, facts_[i].label);
    ValueAt(device, kIndexValueX, y + i * kIndexRow, kIndexCrewLabelX - kIndexValueX - 200,
            facts_[i].value);
    TextAt(device, kIndexCrewLabelX, y + i * kIndexRow, facts_[4 + i].label);
    ValueAt(device, kIndexCrewValueX, y + i * kIndexRow,
            device.PageWidth() - kIndexCrewValueX - kIndexLabelX, facts_[4 + i].value);
  }
  // Four fact rows and one blank row.
  y += 5 * kIndexRow;
  SetDeviceFont(device, "Arial", kIndexFontSize, true);
  TextAt(device, kIndexLabelX, y, kCastIndexTitle);
  y += kIndexLine * 1.5;
  // Shared by the first and each later page; it advances y by reference, leaving one line of
  // headings.
  auto headings = [&] {
    SetDeviceFont(device, "Arial", kIndexFontSize, false, false, true);
    TextAt(device, kNoX, y, "No.");
    TextAt(device, kItemX, y, "Item");
    TextAt(device, kCategoryX, y, "Category");
    TextAt(device, kCharacterX, y, "Character");
    SetDeviceFont(device, "Arial", kIndexFontSize);
    y += kIndexLine;
  };
  headings();
  const double characterWidth = device.PageWidth() - kCharacterX - kNoX;
  for (const Line& line : lines) {
    // A line that would cross pageBottom starts a new page, which repeats only the headings, not
    // the facts or title.
    if (y + kIndexLine > pageBottom) {
      device.NewPage();
      y = kIndexFirstRow;
      headings();
    }
    TextAt(device, kNoX, y, line.number);
    ValueAt(device, kItemX, y, kCategoryX - kItemX - 100, line.item);
    ValueAt(device, kCategoryX, y, kCharacterX - kCategoryX - 100, line.category);
    ValueAt(device, kCharacterX, y, characterWidth, line.character);
    y += kIndexLine;
  }
}

}  // namespace vantprint::board
