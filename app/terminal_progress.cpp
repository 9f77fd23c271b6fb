/*
 * Draws an import's progress as one bar line on standard error. Callback hands the import a
 * function that redraws the line in place, with carriage returns, and is rate-limited. Finish
 * erases the line, and the destructor calls it.
 */
#include "terminal_progress.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace vantprint::tool {

namespace {

using namespace std::chrono_literals;

constexpr auto kQuietStart = 300ms;  // work shorter than this shows no bar
constexpr auto kRedraw = 100ms;
constexpr int kBarWidth = 30;
constexpr size_t kLongestTableName = 24;

// The name cut to at most n bytes, never inside a UTF-8 character.
std::string Shortened(const std::string& name, size_t n) {
  if (name.size() <= n) return name;
  size_t end = n;
  while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
  return name.substr(0, end);
}

}  // namespace

TerminalProgress::TerminalProgress(std::string what)
    : what_(std::move(what)),
      terminal_(::isatty(STDERR_FILENO) == 1),
      start_(std::chrono::steady_clock::now()) {}

TerminalProgress::~TerminalProgress() {
  Finish();
}

std::function<void(const jet::ImportProgress&)> TerminalProgress::Callback() {
  // Off a terminal this is an empty function; the lambda captures this, so the object must outlive
  // the import's calls.
  if (!terminal_) return {};
  return [this](const jet::ImportProgress& progress) { Update(progress); };
}

void TerminalProgress::Update(const jet::ImportProgress& progress) {
  const auto now = std::chrono::steady_clock::now();
  if (now - start_ < kQuietStart || (drawn_ && now - lastDrawn_ < kRedraw)) return;
  lastDrawn_ = now;
  drawn_ = true;
  // A zero total counts as complete; 150 of 600 rows gives 0.25, so 7 filled cells and 25%.
  const double done =
      progress.rowsTotal > 0
          ? std::min(1.0, static_cast<double>(progress.rowsDone) / progress.rowsTotal)
          : 1.0;
  const int filled = static_cast<int>(done * kBarWidth);
  std::string bar(static_cast<size_t>(filled), '#');
  bar.append(static_cast<size_t>(kBarWidth - filled), '-');
  std::string table = Shortened(progress.table, kLongestTableName);
  std::fprintf(stderr, "\r%s [%s] %3d%%  %ld of %ld rows  %-*s", what_.c_str(), bar.c_str(),
               static_cast<int>(done * 100), progress.rowsDone, progress.rowsTotal,
               static_cast<int>(kLongestTableName), table.c_str());
  std::fflush(stderr);
}

void TerminalProgress::Finish() {
  if (!drawn_) return;
  // Carriage return, then erase to end of line, clears the bar.
  std::fputs("\r\033[K", stderr);
  std::fflush(stderr);
  drawn_ = false;
}

}  // namespace vantprint::tool
