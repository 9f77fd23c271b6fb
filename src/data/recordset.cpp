#include "data/recordset.h"
#include "data/sql_text.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "data/database.h"
#include "data/jet_sql.h"
#include "data/jet_text.h"
#include "data/recordset_data.h"

namespace vantprint {

namespace {

// "TEXT(50) COLLATE NOCASE" gives 50.
int DeclaredSize(const char* decl) {
  // A missing declared type, or one without a parenthesis, gives 0; atoi stops at the first
  // non-digit, so "TEXT(50,2)" also gives 50.
  if (!decl) return 0;
  const char* open = std::strchr(decl, '(');
  return open ? std::atoi(open + 1) : 0;
}

// Case-insensitive prefix test, since rfind at position 0 only matches at the start: "DATETIME"
// counts as DATE and "VARCHAR(20)" as VARCHAR. word must already be in capitals.
bool DeclaredAs(const char* decl, const char* word) {
  if (!decl) return false;
  std::string d = AsciiUpper(decl);
  return d.rfind(word, 0) == 0;
}

// Reads a column of the current row. A number is a date when its column is declared one, or when
// a date function gave it (its subtype says so); a column read straight from a table holds what
// the table stores, which carries no subtype, and is not asked.
Value ReadColumn(sqlite3_stmt* stmt, int i, bool isDate, bool fromTable) {
  int type = sqlite3_column_type(stmt, i);
  if ((type == SQLITE_INTEGER || type == SQLITE_FLOAT) && !isDate && !fromTable) {
    isDate = sqlite3_value_subtype(sqlite3_column_value(stmt, i)) == kDateSubtype;
  }
  switch (type) {
    case SQLITE_INTEGER:
      // DateSerial is built from a double, so integer dates are widened first.
      if (isDate) return DateSerial{static_cast<double>(sqlite3_column_int64(stmt, i))};
      return static_cast<std::int64_t>(sqlite3_column_int64(stmt, i));
    case SQLITE_FLOAT:
      if (isDate) return DateSerial{sqlite3_column_double(stmt, i)};
      return sqlite3_column_double(stmt, i);
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
      // The length comes from sqlite3_column_bytes, taken after the text call, so text holding NUL
      // bytes is kept whole.
      return std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, i)));
    }
    case SQLITE_BLOB: {
      const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt, i));
      return Bytes(bytes, bytes + sqlite3_column_bytes(stmt, i));
    }
    default:
      // SQLITE_NULL and any unknown type give a null Value.
      return Value();
  }
}

// Ranks kinds the way SQLite orders storage classes: null, then numbers, then text, then blobs.
// Integers, reals and dates share one rank so that they compare by number.
int TypeRank(const Value& v) {
  switch (v.Kind()) {
    case ValueKind::Null:
      return 0;
    case ValueKind::Integer:
    case ValueKind::Real:
    case ValueKind::Date:
      return 1;
    case ValueKind::Text:
      return 2;
    case ValueKind::Binary:
      return 3;
  }
  return 0;
}

long long DataVersion(sqlite3* db) {
  sqlite3_stmt* stmt = nullptr;
  long long version = -1;
  if (sqlite3_prepare_v2(db, "PRAGMA data_version", -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW) {
    version = sqlite3_column_int64(stmt, 0);
  }
  sqlite3_finalize(stmt);
  return version;
}

// Adds what the statement just read to its database's read counts: the rows, once for each table
// a column came from, and the steps of its full table scans.
void CountRead(sqlite3_stmt* stmt, const RecordsetData& d) {
  // Table names are compared in capitals so a table named in two cases counts once; three rows
  // read over tables A and B add 3 to each.
  if (!d.db) return;
  std::vector<std::string> tables;
  for (const RecordsetColumn& col : d.columns) {
    std::string table = AsciiUpper(col.table);
    if (!table.empty() && std::find(tables.begin(), tables.end(), table) == tables.end())
      tables.push_back(std::move(table));
  }
  for (const std::string& table : tables)
    d.db->CountRowsRead(table, static_cast<long long>(d.rows.size()));
  // The reset flag 1 clears the statement's full-scan counter, so a prepared statement that is
  // reused reports only this run's steps.
  d.db->CountFullScanSteps(sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_FULLSCAN_STEP, 1));
}

}  // namespace

