// The printer confirmation on the screen: the printer to print on (the system's printers, the
// default chosen), the paper, the orientation and the four margins. What the user confirms goes
// back into the device's set-up; the component saves the margins in the settings store. Without
// the set-up it is the window of the preview's "Print…": the printer alone.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "vantprint/printer_destination.h"
#include "vantprint/ui.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QRadioButton;

namespace vantprint::desk {

class PrinterWindow : public QDialog {
 public:
  static constexpr const char* kCaption = "Print Setup";

  // printers: the system's, or none with problem saying why ("" when the system has none).
  // withSetUp false asks for the printer alone (a finished document keeps its pages).
  PrinterWindow(const PrintSetupRequest& request, const std::vector<PrinterDestination>& printers,
                const std::string& problem, const std::string& chosenPrinter, bool withSetUp = true,
                QWidget* parent = nullptr);

  // The set-up as the user left it.
  PrintSetupRequest Request() const;
  // The printer chosen; "" when the system has none.
  std::string Printer() const;

 private:
  void ShowPrinterInfo();

  PrintSetupRequest original_;
  std::string problem_;
  std::vector<PrinterDestination> printers_;
  QComboBox* printer_;
  QLabel* printerInfo_;
  QComboBox* paper_;
  QRadioButton* portrait_;
  QRadioButton* landscape_;
  QDoubleSpinBox* top_;
  QDoubleSpinBox* bottom_;
  QDoubleSpinBox* left_;
  QDoubleSpinBox* right_;
};

}  // namespace vantprint::desk
