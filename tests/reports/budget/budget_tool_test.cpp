// The tool on the demo project: the budget through the print dialog (topsheet, and one account)
// and the demo's budget layout 3, read back with pdftotext.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "support/fixture_db.h"

namespace vantprint {
namespace {

std::string Output(const std::string& command, int* status = nullptr) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  char buffer[256];
  while (pipe && fgets(buffer, sizeof buffer, pipe)) out += buffer;
  int rc = pipe ? pclose(pipe) : -1;
  if (status) *status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  return out;
}

// Runs the tool with its settings in the folder; the PDF's text, or "" when the run failed.
std::string PdfOf(const testing::TempDir& dir, const std::string& arguments) {
  const std::string pdf = dir.File("out.pdf");
  int status = -1;
  Output("XDG_CONFIG_HOME=" + dir.path() + " XDG_DATA_HOME=" + dir.path() + " " + VANTPRINT_TOOL +
             " --now '2027-05-10 08:00' " + arguments + " -o " + pdf + " 2>/dev/null",
         &status);
  if (status != 0) return "";
  return Output("pdftotext -layout '" + pdf + "' -");
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(BudgetTool, PrintsTheTopsheetAndOneAccount) {
  testing::TempDir dir;
  std::string text = PdfOf(dir, "print BUDGET");
  for (const char* part :
       {"PRODUCTION BUDGET", "Lanternfish Pictures", "5-10-2027", "TOTAL (Above-The-Line)",
        "TOTAL (Below-The-Line)", "GRAND TOTAL", "TRANSPORTATION"})
    EXPECT_TRUE(Has(text, part)) << part << "\n" << text;
  EXPECT_FALSE(Has(text, "Fuel"));  // no detail pages unless asked

  text = PdfOf(dir,
               "print BUDGET --set Option6=1 --set 'AccountList=3000 TRANSPORTATION' "
               "--set Check7=1");
  EXPECT_TRUE(Has(text, "Total 3010 PICTURE VEHICLES")) << text;
  EXPECT_TRUE(Has(text, "The Marianne - boat rental"));
  EXPECT_FALSE(Has(text, "PRODUCTION BUDGET"));
  EXPECT_FALSE(Has(text, "CAMERA"));
}

TEST(BudgetTool, TheDemoBudgetLayoutPrintsTheBudgetVariables) {
  testing::TempDir dir;
  const std::string text = PdfOf(dir, "layout 3");
  for (const char* part :
       {"Budget Summary", "05-10-2027", "TOTALS", "June 2, 2027", "STORY & RIGHTS", "104,475.00"})
    EXPECT_TRUE(Has(text, part)) << part << "\n" << text;
  EXPECT_FALSE(Has(text, "CONTINGENCY"));  // a suppressed account
}

}  // namespace
}  // namespace vantprint