int RecordsetData::ColumnOf(std::string_view n) const {
  auto found = byName.find(n);
  return found == byName.end() ? -1 : found->second;
}

void ReadRows(sqlite3_stmt* stmt, RecordsetData& d, bool withRowid) {
  // With withRowid, statement column 0 is the rowid; it goes into rowids, not into the fields, and
  // every field index below is shifted down by first.
  const int first = withRowid ? 1 : 0;
  const int count = sqlite3_column_count(stmt);
  d.columns.clear();
  d.columnNames.clear();
  d.byName.clear();
  std::string commonTable;
  bool oneTable = true;
  for (int i = first; i < count; ++i) {
    RecordsetColumn col;
    col.name = sqlite3_column_name(stmt, i);
    const char* decl = sqlite3_column_decltype(stmt, i);
    col.size = DeclaredSize(decl);
    col.isText = DeclaredAs(decl, "TEXT") || DeclaredAs(decl, "VARCHAR");
    col.isDate = DeclaredAs(decl, "DATE");
    const char* table = sqlite3_column_table_name(stmt, i);
    const char* origin = sqlite3_column_origin_name(stmt, i);
    col.table = table ? table : "";
    col.origin = origin ? origin : "";
    // oneTable stays true only while every column has a source table and all of them name the same
    // one, case aside; an expression column or a join clears it.
    if (col.table.empty() ||
        (!commonTable.empty() && AsciiUpper(commonTable) != AsciiUpper(col.table))) {
      oneTable = false;
    }
    if (commonTable.empty()) commonTable = col.table;
    // Keys are stored in capitals and FoldedNameEqual finds them from any case. For duplicate
    // names, emplace keeps the first column's entry.
    d.byName.emplace(AsciiUpper(col.name), static_cast<int>(d.columns.size()));
    d.columnNames.push_back(col.name);
    d.columns.push_back(std::move(col));
  }
  // A table recordset keeps the name it was opened with; other kinds take the common table, which
  // Update needs in order to write back.
  if (d.kind != RecordsetKind::Table) d.name = oneTable ? commonTable : "";
  d.rows.clear();
  d.rowids.clear();
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    std::vector<Value> row;
    row.reserve(d.columns.size());
    for (int i = first; i < count; ++i)
      row.push_back(
          ReadColumn(stmt, i, d.columns[i - first].isDate, !d.columns[i - first].table.empty()));
    d.rows.push_back(std::move(row));
    if (withRowid) d.rowids.push_back(sqlite3_column_int64(stmt, 0));
  }
  // Any end other than SQLITE_DONE is an error; the statement is reset before the throw, and the
  // rows read so far stay in d.
  if (rc != SQLITE_DONE) {
    std::string why = sqlite3_errmsg(sqlite3_db_handle(stmt));
    sqlite3_reset(stmt);
    throw DatabaseError(why);
  }
  CountRead(stmt, d);
  sqlite3_reset(stmt);
  d.position = d.rows.empty() ? 0 : 0;
  // Only rowid reads note the data version, so only table recordsets can later tell that their
  // rows are stale.
  if (withRowid) d.dataVersion = DataVersion(sqlite3_db_handle(stmt));
}

