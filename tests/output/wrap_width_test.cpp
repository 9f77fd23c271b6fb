// A wrapped line's width, however it is found (and whenever: a box tried for its height alone
// has its lines measured when it is drawn), is the width of the line's own text measured by
// itself (kerning between its letters, none against the blanks around it): centred and
// right-aligned lines stand where that puts them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "output/font_system.h"
#include "output/pango_text.h"

namespace vantprint {
namespace {

// What pango itself makes of the text at the width: its lines, the text and logical height of
// the first, and the advance of that line's glyphs.
struct PangoWrap {
  int lines = 0;
  std::string firstLine;
  double firstHeight = 0;
  double firstAdvance = 0;
  double height = 0;
};

PangoWrap WrapWithPango(FontSystem& fonts, const FontSpec& font, const std::string& text,
                        double width) {
  PangoContext* context =
      pango_font_map_create_context(static_cast<PangoFontMap*>(fonts.FontMap()));
  ConfigurePangoContext(context);
  PangoLayout* layout = NewLayout(context, font, text);
  pango_layout_set_width(layout, static_cast<int>(std::lround(width * kPangoPerTwip)));
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  PangoWrap out;
  out.lines = pango_layout_get_line_count(layout);
  PangoLayoutLine* line = pango_layout_get_line_readonly(layout, 0);
  out.firstLine = text.substr(static_cast<std::size_t>(line->start_index),
                              static_cast<std::size_t>(line->length));
  PangoRectangle logical;
  pango_layout_line_get_extents(line, nullptr, &logical);
  out.firstHeight = logical.height / kPangoPerTwip;
  for (GSList* run = line->runs; run; run = run->next) {
    const PangoGlyphString* glyphs = static_cast<const PangoGlyphItem*>(run->data)->glyphs;
    for (int g = 0; g < glyphs->num_glyphs; ++g)
      out.firstAdvance += glyphs->glyphs[g].geometry.width / kPangoPerTwip;
  }
  pango_layout_get_extents(layout, nullptr, &logical);
  out.height = logical.height / kPangoPerTwip;
  g_object_unref(layout);
  g_object_unref(context);
  return out;
}

TEST(WrapWidth, AShortTextThatFitsStandsOnOneLineAsPangoWrapsIt) {
  // A short text no wider than its box is placed on one line from its measure, without being
  // wrapped: lines, text, widths and heights must be those pango gives it wrapped at the width,
  // at the measured width exactly, a pango unit either side of it and well away, measured before
  // or not.
  FontSystem& fonts = *FontSystem::Shared();
  const char* texts[] = {
      "Scene 14",
      "  Anna Vale",
      "WAVY AVENUE, Tess",
      "11",
      "Pier, north end - EXT.",
      "Σκηνή 7 - ΛΙΜΑΝΙ",
      "王小明 山田太郎",
      "5. عمر الشريف في الميناء",
      "Ärger über Öl, ß",
      "Supercalifragilisticexpialidocious",
  };
  int fontsMade = 0;
  for (const char* text : texts) {
    for (double size : {7.0, 10.0, 13.5}) {
      // A font of its own for each text and size: the first wrap finds the text unmeasured.
      const FontSpec font{++fontsMade % 2 ? "Arial" : "Courier New", size + fontsMade * 0.01,
                          fontsMade % 3 == 0};
      const double unit = 1 / kPangoPerTwip;
      double measured = -1;
      for (double offset : {0.0, -unit, unit, -0.4 * unit, 0.4 * unit, -200.0, 200.0}) {
        for (HAlign align : {HAlign::Left, HAlign::Right}) {
          if (measured < 0) {
            // Wrapped before it is measured, at a width that holds it.
            const WrappedText first = fonts.Wrap(font, text, 100000, align);
            measured = fonts.Measure(font, text).width;
            ASSERT_EQ(first.lines.size(), 1u) << text;
          }
          const double width = measured + offset;
          SCOPED_TRACE(std::string(text) + " at " + std::to_string(width) + " in " + font.name +
                       " " + std::to_string(font.size));
          const PangoWrap expected = WrapWithPango(fonts, font, text, width);
          const WrappedText wrapped = fonts.Wrap(font, text, width, align);
          EXPECT_EQ(fonts.WrapHeight(font, text, width, align), expected.height);
          ASSERT_EQ(static_cast<int>(wrapped.lines.size()), expected.lines);
          EXPECT_EQ(wrapped.height, expected.height);
          EXPECT_EQ(wrapped.lines[0].height, expected.firstHeight);
          if (expected.lines == 1) {
            EXPECT_EQ(wrapped.lines[0].text, text);
            EXPECT_NEAR(wrapped.lines[0].width, expected.firstAdvance, 1e-9);
          }
        }
      }
    }
  }
}

TEST(WrapWidth, EachLineIsAsWideAsItsTextMeasuredAlone) {
  FontSystem& fonts = *FontSystem::Shared();
  const struct {
    const char* text;
    double width;
    const char* why;
  } cases[] = {
      {"11", 2000, "one line that fits: its two ones kern"},
      {"WAVY AVENUE, Tess", 9000, "one line with kerned pairs and a blank"},
      {"Tess Ortega  ", 9000, "one line with blanks after it"},
      {"INT. HARBOUR OFFICE - NIGHT  Anna finds the letter under the ledger", 2000,
       "broken at blanks, two of them before the break"},
      {"Kitchen set\nPier, north end\n\nHall", 3000, "broken at new lines, an empty line"},
      {"Supercalifragilisticexpialidocious-and-longer-than-the-box", 900,
       "broken inside a word, where a hyphen may be added"},
      {"Name:\tAnna Vale\tDay 4\tcall 7:00A", 1800, "tabs"},
      {"Анна Вейл находит письмо в гавани ночью, под старой книгой", 1800, "Cyrillic"},
      {"王小明 山田太郎 やまだ タロウ 王小明 山田太郎 やまだ タロウ", 1500, "CJK, broken anywhere"},
      {"5. عمر الشريف في الميناء ليلا مع الرسالة", 1500, "right to left after a number"},
  };
  for (const auto& k : cases) {
    for (HAlign align : {HAlign::Left, HAlign::Center, HAlign::Right}) {
      for (bool heightFirst : {false, true}) {
        SCOPED_TRACE(std::string(k.why) + ", alignment " + std::to_string(static_cast<int>(align)) +
                     (heightFirst ? ", its height asked first" : ""));
        const FontSpec font{"Arial", heightFirst ? 11.0 : 10.0};
        // Asked for its height first, the text is wrapped without its lines' widths; the wrap
        // asked for next measures and places them then.
        const double height = heightFirst ? fonts.WrapHeight(font, k.text, k.width, align) : -1;
        WrappedText wrapped = fonts.Wrap(font, k.text, k.width, align);
        if (heightFirst) {
          EXPECT_EQ(height, wrapped.height);
        }
        ASSERT_FALSE(wrapped.lines.empty());
        double widest = 0;
        for (const WrappedLine& line : wrapped.lines) {
          const double alone = line.text.empty() ? 0 : fonts.Measure(font, line.text).width;
          EXPECT_NEAR(line.width, alone, 1e-9) << '"' << line.text << '"';
          const double x = align == HAlign::Left     ? 0
                           : align == HAlign::Center ? (k.width - alone) / 2
                                                     : k.width - alone;
          EXPECT_NEAR(line.x, x, 1e-9) << '"' << line.text << '"';
          widest = std::max(widest, alone);
        }
        EXPECT_NEAR(wrapped.width, widest, 1e-9);
      }
    }
  }
}

}  // namespace
}  // namespace vantprint

