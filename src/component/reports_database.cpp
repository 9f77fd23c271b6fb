/*
 * Opens the user's reports database read-only and keeps it on the component. The kept database is
 * reused while the readable path still names the same file, checked by device and inode.
 */
#include "component/reports_database.h"

#include <sys/stat.h>

#include "jetfile/jetfile.h"

namespace vantprint {

std::string ReportsDatabasePath(const Component& c) {
  return c.UserPath + "FORMS.MDB";
}

std::shared_ptr<Database> OpenReportsDatabase(Component& c) {
  std::string path = jet::ReadablePath(ReportsDatabasePath(c));
  struct stat info {};
  const bool found = ::stat(path.c_str(), &info) == 0;
  KeptDatabase& kept = c.reportsDatabase;
  if (found && kept.database && kept.path == path && kept.device == info.st_dev &&
      kept.inode == info.st_ino)
    return kept.database;
  // Cleared before the open, so a throwing open leaves nothing stale. When stat fails the result
  // is not kept, and the next call opens again.
  kept = {};
  std::shared_ptr<Database> database = Database::Open(path, OpenMode::ReadOnly);
  if (found) kept = {std::move(path), info.st_dev, info.st_ino, database};
  return database;
}

}  // namespace vantprint
