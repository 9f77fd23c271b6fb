/*
 * Checks a database for the six project tables and words what is missing for the user.
 * RequireProjectTables combines the two steps and throws when any table is absent.
 */
#include "component/project_tables.h"

#include <array>

namespace vantprint {

namespace {

constexpr std::array<const char*, 6> kProjectTables{"CR", "SCN", "SCD", "DATA", "SCR", "BD"};

}  // namespace

std::vector<std::string> MissingProjectTables(Database& db) {
  std::vector<std::string> missing;
  for (const char* table : kProjectTables) {
    if (!db.HasTable(table)) missing.emplace_back(table);
  }
  return missing;
}

std::string MissingTablesText(const std::vector<std::string>& missing) {
  std::string list;
  for (size_t i = 0; i < missing.size(); ++i) {
    // Every name but the first is preceded by ", ", except the last, which gets " and ": {"CR",
    // "SCN", "BD"} gives "CR, SCN and BD".
    if (i > 0) list += i + 1 == missing.size() ? " and " : ", ";
    list += missing[i];
  }
  // Exactly one missing table takes the singular wording.
  return missing.size() == 1 ? "the table " + list + " is missing"
                             : "the tables " + list + " are missing";
}

void RequireProjectTables(Database& db, const std::string& shownName) {
  const std::vector<std::string> missing = MissingProjectTables(db);
  if (missing.empty()) return;
  throw DatabaseError("\"" + shownName +
                      "\" is not a production project: " + MissingTablesText(missing) + ".");
}

}  // namespace vantprint
