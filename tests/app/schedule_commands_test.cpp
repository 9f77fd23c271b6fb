// The tool's heading, strips and var commands, run as separate processes.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "companions/dialog_companion.h"
#include "component/component.h"
#include "component/query_helpers.h"
#include "schedule/board_fixture.h"
#include "schedule/schedule.h"
#include "support/fixture_db.h"
#include "support/recording_ui.h"
#include "support/tool_run.h"

namespace vantprint {
namespace {

using testing::ToolRun;

// Runs the tool with the settings store in folder.
ToolRun RunTool(const std::string& folder, const std::string& arguments) {
  // Only the settings store is redirected, so every run in a test reads and writes its settings in
  // the folder that test passes in, and never in the user's own store.
  return testing::RunTool("XDG_CONFIG_HOME=" + folder, arguments);
}

// Splits text into lines and each line at every tab, so "40\tday 1\t\t\t" gives five cells, the
// last three empty, and a line with no tab gives one cell; an empty line gives a single empty
// cell, not an empty row.
std::vector<std::vector<std::string>> TabRows(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> cells;
    std::size_t from = 0;
    // Each pass takes the cell before the next tab and moves from past it; the text after the last
    // tab is pushed once the loop ends.
    for (std::size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1)
      cells.push_back(line.substr(from, tab - from));
    cells.push_back(line.substr(from));
    rows.push_back(cells);
  }
  return rows;
}

const std::string kDemo = std::string(VANTPRINT_DEMO_DIR) + "/project.db";

TEST(HeadingCommand, PrintsTheParseNameByName) {
  testing::TempDir settings;
  // The single quotes keep the whole heading one shell argument.
  ToolRun run = RunTool(settings.path(), "heading '12 INT. KITCHEN - NIGHT 12'");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "time=NIGHT\nscene=12\nheading=INT. KITCHEN - NIGHT\ninterior=true\nexterior=false\n"
            "day=false\nnight=true\ncontinuing=false\nlocation=KITCHEN\n");
}

TEST(StripsCommand, PrintsTheBoardWithDayTotals) {
  testing::FixtureDatabase project(testing::kBoardFixture);
  // The page length is given on the command line, so the expected lengths below are checked at 56
  // lines to the page.
  const std::string options = "--project " + project.path + " strips --lines-per-page 56";
  // The fixture's own directory doubles as the settings folder.
  ToolRun run = RunTool(project.dir.path(), options);
  EXPECT_EQ(run.status, 0);
  // Each total adds the lengths since the last separator that is not a banner; "?" adds nothing
  // and the uncertain 1-4/8? adds its 1-4/8.
  EXPECT_EQ(run.out,
            "10\tscene\t1\t1-2/8\t00:01:15\n"
            "20\tscene\t2\t3/8\t00:00:22\n"
            "30\tscene\t3\t?\t?\n"
            "40\tday 1\t\t\t\n"
            "total\t1-5/8\n"
            "50\tscene\t4, 4A, 4B\t1-4/8?\t00:01:30?\n"
            "60\tother\t\t\t\n"
            "70\tscene\t5\t1/8\t01:30:00\n"
            "80\tday 2\t\t\t\n"
            "total\t1-5/8\n"
            "90\tscene\t5A\t1/8\t00:00:08\n"
            "100\ttravel\t\t\t\n"
            "110\tscene\t6\t1\t00:01:00\n"
            "120\tday 3\t\t\t\n"
            "total\t1\n"
            "130\tscene\t8, 8A\t\t00:00:00\n");
  // Only day 2's strips, from just after day 1's separator through day 2's separator, are printed,
  // followed by that day's total.
  ToolRun day2 = RunTool(project.dir.path(), options + " --day 2");
  EXPECT_EQ(day2.out,
            "50\tscene\t4, 4A, 4B\t1-4/8?\t00:01:30?\n"
            "60\tother\t\t\t\n"
            "70\tscene\t5\t1/8\t01:30:00\n"
            "80\tday 2\t\t\t\n"
            "total\t1-5/8\n");
  // The fixture board has three day separators, so asking for a fourth day fails with status 1
  // rather than printing nothing.
  EXPECT_EQ(RunTool(project.dir.path(), options + " --day 4").status, 1) << "no fourth day";
}

