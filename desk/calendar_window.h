// The date picker on the screen: the month calendar's model drawn as a small borderless popup.
// The month grid is drawn from the model (its cells, the marked shooting days, the highlighted
// day) and the pointer's moves and presses go back to it in the model's twips.
#pragma once

#include <QDialog>

#include "dialog/popup_calendar.h"

class QLabel;
class QTimer;

namespace vantprint::desk {

class CalendarWindow : public QDialog {
 public:
  // The model must be loaded.
  CalendarWindow(dialog::PopupCalendar& model, QWidget* parent = nullptr);

  // Reads the model again, and closes the window once the model unloaded.
  void Refresh();
  QWidget* MonthGrid() const { return month_; }
  // The pixel point of a grid cell's centre, within the month grid.
  static QPoint CellCentre(int cell);

  // The calendar is drawn at one pixel for this many of the model's twips.
  static constexpr int kTwipsPerPixel = 10;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;  // outside the window: cancels

 private:
  void Act(const std::function<void()>& action);

  dialog::PopupCalendar& model_;
  QLabel* header_;
  QWidget* month_;
  QTimer* repeat_;
};

// Shows the date picker modally at a screen point (pixels); returns once it has unloaded.
void ShowCalendarModal(dialog::PopupCalendar& model, QWidget* owner, QPoint at);

}  // namespace vantprint::desk
