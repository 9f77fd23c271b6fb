// The call sheet of a day that does not fit on one page: forty cast members and eighty extras on
// the last day of the small board, and crews of many sizes on the back page. Nothing is drawn
// outside the printable area, nobody is lost or listed twice, and every page names its day.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "output/output.h"
#include "reports/day/call_sheet_board.h"
#include "reports/day/day_reports.h"
#include "support/component_fixture.h"
#include "support/paper_checks.h"

namespace vantprint {
namespace {

// Scene 5 (strip 6, the last day) gets 40 more cast members, numbered 10 to 49, and 80 extras.
constexpr const char* kCrowd = R"SQL(
WITH RECURSIVE n(i) AS (SELECT 10 UNION ALL SELECT i + 1 FROM n WHERE i < 49)
INSERT INTO ATTRIBUTES SELECT 2000 + i, 1, 0, 'PLAYER ' || i, i, 0 FROM n;
WITH RECURSIVE n(i) AS (SELECT 10 UNION ALL SELECT i + 1 FROM n WHERE i < 49)
INSERT INTO BD (STRIPID, CATEGORY, ATTRIBUTE, NUMREQUIRED) SELECT 6, 1, 2000 + i, 1 FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 80)
INSERT INTO ATTRIBUTES SELECT 3000 + i, 2, 0, 'EXTRA ' || i, i, 0 FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 80)
INSERT INTO BD (STRIPID, CATEGORY, ATTRIBUTE, NUMREQUIRED) SELECT 6, 2, 3000 + i, 1 FROM n;
)SQL";

// Everything of the document inside the printable area every report keeps to.
void ExpectInsideThePaper(Component& c, const Document& doc) {
  const PrintableArea area = PrintableAreaOf(c);
  const std::vector<std::string> outside =
      testing::OpsOutside(doc, {area.left, area.top, area.right, area.bottom});
  EXPECT_TRUE(outside.empty()) << outside.front() << " and " << outside.size() - 1 << " more";
}

int Count(const Document& doc, int lastPage, const std::string& text) {
  int n = 0;
  for (int p = 1; p <= lastPage; ++p)
    for (const TextOp* t : doc.PageAt(p).Texts()) n += t->text == text;
  return n;
}

// The small board with more added, printed on a page recorder.
struct CrowdedDay {
  explicit CrowdedDay(const std::string& extra = kCrowd) : f(std::string(kBoard) + extra) {}
  testing::ComponentFixture f;
  PageRecorder device{DeviceKind::Preview, &f.ui};

  const Document& Print(bool front, bool back) {
    Component& c = f.component();
    c.outputDevice = &device;
    device.StartDoc();
    if (front) PrintCallSheetFront(c, 11, 104);
    if (front && back) device.NewPage();
    if (back) PrintCallSheetBack(c, 11, 104);
    device.EndDoc();
    return device.document();
  }
  // The first page of the back: the crew pages follow the front and its continuation sheets.
  static int FirstBackPage(const Document& doc) {
    for (int p = 1; p <= doc.PageCount(); ++p)
      if (doc.PageAt(p).FindText("C A L L   S H E E T   -   C R E W")) return p;
    return doc.PageCount() + 1;
  }
};

TEST(CallSheetFront, GoesOnToContinuationSheetsWithEveryCastMemberOnce) {
  CrowdedDay day;
  const Document& doc = day.Print(true, true);
  const int back = CrowdedDay::FirstBackPage(doc);
  ASSERT_GE(back, 3) << "the front runs over onto a continuation sheet";
  ASSERT_LE(back, doc.PageCount()) << "the back page follows";
  ExpectInsideThePaper(day.f.component(), doc);

  // Every continuation sheet names the day, its date and "(continued)".
  for (int p = 2; p < back; ++p) {
    const TextOp* heading = doc.PageAt(p).FindText("(continued)");
    ASSERT_NE(heading, nullptr) << "page " << p;
    EXPECT_EQ(heading->text, "DAY 4   19-May-27   (continued)");
  }

  // Each cast member exactly once, and the cast list keeps its order across the sheets.
  EXPECT_EQ(Count(doc, back - 1, "1. Elena Marsh"), 1);
  for (int i = 10; i <= 49; ++i) {
    const std::string name = std::to_string(i) + ". PLAYER " + std::to_string(i);
    EXPECT_EQ(Count(doc, back - 1, name), 1) << name;
  }

  // The extras as far as they fit, and a line saying how many more there are.
  int shown = 0;
  for (int i = 1; i <= 80; ++i) shown += Count(doc, back - 1, "EXTRA " + std::to_string(i));
  const std::vector<TextHit> more = doc.FindTexts(" more not listed here");
  ASSERT_EQ(more.size(), 1u);
  std::smatch m;
  ASSERT_TRUE(std::regex_search(more[0].op->text, m, std::regex("and (\\d+) more")));
  EXPECT_EQ(shown + std::stoi(m[1]), 80);
  EXPECT_GT(shown, 0);

  // The advance schedule and the signatures close the last sheet of the front, once.
  EXPECT_EQ(Count(doc, back - 1, "1ST ASSISTANT DIRECTOR:"), 1);
  EXPECT_TRUE(doc.PageAt(back - 1).FindText("TENTATIVE ADVANCE SCHEDULE"));
}

TEST(CallSheetFront, ADayThatFitsStaysOnePage) {
  CrowdedDay small("");
  const Document& doc = small.Print(true, true);
  EXPECT_EQ(CrowdedDay::FirstBackPage(doc), 2);
  EXPECT_EQ(doc.FindTexts("(continued)").size(), 0u);
}

// The back page with crews of many sizes: whatever the size, the footer shares its page with the
// last crew rows, and that page is headed with the day and its date.
TEST(CallSheetBackFooter, StaysWithTheLastRowsUnderTheDayHeading) {
  for (int size = 40; size <= 80; size += 2) {
    SCOPED_TRACE("crew of " + std::to_string(size));
    CrowdedDay day("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                   std::to_string(size) +
                   ") INSERT INTO ATTRIBUTES SELECT 1000 + i, 20, 1, 'Camera Trainee ' || i, 10 + "
                   "i, 0 FROM n;");
    const Document& doc = day.Print(false, true);
    const std::vector<TextHit> comments = doc.FindTexts("  COMMENTS AND SPECIAL INSTRUCTIONS");
    ASSERT_EQ(comments.size(), 1u);
    const Page& last = doc.PageAt(comments[0].page);
    EXPECT_EQ(comments[0].page, doc.PageCount());
    EXPECT_NE(last.FindText("Set Medic"), nullptr) << "the footer without the last crew row";
    for (int p = 1; p <= doc.PageCount(); ++p) {
      const TextOp* heading = doc.PageAt(p).FindText("DAY 4   19-May-27");
      EXPECT_NE(heading, nullptr) << "page " << p << " has no day";
    }
    ExpectInsideThePaper(day.f.component(), doc);
  }
}

}  // namespace
}  // namespace vantprint
