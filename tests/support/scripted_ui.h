// The Ui for tests that drive the component: records every message (RecordingUi), answers the
// device's print set-up from a script, records what the progress window showed, and can press its
// cancel button once the bar reaches a chosen value.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/recording_ui.h"

namespace vantprint::testing {

struct ProgressSnapshot {
  std::string title;
  std::string captionLine;
  int value = 0;
  bool barVisible = false;
  bool cancelVisible = false;
};

class ScriptedUi : public RecordingUi {
 public:
  // Answers to the print set-up, in order; true (confirmed) when none is left. Every request shown
  // is kept.
  std::deque<bool> printSetupAnswers;
  std::vector<PrintSetupRequest> printSetups;

  // Press "&Cancel" the first time the bar shows this value or more.
  std::optional<int> cancelAtProgress;
  bool cancelPressed = false;

  // Every change of the progress window, and how often it closed.
  std::vector<ProgressSnapshot> progress;
  int progressClosings = 0;
  int yields = 0;

  // Called between a modal window's activation and its unloading, while it is still loaded.
  std::function<void(ModalWindow&)> whileModal;
  int modalShows = 0;

  bool PrintSetup(PrintSetupRequest& request) override {
    printSetups.push_back(request);
    if (printSetupAnswers.empty()) return true;
    bool answer = printSetupAnswers.front();
    printSetupAnswers.pop_front();
    return answer;
  }

  void ShowModal(ModalWindow& window) override {
    ++modalShows;
    window.Load();
    if (window.IsLoaded()) window.Activate();
    if (window.IsLoaded() && whileModal) whileModal(window);
    if (window.IsLoaded()) window.Unload();
  }

  void ProgressChanged(ProgressView& view) override {
    progress.push_back({view.Title(), view.CaptionLine(), view.ProgressValue(),
                        view.ProgressBarVisible(), view.CancelButtonVisible()});
    if (cancelAtProgress && !cancelPressed && view.ProgressValue() >= *cancelAtProgress) {
      cancelPressed = true;
      view.PressCancel();
    }
  }

  void ProgressClosed(ProgressView&) override { ++progressClosings; }

  void Yield() override { ++yields; }

  // The caption lines shown, each once, in order.
  std::vector<std::string> CaptionLines() const {
    std::vector<std::string> lines;
    for (const ProgressSnapshot& s : progress) {
      if (!s.captionLine.empty() && (lines.empty() || lines.back() != s.captionLine)) {
        lines.push_back(s.captionLine);
      }
    }
    return lines;
  }
};

}  // namespace vantprint::testing
