#include "output/page_frame.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "component/component.h"
#include "output/dates.h"
#include "output/value_format.h"

namespace vantprint {

namespace {

// The room kept between the footer's text and the bottom margin, twips.
constexpr double kFooterGap = 30;
// The footer's right-hand text is flush right between this edge and the page width.
constexpr double kFooterRightTextLeftEdge = 700;
// The right margin PrintRightAligned sets is this much wider than the gap to the page edge.
constexpr double kRightAlignedInset = 6;
// The face name of a system font holds at most this many characters.
constexpr std::size_t kFaceNameLimit = 32;

OutputDevice& DeviceOf(Component& c, const char* what) {
  if (!c.outputDevice) throw OutputError(std::string(what) + ": there is no output device");
  return *c.outputDevice;
}

// Rounds to a whole number, halves to even, as a 32-bit integer.
long Whole(double v) {
  return static_cast<long>(RoundHalfEven(v));
}

// Byte length of the first n UTF-8 characters of s.
std::size_t PrefixBytes(const std::string& s, std::size_t n) {
  std::size_t i = 0;
  for (std::size_t k = 0; k < n && i < s.size(); ++k) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  }
  return i;
}

std::size_t CharacterCount(const std::string& s) {
  std::size_t n = 0;
  for (char ch : s)
    if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++n;
  return n;
}

// The confirmed margins, written together and only when they changed.
void WriteMargins(Component& c) {
  if (!c.settings) return;
  try {
    c.settings->WriteLongs(c.userRegArea, kComponentSettingsKey,
                           {{kMarginTopName, c.printMargins.top},
                            {kMarginBottomName, c.printMargins.bottom},
                            {kMarginLeftName, c.printMargins.left},
                            {kMarginRightName, c.printMargins.right}});
  } catch (...) {
    // A margin that cannot be saved is only missing at the next start; the run goes on.
  }
}

void SetFooterFont(OutputDevice& device) {
  SetDeviceFont(device, "Arial", 7, false, true, false, false);
}

// The top of the footer's line, in the footer's font.
double FooterLineTop(OutputDevice& device, const PrintableArea& area) {
  return area.bottom - device.TextHeight("X") - kFooterGap;
}

void FooterLine(Component& c, const std::string& rightText) {
  OutputDevice& device = *c.outputDevice;
  PrintableArea area = PrintableAreaOf(c);
  SetFooterFont(device);
  double y = FooterLineTop(device, area);
  MoveTo(device, area.left, y);
  device.Text(kBannerLine);
  PrintRightAligned(device, area.left + kFooterRightTextLeftEdge, area.right, y, rightText);
}

}  // namespace

void LoadPrintMargins(Component& c) {
  c.printMargins = PrintMargins{};
  if (!c.settings) return;
  auto read = [&](const char* name) {
    try {
      return c.settings->ReadLong(c.userRegArea, kComponentSettingsKey, name);
    } catch (...) {
      return std::int32_t{0};
    }
  };
  c.printMargins.top = read(kMarginTopName);
  c.printMargins.bottom = read(kMarginBottomName);
  c.printMargins.left = read(kMarginLeftName);
  c.printMargins.right = read(kMarginRightName);
}

bool ConfirmPrinter(Component& c, const std::function<void(bool)>& setDialogEnabled) {
  // Every printing job confirms the printer before it draws: a run without a device stops here
  // with its message instead of failing later.
  if (!HasOutputDevice(c)) return false;
  OutputDevice& device = *c.outputDevice;
  struct DialogGate {
    const std::function<void(bool)>& set;
    explicit DialogGate(const std::function<void(bool)>& s) : set(s) {
      if (set) set(false);
    }
    ~DialogGate() {
      if (set) set(true);
    }
  } gate(setDialogEnabled);

  try {
    device.SetMarginBottom(c.printMargins.bottom);
    device.SetMarginTop(c.printMargins.top);
    device.SetMarginLeft(c.printMargins.left);
    device.SetMarginRight(c.printMargins.right);
  } catch (const std::exception& e) {
    if (c.ui)
      c.ui->Message(std::string(kPrinterConfirmationError) + "\n" + e.what(), "",
                    MessageIcon::Critical, MessageButtons::Ok);
    return false;
  }

  bool accepted = false;
  if (c.ui) c.ui->SetPointer(Pointer::Hourglass);
  try {
    accepted = device.PrintDialog(1);
  } catch (...) {
    if (c.ui) c.ui->SetPointer(Pointer::Default);
    throw;
  }
  if (c.ui) c.ui->SetPointer(Pointer::Default);
  if (!accepted) return false;

  c.printMargins.top = device.MarginTop();
  c.printMargins.bottom = device.MarginBottom();
  c.printMargins.left = device.MarginLeft();
  c.printMargins.right = device.MarginRight();
  WriteMargins(c);

  // From here on reports place everything by absolute position on the page.
  device.SetMarginRight(0);
  device.SetMarginLeft(0);
  device.SetMarginTop(0);
  device.SetMarginBottom(-1);
  return true;
}

