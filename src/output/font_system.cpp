#include "output/font_system.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-font.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <unordered_map>

#include "output/pango_text.h"

namespace vantprint {

namespace {

std::string FindConfigFile() {
  for (const char* dir : {VANTPRINT_FONTCONFIG_DIR, VANTPRINT_INSTALLED_FONTCONFIG_DIR}) {
    std::filesystem::path file = std::filesystem::path(dir) / "fonts.conf";
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) return file.string();
  }
  throw std::runtime_error(
      std::string("vantprint's font configuration (fonts.conf) is in neither ") +
      VANTPRINT_FONTCONFIG_DIR + " nor " + VANTPRINT_INSTALLED_FONTCONFIG_DIR);
}

// Bytes of text wrapped by one pango layout (see Wrap).
constexpr std::size_t kWrapPiece = 4096;

// Wrapped texts longer than one piece kept for reuse (see Wrap).
constexpr std::size_t kLongTextsKept = 16;

double Twips(int pangoUnits) {
  return pangoUnits / kPangoPerTwip;
}

// Wrapped texts kept for reuse: how many, and how long a text may be to be kept.
constexpr std::size_t kWrapsKept = 5000;
constexpr std::size_t kWrapKeptLength = 2048;

// Measured texts kept: how long a text may be, how many extents, and how many layouts waiting to
// be drawn (a few kilobytes each).
constexpr std::size_t kLongestMeasureKept = 256;
constexpr std::size_t kMeasuresKept = 20000;
constexpr std::size_t kMeasuredLayoutsKept = 20000;

// A narrow letter's advance, in ems: a text of more letters than the width holds at this advance
// is wrapped before it is measured on one line (see FitsOnOneLine).
constexpr double kNarrowLetterEm = 0.25;

std::string MeasureKey(const FontSpec& f, std::string_view text) {
  std::string key;
  WriteTextKey(key, f, text);
  return key;
}

}  // namespace

void WriteTextKey(std::string& key, const FontSpec& f, std::string_view text) {
  key.assign(f.name);
  key += '\x01';
  key.append(reinterpret_cast<const char*>(&f.size), sizeof f.size);
  key += static_cast<char>('0' + f.bold + 2 * f.italic + 4 * f.underline + 8 * f.strikethru);
  key += text;
}

std::string ValidUtf8(std::string_view text) {
  if (g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr))
    return std::string(text);
  std::string out;
  out.reserve(text.size() + 8);
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end) {
    const char* bad = nullptr;
    g_utf8_validate(p, end - p, &bad);
    out.append(p, bad);
    if (bad == end) break;
    // A byte that starts no valid sequence: read it as a Latin-1 character.
    auto byte = static_cast<unsigned char>(*bad);
    char buf[6];
    int n = g_unichar_to_utf8(byte, buf);
    out.append(buf, static_cast<std::size_t>(n));
    p = bad + 1;
  }
  return out;
}

void ConfigurePangoContext(PangoContext* context) {
  pango_cairo_context_set_resolution(context, 72);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(context, FALSE);
  // The pages read left to right: a line whose first letter is Arabic or Hebrew still starts at
  // the left (see NewLayout).
  pango_context_set_base_dir(context, PANGO_DIRECTION_LTR);
}

// The advance of all the glyphs of a laid-out line.
int GlyphAdvance(PangoLayoutLine* line) {
  int width = 0;
  for (GSList* run = line->runs; run; run = run->next) {
    const PangoGlyphString* glyphs = static_cast<const PangoGlyphItem*>(run->data)->glyphs;
    for (int g = 0; g < glyphs->num_glyphs; ++g) width += glyphs->glyphs[g].geometry.width;
  }
  return width;
}

