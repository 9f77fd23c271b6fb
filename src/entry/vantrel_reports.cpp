/*
 * Opens the component to its host through cVantrelReports, whose Impl holds the Component with the
 * clock and settings store it points to. Construction fills the job registry with every report
 * family. SetPointers, or SetPointersFromFile, which opens a project file and its six tables
 * first, must be called before the project-reading members. It stores the project and paths, reads
 * the print margins from the settings and loads the date formats. ShowPrintingDialog turns the
 * host's parameter array into display mode, strip and category, copies it into the launch record
 * and runs the registered dialog.
 */
#include <stdexcept>

#include "companions/data_elements_companion.h"
#include "component/component.h"
#include "component/job_registry.h"
#include "component/launch_record.h"
#include "component/nothing_to_print.h"
#include "component/number_text.h"
#include "component/project_tables.h"
#include "component/report_viewer.h"
#include "data/database.h"
#include "data/recordset.h"
#include "data/settings_store.h"
#include "entry/report_families.h"
#include "jetfile/jetfile.h"
#include "output/date_formats.h"
#include "progress/launch_job.h"
#include "vantprint/vantprint.h"

namespace vantprint {

namespace {

// Every member but DoPaginateScript reads the project the host handed over.
void RequireProject(const Component& c, const char* member) {
  // A logic_error, because the failure lies in the order of calls rather than in the data.
  if (!c.prjDatabase) {
    throw std::logic_error(std::string(member) + " needs the project: call SetPointers first");
  }
}

// Reads from the user area under the component's settings key; c.settings and c.userRegArea must
// already be set.
std::int32_t ReadMargin(Component& c, const char* name) {
  return c.settings->ReadLong(c.userRegArea, kComponentSettingsKey, name);
}

}  // namespace

// c.clock and c.settings point into this Impl, which stays at one heap address for the whole life
// of the object.
struct cVantrelReports::Impl {
  SystemClock systemClock;
  std::string settingsPath;
  std::unique_ptr<SettingsStore> settings;
  Component component;
};

cVantrelReports::cVantrelReports(Ui& ui, std::string settingsPath)
    : impl_(std::make_unique<Impl>()) {
  impl_->settingsPath = std::move(settingsPath);
  Component& c = impl_->component;
  c.ui = &ui;
  c.clock = &impl_->systemClock;
  // Registering here means every member already finds the jobs and services in the registry.
  RegisterReportFamilies(c.jobs);
}

cVantrelReports::cVantrelReports(Ui& ui, const Clock& clock, std::string settingsPath)
    : cVantrelReports(ui, std::move(settingsPath)) {
  // Delegates, then points the component at the caller's clock, which must outlive this object.
  impl_->component.clock = &clock;
}

cVantrelReports::~cVantrelReports() = default;

Component& cVantrelReports::component() {
  return impl_->component;
}

void cVantrelReports::DoPaginateScript() {
  LaunchJob(impl_->component, launch_code::kPaginateScript);
}

std::string cVantrelReports::GetCallsheetVariable(const std::string& itemName, float stripSEQ) {
  Component& c = impl_->component;
  RequireProject(c, "GetCallsheetVariable");
  if (!c.jobs.callsheetVariable) return std::string(kNothingToPrint);
  return c.jobs.callsheetVariable(c, itemName, stripSEQ);
}

void cVantrelReports::SetPointers(Host& appMainWindow, std::shared_ptr<Database> prjDatabase,
                                  Recordset tbCR, Recordset tbSCN, Recordset tbSCD,
                                  Recordset tbDATA, Recordset tbSCRIPT, Recordset tbBKDN,
                                  const std::string& apPath, const std::string& wkPath,
                                  const std::string& tmpPath, const std::string& prjDbType,
                                  std::int32_t userRegArea) {
  if (!prjDatabase) throw std::invalid_argument("SetPointers needs an open project database");
  // The store is made on the first SetPointers only, from the path given at construction or the
  // default when that was empty; later calls reuse it.
  if (!impl_->settings) {
    impl_->settings = std::make_unique<SettingsStore>(
        impl_->settingsPath.empty() ? SettingsStore::DefaultPath() : impl_->settingsPath);
  }
  Component& c = impl_->component;
  c.settings = impl_->settings.get();

  c.host = &appMainWindow;
  c.prjDatabase = std::move(prjDatabase);
  c.tbCR = std::move(tbCR);
  c.tbSCN = std::move(tbSCN);
  c.tbSCD = std::move(tbSCD);
  c.tbDATA = std::move(tbDATA);
  c.tbSCRIPT = std::move(tbSCRIPT);
  c.tbBKDN = std::move(tbBKDN);
  c.apPath = apPath;
  c.wkPath = wkPath;
  c.tmpPath = tmpPath;
  c.prjDbType = prjDbType;
  c.userRegArea = userRegArea;

  c.UserPath = appMainWindow.GetUserPath();

  // The margins come after c.settings and c.userRegArea are set, since ReadMargin reads both.
  c.printMargins.top = ReadMargin(c, "PrintMarginTop");
  c.printMargins.bottom = ReadMargin(c, "PrintMarginBottom");
  c.printMargins.left = ReadMargin(c, "PrintMarginLeft");
  c.printMargins.right = ReadMargin(c, "PrintMarginRight");

  // The date formats are read from the project just stored, so this step comes last.
  LoadDateFormats(c);
}

void cVantrelReports::SetPointersFromFile(Host& appMainWindow, const std::string& projectPath,
                                          const std::string& apPath, const std::string& wkPath,
                                          const std::string& tmpPath, const std::string& prjDbType,
                                          std::int32_t userRegArea) {
  // A Jet project file is read through its converted copy in the cache.
  std::shared_ptr<Database> db = Database::Open(jet::ReadablePath(projectPath), OpenMode::ReadOnly);
  // The tables are checked before any is opened; "SCR" and "BD" fill tbSCRIPT and tbBKDN.
  RequireProjectTables(*db, projectPath);
  Recordset cr = db->OpenTable("CR");
  Recordset scn = db->OpenTable("SCN");
  Recordset scd = db->OpenTable("SCD");
  Recordset data = db->OpenTable("DATA");
  Recordset script = db->OpenTable("SCR");
  Recordset bd = db->OpenTable("BD");
  SetPointers(appMainWindow, std::move(db), std::move(cr), std::move(scn), std::move(scd),
              std::move(data), std::move(script), std::move(bd), apPath, wkPath, tmpPath, prjDbType,
              userRegArea);
}

void cVantrelReports::ShowPrintingDialog(std::vector<std::string>& passDataArray) {
  // The indices are absolute: elements 2, 3 and 4 must be there.
  if (passDataArray.size() < 5) {
    throw std::out_of_range("Subscript out of range: the parameter array needs elements 2 to 4");
  }
  Component& c = impl_->component;
  RequireProject(c, "ShowPrintingDialog");
  LoadStripColorTable(c);

  displayMode = TextToInt16(passDataArray[2]);
  std::string& strip = passDataArray[3];
  // The element is rewritten in place, so the caller's array and the launch record hold only the
  // part after the colon. "12:345" gives SEQ 12, ID 345 and element "345".
  if (!strip.empty()) {
    // "SEQ:ID": the element keeps only what follows the first ":".
    size_t colon = strip.find(':');
    std::string front = colon == std::string::npos ? strip : strip.substr(0, colon);
    strip = colon == std::string::npos ? "" : strip.substr(colon + 1);
    currentStripSEQ = TextToInt32(front);
    currentStripID = TextToInt32(strip);
  }
  // An empty element leaves the previous category index.
  if (!passDataArray[4].empty()) categoryListIndex = TextToInt32(passDataArray[4]);

  // Copies elements 1 up to 25, skipping element 0 and anything past 25, after the strip element
  // was rewritten.
  for (size_t i = 1; i < passDataArray.size() && i <= 25; ++i) {
    c.launchRecord[i] = passDataArray[i];
  }

  // When no dialog is registered the call ends with nothing shown.
  if (c.jobs.printDialog) c.jobs.printDialog(c);
}

void cVantrelReports::ShowSavedReportViewer() {
  Component& c = impl_->component;
  RequireProject(c, "ShowSavedReportViewer");
  std::unique_ptr<ReportViewer> viewer = CreateReportViewer(c);
  if (viewer) {
    viewer->BrowseSavedReports();
  } else {
    c.ui->Notify("The saved-report viewer is not available.");
  }
  // The viewer held the device reference and is destroyed when this member returns, so the
  // reference is cleared here.
  c.outputDevice = nullptr;
}

}  // namespace vantprint
