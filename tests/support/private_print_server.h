// A print server of the test's own: cupsd started as the test's user, listening on a free port of
// the loopback address and on a socket in a private folder, with its own configuration, spool
// and logs, serving raw queues whose device is a file. libcups in this process is pointed at it
// with cupsSetServer, and a tool the test starts gets CUPS_SERVER; the system's print server is
// never asked. Jobs and their documents are kept, so a test can read what arrived.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "support/fixture_db.h"

namespace vantprint::testing {

struct PrintQueue {
  std::string name;
  std::string info;
  std::string location;
  bool isDefault = false;
};

// A job as the server keeps it.
struct ServerJob {
  std::string printer;
  std::string title;
  std::string format;
  bool completed = false;
};

class PrivatePrintServer {
 public:
  explicit PrivatePrintServer(const std::vector<PrintQueue>& queues);
  ~PrivatePrintServer();
  PrivatePrintServer(const PrivatePrintServer&) = delete;
  PrivatePrintServer& operator=(const PrivatePrintServer&) = delete;

  // Empty when the server runs; otherwise why this machine cannot run one, for the skip message.
  const std::string& CannotRun() const { return cannotRun_; }

  // "127.0.0.1:PORT".
  const std::string& Address() const { return address_; }
  // The environment assignments that point a tool at this server.
  std::string Environment() const;

  // The job with this id once the server has finished with it (waits a few seconds at most);
  // nullopt when the server does not know it.
  std::optional<ServerJob> FinishedJob(int id) const;
  // The bytes of the document the server spooled for a job.
  std::string SpooledDocument(int id) const;
  // The server's error log, for failure messages.
  std::string ErrorLog() const;

 private:
  void WriteConfiguration(const std::vector<PrintQueue>& queues);
  bool Start();

  TempDir dir_;
  std::string address_;
  int port_ = 0;
  pid_t pid_ = -1;
  std::string cannotRun_;
};

// The bytes of a file ("" when it cannot be read).
std::string FileBytes(const std::string& path);

}  // namespace vantprint::testing
