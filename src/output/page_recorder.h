// The page recorder: an output device that keeps what is drawn as a display list per page. It is
// the preview surface of the reports; the printer and plain-surface kinds draw through the same
// recorder and differ only in the kind they report (and the text colour member they use).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "output/font_system.h"
#include "output/output_device.h"
#include "vantprint/ui.h"

namespace vantprint {

class PageRecorder : public OutputDevice {
 public:
  // ui answers PrintDialog (none: the set-up is accepted as it is).
  explicit PageRecorder(DeviceKind kind = DeviceKind::Preview, Ui* ui = nullptr,
                        std::shared_ptr<FontSystem> fonts = FontSystem::Shared());

  // The recorded document; complete once EndDoc ran.
  const Document& document() const { return doc_; }
  bool DocumentOpen() const { return open_; }
  bool DocumentEnded() const { return ended_; }
  FontSystem& Fonts() { return *fonts_; }

  DeviceKind Kind() const override { return kind_; }

  void StartDoc() override;
  void NewPage() override;
  void EndDoc() override;
  void KillDoc() override;
  bool PrintDialog(int what) override;

  // Adds to every print set-up, before the Ui shows it, what the device itself does not know:
  // the system's printers and where the document is to go.
  void SetPrintSetupPreparation(std::function<void(PrintSetupRequest&)> prepare) {
    prepareSetup_ = std::move(prepare);
  }
  // The last print set-up the user accepted (none: nullptr).
  const PrintSetupRequest* AcceptedSetup() const { return accepted_ ? &*accepted_ : nullptr; }

  std::int32_t MarginLeft() const override { return marginLeft_; }
  std::int32_t MarginRight() const override { return marginRight_; }
  std::int32_t MarginTop() const override { return marginTop_; }
  std::int32_t MarginBottom() const override { return marginBottom_; }
  void SetMarginLeft(std::int32_t) override;
  void SetMarginRight(std::int32_t) override;
  void SetMarginTop(std::int32_t) override;
  void SetMarginBottom(std::int32_t) override;

  double PageWidth() const override;
  double PageHeight() const override;
  int Orientation() const override { return orientation_; }
  void SetOrientation(int) override;
  int PaperSize() const override { return paperSize_; }
  void SetPaperSize(int) override;

  double CurrentX() const override { return x_; }
  double CurrentY() const override { return y_; }
  void SetCurrentX(double v) override { x_ = v; }
  void SetCurrentY(double v) override { y_ = v; }

  const FontSpec& Font() const override { return font_; }
  void SetFont(const FontSpec& f) override { font_ = f; }

  RgbColor TextColor() const override { return textColor_; }
  void SetTextColor(RgbColor c) override { textColor_ = c; }
  RgbColor ForeColor() const override { return foreColor_; }
  void SetForeColor(RgbColor c) override { foreColor_ = c; }

  int TextAlign() const override { return textAlign_; }
  void SetTextAlign(int) override;
  int TextAngle() const override { return textAngle_; }
  void SetTextAngle(int a) override { textAngle_ = a; }

  void Text(const std::string& text) override;
  void Paragraph(const std::string& text) override;
  double TextHeight(const std::string& text) override;
  double TextWidth(const std::string& text) override;
  bool FitsOnOneLine(const std::string& text, double width) override;
  void TextBox(const std::string& text, double left, double top, double width, double height,
               TextBoxMode mode = TextBoxMode::Draw) override;
  double TextHei() const override { return textHei_; }
  double TextWid() const override { return textWid_; }

  void DrawLine(double x1, double y1, double x2, double y2) override;
  void DrawRectangle(double x1, double y1, double x2, double y2) override;
  void DrawEllipse(double x1, double y1, double x2, double y2) override;
  void DrawCircle(double x, double y, double radius) override;
  using OutputDevice::DrawPicture;
  void DrawPicture(std::shared_ptr<const Picture> picture, double left, double top, double width,
                   double height, PictureFit fit = PictureFit::KeepAspect) override;

  const Pen& GetPen() const override { return pen_; }
  void SetPen(const Pen& p) override { pen_ = p; }
  const Brush& GetBrush() const override { return brush_; }
  void SetBrush(const Brush& b) override { brush_ = b; }

  void SetHeader(const std::string& h) override { header_ = h; }
  void SetHdrFontName(const std::string& n) override { headerFont_.name = n; }
  void SetHdrFontSize(double s) override { headerFont_.size = s; }

  void StartOverlay(int page) override;
  void EndOverlay() override;
  int PageCount() const override { return doc_.PageCount(); }
  int CurrentPage() const override;
  void SetPhysicalPage(bool v) override { doc_.physicalPage = v; }

  double TwipsPerPixelX() const override;
  double TwipsPerPixelY() const override;

  void DrawTextDirect(const std::string& text, double x, double y, const FontSpec& font,
                      RgbColor color, int angle) override;
  double MeasureWidth(const FontSpec& font, const std::string& text) override;

 private:
  Page& Target(const char* what);
  void AddPage();
  void ClosePage();
  void ResizeEmptyPage();
  // The colour text is drawn in on this kind of device.
  RgbColor InkColor() const { return kind_ == DeviceKind::Preview ? textColor_ : foreColor_; }
  // Records one line of text whose unturned top-left corner is (x, y).
  void AddText(Page& page, const std::string& text, double x, double y, double width, double height,
               const FontSpec& font, RgbColor color, int angle);
  // Records wrapped lines placed in a box at (left, top), turned by the current angle.
  void AddLines(Page& page, const WrappedText& wrapped, double left, double top, double dy,
                std::size_t count);
  void CheckMargin(const char* name, std::int32_t value, std::int32_t opposite,
                   double extent) const;
  void ExpandHeader();

  DeviceKind kind_;
  Ui* ui_;
  std::shared_ptr<FontSystem> fonts_;
  std::function<void(PrintSetupRequest&)> prepareSetup_;
  std::optional<PrintSetupRequest> accepted_;
  Document doc_;
  bool open_ = false;
  bool ended_ = false;
  int overlayPage_ = 0;  // 1-based while an overlay is open
  std::vector<std::int32_t> pageMarginTop_, pageMarginLeft_, pageMarginRight_;

  int paperSize_ = kPaperLetter;
  int orientation_ = kOrientationPortrait;
  std::int32_t marginLeft_ = 0, marginRight_ = 0, marginTop_ = 0, marginBottom_ = 0;
  double x_ = 0, y_ = 0;
  FontSpec font_;
  RgbColor textColor_ = kBlack, foreColor_ = kBlack;
  int textAlign_ = 0, textAngle_ = 0;
  double textHei_ = 0, textWid_ = 0;
  Pen pen_;
  Brush brush_;
  std::string header_;
  FontSpec headerFont_;
};

// A printer: the same recorder, reporting the printer kind, so the printer paths of the page
// primitives run; its pages go to a printer through the renderers.
class PrinterDevice : public PageRecorder {
 public:
  explicit PrinterDevice(Ui* ui = nullptr, std::shared_ptr<FontSystem> fonts = FontSystem::Shared())
      : PageRecorder(DeviceKind::Printer, ui, std::move(fonts)) {}
};

// Width and height of a paper size in portrait, twips; throws OutputError for an unknown code.
struct PaperDimensions {
  double width = 0, height = 0;
};
PaperDimensions PaperFor(int paperSize);

}  // namespace vantprint
