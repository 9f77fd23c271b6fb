/*
 * Keeps typed settings in one SQLite table whose rows are keyed by root, key path and value name.
 * The constructor opens or creates the file, registers the project's collation and creates the
 * table, then rebuilds the key index when it is out of that collation's order. Readers go through
 * ReadRow and return 0 or "" on any mismatch instead of throwing. Writers go through WriteRaw, an
 * INSERT OR REPLACE on the primary key. Numbers are stored as 4 little-endian bytes and strings
 * with a terminating zero. WriteLongs first drops values that are already stored and then writes
 * the rest in one transaction.
 */
#include "data/settings_store.h"

#include <sqlite3.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "data/database_error.h"
#include "data/jet_sql.h"
#include "data/jet_text.h"

namespace vantprint {

namespace {

// Because of the primary key, a second write to the same root, key and name replaces the row.
// Because of NOCASE, keys and names that differ only in case address the same row.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS setting ("
    " root INTEGER NOT NULL, key TEXT NOT NULL COLLATE NOCASE, name TEXT NOT NULL COLLATE NOCASE,"
    " type INTEGER NOT NULL, value BLOB, PRIMARY KEY (root, key, name))";

// The longest string the readers accept: 255 characters with the terminating zero.
constexpr size_t kStringBuffer = 255;

// found stays false when no row matched or the query could not be prepared; bytes holds the value
// column as raw bytes.
struct Row {
  bool found = false;
  int type = 0;
  std::string bytes;
};

Row ReadRow(sqlite3* db, std::int32_t root, const std::string& key, const std::string& name) {
  Row row;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(
          db, "SELECT type, value FROM setting WHERE root = ?1 AND key = ?2 AND name = ?3", -1,
          &stmt, nullptr) != SQLITE_OK) {
    // A query that cannot be prepared reads as a missing value, so the readers return their
    // defaults.
    return row;
  }
  sqlite3_bind_int(stmt, 1, root);
  sqlite3_bind_text(stmt, 2, key.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(stmt, 3, name.c_str(), -1, SQLITE_TRANSIENT);
  if (sqlite3_step(stmt) == SQLITE_ROW) {
    row.found = true;
    row.type = sqlite3_column_int(stmt, 0);
    const void* blob = sqlite3_column_blob(stmt, 1);
    // A NULL value column gives a null pointer and 0 bytes, which is stored as an empty string.
    row.bytes.assign(static_cast<const char*>(blob ? blob : ""),
                     static_cast<size_t>(sqlite3_column_bytes(stmt, 1)));
  }
  sqlite3_finalize(stmt);
  return row;
}

// Whether the key index of the settings stands in the connection's text order (Jet's): read in
// the index's own order, with no sorting, each key must come after the one before it.
bool KeyIndexInOrder(sqlite3* db) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(
          db, "SELECT root, key, name FROM setting INDEXED BY sqlite_autoindex_setting_1", -1,
          &stmt, nullptr) != SQLITE_OK) {
    // Any failure to prepare counts as out of order, which makes the constructor try REINDEX.
    return false;
  }
  auto text = [stmt](int column) {
    const unsigned char* value = sqlite3_column_text(stmt, column);
    return std::string(value ? reinterpret_cast<const char*>(value) : "",
                       static_cast<size_t>(sqlite3_column_bytes(stmt, column)));
  };
  bool inOrder = true;
  bool first = true;
  sqlite3_int64 root = 0;
  std::string key, name;
  int rc = SQLITE_DONE;
  while (inOrder && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const sqlite3_int64 nextRoot = sqlite3_column_int64(stmt, 0);
    std::string nextKey = text(1), nextName = text(2);
    if (!first) {
      // Rows are compared in the primary key's column order, root as a number first. Equal
      // neighbours give 0 and still count as in order.
      int order = root < nextRoot ? -1 : (root > nextRoot ? 1 : 0);
      if (order == 0) order = jet::CompareFolded(key, nextKey);
      if (order == 0) order = jet::CompareFolded(name, nextName);
      inOrder = order <= 0;
    }
    first = false;
    root = nextRoot;
    key = std::move(nextKey);
    name = std::move(nextName);
  }
  // A step that ends in an error rather than SQLITE_DONE counts as out of order.
  if (inOrder && rc != SQLITE_DONE) inOrder = false;
  sqlite3_finalize(stmt);
  return inOrder;
}

}  // namespace

