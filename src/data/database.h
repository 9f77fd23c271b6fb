// The project database (or the reports database): an SQLite file reached with Jet SQL text.
// Opened read-only unless writing is the job; one read transaction can span a whole report so
// that it sees one consistent state while the host edits the project.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/database_error.h"
#include "data/recordset.h"

struct sqlite3;
struct sqlite3_stmt;

namespace vantprint {

struct DatabaseData;

enum class OpenMode { ReadOnly, ReadWrite };

class Database : public std::enable_shared_from_this<Database> {
 public:
  // Opens an existing database file. Throws DatabaseError naming the file when it is missing or
  // is not a database.
  static std::shared_ptr<Database> Open(const std::string& path,
                                        OpenMode mode = OpenMode::ReadOnly);

  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  const std::string& Path() const;
  bool IsReadOnly() const;

  // Opens a Jet SQL query as a snapshot or a dynaset. Throws DatabaseError naming the query when
  // it cannot be translated or prepared (a missing table or column names it).
  Recordset OpenRecordset(std::string_view jetSql, RecordsetKind kind = RecordsetKind::Snapshot);
  // The same for a query run many times with only some whole numbers changing: each ? mark in the
  // text (outside strings and names) stands for the next of the numbers. The text is translated
  // and prepared once and the numbers are bound, when the translation keeps every mark as a plain
  // value; otherwise the numbers are written into the text. Either way the rows are those of the
  // text with the numbers written in.
  Recordset OpenRecordset(std::string_view jetSql, const std::vector<std::int64_t>& numbers,
                          RecordsetKind kind = RecordsetKind::Snapshot);
  // Runs a Jet SQL query and hands its rows to `row` one at a time as they are read, keeping
  // none, until `row` returns false or the rows end: for a walk through many rows that keeps a
  // few facts of each and may stop early. A row's values last for its call only. The rows read
  // are counted as a recordset's are; errors name the query.
  void ReadEachRow(std::string_view jetSql,
                   const std::function<bool(const std::vector<Value>& row)>& row);
  // Opens a whole table as a table recordset (for Seek).
  Recordset OpenTable(std::string_view table);

  // True when the table exists.
  bool HasTable(std::string_view table);

  // Starts and ends a read transaction; nested scopes share the outer one.
  void BeginRead();
  void EndRead();

  // Runs SQLite statements as they are (building databases from SQL text). Throws on failure.
  void ExecuteScript(const std::string& sqliteSql);

  // A number that changes whenever the database changes, through this connection or another, so
  // that facts read from it can be kept until then.
  long long ChangeStamp();

  // What the reports read, counted since the database was opened or the counts were cleared:
  // the rows queries and table recordsets delivered with a column of the table (whatever the
  // query joined), and the rows SQLite stepped through in full table scans, all tables together.
  // A one-day print shows here that it reads that day and not the whole board.
  long long RowsRead(std::string_view table) const;
  long long FullScanSteps() const;
  void ClearReadCounts();
  // Called by the recordsets as they read.
  void CountRowsRead(std::string_view table, long long rows);
  void CountFullScanSteps(long long steps);

  // The connection handle for the data layer's own use.
  sqlite3* Handle();
  // A prepared statement for the SQLite text, kept for reuse; reset before it is returned.
  sqlite3_stmt* Prepare(const std::string& sqliteSql);

 private:
  explicit Database(std::unique_ptr<DatabaseData> d);
  // The SQLite text of a Jet query, translated once and kept.
  const std::string& Translated(const std::string& jet);
  // The prepared statement of a translated query, refused when it would change the database.
  sqlite3_stmt* PrepareToRead(const std::string& sqliteSql, const std::string& jet);
  // Runs the read-only SQLite text with the numbers bound to its marks and reads its rows; errors
  // name the database and the Jet query.
  Recordset ReadQuery(const std::string& sqliteSql, const std::vector<std::int64_t>& numbers,
                      const std::string& jet, RecordsetKind kind);
  std::unique_ptr<DatabaseData> d_;
};

// Holds a read transaction for the life of the scope.
class ReadScope {
 public:
  explicit ReadScope(Database& db) : db_(db) { db_.BeginRead(); }
  ~ReadScope() { db_.EndRead(); }
  ReadScope(const ReadScope&) = delete;
  ReadScope& operator=(const ReadScope&) = delete;

 private:
  Database& db_;
};

}  // namespace vantprint
