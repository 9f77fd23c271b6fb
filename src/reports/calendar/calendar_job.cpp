// Launch code 48: the calendar between the dates of arguments 1 and 2, in the style of the
// dialog's "Calendar Options" ("Monthly Style" or "Weekly Style").
#include "component/job_registry.h"
#include "component/number_text.h"
#include "dialog/dialog.h"
#include "reports/calendar/calendar.h"

namespace vantprint {

void RegisterCalendarJobs(JobRegistry& registry) {
  registry.Register(launch_code::kCalendar, [](Component& c, const LaunchArguments& args) {
    dialog::PrintingDialog& d = dialog::PrintDialogInstance(c);
    const CalendarStyle style =
        d.optCalMonthly.Value() ? CalendarStyle::Monthly : CalendarStyle::Weekly;
    return PrintCalendar(c, TextToInt32(args[0]), TextToInt32(args[1]), style);
  });
}

}  // namespace vantprint
