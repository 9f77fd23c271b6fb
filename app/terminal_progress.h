// A progress bar on the terminal for a long import: drawn on standard error only when that is a
// terminal and the work has gone on for a moment (a small file never flashes one), redrawn a few
// times a second, and wiped when the work ends.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "jetfile/jetfile.h"

namespace vantprint::tool {

class TerminalProgress {
 public:
  explicit TerminalProgress(std::string what);
  ~TerminalProgress();
  TerminalProgress(const TerminalProgress&) = delete;
  TerminalProgress& operator=(const TerminalProgress&) = delete;

  // What the import calls with its progress.
  std::function<void(const jet::ImportProgress&)> Callback();

  // Wipes the bar when one was drawn.
  void Finish();

 private:
  void Update(const jet::ImportProgress& progress);

  std::string what_;
  bool terminal_ = false;
  bool drawn_ = false;
  std::chrono::steady_clock::time_point start_, lastDrawn_;
};

}  // namespace vantprint::tool
