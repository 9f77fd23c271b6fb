// A program that is nothing but reports makes their font configuration the process's fontconfig
// default, so that the system's fonts are loaded once, not again by pango for its own default.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <string>

#include "output/font_system.h"

namespace vantprint {
namespace {

// The font file fontconfig's default configuration gives a font name.
std::string DefaultFaceFileOf(const char* name) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  std::string file;
  FcChar8* value = nullptr;
  if (match && FcPatternGetString(match, FC_FILE, 0, &value) == FcResultMatch)
    file = reinterpret_cast<const char*>(value);
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return file;
}

TEST(ProcessFonts, OnlyAFontSystemMadeTheDefaultChangesTheProcessDefault) {
  const std::string file = FontSystem::Shared()->ConfigFile();
  // "Small Fonts" is a name only the reports' configuration knows.
  const std::string condensed = FontSystem::Shared()->Resolve("Small Fonts").file;
  ASSERT_NE(condensed.find("Condensed"), std::string::npos) << condensed;
  {
    FontSystem ownFonts(file);
    EXPECT_EQ(ownFonts.Resolve("Small Fonts").file, condensed);
    EXPECT_NE(DefaultFaceFileOf("Small Fonts"), condensed);
  }
  FontSystem processFonts(file, true);
  EXPECT_EQ(DefaultFaceFileOf("Small Fonts"), condensed);
  EXPECT_EQ(DefaultFaceFileOf("Arial"), FontSystem::Shared()->Resolve("Arial").file);
  // Its measures are those of the font system that keeps its configuration to itself.
  const FontSpec arial{"Arial", 10};
  EXPECT_EQ(processFonts.Measure(arial, "Hamburg Harbour").width,
            FontSystem::Shared()->Measure(arial, "Hamburg Harbour").width);
}

}  // namespace
}  // namespace vantprint
