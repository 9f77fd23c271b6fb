// vantprint options and vantprint days: what the report selection dialog offers for one report,
// in the words the dialog shows. The dialog floor finds both; the tool only prints them.
#include <cstdio>
#include <memory>
#include <vector>

#include "dialog/dialog.h"
#include "tool.h"

namespace vantprint::tool {

namespace {

// Arguments shared by options and days: the report name or key, display mode 0 to 5, and the --set
// NAME=VALUE choices in the order given.
struct ReportArguments {
  std::string report;
  int mode = 0;
  std::vector<std::string> settings;
};

// Opens the dialog for the report in the given mode, then applies each --set in turn; a
// std::invalid_argument from either step becomes a CLI11 ValidationError under the command's name.
std::unique_ptr<dialog::PrintingDialog> OpenDialog(Tool& tool, const ReportArguments& a,
                                                   const char* command) {
  try {
    auto d =
        dialog::OpenReportDialog(tool.component(), static_cast<std::int16_t>(a.mode), a.report);
    for (const std::string& setting : a.settings) {
      // Splits at the first '=', so "Title=a=b" sets Title to "a=b"; a missing '=' or an empty
      // name such as "=x" is refused, while an empty value such as "Title=" is passed on.
      size_t equals = setting.find('=');
      if (equals == std::string::npos || equals == 0) {
        throw dialog::ControlSettingError("--set takes NAME=VALUE, not \"" + setting + "\"");
      }
      dialog::SetReportOption(*d, setting.substr(0, equals), setting.substr(equals + 1));
    }
    return d;
  } catch (const std::invalid_argument& e) {
    throw CLI::ValidationError(command, e.what());
  }
}

// Joins values with " | ": {"A","B","C"} gives "A | B | C", and an empty list gives "".
std::string Joined(const std::vector<std::string>& values) {
  std::string text;
  for (const std::string& value : values) text += (text.empty() ? "" : " | ") + value;
  return text;
}

ExitCode ListOptions(Tool& tool, const ReportArguments& a) {
  auto d = OpenDialog(tool, a, "options");
  for (const dialog::ReportOption& o : dialog::ReportOptions(*d)) {
    // Text options have no fixed values, so "(text)" stands in the values column; an "(after
    // NAME)" column is added only when the option has one.
    std::string values = o.kind == dialog::OptionKind::Text ? "(text)" : Joined(o.values);
    std::printf("%s\t%s\t%s\t%s\t%s", o.name.c_str(), o.caption.c_str(),
                dialog::OptionKindName(o.kind), values.c_str(), o.defaultValue.c_str());
    if (!o.after.empty()) std::printf("\t(after %s)", o.after.c_str());
    std::printf("\n");
  }
  d->Unload();
  return 0;
}

ExitCode ListDays(Tool& tool, const ReportArguments& a) {
  auto d = OpenDialog(tool, a, "days");
  // The days are read before Unload; the dialog object is still queried afterwards for its
  // day-list setting and report name.
  std::vector<dialog::ReportDay> days = dialog::ReportDays(*d);
  d->Unload();
  // Only a report that shows no day list is an error; one whose day list is shown but empty prints
  // nothing and exits 0.
  if (days.empty() && !dialog::ShowReportDayList(*d).list) {
    std::fprintf(stderr, "%s has no day list\n", d->SelectedReportName().c_str());
    return 1;
  }
  for (const dialog::ReportDay& day : days) {
    std::printf("%d\t%s\t%s\t%s\n", day.number, day.date.c_str(), day.label.c_str(),
                day.firstSet.c_str());
  }
  return 0;
}

// allow_extra_args(false) makes each --set take a single value, so several choices need --set
// repeated.
void AddReportArguments(CLI::App* cmd, ReportArguments& a) {
  cmd->add_option("--mode", a.mode, "display mode the dialog is loaded in (default 0: all reports)")
      ->check(CLI::Range(0, 5));
  cmd->add_option("--set", a.settings,
                  "NAME=VALUE: make a choice first, as print --set does (repeatable)")
      ->allow_extra_args(false);
}

}  // namespace

void AddOptionsCommand(CLI::App& app, Tool& tool, ExitCode& code) {
  auto a = std::make_shared<ReportArguments>();
  auto* cmd = app.add_subcommand(
      "options",
      "list a report's options: designer name, caption, kind, values, default (tab-separated)");
  cmd->add_option("REPORT", a->report, "the report's name or key")->required();
  AddReportArguments(cmd, *a);
  cmd->callback([&tool, &code, a] { code = ListOptions(tool, *a); });
}

void AddDaysCommand(CLI::App& app, Tool& tool, ExitCode& code) {
  auto a = std::make_shared<ReportArguments>();
  // Default report when REPORT is omitted; unlike options, REPORT is not required here.
  a->report = "One-Line Schedule";
  auto* cmd = app.add_subcommand(
      "days", "list a report's days as --day counts them: number, date, label, first set");
  cmd->add_option("REPORT", a->report, "the report's name or key (default: One-Line Schedule)");
  AddReportArguments(cmd, *a);
  cmd->callback([&tool, &code, a] { code = ListDays(tool, *a); });
}

}  // namespace vantprint::tool
