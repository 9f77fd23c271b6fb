/*
 * Publishes the shoot-day variable lookup as the registry's callsheetVariable hook.
 */
#include "component/job_registry.h"
#include "schedule/schedule.h"

namespace vantprint {

void RegisterScheduleServices(JobRegistry& registry) {
  registry.callsheetVariable = [](Component& c, const std::string& itemName, float stripSEQ) {
    return GetCallsheetVariable(c, itemName, stripSEQ);
  };
}

}  // namespace vantprint
