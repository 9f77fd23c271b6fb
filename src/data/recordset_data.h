// The inside of a Recordset, shared by the database (which fills it) and the recordset.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/recordset.h"
#include "data/value.h"

struct sqlite3_stmt;

namespace vantprint {

struct RecordsetColumn {
  std::string name;
  std::string table;   // the table the column comes from, when it is a plain column
  std::string origin;  // its name in that table
  int size = 0;        // defined text size, 0 when none
  bool isText = false;
  bool isDate = false;
};

struct RecordsetData {
  std::shared_ptr<Database> db;
  RecordsetKind kind = RecordsetKind::Snapshot;
  std::string name;    // the one table the rows come from, or ""
  std::string source;  // the query as given, for messages
  std::vector<RecordsetColumn> columns;
  std::vector<std::string> columnNames;
  std::unordered_map<std::string, int> byName;  // upper-case name -> column
  std::vector<std::vector<Value>> rows;
  std::vector<long long> rowids;  // table recordsets: each row's rowid
  long position = 0;              // -1 before the first row, rows.size() after the last
  bool noMatch = false;

  enum class EditMode { None, Edit, Add };
  EditMode editMode = EditMode::None;
  std::vector<Value> buffer;

  // Table recordsets: the current index and its columns, and the data version the rows match.
  std::string indexName;
  std::vector<int> indexColumns;
  long long dataVersion = -1;

  int ColumnOf(std::string_view name) const;  // -1 when there is none
};

// Reads every row of a stepped statement into d (columns described from the statement).
void ReadRows(sqlite3_stmt* stmt, RecordsetData& d, bool withRowid);

// SQLite's ordering of two values with the columns' collation (Jet's NOCASE for text).
int CompareValues(const Value& a, const Value& b);

// Binds a value to a statement parameter.
void BindValue(sqlite3_stmt* stmt, int index, const Value& v);

}  // namespace vantprint
