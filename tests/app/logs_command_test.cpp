// The script supervisor's daily report of the demo through the tool, read back from the PDF.
#include <gtest/gtest.h>

#include <string>

#include "support/fixture_db.h"
#include "support/tool_run.h"

namespace {

using vantprint::testing::CommandOutput;
using vantprint::testing::PdfText;
using vantprint::testing::TempDir;

struct Printed {
  std::string out;
  int status = -1;
  std::string text;  // the PDF's text
};

Printed Print(const TempDir& home, const std::string& arguments) {
  Printed p;
  const std::string pdf = home.File("out.pdf");
  p.out = CommandOutput("env XDG_CONFIG_HOME=" + home.File("config") +
                            " XDG_DATA_HOME=" + home.File("data") + " " + VANTPRINT_TOOL + " " +
                            arguments + " -o " + pdf + " 2>&1",
                        &p.status);
  if (p.status == 0) p.text = PdfText(pdf);
  return p;
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(LogsCommand, TheShootSheetOfADayAndOfEveryDay) {
  TempDir home;
  Printed day = Print(home, "print \"Shoot Sheet (Front & Back)\" --day 3");
  ASSERT_EQ(day.status, 0) << day.out;
  EXPECT_TRUE(Has(day.out, "3 pages")) << day.out;
  for (const char* part : {"SALT HARBOR", "Wed May 19, 2027", "COMMITTEE MEMBERS/SPEAKERS",
                           "NORA VALE", "Yellow slicker", "NOTES TO EDITOR", "05:02:08:05", "C-301",
                           "(Q&A with previous take)", "CHYRON NUMBERS", "Page 3 of 3"})
    EXPECT_TRUE(Has(day.text, part)) << part;
  EXPECT_FALSE(Has(day.text, "Mon May 17, 2027"));

  Printed all = Print(home, "print \"Shoot Sheet (Front & Back)\" --day all");
  ASSERT_EQ(all.status, 0) << all.out;
  for (const char* part : {"Mon May 17, 2027", "Tue May 18, 2027", "Wed May 19, 2027", "C-101",
                           "C-201", "Page 9 of 9"})
    EXPECT_TRUE(Has(all.text, part)) << part;
}

}  // namespace
