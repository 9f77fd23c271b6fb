// The tool's layout command on the demo project: the locations list (layout 22) read back with
// pdftotext, and a layout the reports database does not hold.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "support/fixture_db.h"

namespace vantprint {
namespace {

// Standard output and standard error of one run are kept apart. status stays -1 unless the tool
// exited normally.
struct ToolRun {
  std::string out, err;
  int status = -1;
};

// Reads the command's standard output through popen in 256-byte pieces, so longer lines simply
// arrive in several pieces. The status is the exit code, or -1 when popen failed or the process
// ended without exiting, as on a signal.
std::string Output(const std::string& command, int* status = nullptr) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  char buffer[256];
  while (pipe && fgets(buffer, sizeof buffer, pipe)) out += buffer;
  int rc = pipe ? pclose(pipe) : -1;
  if (status) *status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  return out;
}

ToolRun Layout(const testing::TempDir& dir, const std::string& arguments) {
  ToolRun run;
  std::string env = "XDG_CONFIG_HOME=" + dir.path() + " ";
  // A fixed --now makes the printed date predictable. Standard error goes to a file, since popen
  // captures only standard output, and the file is then read back with cat.
  run.out = Output(env + VANTPRINT_TOOL + " --now '2027-05-10 08:00' layout " + arguments + " 2>" +
                       dir.File("err.txt"),
                   &run.status);
  run.err = Output("cat " + dir.File("err.txt"));
  return run;
}

TEST(LayoutCommand, PrintsTheDemoLocationsList) {
  testing::TempDir dir;
  const std::string pdf = dir.File("locations.pdf");
  ToolRun run = Layout(dir, "22 -o " + pdf);
  ASSERT_EQ(run.status, 0) << run.err;
  // On success the tool prints the path of the document it wrote.
  EXPECT_EQ(run.out, pdf + "\n");
  std::string text = Output("pdftotext -layout '" + pdf + "' -");
  for (const char* part : {"Locations List", "SALT HARBOR", "Production No.", "LF-0427",
                           "Vale House", "27 Cypress Lane", "Kitchen", "Nora's Bedroom",
                           "Salt Harbor Marina", "Dock C", "5-10-2027"})
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  // The list fits without any continued section.
  EXPECT_EQ(text.find("(continued)"), std::string::npos);
}

// The layout engine reports the missing layout and the document closes normally, empty.
TEST(LayoutCommand, AMissingLayoutIsReportedAndLeavesAnEmptyPage) {
  testing::TempDir dir;
  const std::string pdf = dir.File("none.pdf");
  ToolRun run = Layout(dir, "999 -o " + pdf);
  EXPECT_NE(run.err.find("This report was not found in the reports database."), std::string::npos)
      << run.err;
  // pdfinfo's page line with its runs of spaces squeezed, so a single page gives exactly this
  // text.
  EXPECT_EQ(Output("pdfinfo '" + pdf + "' | grep Pages | tr -s ' '"), "Pages: 1\n");
  // With spaces, newlines and form feeds removed, nothing is left: the page has no text.
  EXPECT_EQ(Output("pdftotext '" + pdf + "' - | tr -d ' \\n\\f'"), "");
}

}  // namespace
}  // namespace vantprint