void StepEachRow(sqlite3_stmt* stmt, Database& db,
                 const std::function<bool(const std::vector<Value>& row)>& row) {
  // Resets the statement on every way out, including a throw from the callback or from the error
  // check below.
  struct Reset {
    sqlite3_stmt* stmt;
    ~Reset() { sqlite3_reset(stmt); }
  } reset{stmt};
  const int count = sqlite3_column_count(stmt);
  std::vector<bool> isDate;
  std::vector<bool> fromTable;
  std::vector<std::string> tables;
  for (int i = 0; i < count; ++i) {
    isDate.push_back(DeclaredAs(sqlite3_column_decltype(stmt, i), "DATE"));
    const char* table = sqlite3_column_table_name(stmt, i);
    fromTable.push_back(table && *table);
    std::string upper = AsciiUpper(table ? table : "");
    if (!upper.empty() && std::find(tables.begin(), tables.end(), upper) == tables.end())
      tables.push_back(std::move(upper));
  }
  // One values vector is refilled for every row, so the callback must copy anything it keeps past
  // its call.
  std::vector<Value> values(static_cast<std::size_t>(count));
  long long rows = 0;
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    for (int i = 0; i < count; ++i) values[i] = ReadColumn(stmt, i, isDate[i], fromTable[i]);
    ++rows;
    // A false return ends the walk early and counts as a normal end, not an error.
    if (!row(values)) {
      rc = SQLITE_DONE;
      break;
    }
  }
  if (rc != SQLITE_DONE) throw DatabaseError(sqlite3_errmsg(sqlite3_db_handle(stmt)));
  // rows counts only the rows actually handed out, so an early stop adds fewer to each table.
  for (const std::string& table : tables) db.CountRowsRead(table, rows);
  db.CountFullScanSteps(sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_FULLSCAN_STEP, 1));
}

// Numbers compare by their double value, so integer 2 equals real 2.0 and a date compares with a
// number by its serial. Blobs compare byte by byte, with a shorter prefix first.
int CompareValues(const Value& a, const Value& b) {
  int ra = TypeRank(a), rb = TypeRank(b);
  if (ra != rb) return ra < rb ? -1 : 1;
  switch (ra) {
    case 1: {
      double x = a.Number(), y = b.Number();
      return x < y ? -1 : (x > y ? 1 : 0);
    }
    case 2: {
      return jet::CompareFolded(a.TextRef(), b.TextRef());  // the columns' collation
    }
    case 3: {
      const Bytes& x = a.BytesRef();
      const Bytes& y = b.BytesRef();
      return x < y ? -1 : (y < x ? 1 : 0);
    }
    default:
      return 0;
  }
}

// Dates are bound as their serial number, as reals. SQLITE_TRANSIENT makes SQLite copy text and
// blob bytes, so v need not outlive the statement.
void BindValue(sqlite3_stmt* stmt, int index, const Value& v) {
  switch (v.Kind()) {
    case ValueKind::Null:
      sqlite3_bind_null(stmt, index);
      break;
    case ValueKind::Integer:
      sqlite3_bind_int64(stmt, index, static_cast<sqlite3_int64>(v.Number()));
      break;
    case ValueKind::Real:
    case ValueKind::Date:
      sqlite3_bind_double(stmt, index, v.Number());
      break;
    case ValueKind::Text:
      sqlite3_bind_text(stmt, index, v.TextRef().c_str(), static_cast<int>(v.TextRef().size()),
                        SQLITE_TRANSIENT);
      break;
    case ValueKind::Binary:
      sqlite3_bind_blob(stmt, index, v.BytesRef().data(), static_cast<int>(v.BytesRef().size()),
                        SQLITE_TRANSIENT);
      break;
  }
}

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;
Recordset::Recordset(std::unique_ptr<RecordsetData> data) : d_(std::move(data)) {}

// Selecting rowid first lets ReadRows store it apart from the fields. rowsPending is cleared
// before the read.
void ReadTableRows(RecordsetData& d) {
  d.rowsPending = false;
  sqlite3_stmt* stmt = d.db->Prepare("SELECT rowid, * FROM " + QuotedIdentifier(d.name));
  ReadRows(stmt, d, true);
}

namespace {
// Held only checks that the recordset is open. Open also reads a table recordset's pending rows,
// so every member that looks at rows goes through Open.
RecordsetData& Held(const std::unique_ptr<RecordsetData>& d) {
  if (!d) throw DatabaseError("The recordset is closed.");
  return *d;
}
RecordsetData& Open(const std::unique_ptr<RecordsetData>& d) {
  if (!d) throw DatabaseError("The recordset is closed.");
  if (d->rowsPending) ReadTableRows(*d);
  return *d;
}
}  // namespace

bool Recordset::IsOpen() const {
  return d_ != nullptr;
}
RecordsetKind Recordset::Kind() const {
  return Held(d_).kind;
}
const std::string& Recordset::Name() const {
  return Held(d_).name;
}

