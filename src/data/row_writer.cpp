/*
 * Builds one parameterised INSERT for a fixed list of columns when constructed, then Add checks
 * each row's width, binds its values to the numbered slots and runs the statement. Add asks the
 * Database to prepare the same SQL text again for every row. Each row goes in as its own step; no
 * transaction is opened here.
 */
#include "data/row_writer.h"

#include <sqlite3.h>

#include "data/recordset_data.h"
#include "data/sql_text.h"

namespace vantprint {

RowWriter::RowWriter(Database& db, std::string_view table, const std::vector<std::string>& columns)
    : db_(db), table_(table), columnCount_(columns.size()) {
  std::string names, slots;
  for (size_t i = 0; i < columns.size(); ++i) {
    names += (i ? ", " : "") + QuotedIdentifier(columns[i]);
    // Slots are numbered to match BindValue's 1-based positions in Add: three columns give "?1,
    // ?2, ?3".
    slots += (i ? ", ?" : "?") + std::to_string(i + 1);
  }
  insert_ = "INSERT INTO " + QuotedIdentifier(table_) + " (" + names + ") VALUES (" + slots + ")";
  try {
    // Preparing here makes a bad table or column show up before any row is written; the error is
    // rethrown with the table's name.
    db_.Prepare(insert_);
  } catch (const DatabaseError& e) {
    throw DatabaseError("Cannot write the table " + table_ + ": " + e.what());
  }
}

void RowWriter::Add(const std::vector<Value>& row) {
  // A row of the wrong width is refused before anything is bound.
  if (row.size() != columnCount_) {
    throw DatabaseError("A row of the table " + table_ + " has " + std::to_string(row.size()) +
                        " values for " + std::to_string(columnCount_) + " columns");
  }
  sqlite3_stmt* stmt = db_.Prepare(insert_);
  for (size_t i = 0; i < row.size(); ++i) BindValue(stmt, static_cast<int>(i + 1), row[i]);
  int rc = sqlite3_step(stmt);
  if (rc != SQLITE_DONE) {
    std::string why = sqlite3_errmsg(db_.Handle());
    // The statement is reset on both outcomes so that the next Add can step it again.
    sqlite3_reset(stmt);
    throw DatabaseError("Cannot write a row of the table " + table_ + ": " + why);
  }
  sqlite3_reset(stmt);
}

}  // namespace vantprint
