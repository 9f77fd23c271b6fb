/*
 * Builds a dialog over a PrinterSetup model: ControlWidgets makes each widget from the model
 * control it mirrors, and they are laid out in a main form, a margins group and a button row.
 * ControlWidgets is given Refresh as its callback. Refresh copies each control's visibility onto
 * whole form rows, so a hidden field's caption goes with it. It closes the dialog once the model
 * says it closed. Enter and Escape click the model's OK and Cancel instead of closing directly, so
 * the model decides when the window goes.
 */
#include "printer_window.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vantprint::desk {

namespace {

constexpr int kPrinterListWidth = 380;  // pixels
constexpr int kPrinterListHeight = 90;  // about four printers
constexpr int kMarginBoxWidth = 70;

}  // namespace

PrinterWindow::PrinterWindow(dialog::PrinterSetup& model, QWidget* parent)
    : QDialog(parent), model_(model), widgets_([this] { Refresh(); }) {
  setWindowTitle(model.Caption());
  setObjectName(QStringLiteral("PrinterWindow"));

  QWidget* printers = widgets_.Make(model.PrinterList, this);
  printers->setMinimumWidth(kPrinterListWidth);
  printers->setFixedHeight(kPrinterListHeight);
  auto* problem = static_cast<QLabel*>(widgets_.Make(model.lblPrinterProblem, this));
  problem->setWordWrap(true);
  auto* orientation = new QHBoxLayout;
  orientation->addWidget(widgets_.Make(model.optPortrait, this));
  orientation->addWidget(widgets_.Make(model.optLandscape, this));
  orientation->addStretch(1);

  form_ = new QFormLayout;
  form_->addRow(QStringLiteral("Pri&nter:"), printers);
  form_->addRow(QString(), problem);
  form_->addRow(QStringLiteral("P&aper:"), widgets_.Make(model.PaperList, this));
  form_->addRow(QStringLiteral("Orientation:"), orientation);
  // Kept by index because this row holds a layout, not one widget, so Refresh cannot find it by
  // field as it does the other rows.
  orientationRow_ = form_->rowCount() - 1;
  // The buddy makes the "Pri&nter" mnemonic move focus to the printer list.
  static_cast<QLabel*>(form_->labelForField(printers))->setBuddy(printers);

  margins_ = new QGroupBox(QStringLiteral("Margins (inches)"), this);
  marginForm_ = new QFormLayout(margins_);
  for (auto [caption, box] :
       {std::pair{"&Top:", &model.txtMarginTop}, std::pair{"&Bottom:", &model.txtMarginBottom},
        std::pair{"Le&ft:", &model.txtMarginLeft}, std::pair{"&Right:", &model.txtMarginRight}}) {
    QWidget* edit = widgets_.Make(*box, margins_);
    edit->setFixedWidth(kMarginBoxWidth);
    marginForm_->addRow(QString::fromLatin1(caption), edit);
  }

  QHBoxLayout* buttons = widgets_.ButtonRow({&model.cmdOK, &model.cmdCancel}, this);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form_);
  layout->addWidget(margins_);
  layout->addStretch(1);
  layout->addLayout(buttons);
  Refresh();
  printers->setFocus();
}

QWidget* PrinterWindow::Widget(const std::string& name) const {
  dialog::Control* control = model_.FindControl(name);
  return control ? widgets_.WidgetOf(*control) : nullptr;
}

void PrinterWindow::Refresh() {
  widgets_.Refresh();
  // A hidden control takes its caption along.
  for (dialog::Control* c : std::initializer_list<dialog::Control*>{
           &model_.lblPrinterProblem, &model_.PaperList, &model_.txtMarginTop,
           &model_.txtMarginBottom, &model_.txtMarginLeft, &model_.txtMarginRight}) {
    QWidget* widget = widgets_.WidgetOf(*c);
    // Margin edits are children of the margins group, so their rows are in marginForm_; every
    // other listed control's row is in form_.
    QFormLayout* form = widget->parentWidget() == margins_ ? marginForm_ : form_;
    form->setRowVisible(widget, c->visible);
  }
  // The orientation row and the margins group show while any of their controls is visible, and
  // hide only when all are hidden.
  form_->setRowVisible(orientationRow_, model_.optPortrait.visible || model_.optLandscape.visible);
  margins_->setVisible(model_.txtMarginTop.visible || model_.txtMarginBottom.visible ||
                       model_.txtMarginLeft.visible || model_.txtMarginRight.visible);
  // The visibility check keeps the Refresh run from the constructor, before the window is shown,
  // from ending the dialog.
  if (model_.Closed() && isVisible()) done(model_.Accepted() ? Accepted : Rejected);
}

void PrinterWindow::accept() {
  // RunShowingErrors shows any error from the click. The dialog ends only if Refresh then finds
  // the model closed, so a click that leaves the model open keeps the window up.
  RunShowingErrors(this, [this] { model_.cmdOK.Click(); });
  Refresh();
}

void PrinterWindow::reject() {
  RunShowingErrors(this, [this] { model_.cmdCancel.Click(); });
  Refresh();
}

}  // namespace vantprint::desk