PangoLayout* NewLayout(PangoContext* context, const FontSpec& font, std::string_view text) {
  PangoLayout* layout = pango_layout_new(context);
  PangoFontDescription* desc = pango_font_description_new();
  pango_font_description_set_family(desc, font.name.empty() ? "Arial" : font.name.c_str());
  double size = font.size > 0 ? font.size : 1;
  pango_font_description_set_size(desc, static_cast<gint>(std::lround(size * PANGO_SCALE)));
  pango_font_description_set_weight(desc, font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(desc, font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  pango_layout_set_font_description(layout, desc);
  pango_font_description_free(desc);
  if (font.underline || font.strikethru) {
    PangoAttrList* attrs = pango_attr_list_new();
    if (font.underline)
      pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (font.strikethru) pango_attr_list_insert(attrs, pango_attr_strikethrough_new(TRUE));
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);
  }
  // Every line is laid out left to right: a right-to-left name keeps its own order inside, and a
  // number before it ("5. " and an Arabic name) stays at the left where the line starts, instead
  // of the whole line turning right to left because its first strong letter is.
  pango_layout_set_auto_dir(layout, FALSE);
  std::string valid = ValidUtf8(text);
  pango_layout_set_text(layout, valid.data(), static_cast<int>(valid.size()));
  return layout;
}

struct FontSystem::Impl {
  FcConfig* config = nullptr;
  PangoFontMap* fontMap = nullptr;
  PangoContext* context = nullptr;
  std::unordered_map<std::string, TextExtent> measured;
  // The layouts Measure shaped, by the same key, until a renderer takes them to draw.
  std::unordered_map<std::string, PangoLayout*> measuredLayouts;
  std::string lookupKey;  // written for each look-up into the two above
  // Wrapped texts by font, text, width and alignment: a cell is measured for its row's height,
  // then drawn, then laid out again by the page it lands on; pango's work is done once.
  std::unordered_map<std::string, KeptWrap> wrapped;
  // Long texts wrapped lately, kept apart and fewer: a report that draws the same long name in
  // every strip or row, or tries it at several sizes, wraps it once for each font and width.
  std::unordered_map<std::string, KeptWrap> wrappedLong;

  ~Impl() {
    ForgetMeasuredLayouts();
    if (context) g_object_unref(context);
    if (fontMap) g_object_unref(fontMap);
    if (config) FcConfigDestroy(config);
  }
  // Keeps a layout of the short text for the renderer to draw (see TakeMeasuredLayout).
  void KeepForDrawing(const std::string& key, PangoLayout* layout) {
    if (measuredLayouts.size() >= kMeasuredLayoutsKept) ForgetMeasuredLayouts();
    if (measuredLayouts.try_emplace(key, layout).second) g_object_ref(layout);
  }
  void ForgetMeasuredLayouts() {
    for (auto& [key, layout] : measuredLayouts) g_object_unref(layout);
    measuredLayouts.clear();
  }
};

namespace {

// The same faces and metrics for every component of the process, made as the first caller asks.
// It lives as long as the process: its memory goes back with it, and a run does not spend its last
// milliseconds freeing every face, measure and layout it kept.
std::shared_ptr<FontSystem> SharedFontSystem(bool processDefault) {
  static const auto* shared = new std::shared_ptr<FontSystem>(
      std::make_shared<FontSystem>(FindConfigFile(), processDefault));
  return *shared;
}

}  // namespace

std::shared_ptr<FontSystem> FontSystem::Shared() {
  return SharedFontSystem(false);
}

std::shared_ptr<FontSystem> FontSystem::SharedAsProcessDefault() {
  return SharedFontSystem(true);
}

FontSystem::FontSystem(const std::string& configFile, bool processDefault)
    : impl_(std::make_unique<Impl>()), configFile_(configFile) {
  impl_->config = FcInitLoadConfigAndFonts();
  if (!impl_->config) throw std::runtime_error("fontconfig could not load the system's fonts");
  if (!FcConfigParseAndLoad(impl_->config, reinterpret_cast<const FcChar8*>(configFile.c_str()),
                            FcTrue)) {
    throw std::runtime_error("cannot load the font configuration " + configFile);
  }
  // Before the font map is made: making it starts pango's own loading of the default
  // configuration, which then finds this one in place and loads nothing.
  if (processDefault && !FcConfigSetCurrent(impl_->config))
    throw std::runtime_error("fontconfig could not take the report fonts as its default");
  impl_->fontMap = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
  if (!impl_->fontMap) throw std::runtime_error("pango has no FreeType font map");
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(impl_->fontMap), impl_->config);
  impl_->context = pango_font_map_create_context(impl_->fontMap);
  ConfigurePangoContext(impl_->context);
}

FontSystem::~FontSystem() = default;

void* FontSystem::FontMap() const {
  return impl_->fontMap;
}

void* FontSystem::TakeMeasuredLayout(const FontSpec& font, const std::string& text) {
  WriteTextKey(impl_->lookupKey, font, text);
  auto found = impl_->measuredLayouts.find(impl_->lookupKey);
  if (found == impl_->measuredLayouts.end()) return nullptr;
  PangoLayout* layout = found->second;
  impl_->measuredLayouts.erase(found);
  return layout;
}

void* FontSystem::NewMeasuringLayout(const FontSpec& font, const std::string& text) {
  return NewLayout(impl_->context, font, text);
}

