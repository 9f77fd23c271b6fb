// The reports database: "FORMS.MDB" in the user folder, an SQLite file or a Jet file (told apart by
// the header, not the name; a Jet file is read through its converted copy in the cache).
#pragma once

#include <memory>
#include <string>

#include "component/component.h"

namespace vantprint {

// UserPath followed directly by "FORMS.MDB".
std::string ReportsDatabasePath(const Component& c);

// Opens the reports database read-only. Throws DatabaseError naming the file when it is missing or
// cannot be read.
std::shared_ptr<Database> OpenReportsDatabase(const Component& c);

}  // namespace vantprint
