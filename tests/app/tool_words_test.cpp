// The tool in the office's words: options, days, and --set by caption on the demo project.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/fixture_db.h"
#include "support/tool_run.h"

namespace {

// Stdout and, on request, stderr arrive together in out; status stays -1 until CommandOutput sets
// it.
struct ToolRun {
  std::string out;
  int status = -1;
};

ToolRun RunTool(const vantprint::testing::TempDir& home, const std::string& arguments,
                bool withErrors = true) {
  ToolRun run;
  run.out = vantprint::testing::CommandOutput(
      "env XDG_CONFIG_HOME=" + home.File("config") + " XDG_DATA_HOME=" + home.File("data") + " " +
          VANTPRINT_TOOL + " " + arguments + (withErrors ? " 2>&1" : " 2>/dev/null"),
      &run.status);
  return run;
}

// The newlines are dropped, and a last line without a newline is still kept.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A line with no tab gives one field, and a trailing tab gives an empty last field.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
    fields.push_back(line.substr(start, tab - start));
  fields.push_back(line.substr(start));
  return fields;
}

std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  // Each ' becomes '\'' (close the quote, an escaped quote, reopen), so Tom's turns into
  // 'Tom'\''s'.
  for (char ch : text) quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
  return quoted + "'";
}

// Every report of the catalogue takes every option the tool lists for it, given by its caption
// with the value the dialog shows: never a usage error.
TEST(ToolWords, EveryReportPrintsWithItsOptionsGivenByCaption) {
  vantprint::testing::TempDir home;
  for (const std::string& report : Lines(RunTool(home, "reports").out)) {
    SCOPED_TRACE(report);
    ToolRun options = RunTool(home, "options " + Quoted(report));
    ASSERT_EQ(options.status, 0) << options.out;
    std::string settings;
    for (const std::string& line : Lines(options.out)) {
      std::vector<std::string> f = Fields(line);
      // The fields are the name, caption, kind, choices and current value, as in
      // "Check8\tElements\tcheck box\t0 | 1\t0".
      ASSERT_GE(f.size(), 5u) << line;
      if (f[4].empty()) continue;  // nothing chosen yet
      // The option is given by its caption, field 1, with the value the dialog shows, field 4.
      settings += " --set " + Quoted(f[1] + "=" + f[4]);
    }
    ToolRun print = RunTool(
        home, "--answer yes print " + Quoted(report) + settings + " -o " + home.File("out.json"));
    EXPECT_NE(print.status, 2) << settings << "\n" << print.out;
  }
}

TEST(ToolWords, OptionsAndDaysSpeakTheDialogsWords) {
  vantprint::testing::TempDir home;
  ToolRun options = RunTool(home, "options \"Shooting Schedule\"");
  EXPECT_NE(options.out.find("Check8\tElements\tcheck box\t0 | 1\t0\n"), std::string::npos)
      << options.out;
  EXPECT_NE(options.out.find("Option19/Option20\tLocation\toption group\tName | City\tName\t(after "
                             "Location)\n"),
            std::string::npos)
      << options.out;

  ToolRun days = RunTool(home, "days");
  std::vector<std::string> lines = Lines(days.out);
  ASSERT_GE(lines.size(), 6u);
  // Each line of days holds the number, date, title and location; lines[5] is day 6.
  EXPECT_EQ(lines[5], "6\t2027-05-24\tDay 6: Monday May 24, 2027\tSalt Harbor Marina - Dock C");
  EXPECT_EQ(RunTool(home, "days \"Short Rundown\"").status, 1);

  ToolRun byDate = RunTool(home,
                           "print \"One-Line Schedule\" --day 2027-05-24 --set "
                           "'elements=1' -o " +
                               home.File("a.json"));
  // An option the report lacks is a usage error that names both the report and the option.
  EXPECT_EQ(byDate.status, 2) << byDate.out;  // the one-line schedule has no "Elements"
  EXPECT_NE(byDate.out.find("One-Line Schedule has no option \"elements\""), std::string::npos);
}

