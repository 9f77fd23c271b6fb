// PrinterSetup ("Print Setup"): the print set-up a window shows when a report run confirms the
// printer. It offers the system's printers (or keeps the document on screen), the paper, the
// orientation and the four margins, all from a PrintSetupRequest, and gives the request back as
// the user left it. A desktop Ui builds its window from these controls and answers
// Ui::PrintSetup with Result() once OK has been accepted.
#pragma once

#include <cstdint>
#include <string>

#include "dialog/controls.h"
#include "vantprint/ui.h"

namespace vantprint::dialog {

class PrinterSetup {
 public:
  static constexpr const char* kCaption = "Print Setup";
  // The first entry of the printer list: the document is only shown and written to its file.
  static constexpr const char* kNoPrinter = "(no printer: preview only)";
  // The refusal of a margin that is not a length the page can take.
  static constexpr const char* kBadMargin =
      "Margins are inches from the edge of the paper, such as 0.5, and must leave room to print.";

  // ui shows the refusals (none: they are only kept in LastRefusal()).
  PrinterSetup(const PrintSetupRequest& request, Ui* ui = nullptr);

  // One entry per printer after kNoPrinter: "NAME - INFO (LOCATION)", " (default)" after the
  // default one. Choosing a printer sets the paper to its default one when the list has it.
  ListBox PrinterList{"PrinterList"};
  // Why the printers could not be listed; hidden when they could.
  Label lblPrinterProblem{"lblPrinterProblem"};
  ComboBox PaperList{"PaperList"};  // item data: the paper size code
  OptionButton optPortrait{"optPortrait", "&Portrait", "Orientation"};
  OptionButton optLandscape{"optLandscape", "&Landscape", "Orientation"};
  // Margins in inches with two decimals.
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
  // The margin a text box holds in twips; false when it is not a margin.
  bool ReadMargin(const TextBox& box, double extent, std::int32_t& twips) const;

  Ui* ui_;
  ControlSet controls_;
  PrintSetupRequest result_;
  std::string refusal_;
  bool accepted_ = false;
  bool closed_ = false;
};

// "0.50": a margin of twips as the set-up shows it, in inches.
std::string MarginInches(std::int32_t twips);

}  // namespace vantprint::dialog
