// Jet files through the tool: vantprint import, --project FILE.mdb read through the cache, Jet SQL
// on what was imported, and the one-line refusals of files that are not sound Jet files.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/fixture_db.h"
#include "support/jet_fixtures.h"
#include "support/tool_run.h"

namespace vantprint {
namespace {

namespace fs = std::filesystem;
using testing::RunTool;
using testing::ShellQuote;

// Reads the whole file in binary, so the comparisons made with it cover every byte, NUL bytes
// included.
std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Every path under the folder, subfolders included, sorted so that two listings of unchanged
// contents compare equal. The error_code form makes a folder that does not exist give an empty
// list instead of throwing, which the check on the cache after a refused file relies on.
std::vector<std::string> FolderList(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::recursive_directory_iterator(folder, ec)) {
    names.push_back(entry.path().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The tool with a cache and settings of its own.
struct JetTool : ::testing::Test {
  // A fresh temporary folder per test, so the cache starts empty and every test sees only the
  // copies its own runs made.
  testing::TempDir home;
  // Config, cache and data folders all point into the test's folder, so no run reads or writes the
  // user's own settings or cache.
  std::string env = "XDG_CONFIG_HOME=" + home.File("config") +
                    " XDG_CACHE_HOME=" + home.File("cache") + " XDG_DATA_HOME=" + home.File("data");
  // Where the tool keeps converted copies: the vantprint folder under XDG_CACHE_HOME. The tests
  // count and stat its entries.
  std::string cache = home.File("cache") + "/vantprint";

  // Runs the sql command on a project path with both the path and the query shell-quoted, so
  // quotes and spaces in the Jet SQL reach the tool as one argument.
  testing::ToolRun Sql(const std::string& project, const std::string& query) {
    return RunTool(env, "--project " + ShellQuote(project) + " sql " + ShellQuote(query));
  }
};

TEST_F(JetTool, ProjectMdbAnswersFromTheCacheMadeOnce) {
  std::string jet;
  VP_REQUIRE_JET_FIXTURE(jet, "nwind.mdb");
  const std::string query = "SELECT CompanyName FROM Customers WHERE City = 'Helsinki'";
  // The answer mdb-export gives: the customer whose City is Helsinki.
  std::string expected;
  // Column 5 is matched against the city the query filters on, and column 1 gives the company name
  // it selects.
  for (const testing::MdbRow& row : testing::MdbExport(jet, "Customers")) {
    if (row[5] == "Helsinki") expected += *row[1] + "\n";
  }
  // Pins the fixture, so that a different nwind file fails here rather than in the comparison with
  // the tool.
  ASSERT_EQ(expected, "Wilman Kala\n");

  testing::ToolRun first = Sql(jet, query);
  EXPECT_EQ(first.status, 0) << first.err;
  // The tool prints a header line with the column name, then one line per row.
  EXPECT_EQ(first.out, "CompanyName\n" + expected);
  // The first run names the cache folder on standard error when it converts the file.
  EXPECT_NE(first.err.find("once into " + cache), std::string::npos) << first.err;
  const std::vector<std::string> made = FolderList(cache);
  // Exactly one entry: one copy and no subfolders.
  ASSERT_EQ(made.size(), 1u);
  struct stat copy {};
  ASSERT_EQ(::stat(made[0].c_str(), &copy), 0);
  // Only the permission bits are compared, and they must be read-only for everyone.
  EXPECT_EQ(copy.st_mode & 0777, 0444u) << "the copy is read-only";

  testing::ToolRun second = Sql(jet, query);
  EXPECT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(second.out, first.out);
  // Nothing at all on standard error: no conversion message the second time.
  EXPECT_EQ(second.err, "") << "the second run reads the copy it finds";
  EXPECT_EQ(FolderList(cache), made);
  struct stat again {};
  ASSERT_EQ(::stat(made[0].c_str(), &again), 0);
  // The same inode and the same modification time down to the nanosecond mean the copy was neither
  // replaced nor rewritten.
  EXPECT_EQ(again.st_ino, copy.st_ino);
  EXPECT_EQ(again.st_mtim.tv_nsec, copy.st_mtim.tv_nsec);
}

TEST_F(JetTool, TheJetFileIsNeverChanged) {
  std::string fixture;
  VP_REQUIRE_JET_FIXTURE(fixture, "DateTestDatabase.mdb");
  // A copy in a folder of its own, so that any file made beside it would show.
  const std::string folder = home.File("projects");
  // The tool is run on this copy, never on the fixture itself, so the folder listing shows
  // anything written beside it.
  fs::create_directories(folder);
  const std::string jet = folder + "/dates.mdb";
  fs::copy_file(fixture, jet);
  const std::string bytes = FileBytes(jet);
  const auto modified = fs::last_write_time(jet);
  // Bytes, modification time and folder listing are taken before any run and compared after all
  // four runs.
  const std::vector<std::string> before = FolderList(folder);

  // The sql, import --tables, import -o and info commands each take the Jet file as input.
  EXPECT_EQ(Sql(jet, "SELECT COUNT(*) FROM DateTest").out, "COUNT(*)\n6\n");
  EXPECT_EQ(RunTool(env, "import " + ShellQuote(jet) + " --tables").status, 0);
  EXPECT_EQ(RunTool(env, "import " + ShellQuote(jet) + " -o " + home.File("d.db")).status, 0);
  EXPECT_EQ(RunTool(env, "--project " + ShellQuote(jet) + " info").status, 0);

  EXPECT_EQ(FileBytes(jet), bytes);
  EXPECT_EQ(fs::last_write_time(jet), modified);
  EXPECT_EQ(FolderList(folder), before);

  // A changed file is a new key: it is converted again.
  std::ofstream(jet, std::ios::binary | std::ios::app) << std::string(4096, '\0');
  Sql(jet, "SELECT COUNT(*) FROM DateTest");
  // Two entries: the earlier copy stays and the converted changed file is added beside it.
  EXPECT_EQ(FolderList(cache).size(), 2u);
}

TEST_F(JetTool, ImportWritesTheFileAndListsTheTables) {
  std::string jet;
  VP_REQUIRE_JET_FIXTURE(jet, "nwind.mdb");
  // With --tables, import prints one line per table, a name, a tab and a row count, in the order
  // MdbTables gives.
  testing::ToolRun list = RunTool(env, "import " + ShellQuote(jet) + " --tables");
  EXPECT_EQ(list.status, 0) << list.err;
  std::string expected;
  long rows = 0;
  for (const std::string& table : testing::MdbTables(jet)) {
    long count = testing::MdbCount(jet, table);
    rows += count;
    expected += table + "\t" + std::to_string(count) + "\n";
  }
  EXPECT_EQ(list.out, expected);
  // A table whose name has a letter outside ASCII, listed as UTF-8 with its row count.
  EXPECT_NE(list.out.find("Ums\xC3\xA4tze\t830\n"), std::string::npos);

  const std::string out = home.File("nwind.db");
  testing::ToolRun import = RunTool(env, "import " + ShellQuote(jet) + " -o " + ShellQuote(out));
  EXPECT_EQ(import.status, 0) << import.err;
  // The summary counts tables, rows and indexes. The rows are the sum of the per-table counts
  // taken above, and 9 tables and 33 indexes are fixed for this fixture.
  EXPECT_EQ(import.out,
            "Copied 9 tables, " + std::to_string(rows) + " rows and 33 indexes into " + out + "\n");
  EXPECT_EQ(import.err, "") << "no progress bar when standard error is not a terminal";

  // An existing file is not overwritten.
  const std::string bytes = FileBytes(out);
  testing::ToolRun again = RunTool(env, "import " + ShellQuote(jet) + " -o " + ShellQuote(out));
  EXPECT_EQ(again.status, 1);
  EXPECT_NE(again.err.find("already exists"), std::string::npos) << again.err;
  EXPECT_EQ(FileBytes(out), bytes);

  // Status 2 is a usage error: import needs one of the two options.
  EXPECT_EQ(RunTool(env, "import " + ShellQuote(jet)).status, 2) << "neither -o nor --tables";
}

TEST_F(JetTool, JetSqlOnTheImportedFile) {
  std::string jet;
  VP_REQUIRE_JET_FIXTURE(jet, "nwind.mdb");
  const std::string db = home.File("nwind.db");
  ASSERT_EQ(RunTool(env, "import " + ShellQuote(jet) + " -o " + ShellQuote(db)).status, 0);
  // The answers, worked out from mdb-export's rows.
  std::string bCompanies, ordersOfTheDay, hired, freight, accented;
  int bCount = 0, discontinued = 0;
  for (const testing::MdbRow& row : testing::MdbExport(jet, "Customers")) {
    // Only the first byte is looked at, in either case, because the LIKE "b*" case ignores case.
    const char first = (*row[1])[0];
    if (first == 'B' || first == 'b') ++bCount;
    // Names containing the accented letter that the LIKE case searches for, in export order, which
    // the query matches with ORDER BY CustomerID.
    if (row[1]->find("\xC3\xA9") != std::string::npos) accented += *row[1] + "\n";
  }
  for (const testing::MdbRow& row : testing::MdbExport(jet, "Orders")) {
    // rfind at position 0 is a prefix test: orders whose date starts with the day that
    // #11/16/1994# names, month first.
    if (row[3]->rfind("1994-11-16", 0) == 0) ordersOfTheDay += *row[0] + "\n";
    // The freight of the one order the Format case selects, as mdb-export writes it.
    if (*row[0] == "10331") freight = *row[7];
  }
  for (const testing::MdbRow& row : testing::MdbExport(jet, "Products")) {
    // mdb-export writes a set yes/no column as 1, while the tool stores it as -1, so the count
    // checks IIf reading -1 as true.
    if (row[9] == "1") ++discontinued;
  }
  for (const testing::MdbRow& row : testing::MdbExport(jet, "Employees")) {
    // Only the date part of each hire date, the first 10 characters, then a tab and the last name,
    // which is the shape the Format query should produce.
    hired += row[6]->substr(0, 10) + "\t" + *row[1] + "\n";
  }
  struct Case {
    std::string jetSql, rows;
  } cases[] = {
      // LIKE with * ignores case, as Jet's does.
      {"SELECT COUNT(*) FROM Customers WHERE CompanyName LIKE \"b*\"",
       std::to_string(bCount) + "\n"},
      {"SELECT CompanyName FROM Customers WHERE CompanyName LIKE \"*\xC3\xA9*\" ORDER BY "
       "CustomerID",
       accented},
      // A #date# literal meets the dates as stored serials.
      {"SELECT OrderID FROM Orders WHERE OrderDate = #11/16/1994# ORDER BY OrderID",
       ordersOfTheDay},
      // Yes/no columns hold -1, which IIf takes as true.
      {"SELECT COUNT(*) FROM Products WHERE IIf(Discontinued, 1, 0) = 1",
       std::to_string(discontinued) + "\n"},
      {"SELECT Format(HireDate, \"yyyy-mm-dd\"), LastName FROM Employees ORDER BY EmployeeID",
       hired},
      // Currency to the ten-thousandth.
      {"SELECT Format(Freight, \"0.0000\") FROM Orders WHERE OrderID = 10331", freight + "\n"},
      {"SELECT COUNT(*) FROM [Order Details] WHERE Discount = 0.15", "157\n"},
  };
  // Each case runs on the imported file, not on the Jet file.
  for (const Case& c : cases) {
    testing::ToolRun run = Sql(db, c.jetSql);
    EXPECT_EQ(run.status, 0) << c.jetSql << "\n" << run.err;
    // The header line is dropped by taking everything after the first newline. If there is no
    // newline, npos + 1 wraps to 0 and the whole output is compared.
    EXPECT_EQ(run.out.substr(run.out.find('\n') + 1), c.rows) << c.jetSql;
  }
}

TEST_F(JetTool, AFileThatIsNoProductionSaysWhatItLacks) {
  std::string jet;
  VP_REQUIRE_JET_FIXTURE(jet, "DateTestDatabase.mdb");
  // On a Jet file that lacks the production tables, info still succeeds, listing what is missing
  // and then each table with its row count.
  testing::ToolRun info = RunTool(env, "--project " + ShellQuote(jet) + " info");
  EXPECT_EQ(info.status, 0) << info.err;
  EXPECT_EQ(info.out, "project: " + jet +
                          "\nproduction project: no (the tables CR, SCN, SCD, DATA, SCR and BD "
                          "are missing)\ntable DateTest: 6 rows\n");
  // A report command on the same file is refused with status 1 and a message that names the file
  // and the missing tables.
  testing::ToolRun print = RunTool(env, "--project " + ShellQuote(jet) + " strips");
  EXPECT_EQ(print.status, 1);
  EXPECT_EQ(print.err, "\"" + jet +
                           "\" is not a production project: the tables CR, SCN, SCD, DATA, SCR "
                           "and BD are missing.\n");
}

TEST_F(JetTool, UnsoundFilesGiveOneLineAndNoOutput) {
  std::string nwind;
  VP_REQUIRE_JET_FIXTURE(nwind, "nwind.mdb");
  const std::string bytes = FileBytes(nwind);
  // The first 2048 bytes of a sound file. The blank case keeps them and zeroes what follows, so a
  // header alone cannot pass for a database.
  const std::string jetPage = bytes.substr(0, 2048);
  struct Case {
    const char* name;
    std::string content;
    const char* says;
  } cases[] = {
      {"letter.mdb", "Dear production office,\n", "is not a Jet database file"},
      {"empty.mdb", "", "is not a Jet database file"},
      {"cut.mdb", bytes.substr(0, 1000000), "is cut short"},
      // Cut at a page boundary: the pages the catalog points to are gone.
      {"pages.mdb", bytes.substr(0, 819200), "is damaged"},
      {"blank.mdb", jetPage + std::string(20480, '\0'), "is damaged"},
      {"scrawled.mdb", bytes.substr(0, 40000) + std::string(5000, '\xff') + bytes.substr(45000),
       "is damaged"},
  };
  // The bad files go in a folder of their own under the test's folder.
  const std::string folder = home.File("bad");
  fs::create_directories(folder);
  for (const Case& c : cases) {
    const std::string path = folder + "/" + c.name;
    // Each case's bytes are written as given, so the empty case is a file of zero bytes.
    std::ofstream(path, std::ios::binary) << c.content;
    // The same output path in every case, checked after each case to show that nothing was written
    // there.
    const std::string out = home.File("out.db");
    // Both forms of import must refuse each file in the same way.
    for (const std::string& command : {"import " + ShellQuote(path) + " -o " + ShellQuote(out),
                                       "import " + ShellQuote(path) + " --tables"}) {
      testing::ToolRun run = RunTool(env, command);
      EXPECT_EQ(run.status, 1) << c.name;
      EXPECT_EQ(run.out, "") << c.name;
      EXPECT_NE(run.err.find(c.says), std::string::npos) << c.name << ": " << run.err;
      EXPECT_NE(run.err.find(path), std::string::npos) << c.name << ": " << run.err;
      // Exactly one newline on standard error: a single line of message.
      EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.name << ": " << run.err;
    }
    // The listing is recursive and the match is on a substring, so a leftover file whose name
    // begins with out.db would also fail here, wherever it lies.
    for (const std::string& left : FolderList(home.path())) {
      EXPECT_EQ(left.find("out.db"), std::string::npos) << c.name << " left " << left;
    }
  }
  // Opened directly, a damaged Jet file is refused the same way and leaves no copy.
  testing::ToolRun direct = Sql(folder + "/pages.mdb", "SELECT 1");
  EXPECT_EQ(direct.status, 1);
  EXPECT_NE(direct.err.find("is damaged"), std::string::npos) << direct.err;
  // The refused file left nothing in the cache, not even the cache folder's contents.
  EXPECT_TRUE(FolderList(cache).empty());

  // The path is not quoted here. The message shows it in double quotes, hence the quote after the
  // file name in the expected text.
  testing::ToolRun missing = RunTool(env, "import " + home.File("gone.mdb") + " --tables");
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("gone.mdb\" does not exist"), std::string::npos) << missing.err;
}

// The objects' property blobs are not what an import needs: one whose first record claims to be
// zero bytes long (a reader following it would never get past it) changes nothing.
TEST_F(JetTool, AnEndlessPropertyBlobIsNotFollowed) {
  std::string dates;
  VP_REQUIRE_JET_FIXTURE(dates, "DateTestDatabase.mdb");
  std::string bytes = FileBytes(dates);
  int blobs = 0;
  // The length argument keeps the trailing NUL in each four-byte signature, which a plain literal
  // would drop.
  for (const std::string& signature : {std::string("MR2\0", 4), std::string("KKD\0", 4)}) {
    // Every occurrence of both signatures is rewritten. The search resumes one byte past each hit.
    for (size_t at = bytes.find(signature); at != std::string::npos;
         at = bytes.find(signature, at + 1)) {
      // The first record: a 32-bit length, then a 16-bit type (0, a property list).
      bytes.replace(at + 4, 6, std::string(6, '\0'));
      ++blobs;
    }
  }
  // If no signature were found, the file would be unchanged and the comparisons below would prove
  // nothing.
  ASSERT_GT(blobs, 0);
  const std::string endless = home.File("endless.mdb");
  std::ofstream(endless, std::ios::binary) << bytes;

  testing::ToolRun sound = RunTool(env, "import " + ShellQuote(dates) + " --tables");
  testing::ToolRun listed = RunTool(env, "import " + ShellQuote(endless) + " --tables");
  EXPECT_EQ(listed.status, 0) << listed.err;
  // The listing of the rewritten file must equal that of the sound one.
  EXPECT_EQ(listed.out, sound.out);
  testing::ToolRun imported =
      RunTool(env, "import " + ShellQuote(endless) + " -o " + ShellQuote(home.File("dates.db")));
  EXPECT_EQ(imported.status, 0) << imported.err;
  // The imported file must open and answer a query.
  EXPECT_EQ(
      Sql(home.File("dates.db"), "SELECT COUNT(*) FROM sqlite_master WHERE type='table'").status,
      0);
}

}  // namespace
}  // namespace vantprint
