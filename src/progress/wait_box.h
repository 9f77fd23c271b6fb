// The progress window: "Please Wait...", a caption line, a progress bar and an optional cancel
// button. It also launches jobs (the job handed over in the launch record runs on the window's
// first activation, so the window is up before the work starts) and takes one-line commands from
// other programs through its command socket.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "progress/command_socket.h"
#include "vantprint/ui.h"

namespace vantprint {

struct Component;

inline constexpr const char* kPleaseWait = "Please Wait...";

class WaitBox : public ModalWindow, public ProgressView {
 public:
  explicit WaitBox(Component& c);
  ~WaitBox() override;

  // ModalWindow.
  // Load: takes the launch code and arguments from the launch record and clears it; opens the
  // command socket.
  void Load() override;
  // The first activation after a load runs the launched job once, writes "Y" or "N" into launch
  // record 1 and unloads the window. Later activations do nothing.
  void Activate() override;
  bool IsLoaded() const override { return loaded_; }
  void Unload() override;

  // What reports use.
  bool cancelButtonPressed() const { return cancelButtonPressed_; }
  void setCancelButtonPressed(bool pressed) { cancelButtonPressed_ = pressed; }
  std::int16_t launchProcedure() const { return launchProcedure_; }
  void setLaunchProcedure(std::int16_t code) { launchProcedure_ = code; }
  // Shows or hides "&Cancel".
  void setCancelButtonVisible(bool visible);
  // The fraction of the work done, 0 to 1 (see ProgressBarValue).
  void setProgressBarPercent(float barDecimal);
  void setProgressBarVisible(bool visibility);
  // The caption line.
  void setCaptionLine(const std::string& text);

  // A line that arrived for the command receiver.
  void ReceiveCommand(const std::string& line);
  // Takes the commands waiting on the socket, then lets the Ui through.
  void YieldToMessageLoop();
  // Takes the commands waiting on the socket, and nothing else: a window toolkit calls this from
  // its own loop while the window is up, so commands arrive between a job's progress updates too.
  void PollCommands();

  // Where other programs send commands while the window is loaded; "" when there is no transport.
  std::string CommandSocketPath() const;

  // ProgressView.
  std::string Title() const override { return title_; }
  std::string CaptionLine() const override { return captionLine_; }
  int ProgressValue() const override { return progressValue_; }
  bool ProgressBarVisible() const override { return progressBarVisible_; }
  bool CancelButtonVisible() const override { return cancelButtonVisible_; }
  void PressCancel() override { cancelButtonPressed_ = true; }

 private:
  void Changed();
  void SetBarValue(int value);

  Component& c_;
  bool loaded_ = false;
  bool activated_ = false;
  bool cancelButtonPressed_ = false;
  std::int16_t launchProcedure_ = 0;
  std::array<std::string, 4> arguments_;

  std::string title_;
  std::string captionLine_;
  int progressValue_ = 0;
  bool progressBarVisible_ = false;
  bool cancelButtonVisible_ = false;

  std::unique_ptr<CommandSocket> commands_;
  bool polling_ = false;
};

// The component's progress window, made on first use; this does not load it.
WaitBox& ProgressWindow(Component& c);

// The component's progress window, loaded (shown modeless) when it is not yet up. Reports call
// this to show progress.
WaitBox& ShowProgressWindow(Component& c);

}  // namespace vantprint
