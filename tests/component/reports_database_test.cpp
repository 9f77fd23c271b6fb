// The reports database "FORMS.MDB" is whichever kind of file it is: SQLite read as it is, Jet read
// through its converted copy (told by the header, whatever the name).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "component/component.h"
#include "component/reports_database.h"
#include "jetfile/jetfile.h"
#include "support/fixture_db.h"
#include "support/jet_fixtures.h"

namespace vantprint {
namespace {

// XDG_CACHE_HOME pointed at a folder of the test's own while it runs.
class OwnCache {
 public:
  explicit OwnCache(const std::string& folder) {
    const char* old = std::getenv("XDG_CACHE_HOME");
    had_ = old != nullptr;
    if (had_) old_ = old;
    setenv("XDG_CACHE_HOME", folder.c_str(), 1);
  }
  ~OwnCache() {
    if (had_) {
      setenv("XDG_CACHE_HOME", old_.c_str(), 1);
    } else {
      unsetenv("XDG_CACHE_HOME");
    }
  }

 private:
  bool had_ = false;
  std::string old_;
};

TEST(ReportsDatabase, AJetFormsMdbIsReadThroughItsCopy) {
  std::string jet;
  VP_REQUIRE_JET_FIXTURE(jet, "nwind.mdb");
  testing::TempDir dir;
  OwnCache cache(dir.File("cache"));
  Component c;
  c.UserPath = dir.path() + "/";
  std::filesystem::copy_file(jet, c.UserPath + "FORMS.MDB");
  std::shared_ptr<Database> forms = OpenReportsDatabase(c);
  EXPECT_TRUE(forms->HasTable("Customers"));
  EXPECT_TRUE(forms->IsReadOnly());
  EXPECT_EQ(forms->Path().rfind(jet::CacheFolder(), 0), 0u) << forms->Path();

  // An SQLite FORMS.MDB is opened where it is.
  std::filesystem::create_directories(dir.File("sqlite"));
  testing::BuildDatabaseFile(dir.File("sqlite/FORMS.MDB"), "CREATE TABLE TOC (ID INTEGER);", false);
  c.UserPath = dir.File("sqlite/");
  EXPECT_EQ(OpenReportsDatabase(c)->Path(), dir.File("sqlite/FORMS.MDB"));
}

TEST(ReportsDatabase, IsKeptOverARunUntilAnotherFileTakesItsPlace) {
  testing::TempDir dir;
  Component c;
  c.UserPath = dir.path() + "/";
  testing::BuildDatabaseFile(c.UserPath + "FORMS.MDB", "CREATE TABLE TOC (ID INTEGER);", false);
  std::shared_ptr<Database> first = OpenReportsDatabase(c);
  EXPECT_EQ(OpenReportsDatabase(c), first);

  // A new file moved over the old one, as a program saving it whole would.
  testing::BuildDatabaseFile(dir.File("new.mdb"), "CREATE TABLE FORMS (ID INTEGER);", false);
  std::filesystem::rename(dir.File("new.mdb"), c.UserPath + "FORMS.MDB");
  std::shared_ptr<Database> second = OpenReportsDatabase(c);
  EXPECT_NE(second, first);
  EXPECT_TRUE(second->HasTable("FORMS"));
  EXPECT_FALSE(second->HasTable("TOC"));
}

}  // namespace
}  // namespace vantprint
