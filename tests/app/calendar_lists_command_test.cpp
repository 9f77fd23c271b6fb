// The demo project's calendar, production lists, continuity list and short rundown printed by the
// tool through the report selection dialog into PDF files and read back with pdftotext.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fixture_db.h"
#include "support/tool_run.h"

namespace vantprint {
namespace {

// Prints a report of the demo project and returns the PDF's text, page by page; the tool's exit
// status goes to status.
std::vector<std::string> PrintedPages(const testing::TempDir& dir, const std::string& arguments,
                                      int* status = nullptr) {
  const std::string pdf = dir.File("out.pdf");
  int ran = 0;
  // The command's output is captured with stderr folded in, so a refused run's message can be
  // searched like page text.
  const std::string said = testing::CommandOutput(
      "XDG_CONFIG_HOME=" + dir.path() + " XDG_DATA_HOME=" + dir.path() + " " +
          std::string(VANTPRINT_TOOL) + " print " + arguments + " -o " + pdf + " 2>&1",
      &ran);
  // status is optional; callers that only want pages pass nothing.
  if (status) *status = ran;
  std::vector<std::string> pages;
  // When the tool fails there is no PDF to read, so its combined output becomes the only element.
  // This is how the refusal message is checked further down.
  if (ran != 0) {
    pages.push_back(said);
    return pages;
  }
  const std::string text = testing::PdfText(pdf);
  // pdftotext ends each page with a form feed, so each piece before a '\f' is one page. Any text
  // after the last '\f' is not kept.
  std::size_t from = 0;
  for (std::size_t at; (at = text.find('\f', from)) != std::string::npos; from = at + 1)
    pages.push_back(text.substr(from, at - from));
  return pages;
}

bool Has(const std::string& page, const std::string& part) {
  return page.find(part) != std::string::npos;
}

TEST(CalendarOnTheDemo, MonthsShowShootingDaysTheHolidayAndTheTravelDay) {
  testing::TempDir dir;
  const std::vector<std::string> pages = PrintedPages(
      dir, "Calendar --set optCalMonthly=1 --set Text5=2027-05-01 --set Text6=2027-06-30");
  // The range of 1 May to 30 June with the monthly option yields one page per month, May then
  // June.
  ASSERT_EQ(pages.size(), 2u);
  const std::string& may = pages[0];
  for (const char* part :
       {"May 2027", "Lanternfish Pictures", "Sat/Sun", "Day 1", "Day 10", "Holiday", "Memorial Day",
        "-Travel Day-", "-Rehearsal Day-", "Marine Research Lab"})
    EXPECT_TRUE(Has(may, part)) << part << "\n" << may;
  EXPECT_TRUE(Has(pages[1], "June 2027"));
  EXPECT_TRUE(Has(pages[1], "Day 12"));
  EXPECT_TRUE(Has(pages[1], "Travel Day"));  // the marked day of 3 June
}

TEST(CalendarOnTheDemo, WeeksRunMondayToSundayAndAStartIsNeeded) {
  testing::TempDir dir;
  // Without optCalMonthly a single week is printed. 19 May 2027 is a Wednesday, so its
  // Monday-to-Sunday week runs from May 17 to May 23.
  const std::vector<std::string> pages = PrintedPages(dir, "Calendar --set Text5=2027-05-19");
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_TRUE(Has(pages[0], "May 17-May 23"));
  EXPECT_TRUE(Has(pages[0], "Saturday, May 22"));

  int status = 0;
  // The same call without Text5 is refused with exit status 1, and the message comes back as the
  // first element.
  const std::vector<std::string> refused = PrintedPages(dir, "Calendar", &status);
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(
      Has(refused.at(0), "You must specify at least a starting date for calendar printing."));
}

TEST(ListsOnTheDemo, CrewCastContinuityAndRundownPrint) {
  testing::TempDir dir;
  // .at(0) throws instead of reading past an empty vector when the PDF has no form feed.
  const std::string crew = PrintedPages(dir, "'Production Lists' --set ProdList=Crew").at(0);
  EXPECT_TRUE(Has(crew, "Crew List"));
  EXPECT_TRUE(Has(crew, "Director of Photography"));
  const std::string cast =
      PrintedPages(dir, "'Production Lists' --set ProdList=Cast --set Check16=1").at(0);
  EXPECT_TRUE(Has(cast, "Cast List"));
  EXPECT_TRUE(Has(cast, "Cell:"));
  const std::string continuity = PrintedPages(dir, "'Continuity List' --set Option18=1").at(0);
  EXPECT_TRUE(Has(continuity, "CONTINUITY LIST"));
  EXPECT_TRUE(Has(continuity, "STORYDAY: 1"));
  const std::string rundown =
      PrintedPages(dir, "'Short Rundown' --set 'Text1=Blue Revision'").at(0);
  EXPECT_TRUE(Has(rundown, "Short Rundown"));
  EXPECT_TRUE(Has(rundown, "Blue Revision"));
}

}  // namespace
}  // namespace vantprint
