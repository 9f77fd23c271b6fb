#include <gtest/gtest.h>

#include "data/settings_store.h"
#include "support/fixture_db.h"

namespace vantprint {
namespace {

TEST(SettingsStore, ReadersAnswerOnlyValuesOfTheirType) {
  testing::TempDir dir;
  const std::string key = kComponentSettingsKey;
  {
    SettingsStore store(dir.File("nested/settings.db"));
    store.WriteLong(kCurrentUserRoot, key, "PrintMarginTop", 1440);
    store.WriteLong(kCurrentUserRoot, key, "PrintMarginLeft", -5);
    store.WriteString(kCurrentUserRoot, key, "PrintMarginBottom", "720");
    store.WriteRaw(kCurrentUserRoot, key, "Wide", SettingType::Dword, std::string(8, '\1'));
    store.WriteString(kCurrentUserRoot, key, "ReportDir", "/srv/reports");
    store.WriteString(kCurrentUserRoot, key, "Long", std::string(300, 'x'));
  }
  SettingsStore store(dir.File("nested/settings.db"));  // values survive reopening
  EXPECT_EQ(store.ReadLong(kCurrentUserRoot, key, "PrintMarginTop"), 1440);
  EXPECT_EQ(store.ReadLong(kCurrentUserRoot, key, "printmarginleft"), -5);
  EXPECT_EQ(store.ReadLong(kCurrentUserRoot, key, "PrintMarginBottom"), 0);  // a string
  EXPECT_EQ(store.ReadLong(kCurrentUserRoot, key, "Wide"), 0);               // too long
  EXPECT_EQ(store.ReadLong(kCurrentUserRoot, key, "Missing"), 0);
  EXPECT_EQ(store.ReadLong(0, key, "PrintMarginTop"), 0);  // another root
  EXPECT_EQ(store.ReadString(kCurrentUserRoot, key, "ReportDir"), "/srv/reports");
  EXPECT_EQ(store.ReadString(kCurrentUserRoot, key, "PrintMarginTop"), "");  // a number
  EXPECT_EQ(store.ReadString(kCurrentUserRoot, key, "Long"), "");            // too long
}

}  // namespace
}  // namespace vantprint