SettingsStore::SettingsStore(std::string path) : path_(std::move(path)) {
  std::error_code ec;
  auto folder = std::filesystem::path(path_).parent_path();
  // A failure to create the folder is ignored here. It shows up as an open failure just below.
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    // SQLite usually hands back a handle even when opening fails, so its message is read before
    // the handle is closed.
    std::string why = db_ ? sqlite3_errmsg(db_) : "cannot open";
    sqlite3_close(db_);
    db_ = nullptr;
    throw DatabaseError("Cannot open the settings file \"" + path_ + "\": " + why);
  }
  // Statements wait up to 5000 ms for another connection's lock before they fail as busy.
  sqlite3_busy_timeout(db_, 5000);
  try {
    // The collation is registered before the schema and the REINDEX below, so both use it.
    RegisterJetCollation(db_);  // key paths and value names compare as the project's texts do
  } catch (const DatabaseError&) {
    sqlite3_close(db_);
    db_ = nullptr;
    throw;
  }
  char* error = nullptr;
  if (sqlite3_exec(db_, kSchema, nullptr, nullptr, &error) != SQLITE_OK) {
    std::string why = error ? error : "failed";
    sqlite3_free(error);
    sqlite3_close(db_);
    db_ = nullptr;
    throw DatabaseError("The settings file \"" + path_ + "\" cannot be used: " + why);
  }
  // A file written before the collation was Jet's has its key index in SQLite's own order: put
  // in Jet's. Should two keys now be one (they differ only in the case of a letter beyond A-Z),
  // REINDEX fails and changes nothing: the file is used as it is. An index already in order is
  // left alone, so that opening the store writes nothing.
  if (!KeyIndexInOrder(db_)) sqlite3_exec(db_, "REINDEX NOCASE", nullptr, nullptr, nullptr);
}

SettingsStore::~SettingsStore() {
  if (db_) sqlite3_close(db_);
}

std::string SettingsStore::DefaultPath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  // With XDG_CONFIG_HOME unset and HOME=/home/u the result is
  // /home/u/.config/vantprint/settings.db. With both unset or empty the result is
  // ./.config/vantprint/settings.db.
  std::string base =
      config && *config ? config : std::string(home && *home ? home : ".") + "/.config";
  return base + "/vantprint/settings.db";
}

std::int32_t SettingsStore::ReadLong(std::int32_t root, const std::string& key,
                                     const std::string& name) const {
  Row row = ReadRow(db_, root, key, name);
  // Blobs of 0 to 4 bytes are accepted and read as little-endian, so shorter ones are
  // zero-extended. For example, bytes 01 02 give 513 and FF FF FF FF gives -1.
  if (!row.found || row.type != static_cast<int>(SettingType::Dword) || row.bytes.size() > 4) {
    return 0;
  }
  std::uint32_t value = 0;
  for (size_t i = 0; i < row.bytes.size(); ++i) {
    value |= static_cast<std::uint32_t>(static_cast<unsigned char>(row.bytes[i])) << (8 * i);
  }
  return static_cast<std::int32_t>(value);
}

std::string SettingsStore::ReadString(std::int32_t root, const std::string& key,
                                      const std::string& name) const {
  Row row = ReadRow(db_, root, key, name);
  if (!row.found || row.type != static_cast<int>(SettingType::String)) return "";
  std::string text = row.bytes;
  // WriteString stores one terminating zero, and it is dropped here. A text of 255 characters
  // gives 255 + 1 > 255 and reads as "", while 254 characters pass.
  if (!text.empty() && text.back() == '\0') text.pop_back();
  if (text.size() + 1 > kStringBuffer) return "";
  return text;
}

