#include <gtest/gtest.h>

#include "component/component.h"
#include "component/query_helpers.h"
#include "component/stored_image.h"
#include "data/data.h"
#include "support/fixture_db.h"

namespace vantprint {
namespace {

// A red 2x1 PNG; the same inside a zip archive; a zip holding a text file; bytes of nothing.
const char* kImages = R"sql(
CREATE TABLE IMAGES (IMAGEID INTEGER PRIMARY KEY, TYPE INTEGER, CATEGORY INTEGER, ATTRIBUTE INTEGER,
                     COMPRESSED INTEGER, IMAGE BLOB);
INSERT INTO IMAGES (IMAGEID, COMPRESSED, IMAGE) VALUES
 (1, 0, x'89504e470d0a1a0a0000000d49484452000000020000000108020000007b40e8dd0000000d49444154789c63f8cfc000440008fe01ffc69e79f70000000049454e44ae426082'),
 (2, -1, x'504b03041400000008009d038d5d666c03e34000000046000000080000006c6f676f2e706e67eb0cf073e7e592e2626060e0f5f4700902d24c40ccc80122ab1d5edc054bb8388654cc49fe71fe00830b03c73fc6ffc7e6557e074a3078bafab9ac734a680200504b010214031400000008009d038d5d666c03e340000000460000000800000000000000000000008001000000006c6f676f2e706e67504b0506000000000100010036000000660000000000'),
 (3, -1, x'504b03041400000000009d038d5d86a610360500000005000000090000006e6f7465732e74787468656c6c6f504b010214031400000000009d038d5d86a6103605000000050000000900000000000000000000008001000000006e6f7465732e747874504b05060000000001000100370000002c0000000000'),
 (4, 0, x'0001020304'),
 (5, -1, x'89504e470d0a1a0a'),
 (6, 0, NULL);
)sql";

TEST(LoadStoredImage, PlainAndCompressedPicturesDecode) {
  testing::FixtureDatabase f(kImages, false);
  Component c;
  c.prjDatabase = f.db;
  for (int id : {1, 2}) {
    auto result = LoadStoredImage(c, id);
    ASSERT_TRUE(std::holds_alternative<Picture>(result)) << id;
    const Picture& p = std::get<Picture>(result);
    EXPECT_EQ(p.width, 2);
    EXPECT_EQ(p.height, 1);
    EXPECT_EQ(p.rgba[0], 255);  // red
    EXPECT_EQ(p.rgba[1], 0);
    EXPECT_EQ(p.rgba[3], 255);  // opaque
  }
}

TEST(LoadStoredImage, WhatIsNotAPictureGivesTheMessage) {
  testing::FixtureDatabase f(kImages, false);
  Component c;
  c.prjDatabase = f.db;
  // A zip of a text file, garbage bytes, a compressed row that is no archive, no bytes, no row.
  for (int id : {3, 4, 5, 6, 99}) {
    auto result = LoadStoredImage(c, id);
    ASSERT_TRUE(std::holds_alternative<std::string>(result)) << id;
    EXPECT_EQ(std::get<std::string>(result), "Cannot Display This File Format.");
  }
}

}  // namespace
}  // namespace vantprint