// A position at or past rows.size() is EOF; an empty recordset is both EOF and BOF.
bool Recordset::IsEOF() const {
  const auto& d = Open(d_);
  return d.rows.empty() || d.position >= static_cast<long>(d.rows.size());
}
bool Recordset::IsBOF() const {
  const auto& d = Open(d_);
  return d.rows.empty() || d.position < 0;
}
long Recordset::RecordCount() const {
  return static_cast<long>(Open(d_).rows.size());
}
long Recordset::AbsolutePosition() const {
  // IsEOF throws on a closed recordset, so d_ is set by the time position is read.
  return IsEOF() || IsBOF() ? -1 : d_->position;
}

void Recordset::MoveFirst() {
  auto& d = Open(d_);
  if (d.rows.empty()) throw DatabaseError("No current record.");
  d.position = 0;
}
void Recordset::MoveLast() {
  auto& d = Open(d_);
  if (d.rows.empty()) throw DatabaseError("No current record.");
  d.position = static_cast<long>(d.rows.size()) - 1;
}
void Recordset::MoveNext() {
  auto& d = Open(d_);
  // From the last row this steps once more, to EOF at rows.size(); a second step from EOF throws.
  if (IsEOF()) throw DatabaseError("No current record.");
  ++d.position;
}
void Recordset::MovePrevious() {
  auto& d = Open(d_);
  // From row 0 this steps to BOF at -1; a further step throws.
  if (IsBOF()) throw DatabaseError("No current record.");
  --d.position;
}

int Recordset::FieldIndex(std::string_view name) const {
  const auto& d = Open(d_);
  int col = d.ColumnOf(name);
  if (col < 0) {
    throw DatabaseError("Item not found in this collection: " + std::string(name) +
                        " (query: " + d.source + ")");
  }
  return col;
}

const Value& Recordset::Field(std::string_view name) const {
  return Field(FieldIndex(name));
}

const Value& Recordset::Field(int col) const {
  const auto& d = Open(d_);
  if (col < 0 || col >= static_cast<int>(d.columns.size())) {
    throw DatabaseError("Item not found in this collection: field " + std::to_string(col) +
                        " (query: " + d.source + ")");
  }
  // During Edit or AddNew, fields come from the buffer. A SetField value is therefore seen before
  // Update, and a new row reads as nulls.
  if (d.editMode != RecordsetData::EditMode::None) return d.buffer[col];
  if (IsEOF() || IsBOF()) throw DatabaseError("No current record.");
  return d.rows[d.position][col];
}

bool Recordset::HasField(std::string_view name) const {
  return Open(d_).ColumnOf(name) >= 0;
}
const std::vector<std::string>& Recordset::FieldNames() const {
  return Open(d_).columnNames;
}

// Unlike FieldIndex, this error does not name the query.
int Recordset::FieldSize(std::string_view name) const {
  const auto& d = Open(d_);
  int col = d.ColumnOf(name);
  if (col < 0) throw DatabaseError("Item not found in this collection: " + std::string(name));
  return d.columns[col].size;
}

namespace {

// Tests rows against a Jet criteria with SQLite: the row's values are bound as a one-row
// subquery whose columns carry the field names (text columns compare without regard to case).
class CriteriaMatcher {
 public:
  // For text column NAME and column PARENT, the inner select is ?1 COLLATE NOCASE as NAME and ?2
  // as PARENT, then WHERE with the translated criteria, so criteria text compares without case.
  CriteriaMatcher(RecordsetData& d, std::string_view criteria) : d_(d) {
    std::string sql = "SELECT 1 FROM (SELECT ";
    for (size_t i = 0; i < d.columns.size(); ++i) {
      if (i) sql += ", ";
      sql += "?" + std::to_string(i + 1);
      if (d.columns[i].isText) sql += " COLLATE NOCASE";
      sql += " AS " + QuotedIdentifier(d.columns[i].name);
    }
    // With no columns, the inner select still needs one expression to be valid SQL.
    if (d.columns.empty()) sql += "1";
    sql += ") WHERE " + TranslateJetSql(criteria);
    try {
      stmt_ = d.db->Prepare(sql);
    } catch (const DatabaseError& e) {
      throw DatabaseError(std::string(e.what()) + "; criteria: " + std::string(criteria));
    }
  }

