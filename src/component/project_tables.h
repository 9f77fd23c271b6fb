// The tables that make a file a production project: the six the host hands over as table
// recordsets (CR, SCN, SCD, DATA, SCR, BD).
#pragma once

#include <string>
#include <vector>

#include "data/database.h"

namespace vantprint {

// Those of the six tables the database lacks, in the order above.
std::vector<std::string> MissingProjectTables(Database& db);

// "the table X is missing", "the tables X, Y and Z are missing".
std::string MissingTablesText(const std::vector<std::string>& missing);

// Throws DatabaseError when tables are missing: "NAME is not a production project: the tables X,
// Y and Z are missing." (NAME is the file as the user named it).
void RequireProjectTables(Database& db, const std::string& shownName);

}  // namespace vantprint
