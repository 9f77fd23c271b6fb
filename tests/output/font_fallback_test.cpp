// Names in scripts the Liberation faces lack: Chinese and Japanese come from the CJK face
// configured after them, and a number before a right-to-left name stays on its own side.
#include <gtest/gtest.h>

#include <string>

#include "output/font_system.h"

namespace vantprint {
namespace {

TEST(FontFallback, ChineseAndJapaneseNamesHaveAFaceAndLatinKeepsItsMetrics) {
  FontSystem& fonts = *FontSystem::Shared();
  for (const char* family : {"Arial", "Courier New", "Times New Roman", "Small Fonts"}) {
    for (bool bold : {false, true}) {
      EXPECT_EQ(fonts.UnknownGlyphs(FontSpec{family, 10, bold}, "王小明 山田太郎 やまだ タロウ"), 0)
          << family << (bold ? " bold" : "");
    }
  }
  // The fallback comes after the Liberation faces: Latin text is measured as before.
  EXPECT_EQ(fonts.Resolve("Arial").family, "Liberation Sans");
  EXPECT_EQ(fonts.Measure(FontSpec{"Arial", 10}, "Hamburg Harbour").width,
            fonts.Measure(FontSpec{"Liberation Sans", 10}, "Hamburg Harbour").width);
}

TEST(FontFallback, ANumberBeforeARightToLeftNameStaysAtTheLeft) {
  FontSystem& fonts = *FontSystem::Shared();
  const FontSpec arial{"Arial", 10};
  const std::string line = "5. عمر الشريف";
  // "5" starts the line at its left edge, and the name follows it, read from its right end.
  EXPECT_EQ(fonts.CharacterX(arial, line, 0), 0);
  const double number = fonts.Measure(arial, "5. ").width;
  EXPECT_GT(fonts.CharacterX(arial, line, 3), number);
  EXPECT_EQ(fonts.UnknownGlyphs(arial, line), 0);
}

}  // namespace
}  // namespace vantprint
