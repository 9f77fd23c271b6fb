/*
 * Records every drawing call of a report as operations on the pages of an in-memory document, so a
 * preview or printer can replay them later. StartDoc opens a document with its first page, NewPage
 * appends pages and EndDoc closes it and stamps the running header onto every page. The current
 * margins are also kept per page, in vectors that stay index-aligned with the pages, because the
 * header is placed from each page's own margins. While an overlay page is selected, all drawing
 * goes to that earlier page instead of the last one. DeviceStateSaver captures a device's font,
 * alignment, colours, pen, brush and margins and puts them back when it goes out of scope.
 */
#include "output/page_recorder.h"

#include <algorithm>
#include <cmath>

#include "component/stored_image.h"

namespace vantprint {

namespace {

// Text angles are in tenths of a degree; dividing by 1800 after multiplying by pi gives radians,
// so 900 becomes pi/2.
constexpr double kPi = 3.14159265358979323846;
// Where the running header goes when the top margin is too small to hold it.
constexpr double kHeaderFallbackTop = 360;
// The header's left and right inset when the page's side margin is 0 or less.
constexpr double kHeaderFallbackSide = 720;
// Screen and printer resolutions the device reports.
constexpr double kScreenTwipsPerPixel = kTwipsPerInch / 96;
// With 1440 twips to the inch, a 96-pixel screen has 15 twips per pixel and a 600-pixel printer
// 2.4.
constexpr double kPrinterTwipsPerPixel = kTwipsPerInch / 600;

// A text alignment of 0 to 8 is a column (value mod 3) and a row (value divided by 3): 5 gives
// Right here and row 1 in the callers.
HAlign HorizontalOf(int textAlign) {
  switch (textAlign % 3) {
    case 1:
      return HAlign::Center;
    case 2:
      return HAlign::Right;
    default:
      return HAlign::Left;
  }
}

}  // namespace

// Dimensions are portrait, in twips. Any other code throws, which SetPaperSize relies on to refuse
// a code and which makes PageWidth and PageHeight throw while paperSize_ holds it.
PaperDimensions PaperFor(int paperSize) {
  switch (paperSize) {
    case 1:
      return {12240, 15840};  // letter, 8.5 x 11 in
    case 3:
      return {15840, 24480};  // tabloid, 11 x 17 in
    case 4:
      return {24480, 15840};  // ledger, 17 x 11 in
    case 5:
      return {12240, 20160};  // legal, 8.5 x 14 in
    case 8:
      return {16838, 23811};  // A3, 297 x 420 mm
    case 9:
      return {11906, 16838};  // A4, 210 x 297 mm
    case 11:
      return {8391, 11906};  // A5, 148 x 210 mm
    default:
      throw OutputError("the output device has no paper size " + std::to_string(paperSize));
  }
}

// fonts_ is dereferenced by every measurement without a check, so it must not be null.
PageRecorder::PageRecorder(DeviceKind kind, Ui* ui, std::shared_ptr<FontSystem> fonts)
    : kind_(kind), ui_(ui), fonts_(std::move(fonts)) {}

// --- document life cycle -------------------------------------------------------------------

void PageRecorder::StartDoc() {
  if (open_) throw OutputError("StartDoc: a document is already open on the output device");
  // The physical-page flag is the only part of the old document that survives the reset.
  bool physical = doc_.physicalPage;
  doc_ = Document{};
  doc_.physicalPage = physical;
  // From here the three margin vectors gain one entry per page, in step with doc_.pages.
  pageMarginTop_.clear();
  pageMarginLeft_.clear();
  pageMarginRight_.clear();
  open_ = true;
  ended_ = false;
  overlayPage_ = 0;
  // The first page exists at once, so drawing may start straight after StartDoc.
  AddPage();
}

// The new page takes the paper size and orientation set now, and the pen starts at its top-left
// margin corner.
void PageRecorder::AddPage() {
  ClosePage();
  Page page;
  page.width = PageWidth();
  page.height = PageHeight();
  doc_.pages.push_back(std::move(page));
  pageMarginTop_.push_back(marginTop_);
  pageMarginLeft_.push_back(marginLeft_);
  pageMarginRight_.push_back(marginRight_);
  x_ = marginLeft_;
  y_ = marginTop_;
}

// A finished page keeps only the room its ops take: a long document would otherwise carry up to
// twice its display list in spare vector capacity.
void PageRecorder::ClosePage() {
  if (!doc_.pages.empty()) doc_.pages.back().ops.shrink_to_fit();
}

void PageRecorder::NewPage() {
  if (!open_) throw OutputError("NewPage: no document is open on the output device");
  // Leaving any overlay, so drawing after NewPage lands on the new page.
  overlayPage_ = 0;
  AddPage();
}

// The header is expanded only here, once the page count is final. ended_ keeps CurrentPage and
// overlays working on the finished pages.
void PageRecorder::EndDoc() {
  if (!open_) throw OutputError("EndDoc: no document is open on the output device");
  overlayPage_ = 0;
  ClosePage();
  ExpandHeader();
  open_ = false;
  ended_ = true;
}

// Unlike EndDoc this needs no open document and discards every page without a header; the margin
// vectors are left for the next StartDoc to clear.
void PageRecorder::KillDoc() {
  bool physical = doc_.physicalPage;
  doc_ = Document{};
  doc_.physicalPage = physical;
  open_ = false;
  ended_ = false;
  overlayPage_ = 0;
}

// The header is split at its first two bars into left, centred and right parts, each with every
// "%d" replaced by the page number. It sits in the middle of the top margin when that margin holds
// two lines, else at kHeaderFallbackTop.
void PageRecorder::ExpandHeader() {
  if (header_.empty()) return;
  std::string parts[3];
  std::size_t start = 0;
  for (int i = 0; i < 3; ++i) {
    // The third part takes the rest of the text, so "A|B|C|D" gives "A", "B" and "C|D".
    std::size_t bar = i < 2 ? header_.find('|', start) : std::string::npos;
    parts[i] = header_.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
    // With fewer bars the later parts stay empty and are skipped below.
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  FontSpec font{headerFont_.name, headerFont_.size};
  for (int n = 1; n <= PageCount(); ++n) {
    Page& page = doc_.pages[static_cast<std::size_t>(n - 1)];
    auto i = static_cast<std::size_t>(n - 1);
    double lineHeight = fonts_->Measure(font, "X").height;
    // A top margin of 1440 and a line height of 200 pass the test (1440 >= 400) and give a top of
    // (1440 - 200) / 2 = 620.
    double top = pageMarginTop_[i] >= 2 * lineHeight ? (pageMarginTop_[i] - lineHeight) / 2
                                                     : kHeaderFallbackTop;
    double left = pageMarginLeft_[i] > 0 ? pageMarginLeft_[i] : kHeaderFallbackSide;
    double right =
        page.width - (pageMarginRight_[i] > 0 ? pageMarginRight_[i] : kHeaderFallbackSide);
    page.ops.reserve(page.ops.size() + 3);  // room for the three parts, not twice the page
    for (int p = 0; p < 3; ++p) {
      std::string text = parts[p];
      // Each search starts again from the front; a page number has no "%" in it, so the loop ends.
      for (std::size_t at; (at = text.find("%d")) != std::string::npos;)
        text.replace(at, 2, std::to_string(n));
      if (text.empty()) continue;
      TextExtent e = fonts_->Measure(font, text);
      // The left part starts at the left edge, the centred one is centred between the edges and
      // the right one ends at the right edge.
      double x = p == 0 ? left : p == 1 ? left + (right - left - e.width) / 2 : right - e.width;
      AddText(page, text, x, top, e.width, e.height, font, kBlack, 0);
    }
  }
}

// Without a ui the dialog counts as accepted and nothing changes. The prepareSetup_ hook may
// adjust the request before it is shown.
bool PageRecorder::PrintDialog(int) {
  if (!ui_) return true;
  PrintSetupRequest request;
  request.marginTop = marginTop_;
  request.marginBottom = marginBottom_;
  request.marginLeft = marginLeft_;
  request.marginRight = marginRight_;
  request.paperSize = paperSize_;
  request.orientation = orientation_;
  if (prepareSetup_) prepareSetup_(request);
  if (!ui_->PrintSetup(request)) return false;
  accepted_ = request;
  // Paper and orientation come first, so the margins below are checked against the new page size.
  SetPaperSize(request.paperSize);
  SetOrientation(request.orientation);
  // Cleared first, so that no pair of old and new margins is checked against each other.
  marginTop_ = marginBottom_ = marginLeft_ = marginRight_ = 0;
  SetMarginTop(request.marginTop);
  SetMarginBottom(request.marginBottom);
  SetMarginLeft(request.marginLeft);
  SetMarginRight(request.marginRight);
  return true;
}

// --- page set-up ---------------------------------------------------------------------------

void PageRecorder::CheckMargin(const char* name, std::int32_t value, std::int32_t opposite,
                               double extent) const {
  // Only -1 is allowed below zero, and negative values count as 0 in the sum. On a page 12240
  // wide, a left of 6000 and a right of 6240 are refused because 12240 is not below 12240.
  if (value < -1 || std::max(value, 0) + std::max(opposite, 0) >= extent) {
    throw OutputError("the output device refuses a " + std::string(name) + " margin of " +
                      std::to_string(value) + " twips on a page of " +
                      std::to_string(static_cast<long>(extent)) + " twips");
  }
}

void PageRecorder::SetMarginLeft(std::int32_t v) {
  CheckMargin("left", v, marginRight_, PageWidth());
  marginLeft_ = v;
  // During an overlay the margins change the device but not the page's recorded header margins.
  if (open_ && !overlayPage_)
    pageMarginLeft_.back() = v;  // the header sits in the page's last margins
}
void PageRecorder::SetMarginRight(std::int32_t v) {
  CheckMargin("right", v, marginLeft_, PageWidth());
  marginRight_ = v;
  if (open_ && !overlayPage_)
    pageMarginRight_.back() = v;  // the header sits in the page's last margins
}
void PageRecorder::SetMarginTop(std::int32_t v) {
  CheckMargin("top", v, marginBottom_, PageHeight());
  marginTop_ = v;
  if (open_ && !overlayPage_)
    pageMarginTop_.back() = v;  // the header sits in the page's last margins
}
void PageRecorder::SetMarginBottom(std::int32_t v) {
  CheckMargin("bottom", v, marginTop_, PageHeight());
  // The bottom margin is not recorded per page; the header uses only the top and side margins.
  marginBottom_ = v;
}

double PageRecorder::PageWidth() const {
  PaperDimensions d = PaperFor(paperSize_);
  // Landscape swaps the paper's dimensions.
  return orientation_ == kOrientationLandscape ? d.height : d.width;
}

double PageRecorder::PageHeight() const {
  PaperDimensions d = PaperFor(paperSize_);
  return orientation_ == kOrientationLandscape ? d.width : d.height;
}

void PageRecorder::SetOrientation(int v) {
  // Any value other than landscape is stored as portrait.
  orientation_ = v == kOrientationLandscape ? kOrientationLandscape : kOrientationPortrait;
  ResizeEmptyPage();
}

void PageRecorder::SetPaperSize(int v) {
  PaperFor(v);  // refuses an unknown code
  paperSize_ = v;
  ResizeEmptyPage();
}

// A page nothing was drawn on yet takes the paper and orientation set now, so a report that turns
// the page right after StartDoc or NewPage gets its first page turned too.
void PageRecorder::ResizeEmptyPage() {
  // Drawing on the page, or an overlay on an earlier page, keeps the size the page already has.
  if (!open_ || overlayPage_ || doc_.pages.empty() || !doc_.pages.back().ops.empty()) return;
  doc_.pages.back().width = PageWidth();
  doc_.pages.back().height = PageHeight();
}

void PageRecorder::SetTextAlign(int v) {
  // Three columns times three rows give the nine values 0 to 8.
  if (v < 0 || v > 8)
    throw OutputError("the output device takes a text alignment of 0 to 8, not " +
                      std::to_string(v));
  textAlign_ = v;
}

int PageRecorder::CurrentPage() const {
  if (overlayPage_) return overlayPage_;
  // Outside an overlay this is the last page while a document is open or after EndDoc, otherwise
  // 0.
  return open_ || ended_ ? PageCount() : 0;
}

double PageRecorder::TwipsPerPixelX() const {
  // Both axes report the same resolution.
  return kind_ == DeviceKind::Printer ? kPrinterTwipsPerPixel : kScreenTwipsPerPixel;
}
double PageRecorder::TwipsPerPixelY() const {
  return TwipsPerPixelX();
}

void PageRecorder::StartOverlay(int page) {
  // Overlays also work after EndDoc, because Target in overlay mode does not require an open
  // document.
  if (page < 1 || page > PageCount())
    throw OutputError("StartOverlay: the document has no page " + std::to_string(page));
  overlayPage_ = page;
}

void PageRecorder::EndOverlay() {
  // The overlaid page is trimmed again, as ClosePage trims a finished page.
  if (overlayPage_) doc_.pages[static_cast<std::size_t>(overlayPage_ - 1)].ops.shrink_to_fit();
  overlayPage_ = 0;
}

Page& PageRecorder::Target(const char* what) {
  if (overlayPage_) return doc_.pages[static_cast<std::size_t>(overlayPage_ - 1)];
  if (!open_) throw OutputError(std::string(what) + ": no document is open on the output device");
  return doc_.pages.back();
}

// --- text ----------------------------------------------------------------------------------

void PageRecorder::AddText(Page& page, const std::string& text, double x, double y, double width,
                           double height, const FontSpec& font, RgbColor color, int angle) {
  TextOp op;
  op.text = ValidUtf8(text);
  op.font = font;
  op.color = color;
  op.x = x;
  op.y = y;
  op.width = width;
  op.height = height;
  op.angle = angle;
  page.ops.emplace_back(std::move(op));
}

void PageRecorder::AddLines(Page& page, const WrappedText& wrapped, double left, double top,
                            double dy, std::size_t count) {
  // Each line's offset inside the block is turned about the pen. The y axis points down, so at 900
  // the cosine is 0 and the sine 1, giving x = left + ly and y = top - lx, and the text runs
  // upward.
  double theta = textAngle_ * kPi / 1800;
  double c = std::cos(theta), s = std::sin(theta);
  for (std::size_t i = 0; i < count && i < wrapped.lines.size(); ++i) {
    const WrappedLine& line = wrapped.lines[i];
    if (line.text.empty()) continue;
    double lx = line.x, ly = line.y + dy;
    AddText(page, line.text, left + lx * c + ly * s, top - lx * s + ly * c, line.width, line.height,
            font_, InkColor(), textAngle_);
  }
}

double PageRecorder::TextHeight(const std::string& text) {
  return fonts_->Measure(font_, text).height;
}
double PageRecorder::TextWidth(const std::string& text) {
  return fonts_->Measure(font_, text).width;
}
bool PageRecorder::FitsOnOneLine(const std::string& text, double width) {
  return fonts_->FitsOnOneLine(font_, text, width);
}
double PageRecorder::MeasureWidth(const FontSpec& font, const std::string& text) {
  return fonts_->Measure(font, text).width;
}

void PageRecorder::Text(const std::string& text) {
  Page& page = Target("Text");
  WrappedText wrapped = fonts_->Wrap(font_, text, 0, HAlign::Left);
  // Row 1 lifts the text by its whole height so that it ends at the pen; row 2 lifts it by the
  // baseline of "X".
  int vertical = textAlign_ / 3;
  double dy = vertical == 1   ? -wrapped.height
              : vertical == 2 ? -fonts_->Measure(font_, "X").baseline
                              : 0;
  HAlign h = HorizontalOf(textAlign_);
  double lastWidth = wrapped.lines.empty() ? 0 : wrapped.lines.back().width;
  // Turned or left-aligned text starts at the pen, and the pen then moves along the text's
  // direction by the last line's width: at 900 a 500-wide line moves y_ up by 500.
  if (textAngle_ != 0 || h == HAlign::Left) {
    AddLines(page, wrapped, x_, y_, dy, wrapped.lines.size());
    double theta = textAngle_ * kPi / 1800;
    x_ += lastWidth * std::cos(theta);
    y_ -= lastWidth * std::sin(theta);
    return;
  }
  // Centred and right-aligned text ignores x_ and uses the margins; afterwards x_ is the end of
  // the last line and y_ is unchanged.
  double left = marginLeft_, right = PageWidth() - marginRight_;
  double end = x_;
  for (const WrappedLine& line : wrapped.lines) {
    double x = h == HAlign::Center ? left + (right - left - line.width) / 2 : right - line.width;
    if (!line.text.empty())
      AddText(page, line.text, x, y_ + line.y + dy, line.width, line.height, font_, InkColor(), 0);
    end = x + line.width;
  }
  x_ = end;
}

void PageRecorder::Paragraph(const std::string& text) {
  Page& page = Target("Paragraph");
  HAlign h = HorizontalOf(textAlign_);
  double right = PageWidth() - marginRight_;
  // Left-aligned text wraps from the pen, the others from the left margin, to the right margin,
  // with at least 1 twip of width.
  double left = h == HAlign::Left ? x_ : marginLeft_;
  WrappedText wrapped = fonts_->Wrap(font_, text, std::max(right - left, 1.0), h);
  int vertical = textAlign_ / 3;
  double dy = vertical == 1   ? -wrapped.height
              : vertical == 2 ? -fonts_->Measure(font_, "X").baseline
                              : 0;
  AddLines(page, wrapped, left, y_, dy, wrapped.lines.size());
  // The pen moves below the paragraph and back to the left margin.
  y_ += wrapped.height;
  x_ = marginLeft_;
}

void PageRecorder::TextBox(const std::string& text, double left, double top, double width,
                           double height, TextBoxMode mode) {
  HAlign h = HorizontalOf(textAlign_);
  // Height mode only measures; neither it nor Measure mode needs an open document.
  if (mode == TextBoxMode::Height) {
    textHei_ = text.empty() ? 0 : fonts_->WrapHeight(font_, text, width, h);
    textWid_ = 0;
    return;
  }
  WrappedText wrapped = fonts_->Wrap(font_, text, width, h);
  textHei_ = text.empty() ? 0 : wrapped.height;
  textWid_ = text.empty() ? 0 : wrapped.width;
  if (mode == TextBoxMode::Measure || text.empty()) return;
  Page& page = Target("TextBox");
  std::size_t count = 0;
  double used = 0;
  for (const WrappedLine& line : wrapped.lines) {
    // Half a twip of slack for the rounding of measured heights.
    if (count > 0 && line.y + line.height > height + 0.5) break;
    used = line.y + line.height;
    ++count;
  }
  int vertical = textAlign_ / 3;
  double spare = std::max(0.0, height - used);
  // With a box 1000 high and lines using 600, row 1 moves them down by 400 to the box bottom and
  // row 2 by 200 to its middle.
  double dy = vertical == 1 ? spare : vertical == 2 ? spare / 2 : 0;
  AddLines(page, wrapped, left, top, dy, count);
}

void PageRecorder::DrawTextDirect(const std::string& text, double x, double y, const FontSpec& font,
                                  RgbColor color, int angle) {
  Page& page = Target("DrawTextDirect");
  TextExtent e = fonts_->Measure(font, text);
  // Empty text records nothing but still needs a page to draw on.
  if (!text.empty()) AddText(page, text, x, y, e.width, e.height, font, color, angle);
}

// --- lines, shapes, pictures ----------------------------------------------------------------

void PageRecorder::DrawLine(double x1, double y1, double x2, double y2) {
  Target("DrawLine").ops.emplace_back(LineOp{x1, y1, x2, y2, pen_});
}

void PageRecorder::DrawRectangle(double x1, double y1, double x2, double y2) {
  Target("DrawRectangle").ops.emplace_back(RectOp{x1, y1, x2, y2, pen_, brush_});
}

void PageRecorder::DrawEllipse(double x1, double y1, double x2, double y2) {
  Target("DrawEllipse").ops.emplace_back(EllipseOp{x1, y1, x2, y2, pen_, brush_});
}

void PageRecorder::DrawCircle(double x, double y, double radius) {
  DrawEllipse(x - radius, y - radius, x + radius, y + radius);
}

void PageRecorder::DrawPicture(std::shared_ptr<const Picture> picture, double left, double top,
                               double width, double height, PictureFit fit) {
  Page& page = Target("DrawPicture");
  // A missing or empty picture is replaced by the kCannotDisplayPicture text, unturned, cut to the
  // lines that fit the height but never fewer than one.
  if (!picture || picture->Empty()) {
    WrappedText wrapped = fonts_->Wrap(font_, kCannotDisplayPicture, width, HAlign::Left);
    int angle = textAngle_;
    textAngle_ = 0;
    std::size_t count = 0;
    for (const WrappedLine& line : wrapped.lines)
      if (count == 0 || line.y + line.height <= height + 0.5) ++count;
    AddLines(page, wrapped, left, top, 0, count);
    textAngle_ = angle;
    return;
  }
  PictureOp op;
  op.picture = std::move(picture);
  op.left = left;
  op.top = top;
  op.width = width;
  op.height = height;
  if (fit == PictureFit::KeepAspect && width > 0 && height > 0) {
    // A 2000 by 1000 box and a 400 by 100 picture give a scale of min(5, 10) = 5, so 2000 by 500,
    // moved down by 250 to sit centred.
    double scale = std::min(width / op.picture->width, height / op.picture->height);
    op.width = op.picture->width * scale;
    op.height = op.picture->height * scale;
    op.left = left + (width - op.width) / 2;
    op.top = top + (height - op.height) / 2;
  }
  page.ops.emplace_back(std::move(op));
}

// --- state saver ---------------------------------------------------------------------------

DeviceStateSaver::DeviceStateSaver(OutputDevice& d)
    : device_(d),
      font_(d.Font()),
      align_(d.TextAlign()),
      angle_(d.TextAngle()),
      textColor_(d.TextColor()),
      foreColor_(d.ForeColor()),
      pen_(d.GetPen()),
      brush_(d.GetBrush()),
      left_(d.MarginLeft()),
      right_(d.MarginRight()),
      top_(d.MarginTop()),
      bottom_(d.MarginBottom()) {}

// Nothing escapes the destructor: the first setting the device refuses ends the restore, and later
// settings keep their current values.
DeviceStateSaver::~DeviceStateSaver() {
  try {
    device_.SetFont(font_);
    device_.SetTextAlign(align_);
    device_.SetTextAngle(angle_);
    device_.SetTextColor(textColor_);
    device_.SetForeColor(foreColor_);
    device_.SetPen(pen_);
    device_.SetBrush(brush_);
    // Cleared first, so that no pair of changed and saved margins is checked against each other.
    device_.SetMarginLeft(0);
    device_.SetMarginRight(0);
    device_.SetMarginTop(0);
    device_.SetMarginBottom(0);
    device_.SetMarginLeft(left_);
    device_.SetMarginRight(right_);
    device_.SetMarginTop(top_);
    device_.SetMarginBottom(bottom_);
  } catch (...) {
    // The saved values were the device's own; a device that now refuses them keeps what it has.
  }
}

}  // namespace vantprint
