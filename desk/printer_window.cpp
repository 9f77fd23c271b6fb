#include "printer_window.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

namespace vantprint::desk {

namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kLargestMargin = 4;  // inches
constexpr double kMarginStep = 0.05;

struct PaperName {
  int code;
  const char* name;
};
// The papers the output device knows, by their customary codes.
constexpr PaperName kPapers[] = {{1, "Letter (8.5 x 11 in)"}, {5, "Legal (8.5 x 14 in)"},
                                 {3, "Tabloid (11 x 17 in)"}, {4, "Ledger (17 x 11 in)"},
                                 {8, "A3 (297 x 420 mm)"},    {9, "A4 (210 x 297 mm)"},
                                 {11, "A5 (148 x 210 mm)"}};

QDoubleSpinBox* MarginBox(const char* name, std::int32_t twips, QWidget* parent) {
  auto* box = new QDoubleSpinBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setRange(0, kLargestMargin);
  box->setSingleStep(kMarginStep);
  box->setDecimals(2);
  box->setSuffix(QStringLiteral(" in"));
  box->setValue(std::max(0, twips) / kTwipsPerInch);
  return box;
}

// The margin in the box; a margin the box shows unchanged keeps its exact twips (and a negative
// one, which the device reads as its own default, stays negative).
std::int32_t Twips(const QDoubleSpinBox* box, std::int32_t original) {
  if (std::abs(box->value() - std::max(0, original) / kTwipsPerInch) < 0.005) return original;
  return static_cast<std::int32_t>(std::lround(box->value() * kTwipsPerInch));
}

}  // namespace

PrinterWindow::PrinterWindow(const PrintSetupRequest& request,
                             const std::vector<PrinterDestination>& printers,
                             const std::string& problem, const std::string& chosenPrinter,
                             bool withSetUp, QWidget* parent)
    : QDialog(parent), original_(request), printers_(printers) {
  setWindowTitle(withSetUp ? kCaption : "Print");
  setObjectName(QStringLiteral("PrinterWindow"));

  printer_ = new QComboBox(this);
  printer_->setObjectName(QStringLiteral("Printer"));
  printerInfo_ = new QLabel(this);
  printerInfo_->setObjectName(QStringLiteral("PrinterInfo"));
  printerInfo_->setTextFormat(Qt::PlainText);
  printerInfo_->setWordWrap(true);
  int chosen = -1;
  for (size_t i = 0; i < printers_.size(); ++i) {
    const PrinterDestination& p = printers_[i];
    printer_->addItem(QString::fromStdString(p.name + (p.isDefault ? " (default)" : "")));
    if (p.name == chosenPrinter || (chosen < 0 && p.isDefault)) chosen = static_cast<int>(i);
  }
  if (printers_.empty()) {
    printer_->addItem(QStringLiteral("No printer"));
    printer_->setEnabled(false);
  }
  problem_ = problem.empty() && printers_.empty()
                 ? "The print server lists no printer; the preview can still export the document."
                 : problem;
  printer_->setCurrentIndex(std::max(0, chosen));
  connect(printer_, &QComboBox::currentIndexChanged, this, [this] { ShowPrinterInfo(); });

  paper_ = new QComboBox(this);
  paper_->setObjectName(QStringLiteral("Paper"));
  for (const PaperName& paper : kPapers) {
    paper_->addItem(paper.name, paper.code);
    if (paper.code == request.paperSize) paper_->setCurrentIndex(paper_->count() - 1);
  }
  portrait_ = new QRadioButton(QStringLiteral("&Portrait"), this);
  landscape_ = new QRadioButton(QStringLiteral("&Landscape"), this);
  (request.orientation == 1 ? landscape_ : portrait_)->setChecked(true);
  auto* orientation = new QHBoxLayout;
  orientation->addWidget(portrait_);
  orientation->addWidget(landscape_);
  orientation->addStretch(1);

  top_ = MarginBox("MarginTop", request.marginTop, this);
  bottom_ = MarginBox("MarginBottom", request.marginBottom, this);
  left_ = MarginBox("MarginLeft", request.marginLeft, this);
  right_ = MarginBox("MarginRight", request.marginRight, this);
  auto* margins = new QGroupBox(QStringLiteral("Margins"), this);
  auto* marginGrid = new QFormLayout(margins);
  marginGrid->addRow(QStringLiteral("&Top:"), top_);
  marginGrid->addRow(QStringLiteral("&Bottom:"), bottom_);
  marginGrid->addRow(QStringLiteral("Le&ft:"), left_);
  marginGrid->addRow(QStringLiteral("&Right:"), right_);

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Printer:"), printer_);
  form->addRow(QString(), printerInfo_);
  form->addRow(QStringLiteral("Paper:"), paper_);
  form->addRow(QStringLiteral("Orientation:"), orientation);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(margins);
  layout->addWidget(buttons);
  if (!withSetUp) {
    for (QWidget* w : {static_cast<QWidget*>(paper_), static_cast<QWidget*>(portrait_),
                       static_cast<QWidget*>(landscape_), static_cast<QWidget*>(margins)}) {
      w->hide();
    }
    form->setRowVisible(paper_, false);
    form->setRowVisible(orientation, false);
  }
  ShowPrinterInfo();
}

void PrinterWindow::ShowPrinterInfo() {
  int i = printer_->currentIndex();
  if (i < 0 || i >= static_cast<int>(printers_.size())) {
    printerInfo_->setText(QString::fromStdString(problem_));
    return;
  }
  const PrinterDestination& p = printers_[i];
  QStringList parts;
  if (!p.info.empty()) parts << QString::fromStdString(p.info);
  if (!p.location.empty()) parts << QString::fromStdString(p.location);
  if (!p.paper.empty()) {
    parts << QStringLiteral("paper %1%2")
                 .arg(QString::fromStdString(p.paper),
                      p.landscape ? QStringLiteral(", landscape") : "");
  }
  printerInfo_->setText(parts.join(QStringLiteral(" · ")));
}

PrintSetupRequest PrinterWindow::Request() const {
  PrintSetupRequest r;
  r.marginTop = Twips(top_, original_.marginTop);
  r.marginBottom = Twips(bottom_, original_.marginBottom);
  r.marginLeft = Twips(left_, original_.marginLeft);
  r.marginRight = Twips(right_, original_.marginRight);
  r.paperSize = paper_->currentData().toInt();
  r.orientation = landscape_->isChecked() ? 1 : 0;
  return r;
}

std::string PrinterWindow::Printer() const {
  int i = printer_->currentIndex();
  return i >= 0 && i < static_cast<int>(printers_.size()) ? printers_[i].name : "";
}

}  // namespace vantprint::desk
