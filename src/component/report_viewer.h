// The report viewer: the print and preview surface that becomes the OutputDevice, and the
// browser of saved reports. Its implementation comes with the viewer; until one is registered
// (JobRegistry::reportViewer), CreateReportViewer gives nothing.
#pragma once

#include <memory>
#include <string>

namespace vantprint {

struct Component;
class OutputDevice;

// The value of the document-creation switch that keeps a copy of the document.
inline constexpr int kCreateDocument = 4;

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
  // The name of the report the run produces (names the kept copy of the document).
  virtual void SetDocumentName(const std::string& /*name*/) {}
  // The document-creation switch: kCreateDocument keeps a copy of the document.
  virtual void DocumentSwitch(int /*value*/) {}
  // Shows the finished document of a run that succeeded.
  virtual void ShowResult() {}
};

// Reads the report directory from the settings store, makes the viewer and hands it the directory
// and the component's device reference. nullptr when no viewer is registered.
std::unique_ptr<ReportViewer> CreateReportViewer(Component& c);

}  // namespace vantprint
