#include "vantprint/vantprint_c.h"

#include <gtest/gtest.h>

#include <string>

#include "support/fixture_db.h"

namespace vantprint {
namespace {

struct CApiTest : ::testing::Test {
  testing::TempDir dir;
  vantprint_component* component = vantprint_create(dir.File("settings.db").c_str());
  ~CApiTest() override { vantprint_free(component); }
};

TEST_F(CApiTest, RunsLaunchCodesOnAProjectFile) {
  testing::FixtureDatabase project("");
  ASSERT_EQ(vantprint_set_pointers(component, project.path.c_str(), dir.path().c_str(), nullptr),
            VANTPRINT_OK)
      << vantprint_last_error(component);
  int succeeded = -1;
  ASSERT_EQ(vantprint_launch(component, 10, nullptr, nullptr, nullptr, nullptr, &succeeded),
            VANTPRINT_OK);
  EXPECT_EQ(succeeded, 1);
  ASSERT_EQ(vantprint_launch(component, 12, "a", nullptr, nullptr, nullptr, &succeeded),
            VANTPRINT_OK);
  EXPECT_EQ(succeeded, 0);
  char* value = nullptr;
  ASSERT_EQ(vantprint_get_callsheet_variable(component, "DAYNUM", 3, &value), VANTPRINT_OK);
  EXPECT_EQ(std::string(value), "\xC3\xBF");
  vantprint_free_string(value);
  EXPECT_STREQ(vantprint_last_error(component), "");
}

// A host may launch a printing job before any printer was confirmed: the job answers no success
// and the host's process goes on.
TEST_F(CApiTest, APrintingJobWithoutAnOutputDeviceFailsAndTheHostGoesOn) {
  testing::FixtureDatabase project("");
  ASSERT_EQ(vantprint_set_pointers(component, project.path.c_str(), dir.path().c_str(), nullptr),
            VANTPRINT_OK)
      << vantprint_last_error(component);
  for (int code : {2, 17}) {
    int succeeded = -1;
    EXPECT_EQ(vantprint_launch(component, code, "22", nullptr, nullptr, nullptr, &succeeded),
              VANTPRINT_OK)
        << code << ": " << vantprint_last_error(component);
    EXPECT_EQ(succeeded, 0) << code;
  }
}

TEST_F(CApiTest, ReportsFailuresAsCodesWithAMessage) {
  int succeeded = 0;
  EXPECT_EQ(vantprint_launch(component, 10, nullptr, nullptr, nullptr, nullptr, &succeeded),
            VANTPRINT_INVALID_ARGUMENT);  // no project yet
  EXPECT_NE(std::string(vantprint_last_error(component)), "");

  const std::string missing = dir.File("missing.db");
  EXPECT_EQ(vantprint_set_pointers(component, missing.c_str(), dir.path().c_str(), nullptr),
            VANTPRINT_DATABASE_ERROR);
  EXPECT_NE(std::string(vantprint_last_error(component)).find("missing.db"), std::string::npos);

  testing::FixtureDatabase bare("CREATE TABLE DATA (KEY TEXT);", /*withSchema=*/false);
  EXPECT_EQ(vantprint_set_pointers(component, bare.path.c_str(), dir.path().c_str(), nullptr),
            VANTPRINT_DATABASE_ERROR);
  EXPECT_NE(std::string(vantprint_last_error(component)).find("CR"), std::string::npos);

  EXPECT_EQ(vantprint_set_pointers(nullptr, "x", "y", nullptr), VANTPRINT_INVALID_ARGUMENT);
  EXPECT_EQ(vantprint_set_pointers(component, nullptr, "y", nullptr), VANTPRINT_INVALID_ARGUMENT);
}

}  // namespace
}  // namespace vantprint