TextExtent FontSystem::Measure(const FontSpec& font, std::string_view text) {
  WriteTextKey(impl_->lookupKey, font, text);
  const std::string& key = impl_->lookupKey;
  if (auto it = impl_->measured.find(key); it != impl_->measured.end()) return it->second;
  PangoLayout* layout = NewLayout(impl_->context, font, text);
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  TextExtent extent{Twips(logical.width), Twips(logical.height),
                    Twips(pango_layout_get_baseline(layout))};
  // Short texts repeat (line heights, labels, the prefixes a block line is built from); long ones
  // seldom do and are not kept. The layout is kept too, for the renderer to draw: most texts are
  // measured to be placed, then drawn.
  if (text.size() > kLongestMeasureKept) {
    g_object_unref(layout);
    return extent;
  }
  if (impl_->measured.size() > kMeasuresKept) impl_->measured.clear();
  impl_->KeepForDrawing(key, layout);
  g_object_unref(layout);
  impl_->measured.emplace(key, extent);
  return extent;
}

bool FontSystem::FitsOnOneLine(const FontSpec& font, std::string_view text, double width) {
  if (text.find_first_of("\r\n") != std::string_view::npos) return false;
  // A text longer than the width would hold even in narrow letters most likely does not fit and
  // is wrapped next: it is wrapped first, and when that takes more than one line it cannot fit
  // (pango breaks a line only where it is wider than the width), so the whole text is not shaped
  // once more on one line only to learn it. Plain printable ASCII only, so that no character
  // pango reads as a paragraph break makes the two differ.
  const double narrowLetter = font.size * kTwipsPerPoint * kNarrowLetterEm;
  const bool plain =
      std::all_of(text.begin(), text.end(), [](char ch) { return ch >= ' ' && ch <= '~'; });
  if (width >= 1 && plain && static_cast<double>(text.size()) * narrowLetter > width) {
    if (Kept(font, std::string(text), width, HAlign::Left, false).wrapped.lines.size() > 1)
      return false;
  }
  return Measure(font, text).width <= width;
}

WrappedText FontSystem::Wrap(const FontSpec& font, std::string_view text, double width,
                             HAlign align) {
  std::string valid = ValidUtf8(text);
  if (width <= 0 && valid.find_first_of("\n\r") == std::string::npos) {
    // One line that is not wrapped: its extents are those Measure keeps (and mostly has already).
    WrappedText out;
    WrappedLine w;
    w.height = Measure(font, valid).height;
    w.text = valid;
    while (!w.text.empty() && (w.text.back() == ' ' || w.text.back() == '\t')) w.text.pop_back();
    if (!w.text.empty()) w.width = Measure(font, w.text).width;
    out.width = w.width;
    out.height = w.height;
    out.lines.push_back(std::move(w));
    return out;
  }
  KeptWrap& kept = Kept(font, valid, width, align);
  if (!kept.lineWidths) {
    PlaceLines(font, kept.wrapped, width, align);
    kept.lineWidths = true;
  }
  return kept.wrapped;
}

double FontSystem::WrapHeight(const FontSpec& font, std::string_view text, double width,
                              HAlign align) {
  std::string valid = ValidUtf8(text);
  if (width <= 0 && valid.find_first_of("\n\r") == std::string::npos)
    return Wrap(font, valid, width, align).height;
  return Kept(font, valid, width, align, false).wrapped.height;
}

FontSystem::KeptWrap& FontSystem::Kept(const FontSpec& font, const std::string& valid, double width,
                                       HAlign align, bool lineWidths) {
  std::string key = MeasureKey(font, valid);
  key += '\x02';
  key += std::to_string(std::lround(width * 1000));
  key += static_cast<char>('0' + static_cast<int>(align));
  const bool longText = valid.size() > kWrapKeptLength;
  auto& kept = longText ? impl_->wrappedLong : impl_->wrapped;
  if (auto it = kept.find(key); it != kept.end()) return it->second;
  KeptWrap wrap{WrapPieces(font, valid, width, align, lineWidths), lineWidths};
  if (kept.size() >= (longText ? kLongTextsKept : kWrapsKept)) kept.clear();
  return kept.emplace(std::move(key), std::move(wrap)).first->second;
}

void FontSystem::PlaceLines(const FontSpec& font, WrappedText& wrapped, double width,
                            HAlign align) {
  wrapped.width = 0;
  for (WrappedLine& line : wrapped.lines) {
    line.width = line.text.empty() ? 0 : Measure(font, line.text).width;
    PlaceLine(line, width, align);
    wrapped.width = std::max(wrapped.width, line.width);
  }
}

