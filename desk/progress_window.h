// The progress window on the screen: "Please Wait...", the caption line, the bar and "&Cancel",
// drawn from the progress window's model while a job runs. The job runs on the window's first
// activation, once the window is painted; while the window is up, the commands other programs
// send to it are taken between the job's progress updates and from the window's own timer.
#pragma once

#include <QDialog>
#include <QPointer>

#include "progress/wait_box.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace vantprint::desk {

class ProgressWindow : public QDialog {
 public:
  ProgressWindow(WaitBox& model, QWidget* parent = nullptr);

  // Reads the model again.
  void Refresh();

  QProgressBar* Bar() const { return bar_; }
  QLabel* CaptionLine() const { return captionLine_; }
  QPushButton* CancelButton() const { return cancel_; }

 protected:
  void reject() override;  // Escape and the close box press "&Cancel" when it is shown
  void closeEvent(QCloseEvent* event) override;

 private:
  WaitBox& model_;
  QLabel* pleaseWait_;
  QLabel* captionLine_;
  QProgressBar* bar_;
  QPushButton* cancel_;
  QTimer* commands_;
};

// Shows the progress window of the model modally: loads it, runs its job on the first activation,
// and returns once the window has unloaded.
void ShowProgressModal(WaitBox& model, QWidget* owner, QPointer<ProgressWindow>& current);

}  // namespace vantprint::desk
