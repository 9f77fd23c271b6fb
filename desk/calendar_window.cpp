/*
 * Shows the month calendar model as a small Qt popup, converting between screen pixels and the
 * model's twips at kTwipsPerPixel twips per pixel. Every user action (grid moves and presses,
 * arrow presses and releases, the Command1 button, keys, presses outside, timer ticks) is wrapped
 * in Act, which runs the model's event with errors shown and then calls Refresh. Refresh reads the
 * model back: it sets the header text, repaints the grid, starts or stops the repeat timer to
 * match the model, and ends the dialog once the model has unloaded. ShowCalendarModal loads the
 * model, runs the window modally, and unloads the model if it is still loaded.
 */
#include "calendar_window.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "control_widgets.h"
#include "data/civil_date.h"

namespace vantprint::desk {

namespace {

using Model = dialog::PopupCalendar;
// Twips per screen pixel; for example, a pixel point (15, 30) becomes the model point (150, 300).
constexpr int kPx = CalendarWindow::kTwipsPerPixel;
// Fill for a cell whose date the model marks; the highlight fill below takes precedence over it.
const QColor kShootingDay(255, 236, 170);
const QColor kHighlight(60, 120, 215);

// The month grid: weekday initials over six rows of day cells, painted from the model.
class MonthGridView : public QWidget {
 public:
  // act_ is the window's Act, so grid events also end in a Refresh of the whole window.
  MonthGridView(Model& model, std::function<void(std::function<void()>)> act, QWidget* parent)
      : QWidget(parent), model_(model), act_(std::move(act)) {
    setObjectName(QStringLiteral("picMonth"));
    // The width is the model's window width, and the height is the weekday row plus every cell
    // row, both converted from twips by integer division.
    setFixedSize(Model::kWindowWidth / kPx,
                 (Model::kWeekdayRowHeight + Model::kCellHeight * Model::kRows) / kPx);
    // Without mouse tracking, moves with no button held would never reach MonthMouseMove.
    setMouseTracking(true);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const int cw = Model::kCellWidth / kPx, ch = Model::kCellHeight / kPx;
    const int top = Model::kWeekdayRowHeight / kPx;
    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    for (int col = 0; col < Model::kColumns; ++col) {
      p.drawText(QRect(col * cw, 0, cw, top), Qt::AlignCenter,
                 QString(QChar(Model::kWeekdayInitials[col])));
    }
    p.setFont(font());
    for (int cell = 0; cell < Model::kColumns * Model::kRows; ++cell) {
      // A cell for which the model gives no date is left blank, and it gets no fill or number.
      std::optional<double> date = model_.CellDate(cell);
      if (!date) continue;
      // Cells are numbered row by row: the column is cell % kColumns and the row is cell /
      // kColumns, drawn below the weekday row.
      QRect box((cell % Model::kColumns) * cw, top + (cell / Model::kColumns) * ch, cw, ch);
      bool highlighted = model_.HighlightedCell() == cell;
      if (highlighted) {
        p.fillRect(box.adjusted(1, 1, -1, -1), kHighlight);
      } else if (model_.IsMarked(*date)) {
        p.fillRect(box.adjusted(1, 1, -1, -1), kShootingDay);
      }
      p.setPen(highlighted ? Qt::white : Qt::black);
      // The serial day is truncated to a whole day before conversion, and only its day of the
      // month is drawn.
      CivilDate day = CivilOfSerialDay(static_cast<long long>(*date));
      p.drawText(box, Qt::AlignCenter, QString::number(day.day));
    }
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    QPoint at = e->position().toPoint();
    // Pixel coordinates are scaled back to twips before they reach the model.
    act_([this, at] { model_.MonthMouseMove(at.x() * kPx, at.y() * kPx); });
  }
  void mousePressEvent(QMouseEvent* e) override {
    QPoint at = e->position().toPoint();
    act_([this, at] { model_.MonthMouseDown(at.x() * kPx, at.y() * kPx); });
  }
  void leaveEvent(QEvent*) override {
    // Leaving the grid sends (-1, -1), a point above and to the left of every cell.
    act_([this] { model_.MonthMouseMove(-1, -1); });
  }

