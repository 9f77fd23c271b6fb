// vantprint print "Call Sheet" over the demo project.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/fixture_db.h"
#include "support/tool_run.h"

namespace vantprint {
namespace {

using testing::RunTool;
using testing::ShellQuote;
using testing::TempDir;
using testing::ToolRun;

// Config and data go to separate subfolders of the temporary home.
std::string Environment(const TempDir& home) {
  return "XDG_CONFIG_HOME=" + home.File("config") + " XDG_DATA_HOME=" + home.File("data");
}

// -layout keeps the columns of a call sheet on their printed lines. The pipe is read in 4 KB
// chunks until fread returns 0. If popen fails, the result is "".
std::string PdfText(const std::string& pdf) {
  std::string out;
  FILE* pipe = popen(("pdftotext -layout " + ShellQuote(pdf) + " -").c_str(), "r");
  if (!pipe) return out;
  char buf[4096];
  while (size_t n = std::fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
  pclose(pipe);
  return out;
}

TEST(CallSheetCommand, OneDayOfTheDemo) {
  TempDir home;
  const std::string pdf = home.File("call3.pdf");
  // ShellQuote keeps the temporary path intact as one shell word.
  ToolRun run = RunTool(Environment(home), "print \"Call Sheet\" --day 3 -o " + ShellQuote(pdf));
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  const std::string text = PdfText(pdf);
  // The third shooting day; the rehearsal day before the first counts in the call sheet's number.
  for (const char* part :
       {"DAY 4", "Wednesday, May 19, 2027", "INT. COUNTY MORGUE", "TOTAL PAGES 3-3/8", "DR. ANAND",
        "SWF", "Next Shoot - Thursday May 20, 2027", "Makeup & Hair", "K. Tran",
        "Stage 2 at Mare Island"}) {
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  }
}

// Printing every day needs a confirmation. With --answer no, the question is still shown and the
// tool exits with status 1.
TEST(CallSheetCommand, AllDaysOnlyAfterYes) {
  TempDir home;
  ToolRun no = RunTool(Environment(home), "print \"Call Sheet\" --day all --answer no -o " +
                                              ShellQuote(home.File("no.pdf")));
  EXPECT_EQ(no.status, 1);
  EXPECT_NE((no.out + no.err).find("Are you sure you want to print the callsheets for ALL days?"),
            std::string::npos);
  // The same request answered yes succeeds and writes every day into all.pdf.
  ToolRun yes = RunTool(Environment(home), "print \"Call Sheet\" --day all --answer yes -o " +
                                               ShellQuote(home.File("all.pdf")));
  ASSERT_EQ(yes.status, 0) << yes.out << yes.err;
  const std::string text = PdfText(home.File("all.pdf"));
  // The closing date is searched for, which shows the output runs through the last shooting day.
  EXPECT_NE(text.find("Wednesday, June 2, 2027"), std::string::npos);  // the last day
}

}  // namespace
}  // namespace vantprint
