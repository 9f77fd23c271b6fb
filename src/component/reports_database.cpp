#include "component/reports_database.h"

#include "jetfile/jetfile.h"

namespace vantprint {

std::string ReportsDatabasePath(const Component& c) {
  return c.UserPath + "FORMS.MDB";
}

std::shared_ptr<Database> OpenReportsDatabase(const Component& c) {
  return Database::Open(jet::ReadablePath(ReportsDatabasePath(c)), OpenMode::ReadOnly);
}

}  // namespace vantprint
