/*
 * Implements the progress window. Load takes over the launch record and opens a command socket.
 * The first Activate after a load runs the launched job and writes "Y" or "N" back into launch
 * record 1. Unload closes the socket and tells the Ui. The setters that reports call store state
 * and notify the Ui through Changed, and most of them also yield. Each yield first drains the
 * socket, and ReceiveCommand applies each parsed line to the same state.
 */
#include "progress/wait_box.h"

#include "component/component.h"
#include "component/job_registry.h"
#include "component/launch_record.h"
#include "component/number_text.h"
#include "progress/progress_command.h"

namespace vantprint {

WaitBox::WaitBox(Component& c) : c_(c) {}

WaitBox::~WaitBox() {
  // Unload also reports the close to the Ui, so a window destroyed while loaded still tells the Ui
  // it has gone.
  if (loaded_) Unload();
}

void WaitBox::Load() {
  loaded_ = true;
  captionLine_.clear();
  cancelButtonPressed_ = false;
  activated_ = false;
  LaunchRecord& record = c_.launchRecord;
  // The record names a job only when record 1 holds the marker. It is cleared in every case, so a
  // later load cannot run the same job again.
  if (record[1] == kLaunchProcedureMarker) {
    launchProcedure_ = TextToInt16(record[2]);
    for (size_t i = 0; i < arguments_.size(); ++i) arguments_[i] = record[3 + i];
  } else {
    launchProcedure_ = 0;
  }
  ClearLaunchRecord(record);
  commands_ = std::make_unique<CommandSocket>();
  // This runs after loaded_ is set, because Changed notifies the Ui only for a loaded window.
  Changed();
}

void WaitBox::Activate() {
  // activated_ is reset only by Load, so at most one job runs per load.
  if (activated_) return;
  activated_ = true;
  if (launchProcedure_ == 0) return;
  // Yields once before the job, so the Ui gets through and waiting commands are taken before the
  // work starts.
  YieldToMessageLoop();
  // The code is copied first, because the job can change launchProcedure_ through
  // setLaunchProcedure while it runs.
  const std::int16_t code = launchProcedure_;
  bool succeeded = false;
  try {
    succeeded =
        RunLaunchProcedure(c_, code, arguments_[0], arguments_[1], arguments_[2], arguments_[3]);
  } catch (...) {
    // The job's error goes to the caller; the window still closes and reports no success.
    c_.launchRecord[1] = "N";
    launchProcedure_ = 0;
    Unload();
    throw;
  }
  c_.launchRecord[1] = succeeded ? "Y" : "N";
  launchProcedure_ = 0;
  Unload();
}

void WaitBox::Unload() {
  // Both Activate and the destructor call this, so a second call must do nothing.
  if (!loaded_) return;
  loaded_ = false;
  // Resetting the socket makes PollCommands skip and CommandSocketPath return "".
  commands_.reset();
  if (c_.ui) c_.ui->ProgressClosed(*this);
}

void WaitBox::setCancelButtonVisible(bool visible) {
  cancelButtonVisible_ = visible;
  Changed();
  YieldToMessageLoop();
}

void WaitBox::setProgressBarPercent(float barDecimal) {
  // SetBarValue notifies the Ui only when the resulting value differs, so repeated equal updates
  // just yield.
  SetBarValue(ProgressBarValue(barDecimal));
  YieldToMessageLoop();
}

void WaitBox::setProgressBarVisible(bool visibility) {
  progressBarVisible_ = visibility;
  Changed();
  YieldToMessageLoop();
}

void WaitBox::setCaptionLine(const std::string& text) {
  captionLine_ = text;
  Changed();
}

void WaitBox::SetBarValue(int value) {
  if (value == progressValue_) return;
  progressValue_ = value;
  Changed();
}

void WaitBox::Changed() {
  if (loaded_ && c_.ui) c_.ui->ProgressChanged(*this);
}

void WaitBox::YieldToMessageLoop() {
  PollCommands();
  if (c_.ui) c_.ui->Yield();
}

void WaitBox::PollCommands() {
  // A command yields to the message loop, which may ask for the commands again: the socket is
  // read by one caller at a time.
  if (!commands_ || polling_) return;
  polling_ = true;
  try {
    commands_->Poll([this](const std::string& line) { ReceiveCommand(line); });
  } catch (...) {
    // This is cleared on the error path too; otherwise an exception from a handler would block
    // every later poll.
    polling_ = false;
    throw;
  }
  polling_ = false;
}

std::string WaitBox::CommandSocketPath() const {
  return commands_ ? commands_->Path() : "";
}

void WaitBox::ReceiveCommand(const std::string& line) {
  std::optional<ProgressCommand> command = ParseProgressCommand(line);
  if (!command) return;
  const std::string& word = command->word;
  if (word == "1") {
    if (c_.ui) {
      c_.ui->Message(command->argument, kProgressWindowTarget, MessageIcon::None,
                     MessageButtons::Ok);
    }
  } else if (word == "8") {
    // The argument becomes the window's caption, which is then redrawn.
    title_ = command->argument;
    Changed();
  } else if (word == "10") {
    progressBarVisible_ = true;
    Changed();
  } else if (word == "11") {
    progressBarVisible_ = false;
    Changed();
  } else if (word == "12") {
    // The argument goes through ProgressBarValue just as setProgressBarPercent's does, so the bar
    // reads it as a fraction of the work, not as a percent.
    SetBarValue(ProgressBarValue(LeadingNumber(command->argument)));
  } else if (word == "101") {
    cancelButtonVisible_ = true;
    Changed();
  } else if (word == "102") {
    cancelButtonVisible_ = false;
    Changed();
  }
  // "0", "6", "7", "9" and any other word do nothing.
  if (c_.ui) c_.ui->Yield();
}

WaitBox& ProgressWindow(Component& c) {
  // Made once per component and kept in c.waitBox, so later calls return the same window.
  if (!c.waitBox) c.waitBox = std::make_shared<WaitBox>(c);
  return *c.waitBox;
}

WaitBox& ShowProgressWindow(Component& c) {
  WaitBox& window = ProgressWindow(c);
  // Skipped when the window is already up, so repeated calls neither clear the launch data nor
  // reopen the socket.
  if (!window.IsLoaded()) window.Load();
  return window;
}

}  // namespace vantprint
