// Fonts and text metrics: the faces that the font names of the reports resolve to, and the size of
// text in them, measured with the same fonts and settings the renderers draw with (pango over
// cairo at 72 units per inch, glyph positions not rounded), so what is measured is what is drawn.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "output/display_list.h"

namespace vantprint {

struct TextExtent {
  double width = 0;     // twips
  double height = 0;    // twips
  double baseline = 0;  // twips from the top of the first line to its baseline
};

// One line of a wrapped text, placed relative to the top-left of its box.
struct WrappedLine {
  std::string text;
  double x = 0, y = 0;
  double width = 0, height = 0;
};

struct WrappedText {
  std::vector<WrappedLine> lines;
  double width = 0;   // widest line, twips
  double height = 0;  // all lines, twips
};

// Horizontal placement of lines in a box.
enum class HAlign { Left, Center, Right };

struct FaceInfo {
  std::string family;  // the family of the face actually used, e.g. "Liberation Sans"
  std::string style;   // e.g. "Regular", "Condensed"
  std::string file;    // the font file
};

class FontSystem {
 public:
  // The process's font system over the system fonts and the project's own font configuration
  // (config/fonts.conf). Built on first use and never changed afterwards.
  static std::shared_ptr<FontSystem> Shared();
  // The same font system, made (when it is not made yet) with its configuration as the process's
  // fontconfig default. For a program that is nothing but reports (the command-line tool): pango
  // loads the default configuration once more for itself at start-up, and finds it loaded. A
  // library in someone else's process leaves the default alone and pays for that second loading.
  static std::shared_ptr<FontSystem> SharedAsProcessDefault();

  // Builds a font system with the given fontconfig file added to the system's configuration,
  // made the process's fontconfig default when asked. Throws std::runtime_error when the file
  // cannot be loaded.
  explicit FontSystem(const std::string& configFile, bool processDefault = false);
  ~FontSystem();
  FontSystem(const FontSystem&) = delete;
  FontSystem& operator=(const FontSystem&) = delete;

  const std::string& ConfigFile() const { return configFile_; }

  // Size of one line of text (no wrapping; a line break inside starts another line).
  TextExtent Measure(const FontSpec& font, std::string_view text);

  // The text word-wrapped to the width (twips; 0 or less: no wrapping), words longer than the
  // width broken between characters, lines placed by the alignment.
  WrappedText Wrap(const FontSpec& font, std::string_view text, double width, HAlign align);
  // The height alone of the wrapped text, as Wrap gives it, without measuring each line's width
  // (a box tried at several font sizes); a later Wrap of the same text measures them then.
  double WrapHeight(const FontSpec& font, std::string_view text, double width, HAlign align);

  // Whether the text breaks no line and is at most the width wide (twips) on one line, as Measure
  // gives it.
  bool FitsOnOneLine(const FontSpec& font, std::string_view text, double width);

  // The face a font name resolves to.
  FaceInfo Resolve(const std::string& family, bool bold = false, bool italic = false);

  // Number of characters of the text that no face could draw (drawn as boxes).
  int UnknownGlyphs(const FontSpec& font, std::string_view text);

  // Where the character starting at byte `index` of the one-line text is drawn, in twips from the
  // line's left edge (its left side for left-to-right characters, its right side for
  // right-to-left ones).
  double CharacterX(const FontSpec& font, std::string_view text, std::size_t index);

  // For the renderers: the pango font map (a PangoFontMap*).
  void* FontMap() const;

  // For the renderers: the layout (a PangoLayout*, the caller's to unref) that measuring the
  // short text in the font shaped, handed over once, or null when there is none. It is drawn as
  // it is on a surface in points, so a text measured to place it is not shaped again to draw it.
  void* TakeMeasuredLayout(const FontSpec& font, const std::string& text);

  // For the renderers: a new layout (a PangoLayout*, the caller's to unref) of the text in the
  // font, shaped in the context measuring uses. On a surface in points it draws as a measured one
  // does, and the fonts it needs are those measuring loaded already.
  void* NewMeasuringLayout(const FontSpec& font, const std::string& text);

 private:
  // A wrapped text kept for reuse, with or without its lines' widths and places.
  struct KeptWrap {
    WrappedText wrapped;
    bool lineWidths = true;
  };
  // The kept wrap of valid UTF-8 text, wrapped now when there is none.
  KeptWrap& Kept(const FontSpec& font, const std::string& valid, double width, HAlign align,
                 bool lineWidths = true);
  // Measures each line's width and places it by the alignment; the widest is the text's width.
  void PlaceLines(const FontSpec& font, WrappedText& wrapped, double width, HAlign align);
  static void PlaceLine(WrappedLine& line, double width, HAlign align);
  // Wraps valid UTF-8 text a piece at a time (see Wrap); lineWidths false leaves the lines'
  // widths 0 and their places as pango gave them.
  WrappedText WrapPieces(const FontSpec& font, const std::string& valid, double width, HAlign align,
                         bool lineWidths);
  // The wrap of a short text that stands whole on one line, from its measure, without wrapping
  // it; nothing when it may not fit or cannot be told that way.
  std::optional<WrappedText> OnOneLine(const FontSpec& font, const std::string& valid, double width,
                                       HAlign align, bool lineWidths);
  // Wraps one piece of valid UTF-8 text: appends its lines and their byte starts in the piece;
  // returns the height of all of them.
  double WrapPiece(const FontSpec& font, std::string_view valid, double width, HAlign align,
                   bool lineWidths, std::vector<WrappedLine>& lines,
                   std::vector<std::size_t>& starts);
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string configFile_;
};

// The text as valid UTF-8: bytes that are not UTF-8 are read as Latin-1 characters.
std::string ValidUtf8(std::string_view text);

}  // namespace vantprint
