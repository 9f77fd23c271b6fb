// The script supervisor's daily report of the demo through the tool, read back from the PDF.
#include <gtest/gtest.h>

#include <string>

#include "support/fixture_db.h"
#include "support/tool_run.h"

namespace {

using vantprint::testing::PrintedPdf;
using vantprint::testing::PrintToPdf;
using vantprint::testing::TempDir;

// A plain substring test on the text pdftotext extracted.
bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(LogsCommand, TheShootSheetOfADayAndOfEveryDay) {
  TempDir home;
  // Day 3 only. The tool's own output reports the page count of the document.
  PrintedPdf day = PrintToPdf(home, "print \"Shoot Sheet (Front & Back)\" --day 3");
  ASSERT_EQ(day.status, 0) << day.out;
  EXPECT_TRUE(Has(day.out, "3 pages")) << day.out;
  for (const char* part : {"SALT HARBOR", "Wed May 19, 2027", "COMMITTEE MEMBERS/SPEAKERS",
                           "NORA VALE", "Yellow slicker", "NOTES TO EDITOR", "05:02:08:05", "C-301",
                           "(Q&A with previous take)", "CHYRON NUMBERS", "Page 3 of 3"})
    EXPECT_TRUE(Has(day.text, part)) << part;
  // A date from another day must not appear in a one-day print.
  EXPECT_FALSE(Has(day.text, "Mon May 17, 2027"));

  PrintedPdf all = PrintToPdf(home, "print \"Shoot Sheet (Front & Back)\" --day all");
  ASSERT_EQ(all.status, 0) << all.out;
  // With every day, the dates of three days appear and the page count rises to 9.
  for (const char* part : {"Mon May 17, 2027", "Tue May 18, 2027", "Wed May 19, 2027", "C-101",
                           "C-201", "Page 9 of 9"})
    EXPECT_TRUE(Has(all.text, part)) << part;
}

}  // namespace