void SettingsStore::WriteRaw(std::int32_t root, const std::string& key, const std::string& name,
                             SettingType type, const std::string& bytes) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db_,
                         "INSERT OR REPLACE INTO setting (root, key, name, type, value) "
                         "VALUES (?1, ?2, ?3, ?4, ?5)",
                         -1, &stmt, nullptr) != SQLITE_OK) {
    throw DatabaseError("Cannot write the settings file \"" + path_ + "\": " + sqlite3_errmsg(db_));
  }
  sqlite3_bind_int(stmt, 1, root);
  sqlite3_bind_text(stmt, 2, key.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(stmt, 3, name.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_int(stmt, 4, static_cast<int>(type));
  // Even an empty byte string is bound as a zero-length blob, with its length taken from bytes.
  sqlite3_bind_blob(stmt, 5, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
  int rc = sqlite3_step(stmt);
  // The statement is finalized on both outcomes before the result is checked.
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) {
    throw DatabaseError("Cannot write the settings file \"" + path_ + "\": " + sqlite3_errmsg(db_));
  }
}

namespace {

// Lays out the value in little-endian order, the layout ReadLong expects. 0x01020304 becomes 04 03
// 02 01, and -1 becomes FF FF FF FF.
std::string DwordBytes(std::int32_t value) {
  std::string bytes(4, '\0');
  auto v = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  return bytes;
}

}  // namespace

void SettingsStore::WriteLongs(std::int32_t root, const std::string& key,
                               const std::vector<std::pair<std::string, std::int32_t>>& values) {
  // Phase one only reads: each pair is queued in changed unless a row with the same type and the
  // same bytes already exists.
  std::vector<std::pair<std::string, std::string>> changed;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db_,
                         "SELECT 1 FROM setting WHERE root = ?1 AND key = ?2 AND name = ?3 AND "
                         "type = ?4 AND value = ?5",
                         -1, &stmt, nullptr) != SQLITE_OK) {
    throw DatabaseError("Cannot read the settings file \"" + path_ + "\": " + sqlite3_errmsg(db_));
  }
  for (const auto& [name, value] : values) {
    const std::string bytes = DwordBytes(value);
    // Resetting before rebinding lets one prepared SELECT serve every pair.
    sqlite3_reset(stmt);
    sqlite3_bind_int(stmt, 1, root);
    sqlite3_bind_text(stmt, 2, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(stmt, 3, name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(stmt, 4, static_cast<int>(SettingType::Dword));
    sqlite3_bind_blob(stmt, 5, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    // A missing row, a different type, different bytes or a step error all queue the pair for
    // writing.
    if (sqlite3_step(stmt) != SQLITE_ROW) changed.emplace_back(name, bytes);
  }
  sqlite3_finalize(stmt);
  // When nothing differs, no transaction is begun, so the file is left unwritten.
  if (changed.empty()) return;
  // IMMEDIATE takes the write lock at the start, so every WriteRaw below runs inside this single
  // transaction.
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    throw DatabaseError("Cannot write the settings file \"" + path_ + "\": " + sqlite3_errmsg(db_));
  }
  try {
    // A throw from any WriteRaw rolls back all the rows written before it.
    for (const auto& [name, bytes] : changed) WriteRaw(root, key, name, SettingType::Dword, bytes);
  } catch (...) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
  if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    std::string why = sqlite3_errmsg(db_);
    // A COMMIT that fails is rolled back, and its message is read first because the rollback can
    // replace it.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw DatabaseError("Cannot write the settings file \"" + path_ + "\": " + why);
  }
}

void SettingsStore::WriteLong(std::int32_t root, const std::string& key, const std::string& name,
                              std::int32_t value) {
  WriteRaw(root, key, name, SettingType::Dword, DwordBytes(value));
}

void SettingsStore::WriteString(std::int32_t root, const std::string& key, const std::string& name,
                                const std::string& value) {
  // The zero appended here is the one ReadString strips.
  WriteRaw(root, key, name, SettingType::String, value + '\0');
}

}  // namespace vantprint
