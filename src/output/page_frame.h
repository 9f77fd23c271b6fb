// The page frame every report shares: print set-up and margins, the pen, fonts, text flush right,
// centred and turned, the page footer and the strip-board font presets. Positions are twips.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "component/component.h"
#include "output/output_device.h"

namespace vantprint {

struct Component;

// The message shown when the device refuses the saved margins.
inline constexpr const char* kPrinterConfirmationError =
    "Internal error in Printer Confirmation.  Try restarting the program and trying again.";

// The product line at the foot of every page.
inline constexpr const char* kBannerLine = "vantprint production paperwork, 2025-2026";

// Value names of the margins in the settings store, under kComponentSettingsKey.
inline constexpr const char* kMarginTopName = "PrintMarginTop";
inline constexpr const char* kMarginBottomName = "PrintMarginBottom";
inline constexpr const char* kMarginLeftName = "PrintMarginLeft";
inline constexpr const char* kMarginRightName = "PrintMarginRight";

// Reads the four margins from the settings store into c.printMargins (missing values are 0).
void LoadPrintMargins(Component& c);

// The print set-up before a run, on c.outputDevice: gives the device the saved margins, shows its
// print dialog (hourglass pointer meanwhile), and on OK saves the margins the user chose into
// c.printMargins and the settings store, then sets the device margins to 0 (bottom -1) so reports
// place everything absolutely. False when the user cancelled (nothing changes) or the device
// refused the margins (the critical message kPrinterConfirmationError with the device's reason),
// or there is no output device (the critical message kNoOutputDevice). setDialogEnabled, when
// given, is called with false at the start and true at the end (the report selection dialog is
// disabled meanwhile).
bool ConfirmPrinter(Component& c, const std::function<void(bool)>& setDialogEnabled = nullptr);

// A job that prints on the device its caller set up (and confirmed before the launch) asks this
// first: true when c has an output device, else the critical message kNoOutputDevice and false.
inline constexpr const char* kNoOutputDevice = "Internal error: there is no output device.";
bool HasOutputDevice(Component& c);

void MoveTo(OutputDevice& device, double x, double y);

// One line of advance: the height of "X" in the device's current font.
double LineHeight(OutputDevice& device);

// CurrentX := x, CurrentY += LineHeight; returns the new CurrentY rounded.
std::int32_t AdvanceLine(OutputDevice& device, double x);

void SetDeviceFont(OutputDevice& device, const std::string& name, double size, bool bold = false,
                   bool italic = false, bool underline = false, bool strikethru = false);

// Text flush right against the right edge. On the preview surface it prints on the device's current
// line (CurrentY; y is not used) through right alignment between margins set for the purpose. On
// other devices it prints at y; a text wider than the right edge itself is replaced by a run of
// asterisks from the left edge, about as wide as the gap between the edges.
void PrintRightAligned(OutputDevice& device, double leftEdge, double rightEdge, double y,
                       const std::string& text);

// Text centred between the edges at y (its middle on the middle of the gap, even when it is wider).
void PrintCentered(OutputDevice& device, double leftEdge, double rightEdge, double y,
                   const std::string& text);

// One row of a strip font table: the columns the turned text uses.
struct RotatedFont {
  std::string name = "Arial";  // column 1
  double size = 8;             // column 2, points
  bool bold = false;           // column 3
  bool italic = false;         // column 4
  RgbColor color = kBlack;     // column 7
};

// Text turned a quarter turn, reading upwards from the pen, no higher than topLimit. On the preview
// surface it is a turned text box as long as the room up to the limit; elsewhere it is drawn
// directly in a font of whole device pixels and, when it does not fit, cut to its longest leading
// part that does. The device's font, colour and angle are as before afterwards.
void PrintRotated(OutputDevice& device, const RotatedFont& font, const std::string& text,
                  double topLimit);

// Printers leave a border of the paper unprinted: nothing is placed nearer an edge than this
// (twips), whatever margins were confirmed.
inline constexpr double kPrintableBorder = 720;

// The part of the paper that prints, in twips from its top-left corner: the device's page less the
// confirmed print margins, never nearer an edge than kPrintableBorder.
struct PrintableArea {
  double left = 0, top = 0, right = 0, bottom = 0;
  double Width() const { return right - left; }
};
PrintableArea PrintableAreaOf(const PrintMargins& margins, const OutputDevice& device);
// The same for a page of the given size (twips), orientation applied.
PrintableArea PrintableAreaOf(const PrintMargins& margins, double pageWidth, double pageHeight);
// The printable area of c.outputDevice under c.printMargins.
PrintableArea PrintableAreaOf(Component& c);

// The page footer on the current page, at the foot of the printable area: the banner line at its
// left edge and the clock's date and time flush right against its right edge, in Arial 7 italic
// (which stays set).
void PrintFooter(Component& c);

// The top of the footer's line: what a page prints above it stays clear of the footer. The
// device's font is as before.
double FooterTop(Component& c);

// The document-wide footer, after the document is laid out: on every page, the banner line and
// "Page p of n" flush right, placed as PrintFooter places its line.
void PrintPageOfPagesFooters(Component& c);

// Selects strip-board font preset 0 to 5; another number changes nothing.
void SetStripFontPreset(OutputDevice& device, int preset);

}  // namespace vantprint
