// Rows added to one table of a database that is being written (a file built by an import), through
// one prepared INSERT. The caller holds the transaction.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/database.h"
#include "data/value.h"

namespace vantprint {

class RowWriter {
 public:
  // Prepares the INSERT of these columns into the table. Throws DatabaseError naming the table
  // when it or a column is missing.
  RowWriter(Database& db, std::string_view table, const std::vector<std::string>& columns);

  // Adds one row, the values in the order of the columns (dates go in as their serial, Null as
  // NULL). Throws DatabaseError naming the table when the row is refused.
  void Add(const std::vector<Value>& row);

 private:
  Database& db_;
  std::string table_;
  std::string insert_;
  size_t columnCount_ = 0;
};

}  // namespace vantprint
