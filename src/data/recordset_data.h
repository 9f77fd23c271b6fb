// The inside of a Recordset, shared by the database (which fills it) and the recordset.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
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

// Field names hashed and compared with ASCII letters folded to capitals, so that a name in any case
// is found without building an upper-case copy of it first.
struct FoldedNameHash {
  using is_transparent = void;
  size_t operator()(std::string_view name) const {
    size_t h = 14695981039346656037ull;
    for (char ch : name) {
      if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
      h = (h ^ static_cast<unsigned char>(ch)) * 1099511628211ull;
    }
    return h;
  }
};
struct FoldedNameEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
      char x = a[i], y = b[i];
      if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
      if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
      if (x != y) return false;
    }
    return true;
  }
};

struct RecordsetData {
  std::shared_ptr<Database> db;
  RecordsetKind kind = RecordsetKind::Snapshot;
  std::string name;    // the one table the rows come from, or ""
  std::string source;  // the query as given, for messages
  std::vector<RecordsetColumn> columns;
  std::vector<std::string> columnNames;
  std::unordered_map<std::string, int, FoldedNameHash, FoldedNameEqual> byName;  // name -> column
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
  bool inIndexOrder = false;  // rows stand in the order of indexColumns
  long long dataVersion = -1;
  // A table recordset reads its rows when it is first used, not when it is opened.
  bool rowsPending = false;

  int ColumnOf(std::string_view name) const;  // -1 when there is none
};

// Reads every row of a stepped statement into d (columns described from the statement).
void ReadRows(sqlite3_stmt* stmt, RecordsetData& d, bool withRowid);

// Steps through a statement's rows, handing each to `row` as it is read (its values last for the
// call) until it returns false, and counts them as ReadRows does. The statement is reset however
// it ends.
void StepEachRow(sqlite3_stmt* stmt, Database& db,
                 const std::function<bool(const std::vector<Value>& row)>& row);

// Reads (again) every row of a table recordset's table.
void ReadTableRows(RecordsetData& d);

// SQLite's ordering of two values with the columns' collation (Jet's NOCASE for text).
int CompareValues(const Value& a, const Value& b);

// Binds a value to a statement parameter.
void BindValue(sqlite3_stmt* stmt, int index, const Value& v);

}  // namespace vantprint
