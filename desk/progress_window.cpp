/*
 * Shows a WaitBox model as a modal dialog with a title, caption line, percentage bar and Cancel
 * button, and runs the model's job while that dialog is up. Refresh copies the model's state onto
 * the widgets. Cancel and Escape call PressCancel, and a timer polls the model's commands every
 * 100 ms while it is loaded. ShowProgressModal makes the window and puts it in the caller's
 * current pointer for the job's length. It then loads and activates the model and deletes the
 * window afterwards, restoring the previous pointer whether the job returns or throws.
 */
#include "progress_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace vantprint::desk {

namespace {

constexpr int kWindowWidth = 380;    // pixels
constexpr int kCommandPollMs = 100;  // how often the window takes commands while idle
constexpr const char* kDefaultTitle = "Printing";

}  // namespace

ProgressWindow::ProgressWindow(WaitBox& model, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), model_(model) {
  setObjectName(QStringLiteral("WaitBox"));
  setModal(true);
  setFixedWidth(kWindowWidth);
  pleaseWait_ = new QLabel(kPleaseWait, this);
  QFont bold = pleaseWait_->font();
  bold.setBold(true);
  pleaseWait_->setFont(bold);
  captionLine_ = new QLabel(this);
  captionLine_->setObjectName(QStringLiteral("Label3"));
  captionLine_->setWordWrap(true);
  captionLine_->setTextFormat(Qt::PlainText);
  bar_ = new QProgressBar(this);
  bar_->setObjectName(QStringLiteral("ProgressBar"));
  bar_->setRange(0, 100);
  cancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
  cancel_->setObjectName(QStringLiteral("Command1"));
  connect(cancel_, &QPushButton::clicked, this, [this] { model_.PressCancel(); });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pleaseWait_);
  layout->addWidget(captionLine_);
  layout->addWidget(bar_);
  layout->addLayout(buttons);

  commands_ = new QTimer(this);
  connect(commands_, &QTimer::timeout, this, [this] {
    // The timer starts before ShowProgressModal loads the model, so it polls only while the model
    // is loaded.
    if (model_.IsLoaded()) model_.PollCommands();
  });
  commands_->start(kCommandPollMs);
  Refresh();
}

void ProgressWindow::Refresh() {
  QString title = QString::fromStdString(model_.Title());
  setWindowTitle(title.isEmpty() ? QString(kDefaultTitle) : title);
  captionLine_->setText(QString::fromStdString(model_.CaptionLine()));
  // A value past the ends (a negative fraction passes through) shows at the end it passed.
  int value = model_.ProgressValue();
  // For example 130 shows as 100 and -5 as 0.
  bar_->setValue(value < 0 ? 0 : value > 100 ? 100 : value);
  bar_->setVisible(model_.ProgressBarVisible());
  cancel_->setVisible(model_.CancelButtonVisible());
}

void ProgressWindow::reject() {
  // With Cancel hidden, Escape does nothing, and the dialog is not closed by the base reject
  // either.
  if (model_.CancelButtonVisible()) model_.PressCancel();
}

void ProgressWindow::closeEvent(QCloseEvent* event) {
  // The window goes when its job is done, not before.
  reject();
  // Ignored, so the window stays; only ShowProgressModal's delete removes it.
  event->ignore();
}

void ShowProgressModal(WaitBox& model, QWidget* owner, QPointer<ProgressWindow>& current) {
  // Saved so that a progress window opened during another one hands current back to the outer
  // window.
  QPointer<ProgressWindow> previous = current;
  auto* window = new ProgressWindow(model, owner);
  current = window;
  model.Load();
  window->Refresh();
  window->show();
  window->raise();
  // Painted before the job starts.
  QApplication::processEvents();
  if (model.IsLoaded()) {
    try {
      model.Activate();
    } catch (...) {
      current = previous;
      delete window;
      throw;
    }
  }
  // A window without a job has nothing more to show.
  if (model.IsLoaded()) model.Unload();
  current = previous;
  delete window;
}

}  // namespace vantprint::desk
