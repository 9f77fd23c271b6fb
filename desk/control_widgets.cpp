/*
 * Builds a Qt widget for each dialog control model, wires each widget's user signal into the
 * model's event through Act, and repaints every widget from its model through RefreshOne. Each
 * widget is recorded in bound_ with its control, plus the list texts it last showed so that lists
 * are refilled only when their entries change. Act shows any exception in a message box and then
 * calls the owner's afterAction, which is expected to call Refresh. During Refresh, both
 * refreshing_ and a per-widget QSignalBlocker keep the programmatic updates from being sent back
 * to the models as user actions. LayOut arranges a frame's children in a three-column grid,
 * pairing labels with their entry controls and grouping controls that share a top.
 */
#include "control_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <exception>

#include "desk_ui.h"

namespace vantprint::desk {

namespace {

using dialog::Control;
using dialog::ControlKind;

// The minimum list height in pixels.
constexpr int kListBoxHeight = 110;  // pixels: about six entries
// The pixel width given to a button that has no caption and shows only an ellipsis.
constexpr int kEmptyButtonWidth = 28;

// The entry kinds are the ones LayOut pairs with a neighbouring label.
bool IsEntry(const Control* c) {
  return c->Kind() == ControlKind::ComboBox || c->Kind() == ControlKind::ListBox ||
         c->Kind() == ControlKind::TextBox;
}

// Only the texts are compared, so a change in an entry's other fields alone does not cause a
// refill.
std::vector<std::string> ItemTexts(const dialog::ListControl& list) {
  std::vector<std::string> texts;
  texts.reserve(list.Items().size());
  for (const dialog::ListItem& item : list.Items()) texts.push_back(item.text);
  return texts;
}

}  // namespace

QString Caption(const std::string& caption) {
  return QString::fromStdString(caption);
}

// icon is cast straight to QMessageBox::Icon, so callers pass that enum's values.
void PlainMessage(QWidget* parent, int icon, const QString& text) {
  QMessageBox box(static_cast<QMessageBox::Icon>(icon), kProgramTitle, text, QMessageBox::Ok,
                  parent);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

// Only std::exception is caught; anything else propagates to the caller.
void RunShowingErrors(QWidget* parent, const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& e) {
    PlainMessage(parent, QMessageBox::Critical, QString::fromStdString(e.what()));
  }
}

ControlWidgets::ControlWidgets(std::function<void()> afterAction)
    : afterAction_(std::move(afterAction)) {}

// The error box is parented to the widget's top-level window, and afterAction_ runs even when the
// model's event threw.
void ControlWidgets::Act(QWidget* widget, const std::function<void()>& action) {
  // Ignores signals that a widget emits while Refresh is setting it from its model.
  if (refreshing_) return;
  lastAction_ = widget;
  RunShowingErrors(widget->window(), action);
  if (afterAction_) afterAction_();
}

QWidget* ControlWidgets::Make(Control& control, QWidget* parent) {
  QWidget* widget = nullptr;
  switch (control.Kind()) {
    case ControlKind::Frame: {
      auto* box = new QGroupBox(Caption(control.caption), parent);
      if (control.caption.empty()) box->setFlat(true);
      widget = box;
      break;
    }
    case ControlKind::Label: {
      auto* label = new QLabel(Caption(control.caption), parent);
      label->setTextFormat(Qt::PlainText);
      widget = label;
      break;
    }
    case ControlKind::Button: {
      auto* button = new QPushButton(parent);
      // A button without a caption opens a picker: it shows an ellipsis.
      if (control.caption.empty()) {
        button->setText(QStringLiteral("…"));
        button->setFixedWidth(kEmptyButtonWidth);
      }
      connect(button, &QPushButton::clicked, this,
              [this, button, &control] { Act(button, [&control] { control.Click(); }); });
      widget = button;
      break;
    }
    case ControlKind::CheckBox: {
      auto* box = new QCheckBox(parent);
      // The cast relies on a CheckBox kind always being a dialog::CheckBox.
      auto& model = static_cast<dialog::CheckBox&>(control);
      // clicked fires only on user clicks, so Qt's tristate cycling never reaches the model; the
      // model's value sets the state on Refresh.
      connect(box, &QCheckBox::clicked, this, [this, box, &model](bool checked) {
        Act(box, [&model, checked] { model.SetValue(checked ? 1 : 0); });
      });
      widget = box;
      break;
    }
    case ControlKind::OptionButton: {
      auto* button = new QRadioButton(parent);
      // The model keeps its groups; the widgets only show them.
      button->setAutoExclusive(false);
      auto& model = static_cast<dialog::OptionButton&>(control);
      connect(button, &QRadioButton::clicked, this,
              [this, button, &model] { Act(button, [&model] { model.Choose(); }); });
      widget = button;
      break;
    }
    case ControlKind::TextBox: {
      auto* edit = new QLineEdit(parent);
      auto& model = static_cast<dialog::TextBox&>(control);
      // textEdited fires only for user edits, not for setText in RefreshOne.
      connect(edit, &QLineEdit::textEdited, this, [this, edit, &model](const QString& text) {
        Act(edit, [&model, text] { model.SetText(text.toStdString()); });
      });
      widget = edit;
      break;
    }
    case ControlKind::ComboBox: {
      auto* combo = new QComboBox(parent);
      combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
      combo->setMinimumContentsLength(18);
      auto& model = static_cast<dialog::ListControl&>(control);
      // activated fires only when the user chooses an entry, not when setCurrentIndex is called.
      connect(combo, &QComboBox::activated, this, [this, combo, &model](int index) {
        Act(combo, [&model, index] { model.SetListIndex(index); });
      });
      widget = combo;
      break;
    }
    case ControlKind::ListBox: {
      auto* list = new QListWidget(parent);
      list->setMinimumHeight(kListBoxHeight);
      auto& model = static_cast<dialog::ListControl&>(control);
      // currentRowChanged also fires on clear() and setCurrentRow(), but those happen only in
      // RefreshOne, where the widget's signals are blocked; a row of -1 means nothing is selected
      // and is never sent.
      connect(list, &QListWidget::currentRowChanged, this, [this, list, &model](int row) {
        if (row >= 0) Act(list, [&model, row] { model.SetListIndex(row); });
      });
      connect(list, &QListWidget::itemDoubleClicked, this,
              [this, list, &model] { Act(list, [&model] { model.DoubleClick(); }); });
      widget = list;
      break;
    }
    case ControlKind::Grid:
    case ControlKind::Picture:
      // The early return skips naming and binding, so WidgetOf returns null for these controls.
      return nullptr;
  }
  widget->setObjectName(QString::fromStdString(control.Name()));
  // RefreshOne runs at once, so a new widget shows its model's state before it is laid out.
  bound_.push_back({&control, widget, {}});
  RefreshOne(bound_.back());
  return widget;
}

QHBoxLayout* ControlWidgets::ButtonRow(const std::vector<dialog::Button*>& buttons,
                                       QWidget* parent) {
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  for (dialog::Button* b : buttons) {
    // The cast relies on Make returning a QPushButton for every Button control.
    auto* button = static_cast<QPushButton*>(Make(*b, parent));
    // With auto-default off, moving focus between buttons does not change which one Enter presses.
    button->setAutoDefault(false);
    row->addWidget(button);
  }
  if (!buttons.empty()) static_cast<QPushButton*>(WidgetOf(*buttons.front()))->setDefault(true);
  return row;
}

QWidget* ControlWidgets::WidgetOf(const Control& control) const {
  // A linear search that returns the first widget bound to that control.
  for (const Bound& b : bound_) {
    if (b.control == &control) return b.widget;
  }
  return nullptr;
}

void ControlWidgets::LayOut(QGridLayout& grid, const std::vector<Control*>& children,
                            QWidget* parent) {
  // placed stops controls already pulled into an earlier row from being laid out again.
  std::vector<bool> placed(children.size(), false);
  int row = 0;
  for (size_t i = 0; i < children.size(); ++i) {
    if (placed[i]) continue;
    placed[i] = true;
    Control* first = children[i];
    std::vector<Control*> line{first};
    Control* next = i + 1 < children.size() && !placed[i + 1] ? children[i + 1] : nullptr;
    // An entry followed by a label is shown label first; for example [TextBox B, Label A] gives
    // row 0 as A then B.
    if (next && IsEntry(first) && next->Kind() == ControlKind::Label) {
      line = {next, first};
      placed[i + 1] = true;
    } else if (next && first->Kind() == ControlKind::Label && IsEntry(next)) {
      line.push_back(next);
      placed[i + 1] = true;
    }
    // Controls the designer placed at one height share the row.
    for (size_t j = i + 1; j < children.size(); ++j) {
      // A top of 0 never groups controls, so controls with no designer height each keep their own
      // row.
      if (!placed[j] && first->top != 0 && children[j]->top == first->top) {
        line.push_back(children[j]);
        placed[j] = true;
      }
    }
    int column = 0;
    for (size_t k = 0; k < line.size(); ++k) {
      QWidget* widget = Make(*line[k], parent);
      // A control without a widget takes no column, so the next control takes its place.
      if (!widget) continue;
      bool last = k + 1 == line.size();
      // A lone control spans the row; the last of a row takes what is left.
      int span = line.size() == 1 ? 3 : (last ? 3 - column : 1);
      grid.addWidget(widget, row, column, 1, span);
      column += span;
    }
    ++row;
  }
  // Column 1 takes all extra width, so entries stretch while their labels keep their natural
  // width.
  grid.setColumnStretch(1, 1);
}

// Every bound widget is rewritten from its model on each call; refreshing_ is cleared afterwards,
// so later user signals reach Act again.
void ControlWidgets::Refresh() {
  refreshing_ = true;
  for (Bound& bound : bound_) RefreshOne(bound);
  refreshing_ = false;
}

void ControlWidgets::RefreshOne(Bound& bound) {
  Control& control = *bound.control;
  QWidget* widget = bound.widget;
  // Blocks the widget's own signals for this call, so setting its value does not re-enter the
  // model.
  QSignalBlocker quiet(widget);
  widget->setEnabled(control.enabled);
  switch (control.Kind()) {
    case ControlKind::Frame:
      // A frame made without a caption keeps its empty, flat title.
      if (!control.caption.empty()) {
        static_cast<QGroupBox*>(widget)->setTitle(Caption(control.caption));
      }
      break;
    case ControlKind::Label:
      static_cast<QLabel*>(widget)->setText(Caption(control.caption));
      break;
    case ControlKind::Button:
      // A button made without a caption keeps its ellipsis.
      if (!control.caption.empty()) {
        static_cast<QPushButton*>(widget)->setText(Caption(control.caption));
      }
      break;
    case ControlKind::CheckBox: {
      auto* box = static_cast<QCheckBox*>(widget);
      const auto& model = static_cast<const dialog::CheckBox&>(control);
      box->setText(Caption(control.caption));
      // A value of 1 shows as checked, 2 as partially checked, and any other value as unchecked.
      box->setCheckState(model.Value() == 1   ? Qt::Checked
                         : model.Value() == 2 ? Qt::PartiallyChecked
                                              : Qt::Unchecked);
      break;
    }
    case ControlKind::OptionButton: {
      auto* button = static_cast<QRadioButton*>(widget);
      button->setText(Caption(control.caption));
      button->setChecked(static_cast<const dialog::OptionButton&>(control).Value());
      break;
    }
    case ControlKind::TextBox: {
      auto* edit = static_cast<QLineEdit*>(widget);
      QString text = QString::fromStdString(static_cast<const dialog::TextBox&>(control).Text());
      // setText would move the cursor to the end, so the text is replaced only when the model's
      // text differs from what is shown.
      if (edit->text() != text) edit->setText(text);
      break;
    }
    case ControlKind::ComboBox:
    case ControlKind::ListBox: {
      const auto& model = static_cast<const dialog::ListControl&>(control);
      std::vector<std::string> texts = ItemTexts(model);
      // Refilling only when the texts change avoids rebuilding the list, and losing its scroll
      // position, on every refresh.
      bool refill = texts != bound.shownItems;
      if (control.Kind() == ControlKind::ComboBox) {
        auto* combo = static_cast<QComboBox*>(widget);
        if (refill) {
          combo->clear();
          for (const std::string& text : texts) combo->addItem(QString::fromStdString(text));
        }
        // The current index is set on every refresh, even when the entries are unchanged.
        combo->setCurrentIndex(model.ListIndex());
      } else {
        auto* list = static_cast<QListWidget*>(widget);
        if (refill) {
          list->clear();
          for (const std::string& text : texts) list->addItem(QString::fromStdString(text));
        }
        list->setCurrentRow(model.ListIndex());
      }
      // Records what the widget now shows, for the next comparison.
      bound.shownItems = std::move(texts);
      break;
    }
    case ControlKind::Grid:
    case ControlKind::Picture:
      break;
  }
  // Visibility is set last, after the contents, for every kind of control.
  widget->setVisible(control.visible);
}

}  // namespace vantprint::desk
