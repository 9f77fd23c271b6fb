// PopupCalendar: a month calendar that picks one date. Launch record in: 1 the year, 2 the month
// (1 to 12), 3 and 4 the screen top and left in twips. Out: 1 "OK" and 2 the chosen date as a
// date serial in text, or 1 "CANCEL" (Escape, or a press outside the window).
//
// The month grid has seven columns (Sunday first) and six rows of day cells; days on which the
// board has a shooting day (a day separator's date) are marked, the day under the pointer is
// highlighted.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "component/component.h"
#include "dialog/controls.h"
#include "dialog/modal.h"

namespace vantprint::dialog {

class PopupCalendar : public ModalWindow {
 public:
  // Geometry of the month grid in picMonth, twips.
  static constexpr int kCellWidth = 420;
  static constexpr int kCellHeight = 300;
  static constexpr int kColumns = 7;
  static constexpr int kRows = 6;
  static constexpr int kWeekdayRowHeight = 300;  // the "SMTWTFS" row above the cells
  static constexpr int kWindowWidth = kCellWidth * kColumns;
  static constexpr int kWindowHeight = 2700;
  static constexpr int kRepeatInterval = 500;  // ms
  static constexpr int kFastInterval = 150;    // ms
  static constexpr const char* kWeekdayInitials = "SMTWTFS";

  explicit PopupCalendar(Component& c);
  ~PopupCalendar() override;

  void Load() override;
  void Activate() override {}
  bool IsLoaded() const override { return loaded_; }
  void Unload() override;

  // What is shown.
  int Year() const { return year_; }
  int Month() const { return month_; }
  std::string HeaderText() const;
  // The date serial of a grid cell (0 to 41), or nothing when the cell lies outside the month.
  std::optional<double> CellDate(int cell) const;
  bool IsMarked(double date) const { return marked_.count(static_cast<long>(date)) != 0; }
  std::optional<int> HighlightedCell() const { return highlighted_; }
  int Top() const { return top_; }
  int Left() const { return left_; }

  void OneMonthForward();
  void OneMonthBackward();
  void DrawCalendar();

  // Which day cell a point of the month grid falls on, if any.
  std::optional<int> PointOnDate(int x, int y) const;

  // Events of the window.
  void MonthMouseDown(int x, int y);
  void MonthMouseMove(int x, int y);
  void ArrowMouseDown(bool forward);
  void ArrowMouseUp();
  void ArrowDoubleClick() { RepeatLastMousedown(true); }
  void TimerTick() { RepeatLastMousedown(true); }
  void RepeatLastMousedown(bool fast);
  void MouseDownOutside();
  void KeyDown(int keyCode);

  Picture picMonthHeader{"picMonthHeader"};
  Picture picMonth{"picMonth"};
  Picture picPrev{"picPrev"};
  Picture picNext{"picNext"};
  Button Command1{"Command1", "Today"};
  bool timerEnabled = false;
  int timerInterval = kRepeatInterval;

  // The screen the window must stay on, twips.
  int screenWidth = 28800, screenHeight = 16200;

 private:
  void LoadShootingDays();
  void Close(const char* outcome);

  Component& c_;
  bool loaded_ = false;
  int year_ = 1900, month_ = 1;
  int top_ = 0, left_ = 0;
  bool lastForward_ = true;
  std::optional<int> highlighted_;
  std::set<long> marked_;
};

}  // namespace vantprint::dialog
