// The report component: the class a host application creates to print its project's paperwork.
//
// The host creates one cVantrelReports, hands it the open project with SetPointers (again for
// another project), and then asks for the report selection dialog, the saved-report browser, a
// shoot-day variable or the script pagination hand-off as often as it likes. Every member runs on
// the host's user-interface thread; one caller at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vantprint/clock.h"
#include "vantprint/host.h"
#include "vantprint/ui.h"

namespace vantprint {

class Database;
class Recordset;
struct Component;

// One report to print as the report selection dialog would print it: the report is selected in
// the display mode, a day of its day list is picked, the report's options are set by the captions
// the dialog shows (or the controls' designer names), and "P&review" is pressed.
struct ReportRequest {
  std::string report;            // the report's name or key, as the dialog lists it
  std::int16_t displayMode = 0;  // 0 all, 1 call sheet and schedule, 2 strip board, 3 budget, ...
  std::string day;  // "" the dialog's own choice, "N" the N-th day, "yyyy-mm-dd" its date, "all"
  // "NAME=VALUE", NAME a caption ("Elements", "Location") or a designer name ("Check8"): a list
  // takes an entry's text or "#index", a check box 0 or 1, an option group the caption of one of
  // its buttons (an option button by designer name 1), a text box its text.
  std::vector<std::string> settings;
  bool createDocument = false;  // also keep the document in the report directory
  // Compare with the last document kept of the same report, options and project: the changes
  // are listed on a first page and marked on the pages (ReportResult::changes).
  bool markChanges = false;
  std::string outputPath;  // where the document goes; the extension picks the format
                           // (.pdf, .png one file per page, .svg, .json); "" writes nothing
};

// What a printed report produced.
struct ReportResult {
  std::size_t pages = 0;
  std::vector<std::string> files;  // the files written, in page order
  // With markChanges: the kept document compared with ("" when there was none) and the changes
  // in words, in reading order.
  std::string comparedWith;
  std::vector<std::string> changes;
};

class cVantrelReports {
 public:
  // The Ui and the clock must outlive the component. settingsPath is the file of the settings
  // store (margins, report folder); "" means the user's own ($XDG_CONFIG_HOME/vantprint/). The
  // store is opened by the first SetPointers.
  explicit cVantrelReports(Ui& ui, std::string settingsPath = "");
  cVantrelReports(Ui& ui, const Clock& clock, std::string settingsPath = "");
  ~cVantrelReports();
  cVantrelReports(const cVantrelReports&) = delete;
  cVantrelReports& operator=(const cVantrelReports&) = delete;

  // Plain properties for the host: set from the parameter array of ShowPrintingDialog and never
  // read back by the component.
  std::int16_t displayMode = 0;
  std::int32_t categoryListIndex = 0;
  std::int32_t currentStripSEQ = 0;
  std::int32_t currentStripID = 0;

  // Runs launch code 10 behind the progress window (nothing is printed; launch record 1 reads "Y"
  // afterwards). Returns nothing.
  void DoPaginateScript();

  // The value of a shoot-day variable for the day whose separator strip has this SEQ_NUM; the
  // nothing-to-print marker (U+00FF) when there is none.
  std::string GetCallsheetVariable(const std::string& itemName, float stripSEQ);

  // Takes the host's references: its main window (the Host), the open project, its six table
  // recordsets (CR, SCN, SCD, DATA, SCR, BD opened as tables), three folders, the database type and
  // the settings root. Asks the host for the user path, reads the print margins from the settings
  // store (0 for a missing or non-number value) and loads the project's date formats. A second
  // call replaces everything. Database errors propagate as exceptions.
  void SetPointers(Host& appMainWindow, std::shared_ptr<Database> prjDatabase, Recordset tbCR,
                   Recordset tbSCN, Recordset tbSCD, Recordset tbDATA, Recordset tbSCRIPT,
                   Recordset tbBKDN, const std::string& apPath, const std::string& wkPath,
                   const std::string& tmpPath, const std::string& prjDbType,
                   std::int32_t userRegArea);

  // SetPointers for a project file (SQLite, or Jet read through its converted copy in the cache):
  // opens it read-only and its six tables. Throws an error naming the file, or the tables missing
  // when it is not a production project.
  void SetPointersFromFile(Host& appMainWindow, const std::string& projectPath,
                           const std::string& apPath, const std::string& wkPath,
                           const std::string& tmpPath, const std::string& prjDbType,
                           std::int32_t userRegArea);

  // Takes the host's parameters (element 2 the display mode, 3 "SEQ:ID" of the current strip, 4
  // the category list index; elements 1 to 25 go to the launch record, element 3 in its cut form)
  // and shows the report selection dialog modally. Throws std::out_of_range ("Subscript out of
  // range") when the array lacks element 2, 3 or 4; nothing is shown then.
  void ShowPrintingDialog(std::vector<std::string>& passDataArray);

  // Lets the user browse the saved reports; returns when the browser closes.
  void ShowSavedReportViewer();

  // Prints one report into a file without a user at the dialog. True when a document was produced
  // (then *result, when given, says what was written); false when the run stopped with a message,
  // which went to the Ui. Throws std::invalid_argument when the request names an unknown report, a
  // report the display mode does not list, or a control or value the dialog does not have.
  bool PrintReport(const ReportRequest& request, ReportResult* result = nullptr);

  // The names of the reports the selection dialog lists in a display mode, in its order.
  static std::vector<std::string> ReportNames(std::int16_t displayMode);

  // The component-wide state, for the library's own code and for tests.
  Component& component();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace vantprint
