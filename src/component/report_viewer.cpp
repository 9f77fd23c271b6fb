/*
 * Builds the report viewer through the registered factory, then gives it the saved-reports folder
 * and the component's device reference. With no settings store the folder is empty.
 */
#include "component/report_viewer.h"

#include "component/component.h"
#include "data/settings_store.h"

namespace vantprint {

std::unique_ptr<ReportViewer> CreateReportViewer(Component& c) {
  if (!c.jobs.reportViewer) return nullptr;
  std::string directory =
      c.settings ? c.settings->ReadString(c.userRegArea, kComponentSettingsKey, kReportDirValue)
                 : "";
  std::unique_ptr<ReportViewer> viewer = c.jobs.reportViewer(c);
  if (!viewer) return nullptr;
  viewer->SetReportDirectory(directory);
  viewer->ConnectOutputDevice(c.outputDevice);
  return viewer;
}

}  // namespace vantprint
