// The component-wide state: what the host handed over in SetPointers and what the component keeps
// for its life (paths, margins, date formats, the launch record, the current output device).
// One Component belongs to one cVantrelReports; nothing of it is global.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "component/board_facts.h"
#include "component/job_registry.h"
#include "component/launch_record.h"
#include "data/database.h"
#include "data/settings_store.h"
#include "vantprint/clock.h"
#include "vantprint/host.h"
#include "vantprint/ui.h"

namespace vantprint {

class OutputDevice;
class TableBook;
class DayCalendar;
namespace dialog {
class PrintingDialog;
}
class WaitBox;

struct PrintMargins {
  std::int32_t top = 0;
  std::int32_t bottom = 0;
  std::int32_t left = 0;
  std::int32_t right = 0;
};

// A database opened read-only and kept over a run: the file it was opened from, told apart from a
// file put in its place by the device and inode.
struct KeptDatabase {
  std::string path;
  unsigned long long device = 0;
  unsigned long long inode = 0;
  std::shared_ptr<Database> database;
};

struct Component {
  Component();
  ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Ui* ui = nullptr;
  Host* host = nullptr;
  const Clock* clock = nullptr;
  SettingsStore* settings = nullptr;

  // The project and the table recordsets handed over by the host.
  std::shared_ptr<Database> prjDatabase;
  Recordset tbCR, tbSCN, tbSCD, tbDATA, tbSCRIPT, tbBKDN;
  std::string apPath, wkPath, tmpPath, prjDbType;
  std::int32_t userRegArea = kCurrentUserRoot;
  std::string UserPath;

  PrintMargins printMargins;
  // Index 1 to 7 hold the seven display date formats; index 0 is unused.
  std::array<std::string, 8> DateFormats;
  // Entries 11 to 26 hold the strip colours.
  std::array<std::int32_t, 27> StripColorTable{};
  int LinesPerPage = 0;

  LaunchRecord launchRecord;
  OutputDevice* outputDevice = nullptr;
  // Where the tabular reports put their rows and the schedule reports their days, beside the
  // pages, when the run is asked for the data (a spreadsheet, CSV or calendar file); null when
  // only pages are wanted. Set by the viewer with the output device, cleared with it.
  TableBook* tables = nullptr;
  DayCalendar* shootingDays = nullptr;
  // The report selection dialog, created on first use and kept while the component lives.
  std::shared_ptr<dialog::PrintingDialog> printingDialog;

  // The jobs of the launch codes and the services of the report families.
  JobRegistry jobs;
  // The progress window, made on first use by ProgressWindow (progress/wait_box.h).
  std::shared_ptr<WaitBox> waitBox;

  // Facts read once from the whole board and kept until the project changes.
  BoardFacts boardFacts;
  // The reports database as last opened, kept while its file stays the one opened, since a layout
  // reads its items again for every page it continues on (component/reports_database.h).
  KeptDatabase reportsDatabase;

  // The query text report routines build; used when a query helper is called without text.
  std::string SqlText;
  // The last flag given to SetDirtyFlag.
  std::string DirtyFlag;
};

}  // namespace vantprint
