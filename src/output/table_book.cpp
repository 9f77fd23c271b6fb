/*
 * Keeps a book of tables: StartTable appends a table under a name unique in the book, and AddRow
 * appends rows to whichever table was appended last.
 */
#include "output/table_book.h"

#include <algorithm>

namespace vantprint {

Table& TableBook::StartTable(std::string name, std::vector<std::string> header,
                             std::size_t frozenColumns) {
  std::string unique = name;
  // Tries suffixes from 2 upward until no table has the name, so a third "Cast" becomes "Cast
  // (3)".
  for (int n = 2; std::any_of(tables_.begin(), tables_.end(),
                              [&](const Table& t) { return t.name == unique; });
       ++n) {
    unique = name + " (" + std::to_string(n) + ")";
  }
  tables_.push_back({std::move(unique), std::move(header), {}, frozenColumns});
  return tables_.back();
}

void TableBook::AddRow(std::vector<TableCell> cells) {
  if (tables_.empty()) tables_.push_back({});
  Table& table = tables_.back();
  // Rows longer than the header are kept whole; only short ones are padded.
  if (cells.size() < table.header.size()) cells.resize(table.header.size());
  table.rows.push_back(std::move(cells));
}

}  // namespace vantprint
