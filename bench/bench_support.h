// What the benchmarks share: a Ui that answers every message with OK, a host in /tmp, the
// project's own source files, statements run on a file being built, and the large boards written
// once per process.
#pragma once

#include <sqlite3.h>

#include <string>

#include "vantprint/host.h"
#include "vantprint/ui.h"

namespace vantprint::bench {

class QuietUi : public Ui {
 public:
  MessageAnswer Message(const std::string&, const std::string&, MessageIcon,
                        MessageButtons) override {
    return MessageAnswer::Ok;
  }
};

class BenchHost : public Host {
 public:
  std::string GetUserPath() override { return "/tmp/"; }
  void SetDirtyFlag(const std::string&) override {}
};

// A file of the source tree (relative to its root) as text. Throws when it cannot be read.
std::string ReadSource(const std::string& relative);

// Runs SQL on a database being built; a failure throws with `what` before SQLite's message.
void ExecSql(sqlite3* db, const std::string& sql, const std::string& what);

// The large board of WriteLargeBoard with `scenes` scene strips over scenes / 10 days, written to
// /tmp once per process.
const std::string& LargeBoardFile(int scenes);

}  // namespace vantprint::bench