  bool Matches(long row) {
    // Binds the row's values to ?1, ?2, … in column order. The reset after the step leaves the
    // statement idle between rows.
    sqlite3_reset(stmt_);
    const auto& values = d_.rows[row];
    for (size_t i = 0; i < values.size(); ++i) BindValue(stmt_, static_cast<int>(i + 1), values[i]);
    bool hit = sqlite3_step(stmt_) == SQLITE_ROW;
    sqlite3_reset(stmt_);
    return hit;
  }

 private:
  RecordsetData& d_;
  sqlite3_stmt* stmt_ = nullptr;
};

// A start below 0, such as FindNext from BOF, is raised to 0; a start past the last row finds
// nothing. Each call prepares its own matcher.
void FindFrom(RecordsetData& d, long start, std::string_view criteria) {
  CriteriaMatcher matcher(d, criteria);
  for (long row = std::max(0L, start); row < static_cast<long>(d.rows.size()); ++row) {
    if (matcher.Matches(row)) {
      d.position = row;
      d.noMatch = false;
      return;
    }
  }
  // The position is left where it was.
  d.noMatch = true;
}

}  // namespace

void Recordset::FindFirst(std::string_view criteria) {
  FindFrom(Open(d_), 0, criteria);
}
void Recordset::FindNext(std::string_view criteria) {
  auto& d = Open(d_);
  FindFrom(d, d.position + 1, criteria);
}
bool Recordset::NoMatch() const {
  return Open(d_).noMatch;
}

namespace {

// Sorts row numbers, then moves rows and rowids together so each row keeps its rowid; this needs
// one rowid per row, which only rowid reads give. stable_sort keeps rows with equal keys in the
// order they had.
void SortByIndex(RecordsetData& d) {
  std::vector<size_t> order(d.rows.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    for (int col : d.indexColumns) {
      int c = CompareValues(d.rows[a][col], d.rows[b][col]);
      if (c) return c < 0;
    }
    return false;
  });
  std::vector<std::vector<Value>> rows;
  std::vector<long long> rowids;
  rows.reserve(order.size());
  rowids.reserve(order.size());
  for (size_t i : order) {
    rows.push_back(std::move(d.rows[i]));
    rowids.push_back(d.rowids[i]);
  }
  d.rows = std::move(rows);
  d.rowids = std::move(rowids);
  d.inIndexOrder = true;
}

// Reloads a table recordset whose table another connection has changed since it was read.
void Refresh(RecordsetData& d) {
  sqlite3* db = d.db->Handle();
  if (DataVersion(db) == d.dataVersion) return;
  ReadTableRows(d);
  // A reread leaves rows in read order, so they are sorted again when an index is set.
  d.inIndexOrder = false;
  if (!d.indexColumns.empty()) SortByIndex(d);
}

}  // namespace

void Recordset::SetIndex(std::string_view indexName) {
  auto& d = Open(d_);
  if (d.kind != RecordsetKind::Table) throw DatabaseError("Only table recordsets have an index.");
  // Setting the index in force again costs nothing: the rows stay in its order until they change.
  if (!d.indexColumns.empty() && d.indexName == indexName) {
    Refresh(d);
    if (!d.inIndexOrder) SortByIndex(d);
    return;
  }
  sqlite3_stmt* stmt = d.db->Prepare("SELECT name FROM pragma_index_info(?1) ORDER BY seqno");
  sqlite3_bind_text(stmt, 1, indexName.data(), static_cast<int>(indexName.size()),
                    SQLITE_TRANSIENT);
  std::vector<int> columns;
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    const char* col = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    int at = col ? d.ColumnOf(col) : -1;
    if (at >= 0) columns.push_back(at);
  }
  sqlite3_reset(stmt);
  // An index none of whose columns are fields is reported as not existing.
  if (columns.empty()) {
    throw DatabaseError("The index " + std::string(indexName) + " does not exist on table " +
                        d.name);
  }
  d.indexName = std::string(indexName);
  d.indexColumns = std::move(columns);
  Refresh(d);
  SortByIndex(d);
}

