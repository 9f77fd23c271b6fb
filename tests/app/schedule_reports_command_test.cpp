// The demo project's one-line schedule, shooting schedule and scene list printed by the tool into
// PDF files and read back with pdftotext.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "support/fixture_db.h"
#include "support/tool_run.h"

namespace vantprint {
namespace {

// Prints the report of the demo project to a PDF and returns the PDF's text, page by page
// (pdftotext separates pages with a form feed).
std::vector<std::string> PrintedPages(const testing::TempDir& dir, const std::string& arguments) {
  const std::string pdf = dir.File("out.pdf");
  int status = 0;
  testing::CommandOutput("XDG_CONFIG_HOME=" + dir.path() + " XDG_DATA_HOME=" + dir.path() + " " +
                             std::string(VANTPRINT_TOOL) + " print " + arguments + " -o " + pdf +
                             " 2>&1",
                         &status);
  EXPECT_EQ(status, 0) << arguments;
  const std::string text = testing::CommandOutput("pdftotext -layout " + pdf + " -", &status);
  EXPECT_EQ(status, 0);
  std::vector<std::string> pages;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find('\f', from)) != std::string::npos; from = at + 1)
    pages.push_back(text.substr(from, at - from));
  return pages;
}

bool Has(const std::string& page, const std::string& part) {
  return page.find(part) != std::string::npos;
}

// The day totals of the demo board, worked out by hand from its strips at 48 script lines to the
// page (the demo keeps no lines-per-page setting): day 1 holds scenes 2, 3, 44 and 45 of 39, 27,
// 39 and 21 lines, that is 6/8, 4/8, 6/8 and 3/8 of a page (six lines an eighth).
const char* const kDayTotals[] = {"2-3/8", "3-5/8", "3-3/8", "2-5/8", "4-2/8", "4-2/8",
                                  "3-1/8", "2-5/8", "3-3/8", "4-6/8", "2-7/8", "3"};

TEST(ScheduleReportsOnTheDemo, OneLineScheduleOfAllDays) {
  testing::TempDir dir;
  const std::vector<std::string> pages = PrintedPages(dir, "'One-Line Schedule' --day all");
  ASSERT_EQ(pages.size(), 12u);  // each day starts a page; every day fits on one
  for (std::size_t n = 0; n < pages.size(); ++n) {
    SCOPED_TRACE(n + 1);
    const std::string& page = pages[n];
    EXPECT_TRUE(Has(page, "One-Line Schedule")) << page;
    EXPECT_TRUE(Has(page, "Page 1"));
    EXPECT_TRUE(Has(page, "FILM SHOOTS - 12 DAYS:"));
    EXPECT_TRUE(Has(page, "Monday May 17, 2027"));
    EXPECT_TRUE(Has(page, "Wednesday June 2, 2027"));
    EXPECT_TRUE(Has(page, "SALT HARBOR - PROD# LF-0427"));
    const std::string day = "Day " + std::to_string(n + 1) + ":";
    EXPECT_TRUE(Has(page, "End of " + day + " - Total Pages " + kDayTotals[n] + " .pgs.")) << page;
  }
  EXPECT_TRUE(Has(pages[0], "Day 1: Monday May 17, 2027"));
}

TEST(ScheduleReportsOnTheDemo, ShootingScheduleOfOneDayWithElements) {
  testing::TempDir dir;
  const std::vector<std::string> pages =
      PrintedPages(dir, "'Shooting Schedule' --day 3 --set Check8=1");
  ASSERT_FALSE(pages.empty());
  EXPECT_TRUE(Has(pages[0], "Shoot Day 3: Wednesday May 19, 2027"));
  EXPECT_TRUE(Has(pages[0], "Cast"));
  EXPECT_TRUE(Has(pages.back(), "End of Day 3: - Total Pages 3-3/8 pgs."));
  for (std::size_t n = 0; n < pages.size(); ++n) {
    EXPECT_TRUE(Has(pages[n], "Shooting Schedule"));
    EXPECT_TRUE(Has(pages[n], "Page " + std::to_string(n + 1)));
  }
}

TEST(ScheduleReportsOnTheDemo, SceneListInSceneNumberOrder) {
  testing::TempDir dir;
  const std::vector<std::string> pages = PrintedPages(dir, "'Scene List' --set Check17=1");
  ASSERT_GE(pages.size(), 2u);
  std::vector<std::string> scenes;
  const std::regex scene(R"(^\s*Scene (\S+)\s)");
  for (std::size_t n = 0; n < pages.size(); ++n) {
    EXPECT_TRUE(Has(pages[n], "Scene List"));
    EXPECT_TRUE(Has(pages[n], "Page " + std::to_string(n + 1)));
    EXPECT_EQ(Has(pages[n], "Continued on next page"), n + 1 < pages.size());
    std::size_t from = 0;
    while (from < pages[n].size()) {
      std::size_t end = pages[n].find('\n', from);
      if (end == std::string::npos) end = pages[n].size();
      std::smatch m;
      const std::string line = pages[n].substr(from, end - from);
      // The page header "Scene List" and the "Scene 5 (continued)" of a block going on are not
      // entries.
      if (std::regex_search(line, m, scene) && m[1] != "List" &&
          line.find("(continued)") == std::string::npos)
        scenes.push_back(m[1]);
      from = end + 1;
    }
  }
  // Numbers in numeric order (12 is not on the board), 52A after 52, the lettered X1 last.
  std::vector<std::string> expected;
  for (int s = 1; s <= 60; ++s) {
    if (s == 12) continue;
    expected.push_back(std::to_string(s));
    if (s == 52) expected.push_back("52A");
  }
  expected.push_back("X1");
  EXPECT_EQ(scenes, expected);
}

}  // namespace
}  // namespace vantprint
