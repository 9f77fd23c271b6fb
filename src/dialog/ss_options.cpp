/*
 * The Script Supervision Print Options window: five check boxes mirroring a five-letter "Y"/"N"
 * string read from launch record slot 1. Ok turns the boxes back into a string, saves it to the
 * project database and returns it in the launch record. Cancel only records "CANCEL".
 */
#include "dialog/ss_options.h"

#include "component/query_helpers.h"
#include "data/data.h"

namespace vantprint::dialog {

namespace {
constexpr int kOptionCount = 5;
constexpr const char* kOptionsKey = "SYSDATA16";
}  // namespace

PrintingSSoptions::PrintingSSoptions(Component& c) : c_(c) {
  for (Control* control : std::initializer_list<Control*>{&Check1, &Check2, &Check3, &Check4,
                                                          &Check5, &Command1, &Command2}) {
    controls_.Add(*control);
  }
  Command1.onClick = [this] { Ok(); };
  Command2.onClick = [this] { Cancel(); };
}

CheckBox* PrintingSSoptions::Box(int i) {
  // i must be 0 to 4; it maps to Check1 to Check5.
  CheckBox* boxes[kOptionCount] = {&Check1, &Check2, &Check3, &Check4, &Check5};
  return boxes[i];
}

void PrintingSSoptions::Load() {
  loaded_ = true;
  const std::string incoming = c_.launchRecord[1];
  for (size_t i = 1; i < c_.launchRecord.size(); ++i) c_.launchRecord[i].clear();
  for (int i = 0; i < kOptionCount; ++i) {
    // For example, "YN" checks Check1 only; letters missing from a short string leave their boxes
    // unchecked.
    Box(i)->SetValue(i < static_cast<int>(incoming.size()) && incoming[i] == 'Y' ? 1 : 0);
  }
}

void PrintingSSoptions::Ok() {
  std::string options;
  for (int i = 0; i < kOptionCount; ++i) options += Box(i)->Checked() ? 'Y' : 'N';
  // The save comes before the launch record is written, so if it throws, the record keeps what
  // Load left and the window stays loaded.
  SaveScriptSupervisionOptions(c_, options);
  c_.launchRecord[1] = "OK";
  c_.launchRecord[2] = options;
  Unload();
}

void PrintingSSoptions::Cancel() {
  c_.launchRecord[1] = "CANCEL";
  Unload();
}

void SaveScriptSupervisionOptions(Component& c, const std::string& options) {
  if (!c.prjDatabase) throw DatabaseError("No project database is open.");
  std::shared_ptr<Database> project = Database::Open(c.prjDatabase->Path(), OpenMode::ReadWrite);
  Recordset row =
      RWsqlString(c, "SELECT * FROM DATA WHERE KEY = " + SqlQuote(kOptionsKey), project.get());
  // The row is added with its KEY when missing, otherwise edited, so repeated saves keep a single
  // SYSDATA16 row.
  if (row.IsEOF()) {
    row.AddNew();
    row.SetField("KEY", kOptionsKey);
  } else {
    row.Edit();
  }
  row.SetField("SUBKEY", options);
  SaveRecord(c, row);
  CloseRecordset(row);
}

}  // namespace vantprint::dialog
