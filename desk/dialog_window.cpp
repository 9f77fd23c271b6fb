/*
 * Builds the report selection window from the PrintingDialog model. The left column holds the list
 * and its switches, the right column holds option panels built recursively from the model's
 * frames, and the two command buttons sit below. widgets_ pairs each control with its widget and
 * calls Refresh when a widget reports a change. Refresh re-reads every widget, mirrors the model's
 * enabled flag and ends the dialog once the model has unloaded. Escape and the close box are
 * passed to the model as a key press and a click on Command2, so the model decides whether the
 * window closes.
 */
#include "dialog_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>

namespace vantprint::desk {

namespace {

constexpr int kReportListWidth = 250;  // pixels
constexpr int kPanelColumnWidth = 420;

// Returns only direct children, in the order All() gives. Controls of inner frames are collected
// when those frames are built.
std::vector<dialog::Control*> ChildrenOf(const dialog::ControlSet& controls,
                                         const dialog::Control* frame) {
  std::vector<dialog::Control*> children;
  for (dialog::Control* c : controls.All()) {
    if (c->container == frame) children.push_back(c);
  }
  return children;
}

}  // namespace

ReportDialogWindow::ReportDialogWindow(dialog::PrintingDialog& model, QWidget* parent)
    : QDialog(parent), model_(model), widgets_([this] { Refresh(); }) {
  setWindowTitle(dialog::PrintingDialog::kCaption);
  setObjectName(QStringLiteral("PrintingDialog"));

  // The report list and the switches under it.
  auto* left = new QVBoxLayout;
  for (dialog::Control* c : std::initializer_list<dialog::Control*>{
           &model.Label1, &model.ReportList, &model.optAllReports, &model.optContextReports,
           &model.chkCreateDocument}) {
    // The list takes all spare height (stretch 1); the switches keep their own height.
    left->addWidget(widgets_.Make(*c, this), c == &model.ReportList ? 1 : 0);
  }
  widgets_.WidgetOf(model.ReportList)->setFixedWidth(kReportListWidth);

  // The option panels, each with the controls the model puts in it (inner panels too).
  auto* right = new QVBoxLayout;
  // Held in a std::function so the lambda can call itself for inner frames.
  std::function<void(dialog::Control&, QWidget*)> buildFrame = [&](dialog::Control& frame,
                                                                   QWidget* parentWidget) {
    auto* box = widgets_.Make(frame, parentWidget);
    auto* grid = new QGridLayout(box);
    std::vector<dialog::Control*> children = ChildrenOf(model.Controls(), &frame);
    std::vector<dialog::Control*> plain;
    for (dialog::Control* child : children) {
      if (child->Kind() == dialog::ControlKind::Frame) {
        // Runs of plain controls between inner frames each get their own grid, so the order is
        // kept. For example, children A, B, frame F, C give rows [A B], F, [C].
        if (!plain.empty()) {
          auto* part = new QGridLayout;
          widgets_.LayOut(*part, plain, box);
          grid->addLayout(part, grid->rowCount(), 0, 1, 3);
          plain.clear();
        }
        buildFrame(*child, box);
        // Each piece spans the grid's three columns at the next free row.
        grid->addWidget(widgets_.WidgetOf(*child), grid->rowCount(), 0, 1, 3);
      } else {
        plain.push_back(child);
      }
    }
    if (!plain.empty()) {
      auto* part = new QGridLayout;
      widgets_.LayOut(*part, plain, box);
      grid->addLayout(part, grid->rowCount(), 0, 1, 3);
    }
    // Only top-level frames join the right column. An inner frame is placed in its parent's grid
    // by the caller.
    if (frame.container == nullptr) right->addWidget(box);
  };
  for (dialog::Frame* panel : model.OptionPanels()) buildFrame(*panel, this);
  right->addStretch(1);
  auto* panels = new QWidget(this);
  panels->setLayout(right);
  panels->setMinimumWidth(kPanelColumnWidth);

  auto* columns = new QHBoxLayout;
  columns->addLayout(left);
  columns->addWidget(panels, 1);

  QHBoxLayout* buttons = widgets_.ButtonRow({&model.Command1, &model.Command2}, this);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns, 1);
  layout->addLayout(buttons);
  if (model.topmost) setWindowFlag(Qt::WindowStaysOnTopHint, true);
  Refresh();
}

QWidget* ReportDialogWindow::Widget(const std::string& name) const {
  dialog::Control* control = model_.FindControl(name);
  return control ? widgets_.WidgetOf(*control) : nullptr;
}

void ReportDialogWindow::Refresh() {
  widgets_.Refresh();
  // The printer confirmation greys the dialog while it is up.
  setEnabled(model_.enabled);
  // The visibility check matters because the constructor also calls Refresh, before the window is
  // shown.
  if (!model_.IsLoaded() && isVisible()) done(QDialog::Accepted);
}

QPoint ReportDialogWindow::PickerPosition() const {
  QWidget* button = widgets_.LastActionWidget();
  // With no action button used yet, the picker opens at the window's centre.
  if (!button) return mapToGlobal(rect().center());
  // This is the button's bottom-left corner, in screen coordinates.
  return button->mapToGlobal(QPoint(0, button->height()));
}

void ReportDialogWindow::reject() {
  // Escape reaches the model as a key press instead of QDialog's own reject. The window then
  // closes only if the model unloads, which Refresh detects.
  RunShowingErrors(this, [this] { model_.KeyDown(dialog::kKeyEscape); });
  Refresh();
}

void ReportDialogWindow::closeEvent(QCloseEvent* event) {
  // The window's close box does what "C&lose" does.
  if (model_.IsLoaded()) RunShowingErrors(this, [this] { model_.Command2.Click(); });
  event->accept();
  Refresh();
}

}  // namespace vantprint::desk