TEST(StripsCommand, DayTotalsOfTheDemoAgreeWithTheDaysStrips) {
  testing::TempDir settings;
  ToolRun run = RunTool(settings.path(), "--project " + kDemo + " strips");
  ASSERT_EQ(run.status, 0);
  std::vector<std::string> totals;
  for (const auto& row : TabRows(run.out))
    if (row[0] == "total") totals.push_back(row.size() > 1 ? row[1] : "");

  // The same days summed another way: the strip grid of each day, column 3.
  testing::RecordingUi ui;
  Component c;
  c.ui = &ui;
  c.prjDatabase = Database::Open(kDemo);
  // Totals are matched by day.number - 1 below, so this relies on the days being numbered from 1
  // in board order.
  const std::vector<ShootingDay> days = ShootingDays(c);
  ASSERT_EQ(totals.size(), days.size());
  ASSERT_FALSE(days.empty());
  // The demo keeps no lines-per-page setting: 48 lines to the page.
  ASSERT_EQ(DataLookup(c, kLinesPerPageKey, "", "DATA1"), "");
  auto companion = CreateGridCompanion(c);
  for (const ShootingDay& day : days) {
    const StripGrid grid =
        companion->StripGridOf(0, NumberText(day.seqNum) + "~" + std::to_string(day.stripId));
    std::string sum;
    // The sum starts empty and AddPageLengths adds each strip's length to it.
    for (const StripGrid::Row& strip : grid.rows) sum = AddPageLengths(sum, strip[3]);
    EXPECT_EQ(totals[day.number - 1], sum) << "day " << day.number;
  }
}

TEST(VarCommand, AnswersForTheNthDayOrSaysThereIsNoValue) {
  testing::TempDir settings;
  const std::string demo = "--project " + kDemo + " var ";
  // TOTDAYS is the number of day separators of the board.
  Component c;
  testing::RecordingUi ui;
  c.ui = &ui;
  c.prjDatabase = Database::Open(kDemo);
  // The day separators are counted straight from the project with a Jet-style query (True and a
  // "2*" LIKE pattern), giving the figure TOTDAYS should print.
  Recordset count = ROsqlString(c,
                                "SELECT COUNT(*) AS DAYS FROM SCD WHERE BOARD_STRIP = True AND "
                                "SEPARATOR_STRIP = True AND FLAGS LIKE \"2*\"");
  const std::string days = FieldText(count, "DAYS");
  // A zero count would let the comparison below pass without proving anything.
  EXPECT_NE(days, "0");
  ToolRun total = RunTool(settings.path(), demo + "TOTDAYS --day 1");
  EXPECT_EQ(total.status, 0);
  EXPECT_EQ(total.out, days + "\n");

  // The variable name is matched without regard to case: "daynum" here and "DAYNUM" below give the
  // same answer.
  ToolRun second = RunTool(settings.path(), demo + "daynum --day 2");
  EXPECT_EQ(second.out, "2\n");
  // Day 2's separator position picks the same day by --seq as --day 2 does.
  const std::string seq = NumberText(*DaySeparatorPosition(c, 2));
  EXPECT_EQ(RunTool(settings.path(), demo + "DAYNUM --seq " + seq).out, "2\n");

  // An unknown name prints nothing on stdout, "no value" on stderr, and exits 1.
  ToolRun unknown = RunTool(settings.path(), demo + "NOSUCHNAME --day 1");
  EXPECT_EQ(unknown.status, 1);
  EXPECT_EQ(unknown.out, "") << "nothing to print prints nothing";
  EXPECT_EQ(unknown.err, "no value\n");
  EXPECT_EQ(RunTool(settings.path(), demo + "DAYNUM --day 999").status, 1) << "no such day";
  // Naming neither a day nor a position is a usage error, status 2, unlike the status 1 of a
  // missing value.
  EXPECT_EQ(RunTool(settings.path(), demo + "DAYNUM").status, 2) << "no day named";
}

}  // namespace
}  // namespace vantprint
