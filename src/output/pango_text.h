// Inside output/ only: the pango set-up that measuring and rendering share.
#pragma once

#include <pango/pangocairo.h>

#include <string>
#include <string_view>

#include "output/display_list.h"

namespace vantprint {

// Pango units per twip (pango units are 1/1024 of a point, a point is 20 twips).
inline constexpr double kPangoPerTwip = PANGO_SCALE / kTwipsPerPoint;

// Gives the context the settings under which measuring and drawing agree: 72 units per inch,
// unhinted metrics, unrounded glyph positions.
void ConfigurePangoContext(PangoContext* context);

// Writes the key of a text in a font into `key`: the font's name, size and styles, then the text.
// Texts are looked up by it many times over; written into a kept string it costs no allocation.
void WriteTextKey(std::string& key, const FontSpec& font, std::string_view text);

// A layout of the text (made valid UTF-8) in the font; the caller unrefs it.
PangoLayout* NewLayout(PangoContext* context, const FontSpec& font, std::string_view text);

}  // namespace vantprint