void FontSystem::PlaceLine(WrappedLine& line, double width, HAlign align) {
  // Pango places an unwrapped layout at x 0; aligned lines of a wrapped one are placed within
  // the width, not counting trailing blanks.
  if (width <= 0) return;
  if (align == HAlign::Center) line.x = (width - line.width) / 2;
  if (align == HAlign::Right) line.x = width - line.width;
  if (align == HAlign::Left) line.x = 0;
}

std::optional<WrappedText> FontSystem::OnOneLine(const FontSpec& font, const std::string& valid,
                                                 double width, HAlign align, bool lineWidths) {
  // Pango breaks a line only where it is wider than the layout's width, so a text no wider than
  // the width stands whole on its one line, as wide and as high as measuring found it. Short
  // texts only, which measuring keeps, and none that a line break, a tab or a blank at its end
  // would lay out otherwise than on one line alone.
  if (width <= 0 || valid.empty() || valid.size() > kLongestMeasureKept) return std::nullopt;
  if (valid.find_first_of("\t\n\r\f\v") != std::string::npos || valid.back() == ' ')
    return std::nullopt;
  WriteTextKey(impl_->lookupKey, font, valid);
  const auto known = impl_->measured.find(impl_->lookupKey);
  // A text not measured yet is measured only when it may fit even in narrow letters; a longer
  // one is most likely wrapped over lines, and measuring it too would shape it twice.
  const double narrowLetter = font.size * kTwipsPerPoint * kNarrowLetterEm;
  if (known == impl_->measured.end() && static_cast<double>(valid.size()) * narrowLetter > width)
    return std::nullopt;
  const TextExtent extent = known != impl_->measured.end() ? known->second : Measure(font, valid);
  if (std::lround(extent.width * kPangoPerTwip) > std::lround(width * kPangoPerTwip))
    return std::nullopt;
  WrappedLine line;
  line.text = valid;
  line.height = extent.height;
  if (lineWidths) {
    line.width = extent.width;
    PlaceLine(line, width, align);
  }
  WrappedText out;
  out.width = line.width;
  out.height = extent.height;
  out.lines.push_back(std::move(line));
  return out;
}

WrappedText FontSystem::WrapPieces(const FontSpec& font, const std::string& valid, double width,
                                   HAlign align, bool lineWidths) {
  if (std::optional<WrappedText> line = OnOneLine(font, valid, width, align, lineWidths))
    return std::move(*line);
  // Pango's line breaking costs more than linear time in the length of a paragraph, so a long
  // text is wrapped a piece at a time: each piece starts at the start of a line, and all its lines
  // but the last (which the rest of the text may lengthen) are kept. Greedy breaking makes the
  // lines those of the whole text; the cost stays linear in it.
  WrappedText out;
  std::size_t start = 0;
  double top = 0;
  std::size_t piece = kWrapPiece;
  for (;;) {
    std::size_t end = std::min(valid.size(), start + piece);
    while (end < valid.size() && (static_cast<unsigned char>(valid[end]) & 0xC0) == 0x80) ++end;
    const bool last = end == valid.size() || width <= 0;
    if (width <= 0) end = valid.size();
    const std::string_view text = std::string_view(valid).substr(start, end - start);
    std::vector<WrappedLine> lines;
    std::vector<std::size_t> starts;
    const double height = WrapPiece(font, text, width, align, lineWidths, lines, starts);
    if (!last && lines.size() < 2) {
      piece *= 2;  // one line longer than the piece: widen it
      continue;
    }
    const std::size_t keep = last ? lines.size() : lines.size() - 1;
    for (std::size_t i = 0; i < keep; ++i) {
      lines[i].y += top;
      out.width = std::max(out.width, lines[i].width);
      out.lines.push_back(std::move(lines[i]));
    }
    if (last) {
      out.height = top + height;
      break;
    }
    top += lines[keep].y;  // where the line carried into the next piece stood
    start += starts[keep];
    piece = kWrapPiece;
  }
  return out;
}

