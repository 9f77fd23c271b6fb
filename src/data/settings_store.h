// The store of the user's settings: typed values (a 32-bit number or a string) under a root, a
// key path and a value name, kept in an SQLite file. Every write is one transaction.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace vantprint {

// The value types of the store, numbered as the customary registry types.
enum class SettingType : int { String = 1, Binary = 3, Dword = 4 };

// The key under which the component keeps its own values.
inline constexpr const char* kComponentSettingsKey = "SOFTWARE\\Quellbar Dudededezod\\Vantrel Ulvo";
// The root handle the command-line tool and tests use.
inline constexpr std::int32_t kCurrentUserRoot = static_cast<std::int32_t>(0x80000001u);

class SettingsStore {
 public:
  // Opens (creating when missing) the store at this file. Throws on a file that is not a store.
  explicit SettingsStore(std::string path);
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // The default file: $XDG_CONFIG_HOME/vantprint/settings.db (~/.config/vantprint/...).
  static std::string DefaultPath();

  const std::string& Path() const { return path_; }

  // Reads a number: 0 when the value is missing, is not a 32-bit number or is longer than 4 bytes.
  std::int32_t ReadLong(std::int32_t root, const std::string& key, const std::string& name) const;
  // Reads a string: "" when missing, not a string, or longer than 254 characters.
  std::string ReadString(std::int32_t root, const std::string& key, const std::string& name) const;

  void WriteLong(std::int32_t root, const std::string& key, const std::string& name,
                 std::int32_t value);
  void WriteString(std::int32_t root, const std::string& key, const std::string& name,
                   const std::string& value);
  // Writes several numbers under one key in one transaction, leaving alone those that already
  // hold the value, so that settings confirmed again unchanged cost no write at all.
  void WriteLongs(std::int32_t root, const std::string& key,
                  const std::vector<std::pair<std::string, std::int32_t>>& values);
  // Stores raw bytes of a given type (used to check the readers' type rules).
  void WriteRaw(std::int32_t root, const std::string& key, const std::string& name,
                SettingType type, const std::string& bytes);

 private:
  std::string path_;
  sqlite3* db_ = nullptr;
};

}  // namespace vantprint
