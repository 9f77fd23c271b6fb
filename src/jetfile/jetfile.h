// Existing Jet database files (a project ".mdb", a "FORMS.MDB"): recognised by their header, read
// through mdbtools' libmdb and copied into SQLite files in the project's conventions. The Jet file
// is only ever read: never written, locked or changed.
//
// How a Jet column becomes a SQLite column:
//   Yes/No         INTEGER, -1 and 0 (never Null)     Byte     INTEGER 0 to 255
//   Integer        INTEGER -32768 to 32767            Long     INTEGER, 32 bits
//   Currency       REAL (to the ten-thousandth)       Single   REAL (as its shortest decimal)
//   Double         REAL                               Decimal  REAL
//   Date/Time      DATE: the serial day as Jet keeps it (days since 1899-12-30)
//   Text(n)        TEXT(n) COLLATE NOCASE             Memo     TEXT COLLATE NOCASE
//   OLE, Binary    BLOB, the bytes as stored          Replication ID  TEXT(38), "{...}"
// Every table keeps its name and its columns' names; Null stays Null and empty text stays empty.
// Each index is made again under its own name. SQLite's index names are one namespace with the
// tables' while Jet's are per table, so a name that two tables use (every primary key is
// "PrimaryKey") or that is also a table's becomes "TABLE.NAME".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/database_error.h"

namespace vantprint::jet {

// A file that cannot be read as a Jet database: missing, not a Jet file, cut short or damaged.
// The message is one line and names the file.
class JetFileError : public DatabaseError {
 public:
  using DatabaseError::DatabaseError;
};

// True when the file begins with a Jet (or ACE) database header, whatever its name.
bool IsJetFile(const std::string& path);

struct JetTableSummary {
  std::string name;
  long rows = 0;
};

// The user tables of the Jet file (system tables left out) and their row counts, in the file's
// order. Throws JetFileError.
std::vector<JetTableSummary> ListJetTables(const std::string& jetPath);

struct ImportProgress {
  std::string table;   // the table being copied
  long rowsDone = 0;   // rows copied so far, over all tables
  long rowsTotal = 0;  // rows of all tables
};

struct ImportOptions {
  // Called as rows are copied (often: throttle any drawing).
  std::function<void(const ImportProgress&)> onProgress;
  // Whether an existing output file may be replaced; otherwise the import refuses to start.
  bool replace = false;
  // Permission bits of the finished file.
  unsigned fileMode = 0644;
};

struct ImportSummary {
  int tables = 0;
  long rows = 0;
  int indexes = 0;
};

// Copies every user table of the Jet file into a new SQLite file at sqlitePath, with its indexes,
// in one transaction. The file appears only when the whole copy succeeded: it is written under a
// temporary name beside it and renamed at the end, and nothing is left behind on failure. Throws
// JetFileError for a file that cannot be read (one line naming it) and DatabaseError when the
// output cannot be written.
ImportSummary ImportJetFile(const std::string& jetPath, const std::string& sqlitePath,
                            const ImportOptions& options = {});

// The folder of converted Jet files: $XDG_CACHE_HOME/vantprint (default ~/.cache/vantprint).
std::string CacheFolder();

// The SQLite file to read for a file the user named: the file itself when it is not a Jet file
// (or does not exist: opening it then says so), else its converted copy in the cache, made on
// first use. The copy is keyed by the Jet file's size, modification time and content hash, so a
// changed file is converted again; the copy is read-only. converted, when given, says whether
// this call made the copy. Throws JetFileError when the Jet file cannot be read.
std::string ReadablePath(const std::string& path, bool* converted = nullptr,
                         const std::function<void(const ImportProgress&)>& onProgress = {});

}  // namespace vantprint::jet
