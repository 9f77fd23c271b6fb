// The layout-drawn reports through the tool's print command, as a user would ask for them: the
// duty lists (ungrouped for all days, grouped by name or source) and the locations list of
// "Production Lists", read back with pdftotext.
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
  char buffer[512];
  while (pipe && fgets(buffer, sizeof buffer, pipe)) out += buffer;
  int rc = pipe ? pclose(pipe) : -1;
  if (status) *status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  return out;
}

struct PrintedReport {
  int status = -1;
  std::string text;   // pdftotext -layout of the whole document
  std::string pages;  // pdftotext of the pages, form feed between them
};

PrintedReport Print(const testing::TempDir& home, const std::string& arguments) {
  PrintedReport report;
  const std::string pdf = home.File("report.pdf");
  Output("env XDG_CONFIG_HOME=" + home.File("config") + " XDG_DATA_HOME=" + home.File("data") +
             " " + VANTPRINT_TOOL + " --now '2027-05-10 08:00' print " + arguments + " -o " + pdf +
             " 2>/dev/null",
         &report.status);
  report.text = Output("pdftotext -layout '" + pdf + "' -");
  report.pages = Output("pdftotext '" + pdf + "' -");
  return report;
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(LayoutReportsPrint, UngroupedDutyListForAllDaysLeavesOutTheCast) {
  testing::TempDir home;
  PrintedReport r = Print(home, "\"Duty Lists\" --day all");
  ASSERT_EQ(r.status, 0);
  EXPECT_TRUE(Has(r.text, "List for All Days")) << r.text;
  EXPECT_TRUE(Has(r.text, "Flare gun")) << r.text;
  EXPECT_TRUE(Has(r.text, "Wendell Shaw")) << r.text;
  for (const char* cast : {"NORA VALE", "TOWNSPEOPLE", "STAND-IN - NORA", "Elena R Marsh"})
    EXPECT_FALSE(Has(r.text, cast)) << cast;
}

TEST(LayoutReportsPrint, GroupedDutyListHasOnePageGroupPerPersonAndNoBlankPageAtTheEnd) {
  testing::TempDir home;
  PrintedReport r = Print(home, "\"Duty Lists\" --set Option11=1");
  ASSERT_EQ(r.status, 0);
  // pdftotext ends every page with a form feed. Every page starts a person's group here (each
  // fits on one page), and none is blank.
  size_t pages = 0;
  for (size_t from = 0, end; (end = r.pages.find('\f', from)) != std::string::npos;
       from = end + 1) {
    std::string page = r.pages.substr(from, end - from);
    ++pages;
    EXPECT_TRUE(Has(page, "Duty List by Name/Source\n")) << "page " << pages << ": " << page;
    EXPECT_TRUE(Has(page, "Element")) << "page " << pages << ": " << page;
  }
  EXPECT_GT(pages, 5u);
  EXPECT_TRUE(Has(r.text, "Wendell Shaw"));
  EXPECT_FALSE(Has(r.text, "Elena R Marsh"));  // cast only with the check box
}

TEST(LayoutReportsPrint, LocationsOfProductionListsPrintLayout22) {
  testing::TempDir home;
  PrintedReport r = Print(home, "\"Production Lists\" --set ProdList=locations");
  ASSERT_EQ(r.status, 0);
  for (const char* part : {"Locations List", "Vale House", "Fuel Dock", "Bodega Bay"})
    EXPECT_TRUE(Has(r.text, part)) << part << "\n" << r.text;
}

}  // namespace
}  // namespace vantprint
