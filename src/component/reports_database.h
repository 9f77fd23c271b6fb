// The reports database: "FORMS.MDB" in the user folder, an SQLite file or a Jet file (told apart by
// the header, not the name; a Jet file is read through its converted copy in the cache).
#pragma once

#include <memory>
#include <string>

#include "component/component.h"

namespace vantprint {

// UserPath followed directly by "FORMS.MDB".
std::string ReportsDatabasePath(const Component& c);

// Opens the reports database read-only, or gives the one opened before while its path leads to the
// same file (SQLite sees changes made to that file itself). Throws DatabaseError naming the file
// when it is missing or cannot be read.
std::shared_ptr<Database> OpenReportsDatabase(Component& c);

}  // namespace vantprint