namespace vantprint {
namespace {

TEST(FitsOnOneLine, AgreesWithTheMeasuredWidthAtEveryWidthAroundIt) {
  // Long texts are wrapped before they are measured; the answer is still that of the measured
  // width: at the width exactly, a hair under it, and well under and over it.
  FontSystem& fonts = *FontSystem::Shared();
  const char* texts[] = {
      "Scene 14",
      "Tom follows Junie about a photograph as the fog rolls in over the water. - Cast: 1, 4",
      "iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii.,;:!|ll",
      "WAVY AVENUE WAVY AVENUE WAVY AVENUE WAVY AVENUE",
      "Supercalifragilisticexpialidociousandlongerstillwithoutablankanywhere",
      "trailing blanks   ",
      "Σκηνή 7 - ΛΙΜΑΝΙ - ΝΥΧΤΑ, η Άννα βρίσκει το γράμμα κάτω από το βιβλίο",
      "two\nlines",
  };
  for (const char* text : texts) {
    for (const FontSpec& font : {FontSpec{"Arial", 10}, FontSpec{"Courier New", 9, true, true}}) {
      const double measured = fonts.Measure(font, text).width;
      const bool breaks = std::string(text).find('\n') != std::string::npos;
      for (double width : {measured * 0.5, measured - 1, measured - 0.01, measured, measured + 0.01,
                           measured + 20, measured * 2}) {
        SCOPED_TRACE(std::string(text) + " at " + std::to_string(width) + " in " + font.name);
        EXPECT_EQ(fonts.FitsOnOneLine(font, text, width), !breaks && measured <= width);
      }
    }
  }
}

}  // namespace
}  // namespace vantprint