double FontSystem::WrapPiece(const FontSpec& font, std::string_view valid, double width,
                             HAlign align, bool lineWidths, std::vector<WrappedLine>& lines,
                             std::vector<std::size_t>& starts) {
  PangoLayout* layout = NewLayout(impl_->context, font, valid);
  if (width > 0) {
    pango_layout_set_width(layout, static_cast<int>(std::lround(width * kPangoPerTwip)));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(layout, align == HAlign::Center  ? PANGO_ALIGN_CENTER
                                       : align == HAlign::Right ? PANGO_ALIGN_RIGHT
                                                                : PANGO_ALIGN_LEFT);
  }
  PangoRectangle all;
  pango_layout_get_extents(layout, nullptr, &all);
  PangoLayoutIter* iter = pango_layout_get_iter(layout);
  do {
    PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
    PangoRectangle logical;
    pango_layout_iter_get_line_extents(iter, nullptr, &logical);
    std::string lineText(valid.substr(static_cast<std::size_t>(line->start_index),
                                      static_cast<std::size_t>(line->length)));
    while (!lineText.empty() && (lineText.back() == ' ' || lineText.back() == '\n' ||
                                 lineText.back() == '\r' || lineText.back() == '\t')) {
      lineText.pop_back();
    }
    const bool lastLine =
        static_cast<std::size_t>(line->start_index + line->length) >= valid.size();
    WrappedLine w;
    w.x = Twips(logical.x);
    w.y = Twips(logical.y);
    w.height = Twips(logical.height);
    if (lineWidths && !lineText.empty()) {
      // A text that stands on one line, with no blank after it, was shaped as it would be alone:
      // its glyphs give its width. Any other line is shaped again by itself, since the paragraph
      // kerned its first and last letters against the blanks around them. Tabs stand where
      // their stops put them and are measured too.
      const bool whole = line->start_index == 0 && lastLine &&
                         lineText.size() == static_cast<std::size_t>(line->length);
      if (whole && lineText.find('\t') == std::string::npos) {
        w.width = Twips(GlyphAdvance(line));
        // Its layout draws it as it stands at the left: kept for the renderer.
        if (align == HAlign::Left && valid.size() <= kLongestMeasureKept)
          impl_->KeepForDrawing(MeasureKey(font, valid), layout);
      } else {
        w.width = Measure(font, lineText).width;
      }
    }
    w.text = std::move(lineText);
    if (lineWidths) PlaceLine(w, width, align);
    starts.push_back(static_cast<std::size_t>(line->start_index));
    lines.push_back(std::move(w));
  } while (pango_layout_iter_next_line(iter));
  pango_layout_iter_free(iter);
  g_object_unref(layout);
  return Twips(all.height);
}

FaceInfo FontSystem::Resolve(const std::string& family, bool bold, bool italic) {
  FontSpec wanted;
  wanted.name = family;
  wanted.bold = bold;
  wanted.italic = italic;
  PangoLayout* layout = NewLayout(impl_->context, wanted, "X");
  const PangoFontDescription* desc = pango_layout_get_font_description(layout);
  PangoFont* font = pango_font_map_load_font(impl_->fontMap, impl_->context, desc);
  g_object_unref(layout);
  FaceInfo info;
  if (!font) return info;
  if (PANGO_IS_FC_FONT(font)) {
    FcPattern* pattern = pango_fc_font_get_pattern(PANGO_FC_FONT(font));
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, FC_FAMILY, 0, &value) == FcResultMatch)
      info.family = reinterpret_cast<const char*>(value);
    // A face with several family names (DejaVu Sans and DejaVu Sans Condensed) is named by its
    // most specific one.
    for (int i = 1; FcPatternGetString(pattern, FC_FAMILY, i, &value) == FcResultMatch; ++i) {
      std::string more = reinterpret_cast<const char*>(value);
      if (more.size() > info.family.size() && more.starts_with(info.family)) info.family = more;
    }
    if (FcPatternGetString(pattern, FC_STYLE, 0, &value) == FcResultMatch)
      info.style = reinterpret_cast<const char*>(value);
    if (FcPatternGetString(pattern, FC_FILE, 0, &value) == FcResultMatch)
      info.file = reinterpret_cast<const char*>(value);
  }
  g_object_unref(font);
  return info;
}

int FontSystem::UnknownGlyphs(const FontSpec& font, std::string_view text) {
  PangoLayout* layout = NewLayout(impl_->context, font, text);
  int unknown = pango_layout_get_unknown_glyphs_count(layout);
  g_object_unref(layout);
  return unknown;
}

double FontSystem::CharacterX(const FontSpec& font, std::string_view text, std::size_t index) {
  PangoLayout* layout = NewLayout(impl_->context, font, text);
  PangoRectangle position;
  pango_layout_index_to_pos(layout, static_cast<int>(index), &position);
  g_object_unref(layout);
  return Twips(position.x);
}

}  // namespace vantprint
