#include "data/settings_store.h"

#include <sqlite3.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "data/database_error.h"
#include "data/jet_sql.h"

namespace vantprint {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS setting ("
    " root INTEGER NOT NULL, key TEXT NOT NULL COLLATE NOCASE, name TEXT NOT NULL COLLATE NOCASE,"
    " type INTEGER NOT NULL, value BLOB, PRIMARY KEY (root, key, name))";

// The longest string the readers accept: 255 characters with the terminating zero.
constexpr size_t kStringBuffer = 255;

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
    return row;
  }
  sqlite3_bind_int(stmt, 1, root);
  sqlite3_bind_text(stmt, 2, key.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(stmt, 3, name.c_str(), -1, SQLITE_TRANSIENT);
  if (sqlite3_step(stmt) == SQLITE_ROW) {
    row.found = true;
    row.type = sqlite3_column_int(stmt, 0);
    const void* blob = sqlite3_column_blob(stmt, 1);
    row.bytes.assign(static_cast<const char*>(blob ? blob : ""),
                     static_cast<size_t>(sqlite3_column_bytes(stmt, 1)));
  }
  sqlite3_finalize(stmt);
  return row;
}

}  // namespace

SettingsStore::SettingsStore(std::string path) : path_(std::move(path)) {
  std::error_code ec;
  auto folder = std::filesystem::path(path_).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    std::string why = db_ ? sqlite3_errmsg(db_) : "cannot open";
    sqlite3_close(db_);
    db_ = nullptr;
    throw DatabaseError("Cannot open the settings file \"" + path_ + "\": " + why);
  }
  sqlite3_busy_timeout(db_, 5000);
  try {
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
  // REINDEX fails and changes nothing: the file is used as it is.
  sqlite3_exec(db_, "REINDEX NOCASE", nullptr, nullptr, nullptr);
}

SettingsStore::~SettingsStore() {
  if (db_) sqlite3_close(db_);
}

std::string SettingsStore::DefaultPath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  std::string base =
      config && *config ? config : std::string(home && *home ? home : ".") + "/.config";
  return base + "/vantprint/settings.db";
}

std::int32_t SettingsStore::ReadLong(std::int32_t root, const std::string& key,
                                     const std::string& name) const {
  Row row = ReadRow(db_, root, key, name);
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
  sqlite3_bind_blob(stmt, 5, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
  int rc = sqlite3_step(stmt);
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) {
    throw DatabaseError("Cannot write the settings file \"" + path_ + "\": " + sqlite3_errmsg(db_));
  }
}

void SettingsStore::WriteLong(std::int32_t root, const std::string& key, const std::string& name,
                              std::int32_t value) {
  std::string bytes(4, '\0');
  auto v = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  WriteRaw(root, key, name, SettingType::Dword, bytes);
}

void SettingsStore::WriteString(std::int32_t root, const std::string& key, const std::string& name,
                                const std::string& value) {
  WriteRaw(root, key, name, SettingType::String, value + '\0');
}

}  // namespace vantprint
