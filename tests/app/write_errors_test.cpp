// A document that cannot be written (the file-size limit stands in for a full disk): the tool ends
// with a one-line message and a non-zero status, leaves no partial file, and the saved-documents
// folder and the settings store keep what the last good run left.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/fixture_db.h"
#include "support/tool_run.h"

namespace vantprint {
namespace {

namespace fs = std::filesystem;

// Every file below the folder, by name.
std::vector<std::string> FilesBelow(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code ec;
  for (const auto& entry : fs::recursive_directory_iterator(folder, ec))
    if (entry.is_regular_file()) files.push_back(entry.path().string());
  std::sort(files.begin(), files.end());
  return files;
}

// Every row of every table of an SQLite file, as text (an interrupted write is rolled back on
// opening, as any reader of the store would see it).
std::string Contents(const std::string& path) {
  sqlite3* db = nullptr;
  std::string all;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return "unreadable";
  }
  std::vector<std::string> tables;
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY 1", -1, &st,
                     nullptr);
  while (sqlite3_step(st) == SQLITE_ROW)
    tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
  sqlite3_finalize(st);
  for (const std::string& table : tables) {
    sqlite3_prepare_v2(db, ("SELECT * FROM \"" + table + "\" ORDER BY 1, 2").c_str(), -1, &st,
                       nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
      for (int i = 0; i < sqlite3_column_count(st); ++i) {
        const unsigned char* text = sqlite3_column_text(st, i);
        all += text ? reinterpret_cast<const char*>(text) : "<null>";
        all += '|';
      }
      all += '\n';
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return all;
}

TEST(WriteErrors, ATooLargeDocumentEndsWithAMessageAndNothingHalfWritten) {
  testing::TempDir home;
  const std::string env =
      "env XDG_CONFIG_HOME=" + home.File("config") + " XDG_DATA_HOME=" + home.File("data") + " ";
  const std::string tool = std::string(VANTPRINT_TOOL) + " print \"One-Line Schedule\" --day all";
  const std::string out = home.File("out");
  fs::create_directories(out);
  int status = -1;
  testing::CommandOutput(env + tool + " --create-document -o " + out + "/good.pdf 2>&1", &status);
  ASSERT_EQ(status, 0);
  const std::vector<std::string> saved = FilesBelow(home.File("data"));
  ASSERT_EQ(saved.size(), 2u);  // the PDF and its display list
  const std::string settings = home.File("config") + "/vantprint/settings.db";
  const std::string settingsBefore = fs::exists(settings) ? Contents(settings) : "";

  // The document given with -o, and the copy kept in the saved-documents folder.
  for (const std::string& target : {" -o " + out + "/big.pdf", std::string(" --create-document")}) {
    SCOPED_TRACE(target);
    // 8 KB: more than the settings store needs, less than the document.
    const std::string text = testing::CommandOutput(
        "bash -c 'ulimit -f 8; exec " + env + tool + target + "' 2>&1 </dev/null", &status);
    EXPECT_EQ(status, 1) << text;
    EXPECT_NE(text.find("File too large"), std::string::npos) << text;
    EXPECT_LE(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_EQ(FilesBelow(out), std::vector<std::string>{out + "/good.pdf"});
    EXPECT_EQ(FilesBelow(home.File("data")), saved);
    if (fs::exists(settings)) {
      EXPECT_EQ(Contents(settings), settingsBefore);
    }
  }
}

}  // namespace
}  // namespace vantprint
