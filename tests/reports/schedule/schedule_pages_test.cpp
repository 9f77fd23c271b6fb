// The schedules on a production unlike the demo: long set, location, element and crew names, an
// omitted scene, a combined strip headed by its last scene, and Greek, Cyrillic, Arabic, Chinese
// and Japanese names. Every word prints, inside the printable area, without one text over another.
#include <gtest/gtest.h>

#include "reports/schedule/one_line_schedule.h"
#include "reports/schedule/schedule_fixture.h"
#include "reports/schedule/schedule_sheet.h"
#include "reports/schedule/shooting_schedule.h"
#include "schedule/grid_companion.h"

namespace vantprint::testing {
namespace {

//   SEQ  STRIPID  what
//    10     1     scene 1, a long set and description, typed-in length 2     cast 1, 2, 5, 7, 8
//    20    22     scene 22 heading a combined strip of scenes 20 (3/8), 21 (2/8) and 22 (1):
//                 its parts come before it in the script
//    30     3     scene 5, omitted, typed-in length 1
//    35     4     scene 6, typed-in length 4/8
//    40   100     the only day break, 2027-05-17
constexpr const char* kLongNames = R"SQL(
INSERT INTO DATA ("KEY", SUBKEY, DATA1, DATA3) VALUES ('[*PROJECT_TITLE*]', '', 'THE LONG ROAD HOME', 'LR-1');
INSERT INTO DATA ("KEY", SUBKEY, DATA1) VALUES ('[*PRODUCTION_COMPANY*]', '', 'Lanternfish Pictures');
INSERT INTO DATA ("KEY", SUBKEY, SUBKEYUPLO, XREFNUM, DATA3, SEQ_NUM) VALUES
  ('[*BDITM*]', 'CAST', 'Cast', 1, 'LISTBOX', 1),
  ('[*BDITM*]', 'PROPS', 'Props and Hand-Held Set Dressing Items', 5, 'LISTBOX', 2);
INSERT INTO CATEGORIES (CATEGORY, DESCRIPT, TYPE) VALUES (1, 'Cast', 1), (5, 'Props', 0), (9, 'Crew', 2);
INSERT INTO ATTRIBUTES (ATTRIBUTE, CATEGORY, DESCRIPT, SEQ_NUM) VALUES
  (11, 1, 'ΑΛΕΞΑΝΔΡΟΣ ΠΑΠΑΔΟΠΟΥΛΟΣ', 1), (12, 1, 'ЕКАТЕРИНА СМИРНОВА-ВОРОНЦОВА', 2),
  (13, 1, 'عمر الشريف', 5), (14, 1, '王小明', 7), (15, 1, '山田太郎', 8),
  (51, 5, 'Antique brass telescope with a cracked lens and a leather strap', 1),
  (91, 9, 'Producer', 1), (92, 9, 'Director', 2), (93, 9, 'Production Manager', 3),
  (94, 9, '1st A.D.', 4);
INSERT INTO PEOPLE (PERSONID, LASTNAME, FIRSTNAME) VALUES
  (1, 'Konstantinopoulou-Wetherington-Abernathy', 'Maximiliana Evangelina'),
  (2, 'Lindqvist', 'Jonas'), (3, 'Mendes', 'Carla'), (4, 'Baptiste', 'Leo');
INSERT INTO PEOPLEATTRIBS (PERSONID, ATTRIBUTE) VALUES (1, 91), (2, 92), (3, 93), (4, 94);
INSERT INTO Locations (LOCATIONID, NAME) VALUES
  (1, 'The Old Lighthouse Keeper''s Cottage on the Northern Headland Coast Road');
INSERT INTO SCD (STRIPID, SEQ_NUM, BOARD_STRIP, SEPARATOR_STRIP, FLAGS, NAME, "DESC", BDPARENT,
                 SCENENUM, SEQ_START, SEQ_END, LINECOUNT, OVERRIDEPAGES, LOCATIONID, SUBLOCID,
                 DAY_NITE, INT_EXT, OMITTED) VALUES
  (1, 10, -1, 0, '', 'INT. ABANDONED VICTORIAN RAILWAY STATION WAITING ROOM AND TICKET OFFICE - NIGHT',
   'Alexandros and Ekaterina wait for the last train while the storm tears the roof apart', 0,
   '1', 1, 2, 0, '2', 1, 0, 'N', 'I', 0),
  (22, 20, -1, 0, '', 'EXT. HARBOUR - DAY', 'The boats come in', 22, '22', 30, 31, 0, '1', 1, 0,
   'D', 'E', 0),
  (20, NULL, -1, 0, '', '', '', 22, '20', 10, 11, 0, '3/8', NULL, 0, 'D', 'E', 0),
  (21, NULL, -1, 0, '', '', '', 22, '21', 20, 21, 0, '2/8', NULL, 0, 'D', 'E', 0),
  (3, 30, -1, 0, '', 'INT. SHED - DAY', 'Cut from the script', 0, '5', 40, 41, 0, '1', NULL, 0,
   'D', 'I', -1),
  (4, 35, -1, 0, '', 'EXT. PIER - DAWN', 'Omar and Xiaoming', 0, '6', 50, 51, 0, '4/8', NULL, 0,
   'D', 'E', 0),
  (100, 40, -1, -1, '2NNNN', '2027-05-17', '', 0, '', NULL, NULL, NULL, '', NULL, NULL, NULL,
   NULL, 0);
INSERT INTO BD (STRIPID, CATEGORY, ATTRIBUTE) VALUES
  (1, 1, 11), (1, 1, 12), (1, 1, 13), (1, 1, 14), (1, 1, 15), (1, 5, 51), (4, 1, 13), (4, 1, 14);
)SQL";

// The day's strips as the grid companion gives them to the print procedures.
ScheduleItem TheDay(Component& c) {
  // The grid is asked for 56 lines a page, the fixture's script length, and only the first three
  // columns of each grid row are kept. The trailing empty strip ends the rows the report reads,
  // since it stops at its first empty row.
  ScheduleItem item;
  item.endPosition = 40;
  item.caption = "Day 1: Monday May 17, 2027";
  for (const StripGrid::Row& row : CreateGridCompanion(c)->StripGridOf(56, "40~100").rows)
    item.strips.push_back({row[0], row[1], row[2]});
  item.strips.push_back({});
  return item;
}

// The text without its blanks: a wrapped text is its lines one after another, broken at a blank
// or after a hyphen.
std::string Squeezed(const std::string& text) {
  std::string out;
  // Only the plain blank is dropped; a break after a hyphen leaves the hyphen in the text, so the
  // squeezed lines still join to the squeezed whole.
  for (char ch : text)
    if (ch != ' ') out += ch;
  return out;
}

// The texts of the pages in drawing order, without blanks.
std::string PrintedStream(const Document& doc) {
  std::string stream;
  for (const Page& page : doc.pages)
    for (const TextOp* t : page.Texts()) stream += Squeezed(t->text) + "|";
  return stream;
}

// Every word of the text printed, in order, though its lines may be apart.
void ExpectPrinted(const std::string& stream, const std::string& text) {
  std::string joined;
  // Dropping the separators joins the lines of a wrapped text back together. With the blanks also
  // gone, a text broken across several ops at a blank still matches as one string.
  for (char ch : stream)
    if (ch != '|') joined += ch;
  EXPECT_NE(joined.find(Squeezed(text)), std::string::npos) << text << " in " << stream;
}

// Nothing is cut with "...", every text lies inside the area, and no two texts overlap.
void ExpectWholeAndApart(const Page& page, const SheetArea& area) {
  // Any "..." anywhere on the page fails the test, so long names must wrap rather than be cut.
  EXPECT_EQ(page.AllText().find("..."), std::string::npos) << page.AllText();

  const std::vector<const TextOp*> ops = page.Texts();
  // Each text must lie inside the area, with half a unit of slack on every edge.
  for (const TextOp* t : ops) {
    EXPECT_GE(t->x, area.left - 0.5) << t->text;
    EXPECT_LE(t->x + t->width, area.right + 0.5) << t->text;
    EXPECT_GE(t->y, area.top - 0.5) << t->text;
    EXPECT_LE(t->y + t->height, area.bottom + 0.5) << t->text;
  }
  for (std::size_t i = 0; i < ops.size(); ++i) {
    for (std::size_t j = i + 1; j < ops.size(); ++j) {
      const TextOp& a = *ops[i];
      const TextOp& b = *ops[j];
      // Two boxes count as apart when, on either axis, one ends no more than one unit past where
      // the other starts. For example, a at x 0 with width 10 and b at x 9.5 are apart, since 10
      // <= 10.5.
      const bool apart = a.x + a.width <= b.x + 1 || b.x + b.width <= a.x + 1 ||
                         a.y + a.height <= b.y + 1 || b.y + b.height <= a.y + 1;
      EXPECT_TRUE(apart) << "\"" << a.text << "\" over \"" << b.text << "\"";
    }
  }
}

// Looks the anchor up by its text and returns null when no text matches it. Otherwise it returns a
// text within one unit of the anchor's y that contains part; the anchor itself qualifies if it
// contains part.
const TextOp* OnLineOf(const Page& page, const std::string& anchor, const std::string& part) {
  const TextOp* a = page.FindText(anchor);
  if (!a) return nullptr;
  for (const TextOp* t : page.Texts())
    if (std::abs(t->y - a->y) < 1 && t->text.find(part) != std::string::npos) return t;
  return nullptr;
}

TEST(SchedulePages, OneLineScheduleWrapsLongTextsMarksOmittedScenesAndNamesEveryPart) {
  RecordedRun run(kLongNames);
  run.device.StartDoc();
  OneLineSchedule report(run.component());
  const ScheduleItem item = TheDay(run.component());
  ASSERT_TRUE(report.PrintItem(item));
  run.device.EndDoc();
  ASSERT_EQ(run.document().PageCount(), 1);
  const Page& page = run.document().PageAt(1);
  const SheetArea area = PrintableAreaOf(run.component().printMargins, run.device);

  // A combined strip is named by all its scene numbers in script order, with 20 and 21 before the
  // head 22, and the omitted scene 5 is marked as omitted. Both grid lines of every strip must
  // also print in full.
  std::vector<std::string> texts = {
      "Maximiliana Evangelina Konstantinopoulou-Wetherington-Abernathy", "Scene 20, 21, 22",
      "Scene 5 OMITTED"};
  for (const GridStrip& row : item.strips) {
    texts.push_back(row.firstLine);
    texts.push_back(row.secondLine);
  }
  ExpectWholeAndApart(page, area);
  const std::string stream = PrintedStream(run.document());
  for (const std::string& text : texts) ExpectPrinted(stream, text);
  // Bars on both sides mean one whole text reading just "Scene 22".
  EXPECT_EQ(stream.find("|Scene22|"), std::string::npos) << "the head's number alone";

  // Plurals, and the omitted scene has no length: 2 + 1-5/8 + 4/8 = 4-1/8.
  EXPECT_NE(page.FindText("FILM SHOOTS - 1 DAY:"), nullptr);
  // Each length sits on its strip's heading line. The combined strip shows the sum of its parts,
  // 3/8 + 2/8 + 1 = 1-5/8, and the omitted shed scene shows no length at all.
  EXPECT_NE(OnLineOf(page, "INT. ABANDONED", "2 pgs."), nullptr);
  EXPECT_NE(OnLineOf(page, "EXT. HARBOUR", "1-5/8 pgs."), nullptr);
  EXPECT_NE(OnLineOf(page, "EXT. PIER", "4/8 pgs."), nullptr);
  EXPECT_EQ(OnLineOf(page, "INT. SHED", "pg"), nullptr);
  // The one-line total writes its unit as ".pgs.", while the shooting schedule's total writes
  // "pgs.".
  EXPECT_NE(page.FindText("Total Pages 4-1/8 .pgs."), nullptr) << page.AllText();
}

TEST(SchedulePages, ShootingScheduleWrapsHeadingsLocationsAndElementNames) {
  RecordedRun run(kLongNames);
  run.device.StartDoc();
  ShootingScheduleOptions options;
  // The location and element blocks bring in the long cottage, prop and category names that must
  // wrap. Because the report may run over several pages, every page is checked.
  options.block.location = true;
  options.block.elements = true;
  ShootingSchedule report(run.component(), options);
  const ScheduleItem item = TheDay(run.component());
  ASSERT_TRUE(report.PrintItem(item));
  run.device.EndDoc();
  const SheetArea area = PrintableAreaOf(run.component().printMargins, run.device);

  // Cast entries print as the element's SEQ_NUM, a dot and the name; for example, the Arabic name
  // is 5.
  std::vector<std::string> texts = {
      "The Old Lighthouse Keeper's Cottage on the Northern Headland Coast Road",
      "Antique brass telescope with a cracked lens and a leather strap",
      "Props and Hand-Held Set Dressing Items",
      "1. ΑΛΕΞΑΝΔΡΟΣ ΠΑΠΑΔΟΠΟΥΛΟΣ",
      "2. ЕКАТЕРИНА СМИРНОВА-ВОРОНЦОВА",
      "5. عمر الشريف",
      "7. 王小明",
      "Scene 20, 21, 22",
      "Scene 5 OMITTED",
      "Total Pages 4-1/8 pgs."};
  for (const GridStrip& row : item.strips) {
    texts.push_back(row.firstLine);
    texts.push_back(row.secondLine);
  }
  for (int n = 1; n <= run.document().PageCount(); ++n) {
    SCOPED_TRACE("page " + std::to_string(n));
    ExpectWholeAndApart(run.document().PageAt(n), area);
  }
  const std::string stream = PrintedStream(run.document());
  for (const std::string& text : texts) ExpectPrinted(stream, text);
}

TEST(SchedulePages, AScheduleForOneLongNamedElementKeepsItsHeaderApartFromThePageNumber) {
  RecordedRun run(kLongNames);
  run.device.StartDoc();
  ShootingScheduleOptions options;
  // Element 51 is the long prop name. The title uses it as given, and the header uses it in
  // capitals with ONLY appended; the overlap check on page 1 keeps that header clear of the page
  // number.
  options.onlyElement = 51;
  options.onlyElementName = "Antique brass telescope with a cracked lens and a leather strap";
  ShootingSchedule report(run.component(), options);
  ASSERT_TRUE(report.PrintItem(TheDay(run.component())));
  run.device.EndDoc();
  ExpectWholeAndApart(run.document().PageAt(1),
                      PrintableAreaOf(run.component().printMargins, run.device));
  ExpectPrinted(PrintedStream(run.document()), "Shooting Schedule for " + options.onlyElementName);
  ExpectPrinted(
      PrintedStream(run.document()),
      "SCHEDULE FOR ANTIQUE BRASS TELESCOPE WITH A CRACKED LENS AND A LEATHER STRAP ONLY");
}

// Exactly "1" takes the singular "pg."; every other whole number and any fraction take "pgs.", and
// an empty length prints nothing.
TEST(SchedulePages, PageLengthsTakeTheirUnit) {
  const struct {
    const char* pages;
    const char* printed;
  } cases[] = {
      {"1", "1 pg."}, {"2", "2 pgs."}, {"3/8", "3/8 pgs."}, {"1-2/8", "1-2/8 pgs."}, {"", ""}};
  for (const auto& k : cases) EXPECT_EQ(PageLengthWithUnit(k.pages), k.printed) << k.pages;
}

}  // namespace
}  // namespace vantprint::testing