bool HasOutputDevice(Component& c) {
  if (c.outputDevice) return true;
  if (c.ui) c.ui->Message(kNoOutputDevice, "", MessageIcon::Critical, MessageButtons::Ok);
  return false;
}

void MoveTo(OutputDevice& device, double x, double y) {
  device.SetCurrentX(x);
  device.SetCurrentY(y);
}

double LineHeight(OutputDevice& device) {
  return device.TextHeight("X");
}

std::int32_t AdvanceLine(OutputDevice& device, double x) {
  device.SetCurrentX(x);
  device.SetCurrentY(device.CurrentY() + LineHeight(device));
  return static_cast<std::int32_t>(Whole(device.CurrentY()));
}

void SetDeviceFont(OutputDevice& device, const std::string& name, double size, bool bold,
                   bool italic, bool underline, bool strikethru) {
  device.SetFont(FontSpec{name, size, bold, italic, underline, strikethru});
}

void PrintRightAligned(OutputDevice& device, double leftEdge, double rightEdge, double y,
                       const std::string& text) {
  if (device.Kind() == DeviceKind::Preview) {
    device.SetTextAlign(2);
    device.SetMarginLeft(static_cast<std::int32_t>(Whole(leftEdge)));
    device.SetMarginRight(
        static_cast<std::int32_t>(Whole(device.PageWidth() - rightEdge + kRightAlignedInset)));
    device.Text(text);
    device.SetTextAlign(0);
    device.SetMarginLeft(0);
    device.SetMarginRight(0);
    return;
  }
  int align = device.TextAlign();
  device.SetTextAlign(0);
  double width = device.TextWidth(text);
  if (rightEdge - width >= 0) {
    MoveTo(device, rightEdge - width, y);
    device.Text(text);
  } else {
    // The text would start left of the paper: asterisks across the gap say that it did not fit.
    double star = device.TextWidth("*");
    int count = star > 0 ? static_cast<int>((rightEdge - leftEdge) / star) : 1;
    MoveTo(device, leftEdge, y);
    device.Text(std::string(static_cast<std::size_t>(std::max(count, 1)), '*'));
  }
  device.SetTextAlign(align);
}

void PrintCentered(OutputDevice& device, double leftEdge, double rightEdge, double y,
                   const std::string& text) {
  double width = device.TextWidth(text);
  double x = leftEdge + Whole(rightEdge - leftEdge) / 2 - Whole(width) / 2;
  MoveTo(device, x, y);
  device.Text(text);
}

