// The widgets of a dialog's control models: one Qt widget per control, named by the control's
// designer name, showing what the model holds (caption, entries, selection, value, enabled,
// visible) and handing the user's actions to the model's events. The model stays the one truth:
// after every action every widget is read again from its model, so a handler that hides a panel
// or refills a list shows at once.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "dialog/controls.h"

class QGridLayout;
class QHBoxLayout;
class QWidget;

namespace vantprint::desk {

// A caption of the models as a widget shows it: "&" marks the access key and "&&" is an "&", as in
// Qt, so the caption goes over unchanged.
QString Caption(const std::string& caption);

class ControlWidgets : public QObject {
 public:
  // afterAction runs after every action handed to a model (the window reads the models again and
  // closes when its model unloaded). An exception from a model's event is shown in a message box.
  explicit ControlWidgets(std::function<void()> afterAction);

  // The widget of a control, made once; null for the work controls that have none (grids,
  // pictures). A frame becomes a group box whose children the caller lays out.
  QWidget* Make(dialog::Control& control, QWidget* parent);
  // The widget made for a control; null when none was.
  QWidget* WidgetOf(const dialog::Control& control) const;

  // Lays out the children of a frame in a two-column grid: a label beside the list or text box it
  // names (the one just before it, else the one just after), controls at one height side by side,
  // everything else on a row of its own.
  void LayOut(QGridLayout& grid, const std::vector<dialog::Control*>& children, QWidget* parent);

  // A dialog's command buttons in a row at the right, the first the default (Enter presses it).
  QHBoxLayout* ButtonRow(const std::vector<dialog::Button*>& buttons, QWidget* parent);

  // Reads every widget from its model.
  void Refresh();

  // The widget that handed the last action to its model (the date picker opens below it).
  QWidget* LastActionWidget() const { return lastAction_; }

 private:
  struct Bound {
    dialog::Control* control;
    QWidget* widget;
    std::vector<std::string> shownItems;
  };
  void Act(QWidget* widget, const std::function<void()>& action);
  void RefreshOne(Bound& bound);

  std::function<void()> afterAction_;
  std::vector<Bound> bound_;
  bool refreshing_ = false;
  QWidget* lastAction_ = nullptr;
};

// A message box over the parent with the text as it is (never read as markup); returns when it is
// closed.
void PlainMessage(QWidget* parent, int icon, const QString& text);

// Runs a model's event, showing an error it raises in a critical message box over the parent.
void RunShowingErrors(QWidget* parent, const std::function<void()>& action);

}  // namespace vantprint::desk
