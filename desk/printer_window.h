// The printer confirmation on the screen: the printer to print on (the system's printers, the
// default first), the paper, the orientation and the four margins. What the user confirms goes
// back into the device's set-up; the component saves the margins in the settings store.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "vantprint/ui.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QRadioButton;

namespace vantprint::desk {

// A printer of the system as the confirmation lists it.
struct PrinterEntry {
  std::string name;
  std::string info;  // the description the system gives
  std::string location;
  bool isDefault = false;
  std::string paper;  // the printer's own paper, as the system names it
  bool landscape = false;
};

class PrinterWindow : public QDialog {
 public:
  static constexpr const char* kCaption = "Print Setup";

  PrinterWindow(const PrintSetupRequest& request, const std::vector<PrinterEntry>& printers,
                const std::string& chosenPrinter, QWidget* parent = nullptr);

  // The set-up as the user left it.
  PrintSetupRequest Request() const;
  // The printer chosen; "" when the system has none.
  std::string Printer() const;

 private:
  void ShowPrinterInfo();

  PrintSetupRequest original_;
  std::vector<PrinterEntry> printers_;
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
