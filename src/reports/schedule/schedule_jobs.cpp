// The jobs of the schedule reports: the dialog's print procedures for the one-line schedule (8)
// and the shooting schedule (19), each filling the dialog's strip grid through the grid companion
// for every selected day, and the scene list (42), which prints a document of its own with the
// options of the dialog's "Scene List Options" panel.
#include <memory>

#include "component/job_registry.h"
#include "component/number_text.h"
#include "dialog/dialog.h"
#include "dialog/print_procedures.h"
#include "reports/schedule/schedule_reports.h"
#include "schedule/schedule.h"

namespace vantprint {

namespace {

constexpr int kGridColumns = 5;

// Fills the grid with the day's strips and hands the item over as the print procedures do: the
// launch record's slot 1 the position where the day ends, slot 2 its caption, slot 3 where it
// starts.
ScheduleItem FillDay(Component& c, dialog::PrintingDialog& d, GridCompanion& grid,
                     const dialog::PrintItem& day) {
  dialog::Grid& strips = d.Grid1;
  strips.SetCols(kGridColumns);
  ScheduleItem item;
  item.endPosition = grid.FillStripGrid(strips, c.LinesPerPage, day.key);
  strips.SetRows(strips.Rows() + 1);  // the empty row the reports stop at
  item.caption = day.caption;
  item.startPosition = day.seq != 0 ? grid.DayStartOf(day.seq) : -1;
  c.launchRecord[1] = NumberText(item.endPosition);
  c.launchRecord[2] = item.caption;
  c.launchRecord[3] = NumberText(item.startPosition);
  for (int row = 1; row < strips.Rows(); ++row) {
    if (strips.TextMatrix(row, 0).empty()) break;
    item.strips.push_back(
        {strips.TextMatrix(row, 0), strips.TextMatrix(row, 1), strips.TextMatrix(row, 2)});
  }
  return item;
}

ShootingScheduleOptions ShootingOptions(dialog::PrintingDialog& d) {
  ShootingScheduleOptions options;
  options.block.elements = d.Check8.Checked();
  options.block.plannedShots = d.Check9.Checked();
  options.block.pictures = d.Check14.Checked();
  options.block.location = d.Check22.Checked();
  options.block.locationCity = d.Option20.Value();
  options.block.storyDay = d.Check23.Checked();
  if (d.Option23.Value() && d.Combo16.ListIndex() >= 0) {
    options.onlyElement = d.Combo16.SelectedItemData();
    options.onlyElementName = d.Combo16.Text();
  }
  return options;
}

bool RunOneLineSchedule(Component& c, const LaunchArguments&) {
  dialog::PrintingDialog& d = dialog::PrintDialogInstance(c);
  std::unique_ptr<GridCompanion> grid;
  std::unique_ptr<OneLineSchedule> report;
  return dialog::PrintOneLineSchedule(d, [&](const dialog::PrintItem& day) {
    if (!grid) grid = CreateGridCompanion(c);
    if (!report) report = std::make_unique<OneLineSchedule>(c);
    return report->PrintItem(FillDay(c, d, *grid, day));
  });
}

bool RunShootingSchedule(Component& c, const LaunchArguments&) {
  dialog::PrintingDialog& d = dialog::PrintDialogInstance(c);
  std::unique_ptr<GridCompanion> grid;
  std::unique_ptr<ShootingSchedule> report;
  auto prepare = [&] {
    if (!grid) grid = CreateGridCompanion(c);
    if (!report) report = std::make_unique<ShootingSchedule>(c, ShootingOptions(d));
  };
  auto printDay = [&](const dialog::PrintItem& day) {
    prepare();
    return report->PrintItem(FillDay(c, d, *grid, day));
  };
  const ShootingScheduleOptions options = ShootingOptions(d);
  if (!d.Option23.Value() || options.onlyElement == 0) {
    return dialog::PrintShootingSchedule(d, printDay);
  }
  // For one cast member: only the days that use them, so that no day leaves a blank page.
  std::vector<dialog::PrintItem> days = dialog::AllDays(d, d.Combo11);
  if (days.empty()) return dialog::PrintShootingSchedule(d, printDay);
  prepare();
  std::vector<dialog::PrintItem> used;
  for (const dialog::PrintItem& day : days)
    if (report->HasStripsToPrint(FillDay(c, d, *grid, day))) used.push_back(day);
  dialog::PrintPlan plan;
  plan.nothingToPrint = "There are no scenes to print.";
  return dialog::RunPrintProcedure(d, used, plan, printDay);
}

bool RunSceneList(Component& c, const LaunchArguments&) {
  dialog::PrintingDialog& d = dialog::PrintDialogInstance(c);
  StripBlockOptions options;
  options.elements = d.Check17.Checked();
  options.plannedShots = d.Check18.Checked();
  options.pictures = d.Check19.Checked();
  options.location = d.Check20.Checked();
  options.locationCity = d.Option22.Value();
  options.storyDay = d.Check21.Checked();
  return PrintSceneList(c, options);
}

}  // namespace

void RegisterScheduleReportJobs(JobRegistry& jobs) {
  jobs.Register(launch_code::kOneLineSchedule, RunOneLineSchedule);
  jobs.Register(launch_code::kShootingSchedule, RunShootingSchedule);
  jobs.Register(launch_code::kSceneList, RunSceneList);
}

}  // namespace vantprint