void PrintRotated(OutputDevice& device, const RotatedFont& font, const std::string& text,
                  double topLimit) {
  if (device.Kind() == DeviceKind::Preview) {
    FontSpec saved = device.Font();
    FontSpec turned = saved;
    turned.name = font.name;
    turned.bold = font.bold;
    turned.italic = font.italic;
    turned.size = font.size;
    device.SetFont(turned);
    device.SetTextAngle(900);
    RgbColor color = device.TextColor();
    device.SetTextColor(font.color);
    device.TextBox(text, device.CurrentX(), device.CurrentY(), device.CurrentY() - topLimit,
                   LineHeight(device) + 100);
    device.SetTextColor(color);
    device.SetTextAngle(0);
    FontSpec restored = device.Font();
    restored.name = saved.name;
    restored.size = saved.size;
    restored.bold = saved.bold;
    restored.italic = saved.italic;
    device.SetFont(restored);
    return;
  }
  // A system font of whole device pixels, as tall as the size asks.
  double twipsPerPixel = device.TwipsPerPixelY();
  double pixels = std::fabs(RoundHalfEven(-(font.size * kTwipsPerPoint / twipsPerPixel)));
  FontSpec turned;
  turned.name = font.name.substr(0, PrefixBytes(font.name, kFaceNameLimit));
  turned.size = pixels * twipsPerPixel / kTwipsPerPoint;
  turned.bold = font.bold;
  turned.italic = font.italic;
  double bottom = device.CurrentY();
  // Measured in the font it is drawn in, so what prints stays below the limit.
  auto fits = [&](std::size_t chars) {
    return bottom - device.MeasureWidth(turned, text.substr(0, PrefixBytes(text, chars))) >
           topLimit;
  };
  // The longest prefix that fits: probing 1, 2, 4, ... characters and then halving, so the cost
  // follows the length that fits, not the length of the text.
  std::size_t length = CharacterCount(text);
  std::size_t n = length;
  if (!fits(length)) {
    std::size_t good = 0, bad = length;
    for (std::size_t probe = 1; probe < bad; probe *= 2) {
      if (!fits(probe)) {
        bad = probe;
        break;
      }
      good = probe;
    }
    while (bad - good > 1) {
      std::size_t mid = good + (bad - good) / 2;
      (fits(mid) ? good : bad) = mid;
    }
    n = good;
  }
  if (n == 0) return;
  device.DrawTextDirect(text.substr(0, PrefixBytes(text, n)), device.CurrentX(), bottom, turned,
                        font.color, 900);
}

PrintableArea PrintableAreaOf(const PrintMargins& margins, const OutputDevice& device) {
  return PrintableAreaOf(margins, device.PageWidth(), device.PageHeight());
}

PrintableArea PrintableAreaOf(const PrintMargins& margins, double pageWidth, double pageHeight) {
  auto margin = [](std::int32_t confirmed) {
    return std::max<double>(confirmed, kPrintableBorder);
  };
  PrintableArea area;
  area.left = margin(margins.left);
  area.top = margin(margins.top);
  area.right = pageWidth - margin(margins.right);
  area.bottom = pageHeight - margin(margins.bottom);
  return area;
}

PrintableArea PrintableAreaOf(Component& c) {
  return PrintableAreaOf(c.printMargins, DeviceOf(c, "PrintableAreaOf"));
}

void PrintFooter(Component& c) {
  DeviceOf(c, "PrintFooter");
  const Clock* clock = c.clock;
  SystemClock system;
  if (!clock) clock = &system;
  FooterLine(c, FormatDate(SerialOf(clock->Now()), "General Date"));
}

double FooterTop(Component& c) {
  OutputDevice& device = DeviceOf(c, "FooterTop");
  FontSpec font = device.Font();
  SetFooterFont(device);
  double top = FooterLineTop(device, PrintableAreaOf(c));
  device.SetFont(font);
  return top;
}

void PrintPageOfPagesFooters(Component& c) {
  OutputDevice& device = DeviceOf(c, "PrintPageOfPagesFooters");
  int pages = device.PageCount();
  for (int p = 1; p <= pages; ++p) {
    device.StartOverlay(p);
    FooterLine(c, "Page " + std::to_string(p) + " of " + std::to_string(pages));
    device.EndOverlay();
  }
}

void SetStripFontPreset(OutputDevice& device, int preset) {
  struct Preset {
    const char* name;
    double size;
    bool bold;
  };
  static const Preset presets[] = {{"Courier New", 8, false}, {"Arial", 9, false},
                                   {"Small Fonts", 6, false}, {"Small Fonts", 6, true},
                                   {"Small Fonts", 7, false}, {"Courier New", 11, false}};
  if (preset < 0 || preset > 5) return;
  const Preset& p = presets[preset];
  device.SetFont(FontSpec{p.name, p.size, p.bold, false, false, false});
}

}  // namespace vantprint
