// vantprint var NAME (--seq S | --day N): one shoot-day variable, as the host's call-sheet forms
// get it. Nothing to print: no output, "no value" on standard error, exit status 1.
#include <cstdio>

#include "component/nothing_to_print.h"
#include "schedule/shoot_day_variables.h"
#include "tool.h"

namespace vantprint::tool {

void AddVarCommand(CLI::App& app, Tool& tool, ExitCode& code) {
  auto* cmd = app.add_subcommand("var", "print a shoot-day variable of one day");
  auto name = std::make_shared<std::string>();
  auto seq = std::make_shared<float>(0);
  auto day = std::make_shared<int>(0);
  cmd->add_option("NAME", *name, "the variable (DAYNUM, TOTDAYS, DATE, CREWCALL, ...)")->required();
  auto* seqOption = cmd->add_option("--seq", *seq, "the SEQ_NUM of the day's separator strip");
  auto* dayOption =
      cmd->add_option("--day", *day, "the N-th shooting day")->check(CLI::PositiveNumber);
  seqOption->excludes(dayOption);
  cmd->callback([&tool, &code, name, seq, day, seqOption, dayOption] {
    if (seqOption->count() == 0 && dayOption->count() == 0)
      throw CLI::ValidationError("var", "name the day with --seq S or --day N");
    Component& c = tool.component();
    ReadScope read(*c.prjDatabase);
    std::string value(kNothingToPrint);
    if (dayOption->count() > 0) {
      if (auto position = DaySeparatorPosition(c, *day))
        value = GetCallsheetVariable(c, *name, static_cast<float>(*position));
    } else {
      value = GetCallsheetVariable(c, *name, *seq);
    }
    if (value == kNothingToPrint) {
      std::fprintf(stderr, "no value\n");
      code = 1;
      return;
    }
    std::printf("%s\n", value.c_str());
    code = 0;
  });
}

}  // namespace vantprint::tool
