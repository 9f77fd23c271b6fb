// PrinterSetup ("Print Setup"): the print set-up a window shows when a report run confirms the
// printer. It offers the system's printers (or keeps the document on screen), the paper, the
// orientation and the four margins, all from a PrintSetupRequest, and gives the request back as
// the user left it. A desktop Ui builds its window from these controls and answers
// Ui::PrintSetup with Result() once OK has been accepted. Offering the printer alone, it is the
// "Print" of a finished document, which keeps its paper and margins.
#pragma once

#include <cstdint>
#include <string>

#include "dialog/controls.h"
#include "vantprint/ui.h"

namespace vantprint::dialog {

class PrinterSetup {
 public:
  static constexpr const char* kCaption = "Print Setup";
  static constexpr const char* kPrinterOnlyCaption = "Print";
  // The first entry of the printer list: the document is only shown and written to its file.
  static constexpr const char* kNoPrinter = "(no printer: preview only)";
  // The refusal of a margin that is not a length the page can take.
  static constexpr const char* kBadMargin =
      "Margins are inches from the edge of the paper, such as 0.5, and must leave room to print.";

  // What the set-up offers: everything, or the printer alone (paper, orientation and margins
  // hidden and kept as asked; the list has no entry for not printing and starts on the printer
  // asked for, else the default one, else the first).
  enum class Scope { Everything, PrinterOnly };

  // ui shows the refusals (none: they are only kept in LastRefusal()).
  PrinterSetup(const PrintSetupRequest& request, Ui* ui = nullptr, Scope scope = Scope::Everything);

  // The window's caption: kCaption, or kPrinterOnlyCaption when only the printer is offered.
  const char* Caption() const { return printerOnly_ ? kPrinterOnlyCaption : kCaption; }

  // One entry per printer after kNoPrinter: "NAME - INFO (LOCATION)", " (default)" after the
  // default one. Choosing a printer sets the paper to its default one when the list has it.
  ListBox PrinterList{"PrinterList"};
  // Why the printers could not be listed; hidden when they could.
  Label lblPrinterProblem{"lblPrinterProblem"};
  ComboBox PaperList{"PaperList"};  // item data: the paper size code
  OptionButton optPortrait{"optPortrait", "&Portrait", "Orientation"};
  OptionButton optLandscape{"optLandscape", "&Landscape", "Orientation"};
  // Margins in inches with two decimals; a margin left as shown keeps its exact twips (and the
  // device's own default, a negative margin, stays).
  TextBox txtMarginTop{"txtMarginTop"};
  TextBox txtMarginBottom{"txtMarginBottom"};
  TextBox txtMarginLeft{"txtMarginLeft"};
  TextBox txtMarginRight{"txtMarginRight"};
  Button cmdOK{"cmdOK", "OK"};
  Button cmdCancel{"cmdCancel", "Cancel"};

  // OK was pressed and the values were accepted / the window was closed either way.
  bool Accepted() const { return accepted_; }
  bool Closed() const { return closed_; }
  // The request as the controls say; complete once Accepted().
  const PrintSetupRequest& Result() const { return result_; }
  const std::string& LastRefusal() const { return refusal_; }
  Control* FindControl(const std::string& name) const { return controls_.Find(name); }
  const ControlSet& Controls() const { return controls_; }

 private:
  void ChoosePrinter();
  void Ok();
  // The margin a text box holds in twips (asked: the margin it started with); false when it is
  // not a margin that leaves room on a page of extent twips.
  bool ReadMargin(const TextBox& box, std::int32_t asked, double extent, std::int32_t& twips) const;

  Ui* ui_;
  ControlSet controls_;
  PrintSetupRequest result_;
  std::string refusal_;
  bool printerOnly_ = false;
  bool accepted_ = false;
  bool closed_ = false;
};

// "0.50": a margin of twips as the set-up shows it, in inches.
std::string MarginInches(std::int32_t twips);

}  // namespace vantprint::dialog
