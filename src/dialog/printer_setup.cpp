/*
 * Builds the print set-up from a PrintSetupRequest and hands the edited request back through
 * result_. The constructor registers the controls, fills the printer and paper lists, shows the
 * margins in inches and picks the starting printer, then wires the printer list to ChoosePrinter,
 * OK to Ok and Cancel to a close that leaves result_ alone. ChoosePrinter moves the paper to the
 * chosen printer's default paper. Ok checks each margin and the margin sums against the page as
 * oriented, then either records a refusal or copies the controls into result_. result_ starts as a
 * copy of the request, so fields the controls never touch pass through unchanged.
 */
#include "dialog/printer_setup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "output/output_device.h"
#include "output/page_recorder.h"

namespace vantprint::dialog {

namespace {

// A twip is 1/1440 inch: margins are kept in twips and shown in inches.
constexpr double kTwipsPerInch = 1440;

// ChoosePrinter compares a printer's paper string with name exactly, so spelling and case must
// match.
struct PaperChoice {
  const char* name;  // as the printer list names a printer's default paper, and the list shows it
  int code;
};

// The papers the output device can lay out, in the order the list offers them.
constexpr PaperChoice kPapers[] = {
    {"Letter", kPaperLetter}, {"Legal", kPaperLegal}, {"A4", kPaperA4}, {"A3", 8}, {"A5", 11},
    {"Tabloid", 3},           {"Ledger", 4},
};

// Example: "Laser", info "Office", location "Floor 2", default gives "Laser - Office (Floor 2)
// (default)"; an empty info or location drops its part.
std::string PrinterEntry(const PrinterDestination& p) {
  std::string entry = p.name;
  if (!p.info.empty()) entry += " - " + p.info;
  if (!p.location.empty()) entry += " (" + p.location + ")";
  if (p.isDefault) entry += " (default)";
  return entry;
}

}  // namespace

std::string MarginInches(std::int32_t twips) {
  char text[32];
  // Example: 720 gives "0.50". A negative margin (the device's own default) shows as "0.00".
  std::snprintf(text, sizeof text, "%.2f", std::max(twips, 0) / kTwipsPerInch);
  return text;
}

PrinterSetup::PrinterSetup(const PrintSetupRequest& request, Ui* ui, Scope scope)
    : ui_(ui), result_(request), printerOnly_(scope == Scope::PrinterOnly) {
  // Registering the controls lets FindControl and Controls() reach them by name.
  for (Control* control : std::initializer_list<Control*>{
           &PrinterList, &lblPrinterProblem, &PaperList, &optPortrait, &optLandscape, &txtMarginTop,
           &txtMarginBottom, &txtMarginLeft, &txtMarginRight, &cmdOK, &cmdCancel}) {
    controls_.Add(*control);
  }

  // Item data -1 marks the no-printer entry. Each printer carries its index in request.printers,
  // which ChoosePrinter and Ok use to index result_.printers.
  if (!printerOnly_) PrinterList.AddItem(kNoPrinter, -1);
  for (size_t i = 0; i < request.printers.size(); ++i) {
    PrinterList.AddItem(PrinterEntry(request.printers[i]), static_cast<std::int32_t>(i));
  }
  lblPrinterProblem.caption = request.printersProblem;
  lblPrinterProblem.visible = !request.printersProblem.empty();

  for (const PaperChoice& paper : kPapers) PaperList.AddItem(paper.name, paper.code);
  // A paper size missing from the list makes FindItemData negative, so the list falls back to the
  // first entry, Letter.
  PaperList.SetListIndex(std::max(PaperList.FindItemData(request.paperSize), 0));
  (request.orientation == kOrientationLandscape ? optLandscape : optPortrait).Choose();
  txtMarginTop.SetText(MarginInches(request.marginTop));
  txtMarginBottom.SetText(MarginInches(request.marginBottom));
  txtMarginLeft.SetText(MarginInches(request.marginLeft));
  txtMarginRight.SetText(MarginInches(request.marginRight));
  // The hidden controls are still filled, so Ok reads back the paper, orientation and margins
  // exactly as asked.
  if (printerOnly_) {
    for (Control* setUp :
         std::initializer_list<Control*>{&PaperList, &optPortrait, &optLandscape, &txtMarginTop,
                                         &txtMarginBottom, &txtMarginLeft, &txtMarginRight}) {
      setUp->visible = false;
    }
  }

  // The printer asked for: by name, or the default one when none is named. Offering only the
  // printer, one not found is the default one, else the first.
  int asked = -1;
  int fallback = request.printers.empty() ? -1 : 0;
  for (size_t i = 0; i < request.printers.size(); ++i) {
    const PrinterDestination& p = request.printers[i];
    // With no name asked, the last default printer wins; with a name, the last printer of that
    // name wins.
    if (request.printer.empty() ? p.isDefault : p.name == request.printer) {
      asked = static_cast<int>(i);
    }
    if (p.isDefault) fallback = static_cast<int>(i);
  }
  // Example: printers A (default) and B. Asking for "C", or not sending to a printer, leaves the
  // full set-up on kNoPrinter at row 0, while printer-only falls back to A.
  if (!request.sendToPrinter) asked = -1;
  if (printerOnly_ && asked < 0) asked = fallback;
  // FindItemData turns the printer index into its list row, which is one higher when kNoPrinter
  // leads the list.
  PrinterList.SetListIndex(asked < 0 ? (printerOnly_ ? -1 : 0) : PrinterList.FindItemData(asked));
  // Choosing in the list from here on is the user's: the paper follows the printer.
  PrinterList.onClick = [this] { ChoosePrinter(); };
  cmdOK.onClick = [this] { Ok(); };
  cmdCancel.onClick = [this] { closed_ = true; };
}

void PrinterSetup::ChoosePrinter() {
  std::int32_t i = PrinterList.SelectedItemData();
  // Neither the no-printer entry nor printer-only mode moves the paper. A paper name absent from
  // kPapers leaves the list as it was.
  if (PrinterList.ListIndex() < 0 || i < 0 || printerOnly_) return;
  const std::string& paper = result_.printers[static_cast<size_t>(i)].paper;
  for (const PaperChoice& choice : kPapers) {
    if (paper == choice.name) PaperList.SetListIndex(PaperList.FindItemData(choice.code));
  }
}

bool PrinterSetup::ReadMargin(const TextBox& box, std::int32_t asked, double extent,
                              std::int32_t& twips) const {
  const std::string& text = box.Text();
  // Text left as shown maps back to asked exactly, so 725 twips shown as "0.50" is not rounded to
  // 720, and a negative default stays negative.
  if (text == MarginInches(asked)) {
    twips = asked;
    return std::max(asked, 0) < extent;
  }
  char* end = nullptr;
  double inches = std::strtod(text.c_str(), &end);
  while (end && *end == ' ') ++end;
  // The empty check is needed because strtod on "" stops at the terminator and would pass as 0.
  // strtod skips leading blanks, and the loop above lets trailing blanks through. Example: "0.5"
  // becomes 720.
  if (text.empty() || !end || *end != '\0' || !std::isfinite(inches) || inches < 0) return false;
  double value = std::round(inches * kTwipsPerInch);
  if (value >= extent) return false;
  twips = static_cast<std::int32_t>(value);
  return true;
}

void PrinterSetup::Ok() {
  PrintSetupRequest r = result_;
  r.paperSize = static_cast<int>(PaperList.SelectedItemData());
  r.orientation = optLandscape.Value() ? kOrientationLandscape : kOrientationPortrait;
  PaperDimensions paper = PaperFor(r.paperSize);
  // Landscape swaps the paper's sides. ReadMargin compares these extents with twips.
  double width = r.orientation == kOrientationLandscape ? paper.height : paper.width;
  double height = r.orientation == kOrientationLandscape ? paper.width : paper.height;
  // asked is result_, which stays untouched until acceptance, so the comparisons see the margins
  // the set-up opened with.
  const PrintSetupRequest& asked = result_;
  // Checking stops at the first bad margin. The sums count negative defaults as 0.
  bool fits = ReadMargin(txtMarginTop, asked.marginTop, height, r.marginTop) &&
              ReadMargin(txtMarginBottom, asked.marginBottom, height, r.marginBottom) &&
              ReadMargin(txtMarginLeft, asked.marginLeft, width, r.marginLeft) &&
              ReadMargin(txtMarginRight, asked.marginRight, width, r.marginRight) &&
              std::max(r.marginTop, 0) + std::max(r.marginBottom, 0) < height &&
              std::max(r.marginLeft, 0) + std::max(r.marginRight, 0) < width;
  // A refusal leaves the set-up open and result_ unchanged. refusal_ is kept even when there is no
  // ui to show it.
  if (!fits) {
    refusal_ = kBadMargin;
    if (ui_) ui_->Notify(kBadMargin, kCaption);
    return;
  }
  std::int32_t printer = PrinterList.SelectedItemData();
  // No selection, or the no-printer entry, means no printing and an empty printer name.
  r.sendToPrinter = PrinterList.ListIndex() >= 0 && printer >= 0;
  r.printer = r.sendToPrinter ? r.printers[static_cast<size_t>(printer)].name : "";
  result_ = r;
  accepted_ = closed_ = true;
}

}  // namespace vantprint::dialog
