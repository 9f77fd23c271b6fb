// Launch codes 36 (the continuity list, in the order of the dialog's "Continuity List Sequence")
// and 37 (the short rundown, with the draft name and date of "Short Rundown Options").
#include "component/job_registry.h"
#include "dialog/dialog.h"
#include "reports/lists/scene_listings.h"

namespace vantprint {

void RegisterSceneListings(JobRegistry& registry) {
  registry.Register(launch_code::kContinuityList, [](Component& c, const LaunchArguments&) {
    dialog::PrintingDialog& d = dialog::PrintDialogInstance(c);
    ContinuityOrder order = ContinuityOrder::Unordered;
    if (d.Option17.Value()) order = ContinuityOrder::Script;
    if (d.Option18.Value() && d.Option18.enabled) order = ContinuityOrder::StoryDay;
    return PrintContinuityList(c, order);
  });
  registry.Register(launch_code::kShortRundown, [](Component& c, const LaunchArguments&) {
    dialog::PrintingDialog& d = dialog::PrintDialogInstance(c);
    return PrintShortRundown(c, d.Text1.Text(), d.Text2.Text());
  });
}

}  // namespace vantprint