 private:
  Model& model_;
  std::function<void(std::function<void()>)> act_;
};

}  // namespace

// As a Qt::Popup, the window also receives presses made outside it, which mousePressEvent passes
// to the model.
CalendarWindow::CalendarWindow(Model& model, QWidget* parent)
    : QDialog(parent, Qt::Popup), model_(model) {
  setObjectName(QStringLiteral("PopupCalendar"));
  auto act = [this](std::function<void()> action) { Act(action); };
  // Press and release go to the model separately, so the model decides when held arrows repeat;
  // the timer below only follows the model's timerEnabled and timerInterval.
  auto arrow = [&](Qt::ArrowType type, const char* name, bool forward) {
    auto* button = new QToolButton(this);
    button->setArrowType(type);
    button->setObjectName(QString::fromLatin1(name));
    connect(button, &QToolButton::pressed, this,
            [this, forward] { Act([this, forward] { model_.ArrowMouseDown(forward); }); });
    connect(button, &QToolButton::released, this,
            [this] { Act([this] { model_.ArrowMouseUp(); }); });
    return button;
  };
  header_ = new QLabel(this);
  header_->setObjectName(QStringLiteral("picMonthHeader"));
  header_->setAlignment(Qt::AlignCenter);
  QFont bold = header_->font();
  bold.setBold(true);
  header_->setFont(bold);
  auto* top = new QHBoxLayout;
  top->addWidget(arrow(Qt::LeftArrow, "picPrev", false));
  top->addWidget(header_, 1);
  top->addWidget(arrow(Qt::RightArrow, "picNext", true));
  month_ = new MonthGridView(model_, act, this);
  auto* today = new QPushButton(Caption(model_.Command1.caption), this);
  today->setObjectName(QStringLiteral("Command1"));
  connect(today, &QPushButton::clicked, this, [this] { Act([this] { model_.Command1.Click(); }); });
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addLayout(top);
  layout->addWidget(month_);
  layout->addWidget(today);

  // The arrows repeat while held, as the model's timer says.
  repeat_ = new QTimer(this);
  // Ticks also go through Act, so each tick's Refresh can stop the timer or change its interval.
  connect(repeat_, &QTimer::timeout, this, [this] { Act([this] { model_.TimerTick(); }); });
  // Fills the header and sets the timer before the window is first shown; the isVisible check in
  // Refresh keeps this call from closing it.
  Refresh();
}

// Refresh runs even when the action threw, so the window always shows what the model holds
// afterwards.
void CalendarWindow::Act(const std::function<void()>& action) {
  RunShowingErrors(this, action);
  Refresh();
}

void CalendarWindow::Refresh() {
  header_->setText(QString::fromStdString(model_.HeaderText()));
  month_->update();
  if (model_.timerEnabled) {
    // The timer is restarted only when it is idle or its interval has changed, because start()
    // resets the countdown and a Refresh after every mouse move would otherwise keep postponing
    // the tick.
    if (!repeat_->isActive() || repeat_->interval() != model_.timerInterval) {
      repeat_->start(model_.timerInterval);
    }
  } else {
    repeat_->stop();
  }
  // done() ends the exec() loop in ShowCalendarModal.
  if (!model_.IsLoaded() && isVisible()) done(QDialog::Accepted);
}

// Uses the same cell arithmetic as the grid painter, in twips, and halves a cell's size to reach
// its middle before converting to pixels.
QPoint CalendarWindow::CellCentre(int cell) {
  return QPoint(((cell % Model::kColumns) * Model::kCellWidth + Model::kCellWidth / 2) / kPx,
                (Model::kWeekdayRowHeight + (cell / Model::kColumns) * Model::kCellHeight +
                 Model::kCellHeight / 2) /
                    kPx);
}

void CalendarWindow::keyPressEvent(QKeyEvent* event) {
  // Only Escape, Left and Right are mapped; any other key is dropped. Escape is not passed on to
  // QDialog either, so the model, not the dialog, decides whether Escape closes the window.
  int key = event->key() == Qt::Key_Escape  ? dialog::kKeyEscape
            : event->key() == Qt::Key_Left  ? dialog::kKeyLeft
            : event->key() == Qt::Key_Right ? dialog::kKeyRight
                                            : 0;
  if (key) Act([this, key] { model_.KeyDown(key); });
}

void CalendarWindow::mousePressEvent(QMouseEvent* event) {
  // A popup sees the presses outside it too.
  if (!rect().contains(event->position().toPoint())) {
    Act([this] { model_.MouseDownOutside(); });
    return;
  }
  // Presses inside the window get the dialog's usual handling.
  QDialog::mousePressEvent(event);
}

void ShowCalendarModal(Model& model, QWidget* owner, QPoint at) {
  // Loading can fail to leave the model loaded, and then no window is shown.
  model.Load();
  if (!model.IsLoaded()) return;
  CalendarWindow window(model, owner);
  window.move(at);
  window.exec();
  // The model may already have unloaded itself, which is what closed the window; unloading is done
  // only if it has not.
  if (model.IsLoaded()) model.Unload();
}

}  // namespace vantprint::desk
