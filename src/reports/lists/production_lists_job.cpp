// Launch codes 27 (the list of a breakdown category, named by argument 1) and 43 (the crew
// list), with the options of the dialog's "Production Lists" panel.
#include "component/job_registry.h"
#include "dialog/dialog.h"
#include "reports/lists/production_lists.h"

namespace vantprint {

namespace {

// The order choice counts only where the panel shows it (the crew list's type).
ProductionListOptions ReadProductionListsPanel(dialog::PrintingDialog& d) {
  ProductionListOptions options;
  options.address = d.Check15.Checked();
  options.contact = d.Check16.Checked();
  options.byJobId = d.Combo9.visible && d.Combo9.Text() == "By Job ID";
  options.allJobs = d.Combo15.Text() == "All Jobs by Department";
  return options;
}

}  // namespace

void RegisterProductionLists(JobRegistry& registry) {
  registry.Register(launch_code::kProductionLists, [](Component& c, const LaunchArguments& args) {
    return PrintCategoryList(c, args[0], ReadProductionListsPanel(dialog::PrintDialogInstance(c)));
  });
  registry.Register(launch_code::kCrewLists, [](Component& c, const LaunchArguments&) {
    ProductionListOptions options = ReadProductionListsPanel(dialog::PrintDialogInstance(c));
    options.byJobId = dialog::PrintDialogInstance(c).Combo9.Text() == "By Job ID";
    return PrintCrewList(c, options);
  });
}

}  // namespace vantprint
