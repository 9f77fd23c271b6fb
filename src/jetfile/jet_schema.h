// The SQLite text that declares a Jet table and its indexes in the project's conventions.
#pragma once

#include <string>
#include <vector>

#include "jetfile/jet_reader.h"

namespace vantprint::jet {

// The declared type of a column, with the constraints that keep its Jet type's range:
// "TEXT(40) COLLATE NOCASE", "INTEGER CHECK (...)", "DATE", "BLOB", ...
std::string DeclaredType(const JetColumn& column);

// CREATE TABLE for the table, its name and column names kept.
std::string CreateTableSql(const JetTableShape& table);

// The SQLite name of each index of every table: its own name when no other index or table of the
// file has it (SQLite names share one namespace, Jet's are per table), "TABLE.NAME" otherwise.
// One list per table, in the order of its indexes.
std::vector<std::vector<std::string>> IndexNames(const std::vector<JetTableShape>& tables);

// CREATE [UNIQUE] INDEX for one index of the table under the given name.
std::string CreateIndexSql(const JetTableShape& table, const JetIndex& index,
                           const std::string& name);

}  // namespace vantprint::jet
