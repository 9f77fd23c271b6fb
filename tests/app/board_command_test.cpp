// The demo project's production board printed by the tool into PDF files and read back with
// pdftotext.
#include <gtest/gtest.h>

#include <string>

#include "support/fixture_db.h"
#include "support/tool_run.h"

namespace vantprint {
namespace {

// Runs the tool's print command for the Production Board with the given arguments and returns the
// text pdftotext reads from the PDF it wrote. The XDG variables send the tool's config and data
// lookups into the temporary directory.
std::string PrintedText(const testing::TempDir& dir, const std::string& arguments) {
  const std::string pdf = dir.File("board.pdf");
  int status = 0;
  // The trailing 2>&1 folds the tool's error output into said, so a failed run shows its messages
  // next to the arguments.
  std::string said = testing::CommandOutput(
      "XDG_CONFIG_HOME=" + dir.path() + " XDG_DATA_HOME=" + dir.path() + " " +
          std::string(VANTPRINT_TOOL) + " print \"Production Board\" " + arguments + " -o " + pdf +
          " 2>&1",
      &status);
  // EXPECT, not ASSERT: a failed print is recorded, and the PDF is still read, so the later checks
  // fail as well.
  EXPECT_EQ(status, 0) << arguments << "\n" << said;
  // The "-" makes pdftotext write the text to standard output. Its status goes into the same
  // variable and is not checked.
  return testing::CommandOutput("pdftotext " + pdf + " -", &status);
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(BoardCommand, TheDemoBoardWithDayBreaksAndCastIndex) {
  testing::TempDir dir;
  const std::string text = PrintedText(dir, "--day all");
  // Each fragment only has to appear somewhere in the text; streaming it into the failure message
  // names the one that is missing.
  for (const char* part :
       {"TITLE:", "End Day 1", "pgs.", "Sc. ", "CAST INDEX:", "Character", "Page 1"}) {
    EXPECT_TRUE(Has(text, part)) << part;
  }
}

TEST(BoardCommand, AStoredStripLayoutAndOneCategory) {
  testing::TempDir dir;
  // The Combo13 value holds blanks and a colon, so it is wrapped in escaped double quotes for the
  // shell.
  const std::string text =
      PrintedText(dir, "--day all --set pbCombo=Cast --set \"Combo13=Strip Layout: Cast and Set\"");
  // The layout's items: the story day, the cast by number after its prefix.
  EXPECT_TRUE(Has(text, "Story day 4"));
  EXPECT_TRUE(Has(text, "Cast 1,"));
  EXPECT_TRUE(Has(text, "End Day 1"));
}

TEST(BoardCommand, StripPaperPutsTheHeaderboardOnItsOwnPage) {
  testing::TempDir dir;
  const std::string text = PrintedText(dir, "--day all --set Combo8=#1");
  EXPECT_TRUE(Has(text, "Headerboard 1"));
  EXPECT_TRUE(Has(text, "Strip 1"));
  EXPECT_TRUE(Has(text, "Connects to Headerboard"));
}

}  // namespace
}  // namespace vantprint