TEST(ToolWords, CaptionsPrintWhatDesignerNamesPrint) {
  vantprint::testing::TempDir home;
  std::string a = home.File("a.json"), b = home.File("b.json");
  ToolRun byCaption = RunTool(home,
                              "print \"Shooting Schedule\" --day 2027-05-24 --set Elements=1 "
                              "--set \"Planned Shots=1\" --set Location=City -o " +
                                  a);
  ToolRun byName = RunTool(home,
                           "print \"Shooting Schedule\" --day 6 --set Check8=1 --set "
                           "Check9=1 --set Check22=1 --set Option20=1 -o " +
                               b);
  ASSERT_EQ(byCaption.status, 0) << byCaption.out;
  ASSERT_EQ(byName.status, 0) << byName.out;
  // cmp -s prints nothing itself, so "same" appears only when the two files are byte-identical:
  // the date picks day 6, and Elements, Planned Shots and Location=City select what Check8,
  // Check9, Check22 and Option20 select.
  EXPECT_EQ(vantprint::testing::CommandOutput("cmp -s " + a + " " + b + " && echo same"), "same\n");
}

}  // namespace

namespace {

// The build directory: the tool sits at its top.
std::string BuildDir() {
  std::string tool = VANTPRINT_TOOL;
  // This cuts the path at the last '/'; with no slash, rfind gives npos and the whole string comes
  // back.
  return tool.substr(0, tool.rfind('/'));
}

TEST(ToolWords, TheManualPageInstallsAndReads) {
  // The test is skipped, not failed, where man is missing.
  if (vantprint::testing::CommandOutput("command -v man").empty())
    GTEST_SKIP() << "man is not installed";
  vantprint::testing::TempDir prefix;
  int status = -1;
  std::string installed = vantprint::testing::CommandOutput(
      "cmake --install " + BuildDir() + " --prefix " + prefix.path() + " 2>&1", &status);
  ASSERT_EQ(status, 0) << installed;
  std::string page = vantprint::testing::CommandOutput(
      "MANPATH=" + prefix.path() + "/share/man MANWIDTH=200 man -P cat vantprint 2>&1", &status);
  EXPECT_EQ(status, 0) << page;
  for (const char* said : {"vantprint - print a production's paperwork", "COMMANDS", "options",
                           "its date (yyyy-mm-dd)", "EXAMPLES"}) {
    EXPECT_NE(page.find(said), std::string::npos) << said;
  }
  // The install must also place the bash completion file.
  EXPECT_EQ(
      vantprint::testing::CommandOutput("test -f " + prefix.path() +
                                        "/share/bash-completion/completions/vantprint && echo ok"),
      "ok\n");
}

// Completes the last word of the line with the completion file over the demo project.
std::string Completed(const std::string& words) {
  // Sources the completion script, sets COMP_WORDS to the tool followed by words, points
  // COMP_CWORD at the last word, calls _vantprint and prints each reply on its own line; words
  // must already be escaped for the outer single-quoted bash -c.
  return vantprint::testing::CommandOutput("bash -c 'source " VANTPRINT_SOURCE_DIR
                                           "/app/vantprint.bash-completion; COMP_WORDS=(" +
                                           std::string(VANTPRINT_TOOL) + " " + words +
                                           "); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _vantprint; "
                                           "printf \"%s\\n\" \"${COMPREPLY[@]}\"'");
}

TEST(ToolWords, CompletionKnowsCommandsReportsAndOptions) {
  EXPECT_EQ(Completed("opt"), "options\n");
  // Replies come shell-escaped, with a backslash before each space.
  EXPECT_EQ(Completed("print Shooti"), "Shooting\\ Schedule\n");
  EXPECT_EQ(Completed("print \\\"Scene\\ List\\\" --set Pla"), "Planned\\ Shots=\n");
  EXPECT_EQ(Completed("print \\\"Scene\\ List\\\" --set Loc"), "Location=\n");
  // Only the shooting dates that begin with the typed prefix are offered, in date order.
  EXPECT_EQ(Completed("print ONELINE --day 2027-05-2"),
            "2027-05-20\n2027-05-21\n2027-05-24\n2027-05-25\n2027-05-26\n2027-05-27\n2027-05-28\n");
}

}  // namespace
