#include "reports/schedule/one_line_schedule.h"

#include <gtest/gtest.h>

#include "output/page_frame.h"
#include "reports/schedule/schedule_fixture.h"

namespace vantprint::testing {
namespace {

ScheduleItem DayOne() {
  ScheduleItem item;
  item.endPosition = 40;
  item.caption = "Day 1: Monday May 17, 2027";
  item.strips = {{"1", "INT. KITCHEN - DAY", "Anna reads - Cast: 1"},
                 {"2", "EXT. HARBOUR - DAY", "Tom waits"},
                 {"3", "INT. HALL - NIGHT", "Empty hall"},
                 {"4", "EXT. ROAD - NIGHT", "Pick-ups"},
                 {"77", "GONE", "no longer on the board"},
                 {"", "", ""},
                 {"5", "after the empty row", "never read"}};
  return item;
}

// The text op on the same line as `anchor` (same y) that contains `part`, or null.
const TextOp* OnLineOf(const Page& page, const TextOp* anchor, const std::string& part) {
  for (const TextOp* t : page.Texts())
    if (std::abs(t->y - anchor->y) < 1 && t->text.find(part) != std::string::npos) return t;
  return nullptr;
}

TEST(OneLineSchedule, TitleBlockStripLinesAndClosingTotal) {
  RecordedRun run;
  run.device.StartDoc();
  OneLineSchedule report(run.component());
  ASSERT_TRUE(report.PrintItem(DayOne()));
  run.device.EndDoc();
  const Document& doc = run.document();
  ASSERT_EQ(doc.PageCount(), 1);
  const Page& page = doc.PageAt(1);
  const std::string all = page.AllText();

  EXPECT_TRUE(page.FindText("One-Line Schedule")->font.bold);  // bold on page 1
  EXPECT_NE(page.FindText("Page 1"), nullptr);
  EXPECT_NE(page.FindText("Lanternfish Pictures"), nullptr);
  EXPECT_NE(page.FindText("SALT HARBOR - PROD# LF-0427"), nullptr);
  EXPECT_EQ(OnLineOf(page, page.FindText("PRODUCER:"), "Ruth Okafor")->font.name, "Courier New");
  EXPECT_NE(OnLineOf(page, page.FindText("1ST ASST. DIRECTOR:"), "Leo Baptiste"), nullptr);
  const TextOp* days = page.FindText("FILM SHOOTS - 2 DAYS:");
  ASSERT_NE(days, nullptr);
  EXPECT_TRUE(days->font.underline);
  // The first day has a date; the last one's record is blank.
  EXPECT_NE(all.find("Monday May 17, 2027\n -- THROUGH --\nDate is TBD"), std::string::npos) << all;

  // Page lengths with their units; a strip not tied to the script has no length and time "?".
  const Page& p = page;
  EXPECT_NE(OnLineOf(p, p.FindText("INT. KITCHEN - DAY"), "1 pg."), nullptr);
  EXPECT_NE(OnLineOf(p, p.FindText("EXT. HARBOUR - DAY"), "1-2/8 pgs."), nullptr);
  EXPECT_NE(OnLineOf(p, p.FindText("INT. HALL - NIGHT"), "3/8 pgs."), nullptr);
  EXPECT_EQ(OnLineOf(p, p.FindText("EXT. ROAD - NIGHT"), "pg"), nullptr);
  EXPECT_NE(OnLineOf(p, p.FindText("Pick-ups"), "?"), nullptr);
  EXPECT_NE(OnLineOf(p, p.FindText("Anna reads"), "1:00"), nullptr);
  EXPECT_TRUE(p.FindText("INT. KITCHEN - DAY")->font.bold);
  EXPECT_TRUE(p.FindText("Anna reads")->font.italic);
  // A strip no longer on the board; the grid is read up to its first empty row.
  EXPECT_NE(OnLineOf(p, p.FindText("GONE"), "Scene ?"), nullptr);
  EXPECT_EQ(p.FindText("never read"), nullptr);

  // 1 + 1-2/8 + 3/8 = 2-5/8; the caption is cut after its colon.
  const TextOp* end = p.FindText("End of ");
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->text, "End of Day 1: - Total Pages 2-5/8 .pgs.");
  EXPECT_TRUE(end->font.bold);
}

TEST(OneLineSchedule, BreaksPagesWhenLessThanASeventhIsLeftWithFooterOnFullPages) {
  RecordedRun run;
  ScheduleItem item = DayOne();
  item.caption = "<All Days>";
  item.strips.clear();
  for (int i = 0; i < 60; ++i) item.strips.push_back({"1", "ROW " + std::to_string(i), "x"});
  run.device.StartDoc();
  OneLineSchedule report(run.component());
  ASSERT_TRUE(report.PrintItem(item));
  run.device.EndDoc();
  const Document& doc = run.document();
  ASSERT_GE(doc.PageCount(), 3);
  for (int n = 1; n <= doc.PageCount(); ++n) {
    const Page& page = doc.PageAt(n);
    SCOPED_TRACE(n);
    EXPECT_NE(page.FindText("Page " + std::to_string(n)), nullptr);
    EXPECT_EQ(page.FindText("One-Line Schedule")->font.bold, n == 1);
    EXPECT_EQ(page.FindText(kBannerLine) != nullptr, n < doc.PageCount());
    EXPECT_EQ(page.FindText("FILM SHOOTS") != nullptr, n == 1);
    // No strip line starts in the last seventh of the page.
    for (const TextOp* t : page.Texts()) {
      if (t->text.rfind("ROW ", 0) == 0) {
        EXPECT_LT(t->y, page.height - page.height / 7);
      }
    }
  }
  EXPECT_EQ(doc.FindTexts("ROW ").size(), 60u);
  EXPECT_EQ(doc.FindTexts("End of <All Days> - Total Pages 60 .pgs.").size(), 1u);
}

}  // namespace
}  // namespace vantprint::testing
