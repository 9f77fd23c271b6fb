// The output device every report draws on: a document of pages, a pen position, a current font,
// text output and measuring, lines, boxes, ellipses and pictures. All positions and lengths are
// twips (1440 per inch) from the top-left corner of the paper, font sizes points, colours RGB with
// red in the low byte (see Rgb).
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "data/picture.h"
#include "output/display_list.h"

namespace vantprint {

// What kind of device reports draw on; a few primitives take a different path by kind.
enum class DeviceKind { Preview, Printer, Surface };

// A failure of the device or of writing its output; the message names what failed.
struct OutputError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Paper sizes by their customary codes.
inline constexpr int kPaperLetter = 1;
inline constexpr int kPaperLegal = 5;
inline constexpr int kPaperA4 = 9;
inline constexpr int kOrientationPortrait = 0;
inline constexpr int kOrientationLandscape = 1;

// TextBox either draws the wrapped text or only measures it (TextHei, TextWid), or its height
// alone (TextHei; TextWid is 0), which costs less where a box is tried at several font sizes.
enum class TextBoxMode { Draw, Measure, Height };

// How DrawPicture fits a picture into its box.
enum class PictureFit { KeepAspect, Stretch };

class OutputDevice {
 public:
  virtual ~OutputDevice() = default;

  virtual DeviceKind Kind() const = 0;

  // Document life cycle. StartDoc opens a document with one empty page; NewPage ends the current
  // page and starts the next; EndDoc closes the document (the running header is added then);
  // KillDoc abandons it. Drawing needs an open document or an overlay. Throw OutputError on
  // misuse (drawing with no document, NewPage after EndDoc).
  virtual void StartDoc() = 0;
  virtual void NewPage() = 0;
  virtual void EndDoc() = 0;
  virtual void KillDoc() = 0;

  // The device's own print set-up (margins, paper, orientation); false when the user cancels.
  virtual bool PrintDialog(int what) = 0;

  // Page margins, twips. A margin the page cannot hold is refused with OutputError.
  virtual std::int32_t MarginLeft() const = 0;
  virtual std::int32_t MarginRight() const = 0;
  virtual std::int32_t MarginTop() const = 0;
  virtual std::int32_t MarginBottom() const = 0;
  virtual void SetMarginLeft(std::int32_t) = 0;
  virtual void SetMarginRight(std::int32_t) = 0;
  virtual void SetMarginTop(std::int32_t) = 0;
  virtual void SetMarginBottom(std::int32_t) = 0;

  // Paper size of the pages to come, orientation applied.
  virtual double PageWidth() const = 0;
  virtual double PageHeight() const = 0;
  // 0 portrait, 1 landscape; applies from the next page started.
  virtual int Orientation() const = 0;
  virtual void SetOrientation(int) = 0;
  // 1 letter, 5 legal, 9 A4 (also 3 tabloid, 4 ledger, 8 A3, 11 A5); another code is refused.
  virtual int PaperSize() const = 0;
  virtual void SetPaperSize(int) = 0;

  // The pen position for the next text.
  virtual double CurrentX() const = 0;
  virtual double CurrentY() const = 0;
  virtual void SetCurrentX(double) = 0;
  virtual void SetCurrentY(double) = 0;

  // The current font, whole or member by member.
  virtual const FontSpec& Font() const = 0;
  virtual void SetFont(const FontSpec&) = 0;
  const std::string& FontName() const { return Font().name; }
  double FontSize() const { return Font().size; }
  bool FontBold() const { return Font().bold; }
  bool FontItalic() const { return Font().italic; }
  bool FontUnderline() const { return Font().underline; }
  bool FontStrikethru() const { return Font().strikethru; }
  void SetFontName(const std::string& v) {
    With([&](FontSpec& f) { f.name = v; });
  }
  void SetFontSize(double v) {
    With([&](FontSpec& f) { f.size = v; });
  }
  void SetFontBold(bool v) {
    With([&](FontSpec& f) { f.bold = v; });
  }
  void SetFontItalic(bool v) {
    With([&](FontSpec& f) { f.italic = v; });
  }
  void SetFontUnderline(bool v) {
    With([&](FontSpec& f) { f.underline = v; });
  }
  void SetFontStrikethru(bool v) {
    With([&](FontSpec& f) { f.strikethru = v; });
  }

  // Text colour on the preview surface (TextColor) and on the other kinds (ForeColor).
  virtual RgbColor TextColor() const = 0;
  virtual void SetTextColor(RgbColor) = 0;
  virtual RgbColor ForeColor() const = 0;
  virtual void SetForeColor(RgbColor) = 0;

  // Text alignment 0 to 8: the remainder by 3 is horizontal (0 left, 1 centred, 2 right), the
  // quotient vertical (0 top, 1 bottom, 2 baseline for Text and Paragraph / middle for TextBox).
  // Left-aligned Text starts at CurrentX; centred and right-aligned Text is placed between the
  // left and right margins. Another value is refused with OutputError.
  virtual int TextAlign() const = 0;
  virtual void SetTextAlign(int) = 0;
  // Turn of text, tenths of a degree counter-clockwise (900: reading upwards).
  virtual int TextAngle() const = 0;
  virtual void SetTextAngle(int) = 0;

