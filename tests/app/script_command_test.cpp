// Script pages and breakdown sheets of the demo through the tool, read back from the PDF.
#include <gtest/gtest.h>

#include <string>

#include "support/fixture_db.h"
#include "support/tool_run.h"

namespace {

using vantprint::testing::PrintedPdf;
using vantprint::testing::PrintToPdf;
using vantprint::testing::TempDir;

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The whole script's text must carry the title, page numbers such as "37A.", the revision banner
// and the screenplay continuation marks.
TEST(ScriptCommand, TheDemoScriptPrintsAsAScreenplay) {
  TempDir home;
  PrintedPdf all = PrintToPdf(home, "print SCRIPT");
  ASSERT_EQ(all.status, 0) << all.out;
  for (const char* part : {"SALT HARBOR", "1.", "37A.", "LOCKED BLUE REVISION", "(MORE)",
                           "TOM (CONT'D)", "(CONTINUED)", "CONTINUED:", "Lanternfish"})
    EXPECT_TRUE(Has(all.text, part)) << part;

  // These --set names pick controls of the report's dialog by their designer names; this run must
  // show the supervisor's "2/3 WIDE" mark.
  PrintedPdf day =
      PrintToPdf(home, "print SCRIPT --set Option12=1 --set Combo10=#0 --set Check1=1");
  ASSERT_EQ(day.status, 0) << day.out;
  EXPECT_TRUE(Has(day.text, "2/3 WIDE")) << day.text.substr(0, 400);  // the supervisor's mark

  // Asking for a page the script lacks fails with status 1 and names the page.
  PrintedPdf missing = PrintToPdf(home, "print SCRIPT --set Option3=1 --set Text3=99");
  EXPECT_EQ(missing.status, 1);
  EXPECT_TRUE(Has(missing.out, "There is no page 99 in the script.")) << missing.out;
}

// SpecificScene and ParentSceneList together pick scene 24 alone.
TEST(ScriptCommand, ABreakdownSheetOfTheDemo) {
  TempDir home;
  PrintedPdf sheet = PrintToPdf(
      home, "print \"Breakdown Sheet\" --set SpecificScene=1 --set \"ParentSceneList=SC 24\"");
  ASSERT_EQ(sheet.status, 0) << sheet.out;
  for (const char* part : {"Scene # 24", "Breakdown Sheet", "4. MAGGIE VALE", "Memorial wreath",
                           "St. Brendan's Church - Cemetery"})
    EXPECT_TRUE(Has(sheet.text, part)) << part;
}

}  // namespace
