#include "reports/schedule/shooting_schedule.h"

#include <gtest/gtest.h>

#include <map>

#include "output/page_frame.h"
#include "reports/schedule/schedule_fixture.h"

namespace vantprint::testing {
namespace {

ScheduleItem DayOne() {
  ScheduleItem item;
  item.endPosition = 40;
  item.startPosition = -1;
  item.caption = "Day 1: Monday May 17, 2027";
  item.strips = {{"1", "INT. KITCHEN - DAY", "Anna reads"},
                 {"2", "EXT. HARBOUR - DAY", "Tom waits"},
                 {"3", "INT. HALL - NIGHT", "Empty hall"},
                 {"", "", ""}};
  return item;
}

const TextOp* OnLineOf(const Page& page, const TextOp* anchor, const std::string& part) {
  for (const TextOp* t : page.Texts())
    if (std::abs(t->y - anchor->y) < 1 && t->text.find(part) != std::string::npos) return t;
  return nullptr;
}

Document Print(RecordedRun& run, const ShootingScheduleOptions& options, const ScheduleItem& item) {
  run.device.StartDoc();
  ShootingSchedule report(run.component(), options);
  EXPECT_TRUE(report.PrintItem(item));
  run.device.EndDoc();
  return run.document();
}

TEST(ShootingSchedule, StripBlocksWithEveryOptionAndTheClosingLine) {
  RecordedRun run;
  ShootingScheduleOptions options;
  options.block = {true, false, true, true, true, true};
  const Document doc = Print(run, options, DayOne());
  ASSERT_EQ(doc.PageCount(), 1);
  const Page& p = doc.PageAt(1);
  EXPECT_NE(p.FindText("Shooting Schedule"), nullptr);
  EXPECT_NE(p.FindText("Shoot Day 1: Monday May 17, 2027"), nullptr);
  EXPECT_NE(p.FindText("SALT HARBOR - PROD# LF-0427"), nullptr);

  // Location names on the heading's line; a location whose address is missing still has a name.
  EXPECT_NE(OnLineOf(p, p.FindText("INT. KITCHEN - DAY"), "Harbour Wall"), nullptr);
  EXPECT_NE(OnLineOf(p, p.FindText("EXT. HARBOUR - DAY"), "Old Mill"), nullptr);
  EXPECT_NE(OnLineOf(p, p.FindText("INT. KITCHEN - DAY"), "1 pg."), nullptr);
  EXPECT_NE(OnLineOf(p, p.FindText("EXT. HARBOUR - DAY"), "1-2/8 pgs."), nullptr);
  const TextOp* storyDay = p.FindText("(Storyday: 4)");
  ASSERT_NE(storyDay, nullptr);
  EXPECT_EQ(storyDay->font.size, 8);

  // Elements by breakdown category, the cast with its number; columns side by side.
  const TextOp* cast = p.FindText("Cast");
  const TextOp* props = p.FindText("Props");
  ASSERT_NE(cast, nullptr);
  ASSERT_NE(props, nullptr);
  EXPECT_TRUE(cast->font.bold);
  EXPECT_EQ(cast->y, props->y);
  EXPECT_GT(props->x, cast->x);
  EXPECT_NE(p.FindText("1. ANNA"), nullptr);
  EXPECT_NE(p.FindText("LETTER"), nullptr);
  EXPECT_NE(p.FindText("2. TOM"), nullptr);

  // Planned shots by set-up; the element pictures (none stored here).
  const std::string all = p.AllText();
  EXPECT_NE(all.find("PLANNED SHOTS:\nWIDE - the kitchen\nCLOSE - the letter"), std::string::npos);
  EXPECT_TRUE(p.OpsOf<PictureOp>().empty());

  const TextOp* end = p.FindText("End of ");
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->text, "End of Day 1: - Total Pages 2-5/8 pgs.");
}

TEST(ShootingSchedule, LocationByCityAndNothingWhereTheAddressIsMissing) {
  RecordedRun run;
  ShootingScheduleOptions options;
  options.block.location = true;
  options.block.locationCity = true;
  const Document doc = Print(run, options, DayOne());
  const Page& p = doc.PageAt(1);
  EXPECT_NE(OnLineOf(p, p.FindText("INT. KITCHEN - DAY"), "Port Fairly"), nullptr);
  EXPECT_EQ(p.FindText("Old Mill"), nullptr);
  EXPECT_EQ(p.FindText("Harbour Wall"), nullptr);
  EXPECT_EQ(p.FindText("PLANNED SHOTS:"), nullptr);
  EXPECT_EQ(p.FindText("(Storyday"), nullptr);
}

TEST(ShootingSchedule, ForOneElementKeepsOnlyItsStrips) {
  RecordedRun run;
  ShootingScheduleOptions options;
  options.onlyElement = 12;
  options.onlyElementName = "Tom";
  const Document doc = Print(run, options, DayOne());
  ASSERT_EQ(doc.PageCount(), 1);
  const Page& p = doc.PageAt(1);
  EXPECT_NE(p.FindText("Shooting Schedule for Tom"), nullptr);
  const TextOp* title = p.FindText("SCHEDULE FOR TOM ONLY");
  ASSERT_NE(title, nullptr);
  EXPECT_TRUE(title->font.bold);
  EXPECT_TRUE(title->font.underline);
  EXPECT_EQ(p.FindText("SALT HARBOR"), nullptr);
  EXPECT_NE(p.FindText("EXT. HARBOUR - DAY"), nullptr);
  EXPECT_EQ(p.FindText("INT. KITCHEN - DAY"), nullptr);
  EXPECT_EQ(p.FindText("End of ")->text, "End of Day 1: - Total Pages 1-2/8 pgs.");

  // A day where the element is not used prints nothing at all.
  RecordedRun other;
  options.onlyElement = 51;  // the letter is only in scene 1
  ScheduleItem day = DayOne();
  day.strips.erase(day.strips.begin());
  const Document empty = Print(other, options, day);
  EXPECT_TRUE(empty.PageAt(1).ops.empty());
}

// A strip with many props: the list reaches one inch above the bottom, goes on in the next
// column after "(more...)", and on the next page when no column is left.
TEST(ShootingSchedule, LongElementListsGoOnAfterMore) {
  std::string sql = kScheduleFixture;
  for (int i = 0; i < 150; ++i) {
    const std::string id = std::to_string(1000 + i);
    sql += "INSERT INTO ATTRIBUTES (ATTRIBUTE, CATEGORY, DESCRIPT, SEQ_NUM) VALUES (" + id +
           ", 5, 'PROP " + std::to_string(i) + "', " + std::to_string(10 + i) + ");\n";
    sql += "INSERT INTO BD (STRIPID, CATEGORY, ATTRIBUTE) VALUES (2, 5, " + id + ");\n";
  }
  RecordedRun run(sql);
  ShootingScheduleOptions options;
  options.block.elements = true;
  const Document doc = Print(run, options, DayOne());
  ASSERT_GE(doc.PageCount(), 2);
  const Page& first = doc.PageAt(1);
  const auto more = doc.FindTexts("(more...)");
  ASSERT_GE(more.size(), 2u);
  for (const TextHit& hit : more) {
    const Page& page = doc.PageAt(hit.page);
    EXPECT_LT(hit.op->y, page.height - 720 - 1440);
  }
  // The list goes on at the top of the next column, under its category name again.
  std::map<double, std::vector<double>> propsHeadings;  // by y, their x
  for (const TextOp* t : first.Texts())
    if (t->text == "Props") propsHeadings[t->y].push_back(t->x);
  bool sideBySide = false;
  for (const auto& [y, xs] : propsHeadings) sideBySide = sideBySide || xs.size() >= 2;
  EXPECT_TRUE(sideBySide);
  // Every prop printed once, the last on a later page with its page's header and the
  // continuation notice on the page before.
  for (int i = 0; i < 150; ++i) {
    std::string name = "PROP " + std::to_string(i);
    int count = 0;
    for (const TextHit& hit : doc.FindTexts(name))
      if (hit.op->text == name) ++count;
    EXPECT_EQ(count, 1) << name;
  }
  EXPECT_NE(doc.PageAt(2).FindText("Page 2"), nullptr);
  EXPECT_NE(first.FindText("Day 1: Monday May 17, 2027 - Continued on next page"), nullptr);
  EXPECT_NE(first.FindText(kBannerLine), nullptr);
}

}  // namespace
}  // namespace vantprint::testing
