// The report viewer: the print and preview surface that becomes the OutputDevice, and the
// browser of saved reports. Its implementation comes with the viewer; until one is registered
// (JobRegistry::reportViewer), CreateReportViewer gives nothing.
#pragma once

#include <memory>
#include <string>

namespace vantprint {

struct Component;
class OutputDevice;

// The settings value that names the folder of saved reports.
inline constexpr const char* kReportDirValue = "ReportDir";

class ReportViewer {
 public:
  virtual ~ReportViewer() = default;
  // The folder where saved reports are kept.
  virtual void SetReportDirectory(const std::string& directory) = 0;
  // Points the component's device reference at the viewer's surface.
  virtual void ConnectOutputDevice(OutputDevice*& device) = 0;
  // Lets the user browse the saved reports; returns when the browser is closed.
  virtual void BrowseSavedReports() = 0;
};

// Reads the report directory from the settings store, makes the viewer and hands it the directory
// and the component's device reference. nullptr when no viewer is registered.
std::unique_ptr<ReportViewer> CreateReportViewer(Component& c);

}  // namespace vantprint