  // Prints the text at the pen on one line and moves CurrentX past it.
  virtual void Text(const std::string& text) = 0;
  // Prints the text word-wrapped from CurrentX to the right margin, then moves the pen to the left
  // margin below it (an empty text moves down one line).
  virtual void Paragraph(const std::string& text) = 0;

  // Size of the text in the current font, twips.
  virtual double TextHeight(const std::string& text) = 0;
  virtual double TextWidth(const std::string& text) = 0;
  // Whether the text stands on one line no wider than the width: it breaks no line and its
  // width is at most that.
  virtual bool FitsOnOneLine(const std::string& text, double width) {
    return text.find_first_of("\r\n") == std::string::npos && TextWidth(text) <= width;
  }

  // Word-wraps the text into the box with the current alignment and angle (a turned box turns
  // about its top-left corner). Lines past the box height are not drawn (the first always is).
  // Sets TextHei/TextWid to the size of the whole wrapped text (0 for an empty text).
  virtual void TextBox(const std::string& text, double left, double top, double width,
                       double height, TextBoxMode mode = TextBoxMode::Draw) = 0;
  virtual double TextHei() const = 0;
  virtual double TextWid() const = 0;

  // Lines and shapes with the current pen; rectangles and ellipses filled with the brush.
  virtual void DrawLine(double x1, double y1, double x2, double y2) = 0;
  virtual void DrawRectangle(double x1, double y1, double x2, double y2) = 0;
  virtual void DrawEllipse(double x1, double y1, double x2, double y2) = 0;
  virtual void DrawCircle(double x, double y, double radius) = 0;
  // Draws the picture fitted into the box; an empty picture (one that did not decode) draws the
  // text "Cannot Display This File Format." in the box instead.
  virtual void DrawPicture(std::shared_ptr<const Picture> picture, double left, double top,
                           double width, double height,
                           PictureFit fit = PictureFit::KeepAspect) = 0;
  void DrawPicture(const Picture& picture, double left, double top, double width, double height,
                   PictureFit fit = PictureFit::KeepAspect) {
    DrawPicture(std::make_shared<const Picture>(picture), left, top, width, height, fit);
  }

  virtual const Pen& GetPen() const = 0;
  virtual void SetPen(const Pen&) = 0;
  virtual const Brush& GetBrush() const = 0;
  virtual void SetBrush(const Brush&) = 0;
  void SetPenWidth(double v) {
    Pen p = GetPen();
    p.width = v;
    SetPen(p);
  }
  void SetPenStyle(int v) {
    Pen p = GetPen();
    p.style = v;
    SetPen(p);
  }
  void SetPenColor(RgbColor v) {
    Pen p = GetPen();
    p.color = v;
    SetPen(p);
  }
  void SetBrushStyle(int v) {
    Brush b = GetBrush();
    b.style = v;
    SetBrush(b);
  }
  void SetBrushColor(RgbColor v) {
    Brush b = GetBrush();
    b.color = v;
    SetBrush(b);
  }

  // The running header: left|centre|right, "%d" for the page number; drawn on every page in the
  // header font when the document ends.
  virtual void SetHeader(const std::string&) = 0;
  virtual void SetHdrFontName(const std::string&) = 0;
  virtual void SetHdrFontSize(double) = 0;

  // Reopens laid-out page n (1-based, also after EndDoc) for more drawing, until EndOverlay.
  virtual void StartOverlay(int page) = 0;
  virtual void EndOverlay() = 0;
  virtual int PageCount() const = 0;
  // The page being drawn on, 1-based (0 before StartDoc).
  virtual int CurrentPage() const = 0;
  virtual void SetPhysicalPage(bool) = 0;

  // Twips per device pixel.
  virtual double TwipsPerPixelX() const = 0;
  virtual double TwipsPerPixelY() const = 0;

  // Direct drawing on the device, outside its current state (font, colour, angle, alignment): one
  // line of text with its top-left corner at (x, y). What the non-preview path of turned text uses.
  virtual void DrawTextDirect(const std::string& text, double x, double y, const FontSpec& font,
                              RgbColor color, int angle) = 0;
  // The width of a text in a given font, twips.
  virtual double MeasureWidth(const FontSpec& font, const std::string& text) = 0;

 private:
  template <class F>
  void With(F change) {
    FontSpec f = Font();
    change(f);
    SetFont(f);
  }
};

// Keeps the state that report code changes for a piece of output (font, alignment, angle,
// colours, pen, brush, margins) and puts it back when it goes out of scope.
class DeviceStateSaver {
 public:
  explicit DeviceStateSaver(OutputDevice& device);
  ~DeviceStateSaver();
  DeviceStateSaver(const DeviceStateSaver&) = delete;
  DeviceStateSaver& operator=(const DeviceStateSaver&) = delete;

 private:
  OutputDevice& device_;
  FontSpec font_;
  int align_, angle_;
  RgbColor textColor_, foreColor_;
  Pen pen_;
  Brush brush_;
  std::int32_t left_, right_, top_, bottom_;
};

}  // namespace vantprint
