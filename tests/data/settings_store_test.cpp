/*
 * Tests a SettingsStore kept in an SQLite file. Typed reads answer 0 or "" when a value is
 * missing, has another type, or is too long, and value names match without regard to case. Number
 * batches are written in one transaction and skipped when nothing changes, and a file whose NOCASE
 * index is in another text order is put in order once. ChangeCounter reads the file header
 * directly, so the tests can count committed writes without going through the store.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>

#include "data/settings_store.h"
#include "support/fixture_db.h"

namespace vantprint {
namespace {

TEST(SettingsStore, ReadersAnswerOnlyValuesOfTheirType) {
  testing::TempDir dir;
  const std::string key = kComponentSettingsKey;
  {
    // The inner scope closes this store before a second store opens the same path, so the reads
    // below show only what reached the file.
    SettingsStore store(dir.File("nested/settings.db"));
    store.WriteLong(kCurrentUserRoot, key, "PrintMarginTop", 1440);
    store.WriteLong(kCurrentUserRoot, key, "PrintMarginLeft", -5);
    store.WriteString(kCurrentUserRoot, key, "PrintMarginBottom", "720");
    // Eight bytes tagged as Dword: the test expects ReadLong to refuse a value longer than its
    // type rather than read part of it.
    store.WriteRaw(kCurrentUserRoot, key, "Wide", SettingType::Dword, std::string(8, '\1'));
    store.WriteString(kCurrentUserRoot, key, "ReportDir", "/srv/reports");
    // 300 characters, which the reads below expect ReadString to treat as too long.
    store.WriteString(kCurrentUserRoot, key, "Long", std::string(300, 'x'));
  }
  SettingsStore store(dir.File("nested/settings.db"));  // values survive reopening
  EXPECT_EQ(store.ReadLong(kCurrentUserRoot, key, "PrintMarginTop"), 1440);
  // The lower-case name finds the value written as PrintMarginLeft, since names compare without
  // case.
  EXPECT_EQ(store.ReadLong(kCurrentUserRoot, key, "printmarginleft"), -5);
  EXPECT_EQ(store.ReadLong(kCurrentUserRoot, key, "PrintMarginBottom"), 0);  // a string
  EXPECT_EQ(store.ReadLong(kCurrentUserRoot, key, "Wide"), 0);               // too long
  EXPECT_EQ(store.ReadLong(kCurrentUserRoot, key, "Missing"), 0);
  // Root 0 is not kCurrentUserRoot, so the same key and name find nothing there.
  EXPECT_EQ(store.ReadLong(0, key, "PrintMarginTop"), 0);  // another root
  EXPECT_EQ(store.ReadString(kCurrentUserRoot, key, "ReportDir"), "/srv/reports");
  EXPECT_EQ(store.ReadString(kCurrentUserRoot, key, "PrintMarginTop"), "");  // a number
  EXPECT_EQ(store.ReadString(kCurrentUserRoot, key, "Long"), "");            // too long
}

// The file change counter of an SQLite file: one more for every committed write.
unsigned ChangeCounter(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Zero-filled so that a missing or short file gives a counter of 0 instead of unset bytes.
  unsigned char header[28] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  // SQLite keeps the counter big-endian in header bytes 24 to 27: bytes 00 00 01 02 give 258.
  return (header[24] << 24) | (header[25] << 16) | (header[26] << 8) | header[27];
}

TEST(SettingsStore, SeveralNumbersAreWrittenTogetherAndOnlyWhenChanged) {
  testing::TempDir dir;
  const std::string key = kComponentSettingsKey;
  const std::string path = dir.File("settings.db");
  SettingsStore store(path);
  // Stored first as a string, so the batch below must change the type as well as the value.
  store.WriteString(kCurrentUserRoot, key, "PrintMarginBottom", "720");
  const std::vector<std::pair<std::string, std::int32_t>> margins{
      {"PrintMarginTop", 1440}, {"PrintMarginBottom", 720}, {"PrintMarginLeft", 0}};
  const unsigned before = ChangeCounter(path);
  store.WriteLongs(kCurrentUserRoot, key, margins);
  EXPECT_EQ(ChangeCounter(path), before + 1);  // one transaction for all three
  EXPECT_EQ(store.ReadLong(kCurrentUserRoot, key, "PrintMarginTop"), 1440);
  EXPECT_EQ(store.ReadLong(kCurrentUserRoot, key, "PrintMarginBottom"), 720);  // now a number
  EXPECT_EQ(store.ReadString(kCurrentUserRoot, key, "PrintMarginBottom"), "");

  store.WriteLongs(kCurrentUserRoot, key, margins);  // nothing changed: nothing written
  EXPECT_EQ(ChangeCounter(path), before + 1);
  // The lower-case name updates the existing PrintMarginLeft row, and its new value costs exactly
  // one more commit.
  store.WriteLongs(kCurrentUserRoot, key, {{"printmarginleft", 360}});
  EXPECT_EQ(ChangeCounter(path), before + 2);
  EXPECT_EQ(store.ReadLong(kCurrentUserRoot, key, "PrintMarginLeft"), 360);
}

TEST(SettingsStore, AKeyIndexInAnotherTextOrderIsPutInOrderOnceAndThenLeftAlone) {
  testing::TempDir dir;
  const std::string path = dir.File("settings.db");
  const std::string key = kComponentSettingsKey;
  // Written by a tool that folds only A-Z: "Éb" (C3 89) before "éa" (C3 A9), where the store's
  // order, folding every letter, has "éa" first.
  sqlite3* db = nullptr;
  // The file is built with raw SQLite, without the store, so its index is in SQLite's A-Z NOCASE
  // order.
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  const std::string sql =
      "CREATE TABLE setting (root INTEGER NOT NULL, key TEXT NOT NULL COLLATE NOCASE, name TEXT "
      "NOT NULL COLLATE NOCASE, type INTEGER NOT NULL, value BLOB, PRIMARY KEY (root, key, "
      "name));"
      "INSERT INTO setting VALUES (" +
      std::to_string(kCurrentUserRoot) + ", '" + key + "', 'éa', 4, x'01000000'), (" +
      std::to_string(kCurrentUserRoot) + ", '" + key + "', 'Éb', 4, x'02000000');";
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  {
    SettingsStore store(path);
    // The lookup matches across a letter that NOCASE does not fold: "ÉA" finds "éa".
    EXPECT_EQ(store.ReadLong(kCurrentUserRoot, key, "ÉA"), 1);
    EXPECT_EQ(store.ReadLong(kCurrentUserRoot, key, "éb"), 2);
  }
  // Taken after the first store has closed, so any reordering it did is already counted.
  const unsigned counter = ChangeCounter(path);
  SettingsStore store(path);
  EXPECT_EQ(store.ReadLong(kCurrentUserRoot, key, "Éa"), 1);
  EXPECT_EQ(ChangeCounter(path), counter) << "an index in order is not built again";
}

}  // namespace
}  // namespace vantprint