void Recordset::Seek(std::string_view comparison, const std::vector<Value>& keys) {
  auto& d = Open(d_);
  if (d.indexColumns.empty()) throw DatabaseError("Seek needs an index on " + d.name);
  Refresh(d);
  if (!d.inIndexOrder) SortByIndex(d);
  // Only as many keys as the index has columns are used. With fewer keys, only the leading columns
  // count: "=" with one key on a two-column index finds the first row with that first value.
  const size_t n = std::min(keys.size(), d.indexColumns.size());
  auto compare = [&](const std::vector<Value>& row) {
    for (size_t i = 0; i < n; ++i) {
      int c = CompareValues(row[d.indexColumns[i]], keys[i]);
      if (c) return c;
    }
    return 0;
  };
  // The first row not below the keys, and the first row above them.
  auto lower = std::partition_point(d.rows.begin(), d.rows.end(),
                                    [&](const auto& row) { return compare(row) < 0; });
  auto upper =
      std::partition_point(lower, d.rows.end(), [&](const auto& row) { return compare(row) <= 0; });
  auto found = d.rows.end();
  if (comparison == "=") {
    if (lower != upper) found = lower;
  } else if (comparison == ">=") {
    found = lower;
  } else if (comparison == ">") {
    found = upper;
  } else if (comparison == "<=") {
    if (upper != d.rows.begin()) found = upper - 1;
  } else if (comparison == "<") {
    if (lower != d.rows.begin()) found = lower - 1;
  } else {
    throw DatabaseError("Unknown Seek comparison \"" + std::string(comparison) + "\"");
  }
  // On no match the position does not move.
  d.noMatch = found == d.rows.end();
  if (!d.noMatch) d.position = static_cast<long>(found - d.rows.begin());
}

void Recordset::Edit() {
  auto& d = Open(d_);
  if (d.kind == RecordsetKind::Snapshot) throw DatabaseError("The recordset is read-only.");
  if (IsEOF() || IsBOF()) throw DatabaseError("No current record.");
  // The buffer starts as a copy of the current row, so Update writes unchanged fields back with
  // the values that were read.
  d.buffer = d.rows[d.position];
  d.editMode = RecordsetData::EditMode::Edit;
}

void Recordset::AddNew() {
  auto& d = Open(d_);
  if (d.kind == RecordsetKind::Snapshot) throw DatabaseError("The recordset is read-only.");
  // A new row starts all null, and nulls are left out of the INSERT so the table's defaults apply.
  d.buffer.assign(d.columns.size(), Value());
  d.editMode = RecordsetData::EditMode::Add;
}

void Recordset::SetField(std::string_view name, Value value) {
  auto& d = Open(d_);
  if (d.editMode == RecordsetData::EditMode::None) {
    throw DatabaseError("Update or CancelUpdate without AddNew or Edit.");
  }
  int col = d.ColumnOf(name);
  if (col < 0) throw DatabaseError("Item not found in this collection: " + std::string(name));
  d.buffer[col] = std::move(value);
}

void Recordset::CancelUpdate() {
  auto& d = Open(d_);
  d.editMode = RecordsetData::EditMode::None;
  d.buffer.clear();
}

namespace {

// SQLITE_ROW also counts as success, since the statement is stepped only once.
void Run(Database& db, const std::string& sql, const std::vector<Value>& values) {
  sqlite3_stmt* stmt = db.Prepare(sql);
  for (size_t i = 0; i < values.size(); ++i) BindValue(stmt, static_cast<int>(i + 1), values[i]);
  int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
    throw DatabaseError("Cannot save to \"" + db.Path() + "\": " + sqlite3_errmsg(db.Handle()));
  }
}

}  // namespace

