/*
 * Runs the month picker: Load reads the year, month and position from the launch record, marks the
 * board's shooting days and draws. The arrows, keys, timer and "Today" button change the shown
 * month, and each change redraws. A press on a day or a cancel writes the outcome back into the
 * launch record and unloads the window, which is how ShowModal's caller learns the result.
 */
#include "dialog/popup_calendar.h"

#include <algorithm>

#include "component/query_helpers.h"
#include "data/data.h"
#include "dialog/dialog_support.h"

namespace vantprint::dialog {

PopupCalendar::PopupCalendar(Component& c) : c_(c) {
  Command1.onClick = [this] {
    // Without a clock the zeroed tm gives January 1900.
    std::tm now = c_.clock ? c_.clock->Now() : std::tm{};
    year_ = now.tm_year + 1900;
    month_ = now.tm_mon + 1;
    DrawCalendar();
  };
}

PopupCalendar::~PopupCalendar() = default;

void PopupCalendar::Load() {
  LaunchRecord& record = c_.launchRecord;
  year_ = NumberOf(record[1]);
  month_ = std::clamp(NumberOf(record[2]), 1, 12);
  // The window opens at the given place, moved so that it stays on the screen.
  top_ = std::clamp(NumberOf(record[3]), 0, std::max(0, screenHeight - kWindowHeight));
  left_ = std::clamp(NumberOf(record[4]), 0, std::max(0, screenWidth - kWindowWidth));
  // The inputs are cleared so that a window closed without an outcome leaves fields 1 and up
  // blank.
  for (size_t i = 1; i < record.size(); ++i) record[i].clear();
  loaded_ = true;
  LoadShootingDays();
  DrawCalendar();
}

void PopupCalendar::LoadShootingDays() {
  marked_.clear();
  Recordset days = ROsqlString(
      c_,
      "SELECT NAME FROM SCD WHERE SEPARATOR_STRIP = True AND FLAGS LIKE \"2*\" AND SEQ_NUM >= 0 "
      "ORDER BY SEQ_NUM");
  for (; !days.IsEOF(); days.MoveNext()) {
    // The first ten characters of NAME are read as the stored date; unreadable ones give 0 and are
    // skipped.
    double date = StoredDateSerial(FieldText(days, "NAME").substr(0, 10));
    // Dates are kept as whole days so IsMarked matches any serial of that day.
    if (date != 0) marked_.insert(static_cast<long>(date));
  }
  CloseRecordset(days);
}

void PopupCalendar::Unload() {
  timerEnabled = false;
  loaded_ = false;
}

std::string PopupCalendar::HeaderText() const {
  return MonthYearText(year_, month_);
}

std::optional<double> PopupCalendar::CellDate(int cell) const {
  if (cell < 0 || cell >= kColumns * kRows) return std::nullopt;
  double first = SerialOfCivil(year_, month_, 1);
  // Cells run Sunday first, so when the 1st is a Tuesday (weekday 2) cell 0 gives day -1 (no date)
  // and cell 2 gives day 1.
  int day = cell - WeekdayOfSerial(first) + 1;
  if (day < 1 || day > DaysInMonth(year_, month_)) return std::nullopt;
  return first + day - 1;
}

void PopupCalendar::OneMonthForward() {
  if (++month_ > 12) {
    month_ = 1;
    ++year_;
  }
  DrawCalendar();
}

void PopupCalendar::OneMonthBackward() {
  if (--month_ < 1) {
    month_ = 12;
    --year_;
  }
  DrawCalendar();
}

void PopupCalendar::DrawCalendar() {
  // The front end draws from HeaderText, CellDate, IsMarked and HighlightedCell; a highlight
  // that fell off the month's days goes.
  if (highlighted_ && !CellDate(*highlighted_)) highlighted_.reset();
}

std::optional<int> PopupCalendar::PointOnDate(int x, int y) const {
  int gridY = y - kWeekdayRowHeight;
  // The weekday row above the cells is taken off first; points above it or beyond the six rows and
  // seven columns fall on no cell.
  if (x < 0 || gridY < 0 || x >= kCellWidth * kColumns || gridY >= kCellHeight * kRows) {
    return std::nullopt;
  }
  // For x 900 and y 700, gridY is 400, so row 1 and column 2 give cell 9.
  int cell = (gridY / kCellHeight) * kColumns + x / kCellWidth;
  if (!CellDate(cell)) return std::nullopt;
  return cell;
}

void PopupCalendar::MonthMouseDown(int x, int y) {
  std::optional<int> cell = PointOnDate(x, y);
  if (!cell) return;
  c_.launchRecord[1] = "OK";
  c_.launchRecord[2] = NumberText(*CellDate(*cell));
  Unload();
}

void PopupCalendar::MonthMouseMove(int x, int y) {
  highlighted_ = PointOnDate(x, y);
  DrawCalendar();
}

void PopupCalendar::ArrowMouseDown(bool forward) {
  lastForward_ = forward;
  forward ? OneMonthForward() : OneMonthBackward();
  // Holding the arrow keeps stepping on each timer tick until ArrowMouseUp stops the timer and
  // restores the slow interval.
  timerEnabled = true;
}

void PopupCalendar::ArrowMouseUp() {
  timerEnabled = false;
  timerInterval = kRepeatInterval;
}

void PopupCalendar::RepeatLastMousedown(bool fast) {
  // Ticks and double-clicks pass true, so repeats after the first run at the fast interval.
  if (fast) timerInterval = kFastInterval;
  lastForward_ ? OneMonthForward() : OneMonthBackward();
}

void PopupCalendar::MouseDownOutside() {
  Close("CANCEL");
}

void PopupCalendar::KeyDown(int keyCode) {
  switch (keyCode) {
    case kKeyEscape:
      Close("CANCEL");
      break;
    case kKeyRight:
      OneMonthForward();
      break;
    case kKeyLeft:
      OneMonthBackward();
      break;
    default:
      break;
  }
}

void PopupCalendar::Close(const char* outcome) {
  c_.launchRecord[1] = outcome;
  Unload();
}

}  // namespace vantprint::dialog
