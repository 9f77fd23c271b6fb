#include "data/database.h"
#include "data/sql_text.h"

#include <sqlite3.h>

#include <cctype>
#include <filesystem>
#include <unordered_map>

#include "data/jet_lexer.h"
#include "data/jet_sql.h"
#include "data/recordset_data.h"

namespace vantprint {

struct DatabaseData {
  std::string path;
  bool readOnly = true;
  sqlite3* db = nullptr;
  int readDepth = 0;
  std::unordered_map<std::string, sqlite3_stmt*> statements;
  std::unordered_map<std::string, std::string> translations;
  // Texts with ? marks -> their SQLite text with ?1, ?2, ..., or "" when the marks cannot be bound.
  std::unordered_map<std::string, std::string> markedTranslations;
  std::unordered_map<std::string, long long> rowsRead;  // upper-case table name -> rows
  long long fullScanSteps = 0;

  ~DatabaseData() {
    for (auto& [text, stmt] : statements) sqlite3_finalize(stmt);
    if (db) sqlite3_close(db);
  }
};

namespace {

// Query texts built with values in them never repeat; past these counts the caches start afresh so
// that a long session's memory stays bounded. A statement is always reset before it is handed out
// and stepped to its end before the next one is asked for, so none is in use when they go.
constexpr size_t kStatementCacheLimit = 256;
constexpr size_t kTranslationCacheLimit = 1024;

// A number literal no query writes, one for each mark, so that the translation shows where each
// mark went: twelve fixed digits and the mark's number in four.
std::string MarkNumber(size_t mark) {
  std::string number = std::to_string(mark);
  return "917305526480" + std::string(number.size() < 4 ? 4 - number.size() : 0, '0') + number;
}

// The text with each ? mark replaced by what replacement gives for its number (0 on).
template <typename Replacement>
std::string ReplaceMarks(std::string_view jet, size_t& marks, Replacement replacement) {
  std::string out;
  size_t copied = 0;
  marks = 0;
  for (const jet::Token& token : jet::Tokenize(jet)) {
    if (!jet::IsSymbol(token, "?")) continue;
    size_t at = static_cast<size_t>(token.text.data() - jet.data());
    out.append(jet.substr(copied, at - copied));
    out += replacement(marks++);
    copied = at + token.text.size();
  }
  out.append(jet.substr(copied));
  return out;
}

// The SQLite text of a query whose ? marks are written as MarkNumber literals, each mark made the
// parameter ?n; "" when a mark's literal does not come out once and whole (inside a TOP, say).
std::string BoundTranslation(std::string_view jet) {
  size_t marks = 0;
  std::string marked = ReplaceMarks(jet, marks, MarkNumber);
  std::string sql = TranslateJetSql(marked);
  for (size_t mark = 0; mark < marks; ++mark) {
    std::string literal = MarkNumber(mark);
    size_t at = sql.find(literal);
    if (at == std::string::npos || sql.find(literal, at + 1) != std::string::npos) return "";
    bool wordBefore = at > 0 && (std::isalnum(static_cast<unsigned char>(sql[at - 1])) ||
                                 sql[at - 1] == '_' || sql[at - 1] == '.');
    size_t end = at + literal.size();
    bool wordAfter = end < sql.size() && (std::isalnum(static_cast<unsigned char>(sql[end])) ||
                                          sql[end] == '_' || sql[end] == '.');
    if (wordBefore || wordAfter) return "";
    sql.replace(at, literal.size(), "?" + std::to_string(mark + 1));
  }
  return sql;
}

}  // namespace

Database::Database(std::unique_ptr<DatabaseData> d) : d_(std::move(d)) {}
Database::~Database() = default;

std::shared_ptr<Database> Database::Open(const std::string& path, OpenMode mode) {
  auto d = std::make_unique<DatabaseData>();
  d->path = path;
  d->readOnly = mode == OpenMode::ReadOnly;
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    throw DatabaseError("The project database \"" + path + "\" is a directory, not a file.");
  }
  if (!std::filesystem::is_regular_file(path, ec)) {
    throw DatabaseError("The project database \"" + path + "\" does not exist.");
  }
  int flags = d->readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
  if (sqlite3_open_v2(path.c_str(), &d->db, flags | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    std::string why = d->db ? sqlite3_errmsg(d->db) : "cannot open";
    throw DatabaseError("Cannot open the database \"" + path + "\": " + why);
  }
  sqlite3_extended_result_codes(d->db, 1);
  sqlite3_busy_timeout(d->db, 5000);
  // Touch the schema so that a file that is not a database fails here, by name.
  char* error = nullptr;
  if (sqlite3_exec(d->db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, &error) !=
      SQLITE_OK) {
    std::string why = error ? error : "unreadable";
    sqlite3_free(error);
    throw DatabaseError("\"" + path + "\" is not a project database: " + why);
  }
  RegisterJetFunctions(d->db);
  if (d->readOnly) {
    sqlite3_exec(d->db, "PRAGMA query_only = 1", nullptr, nullptr, nullptr);
  } else {
    // A file built by a tool that knows only SQLite's own NOCASE has its text indexes in that
    // order; rebuilt in Jet's before anything is written, so that lookups and writes agree.
    if (sqlite3_exec(d->db, "REINDEX NOCASE", nullptr, nullptr, &error) != SQLITE_OK) {
      std::string why = error ? error : "failed";
      sqlite3_free(error);
      throw DatabaseError("Cannot put the indexes of \"" + path + "\" in order: " + why);
    }
  }
  return std::shared_ptr<Database>(new Database(std::move(d)));
}

const std::string& Database::Path() const {
  return d_->path;
}
bool Database::IsReadOnly() const {
  return d_->readOnly;
}
sqlite3* Database::Handle() {
  return d_->db;
}

sqlite3_stmt* Database::Prepare(const std::string& sqliteSql) {
  auto found = d_->statements.find(sqliteSql);
  if (found != d_->statements.end()) {
    sqlite3_reset(found->second);
    sqlite3_clear_bindings(found->second);
    return found->second;
  }
  sqlite3_stmt* stmt = nullptr;
  const char* tail = nullptr;
  if (sqlite3_prepare_v3(d_->db, sqliteSql.c_str(), static_cast<int>(sqliteSql.size()),
                         SQLITE_PREPARE_PERSISTENT, &stmt, &tail) != SQLITE_OK) {
    throw DatabaseError(std::string(sqlite3_errmsg(d_->db)) + " in \"" + d_->path + "\"");
  }
  if (!stmt) throw DatabaseError("Empty query on \"" + d_->path + "\"");
  if (d_->statements.size() >= kStatementCacheLimit) {
    for (auto& [text, old] : d_->statements) sqlite3_finalize(old);
    d_->statements.clear();
  }
  while (tail && *tail && std::isspace(static_cast<unsigned char>(*tail))) ++tail;
  if (tail && *tail && *tail != ';') {
    sqlite3_finalize(stmt);
    throw DatabaseError("Only one statement may run at a time on \"" + d_->path + "\"");
  }
  d_->statements.emplace(sqliteSql, stmt);
  return stmt;
}

const std::string& Database::Translated(const std::string& jet) {
  auto cached = d_->translations.find(jet);
  if (cached != d_->translations.end()) return cached->second;
  std::string sql = TranslateJetSql(jet);
  if (d_->translations.size() >= kTranslationCacheLimit) d_->translations.clear();
  return d_->translations.emplace(jet, std::move(sql)).first->second;
}

sqlite3_stmt* Database::PrepareToRead(const std::string& sqliteSql, const std::string& jet) {
  sqlite3_stmt* stmt = nullptr;
  try {
    stmt = Prepare(sqliteSql);
  } catch (const DatabaseError& e) {
    throw DatabaseError(std::string(e.what()) + "; query: " + jet);
  }
  if (!sqlite3_stmt_readonly(stmt)) {
    throw DatabaseError("Refused a query that would change \"" + d_->path + "\": " + jet);
  }
  return stmt;
}

Recordset Database::OpenRecordset(std::string_view jetSql, RecordsetKind kind) {
  std::string jet(jetSql);
  // Copied: a query translated later may drop this one from the kept translations.
  std::string sql = Translated(jet);
  return ReadQuery(sql, {}, jet, kind);
}

Recordset Database::ReadQuery(const std::string& sqliteSql,
                              const std::vector<std::int64_t>& numbers, const std::string& jet,
                              RecordsetKind kind) {
  sqlite3_stmt* stmt = PrepareToRead(sqliteSql, jet);
  for (size_t mark = 0; mark < numbers.size(); ++mark)
    sqlite3_bind_int64(stmt, static_cast<int>(mark + 1), numbers[mark]);
  auto d = std::make_unique<RecordsetData>();
  d->db = shared_from_this();
  d->kind = kind == RecordsetKind::Table ? RecordsetKind::Dynaset : kind;
  d->source = jet;
  try {
    ReadRows(stmt, *d, false);
  } catch (const DatabaseError& e) {
    throw DatabaseError(std::string(e.what()) + " in \"" + d_->path + "\"; query: " + jet);
  }
  return Recordset(std::move(d));
}

void Database::ReadEachRow(std::string_view jetSql,
                           const std::function<bool(const std::vector<Value>& row)>& row) {
  std::string jet(jetSql);
  std::string sql = Translated(jet);
  sqlite3_stmt* stmt = PrepareToRead(sql, jet);
  try {
    StepEachRow(stmt, *this, row);
  } catch (const DatabaseError& e) {
    throw DatabaseError(std::string(e.what()) + " in \"" + d_->path + "\"; query: " + jet);
  }
}

Recordset Database::OpenRecordset(std::string_view jetSql, const std::vector<std::int64_t>& numbers,
                                  RecordsetKind kind) {
  size_t marks = 0;
  std::string written = ReplaceMarks(jetSql, marks, [&](size_t mark) {
    return mark < numbers.size() ? NumberText(static_cast<double>(numbers[mark])) : "?";
  });
  if (marks != numbers.size()) {
    throw DatabaseError("The query has " + std::to_string(marks) + " marks for " +
                        std::to_string(numbers.size()) + " numbers: " + std::string(jetSql));
  }
  std::string jet(jetSql);
  auto cached = d_->markedTranslations.find(jet);
  if (cached == d_->markedTranslations.end()) {
    if (d_->markedTranslations.size() >= kTranslationCacheLimit) d_->markedTranslations.clear();
    std::string bound;
    try {
      bound = BoundTranslation(jet);
    } catch (const DatabaseError&) {
      // The text with its numbers written in fails the same way, naming them.
    }
    cached = d_->markedTranslations.emplace(jet, std::move(bound)).first;
  }
  if (cached->second.empty()) return OpenRecordset(written, kind);
  return ReadQuery(cached->second, numbers, written, kind);
}

Recordset Database::OpenTable(std::string_view table) {
  if (!HasTable(table)) {
    throw DatabaseError("The table " + std::string(table) + " is missing from \"" + d_->path +
                        "\"");
  }
  auto d = std::make_unique<RecordsetData>();
  d->db = shared_from_this();
  d->kind = RecordsetKind::Table;
  d->name = std::string(table);
  d->source = std::string(table);
  d->rowsPending = true;
  return Recordset(std::move(d));
}

long long Database::RowsRead(std::string_view table) const {
  auto found = d_->rowsRead.find(AsciiUpper(table));
  return found == d_->rowsRead.end() ? 0 : found->second;
}

long long Database::FullScanSteps() const {
  return d_->fullScanSteps;
}

void Database::ClearReadCounts() {
  d_->rowsRead.clear();
  d_->fullScanSteps = 0;
}

void Database::CountRowsRead(std::string_view table, long long rows) {
  d_->rowsRead[AsciiUpper(table)] += rows;
}

void Database::CountFullScanSteps(long long steps) {
  d_->fullScanSteps += steps;
}

long long Database::ChangeStamp() {
  sqlite3_stmt* stmt = Prepare("PRAGMA data_version");
  long long version = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : -1;
  sqlite3_reset(stmt);
  // Other connections' commits move the data version, this connection's own writes the count of
  // changes; both stay far below 2^31 in a session.
  return (version << 32) ^ static_cast<long long>(sqlite3_total_changes64(d_->db));
}

bool Database::HasTable(std::string_view table) {
  sqlite3_stmt* stmt = Prepare(
      "SELECT 1 FROM sqlite_master WHERE type IN ('table','view') AND name = ?1 "
      "COLLATE NOCASE");
  sqlite3_bind_text(stmt, 1, table.data(), static_cast<int>(table.size()), SQLITE_TRANSIENT);
  bool found = sqlite3_step(stmt) == SQLITE_ROW;
  sqlite3_reset(stmt);
  return found;
}

void Database::BeginRead() {
  if (d_->readDepth++ == 0) sqlite3_exec(d_->db, "BEGIN", nullptr, nullptr, nullptr);
}

void Database::EndRead() {
  if (d_->readDepth > 0 && --d_->readDepth == 0) {
    sqlite3_exec(d_->db, "COMMIT", nullptr, nullptr, nullptr);
  }
}

void Database::ExecuteScript(const std::string& sqliteSql) {
  char* error = nullptr;
  if (sqlite3_exec(d_->db, sqliteSql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    std::string why = error ? error : "failed";
    sqlite3_free(error);
    throw DatabaseError("Script failed on \"" + d_->path + "\": " + why);
  }
}

}  // namespace vantprint