void Recordset::Update() {
  auto& d = Open(d_);
  if (d.editMode == RecordsetData::EditMode::None) {
    throw DatabaseError("Update or CancelUpdate without AddNew or Edit.");
  }
  if (d.db->IsReadOnly()) {
    throw DatabaseError("\"" + d.db->Path() + "\" is open read-only; the change was not saved.");
  }
  // A query over several tables, or one whose columns are all computed, has no single table name
  // and so cannot be updated.
  if (d.name.empty()) throw DatabaseError("This query cannot be updated: " + d.source);
  Database& db = *d.db;
  // Only plain table columns are written.
  std::vector<int> writable;
  // A table recordset writes every column; other kinds write only columns that have a source name,
  // which skips computed columns.
  for (size_t i = 0; i < d.columns.size(); ++i) {
    if (!d.columns[i].origin.empty() || d.kind == RecordsetKind::Table)
      writable.push_back(static_cast<int>(i));
  }
  auto columnName = [&](int i) {
    // The source name is used when there is one, so an aliased column writes to its real column.
    return d.columns[i].origin.empty() ? d.columns[i].name : d.columns[i].origin;
  };
  // The savepoint makes the write one unit: any throw below rolls the table back to this point.
  db.ExecuteScript("SAVEPOINT vantprint_update");
  try {
    if (d.editMode == RecordsetData::EditMode::Add) {
      std::string cols, marks;
      std::vector<Value> values;
      for (int i : writable) {
        if (d.buffer[i].IsNull()) continue;
        cols += (values.empty() ? "" : ", ") + QuotedIdentifier(columnName(i));
        marks += values.empty() ? "?" : ", ?";
        values.push_back(d.buffer[i]);
      }
      std::string sql =
          "INSERT INTO " + QuotedIdentifier(d.name) +
          (values.empty() ? " DEFAULT VALUES" : " (" + cols + ") VALUES (" + marks + ")");
      Run(db, sql, values);
      d.rows.push_back(d.buffer);
      // The rowid comes from the connection's last insert. The row is appended at the end, so
      // index order is lost until SetIndex or Seek sorts again.
      d.rowids.push_back(sqlite3_last_insert_rowid(db.Handle()));
      d.inIndexOrder = false;
    } else {
      std::string set;
      std::vector<Value> values;
      for (int i : writable) {
        set += (values.empty() ? "" : ", ") + QuotedIdentifier(columnName(i)) + " = ?";
        values.push_back(d.buffer[i]);
      }
      std::string where;
      if (d.kind == RecordsetKind::Table) {
        where = "rowid = ?";
        values.emplace_back(static_cast<std::int64_t>(d.rowids[d.position]));
      } else {
        // The row is the first one of the table that still holds what was read.
        where = "rowid = (SELECT rowid FROM " + QuotedIdentifier(d.name) + " WHERE ";
        bool first = true;
        // Columns are matched with IS so that nulls match too; when no row still holds what was
        // read, the subquery gives null and the UPDATE changes nothing.
        for (int i : writable) {
          where += (first ? "" : " AND ") + QuotedIdentifier(columnName(i)) + " IS ?";
          values.push_back(d.rows[d.position][i]);
          first = false;
        }
        where += " LIMIT 1)";
      }
      // With no writable columns, no SQL runs and only the row in memory changes.
      if (!set.empty()) {
        Run(db, "UPDATE " + QuotedIdentifier(d.name) + " SET " + set + " WHERE " + where, values);
        // Zero changes means the row was not found; the throw goes to the catch below, which
        // undoes the savepoint.
        if (sqlite3_changes(db.Handle()) == 0) {
          throw DatabaseError("The record to save is no longer in " + d.name + "; nothing saved.");
        }
      }
      d.rows[d.position] = d.buffer;
      d.inIndexOrder = false;
    }
    db.ExecuteScript("RELEASE vantprint_update");
  } catch (...) {
    // The savepoint is undone and the edit mode ends before the error is passed on.
    db.ExecuteScript("ROLLBACK TO vantprint_update; RELEASE vantprint_update");
    d.editMode = RecordsetData::EditMode::None;
    throw;
  }
  d.editMode = RecordsetData::EditMode::None;
  d.buffer.clear();
}

void Recordset::Close() {
  // Dropping the data closes the recordset; afterwards every member except IsOpen and Close throws
  // "The recordset is closed."
  d_.reset();
}

}  // namespace vantprint
