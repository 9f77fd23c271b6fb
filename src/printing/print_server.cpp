#include "printing/print_server.h"

#include "printing/printing.h"

namespace vantprint::printing {

namespace {

// How long to wait for the server to answer a connection before saying it cannot be reached.
constexpr int kConnectTimeoutMs = 10000;

}  // namespace

PrintServer::PrintServer() {
  const char* server = Cups().cupsServer();
  where_ = server ? server : "";
  // A server given by its socket's path has no port.
  if (where_.empty() || where_[0] != '/') where_ += ":" + std::to_string(Cups().ippPort());
  http_ = Cups().httpConnect2(server, Cups().ippPort(), nullptr, AF_UNSPEC, Cups().cupsEncryption(),
                              1, kConnectTimeoutMs, nullptr);
  if (!http_) {
    // libcups reports a refused or unanswered connection as "Host is down" whatever the cause,
    // so the message says only what is known.
    throw PrintingError("cannot reach the print server at " + where_ + ": it does not answer");
  }
}

PrintServer::~PrintServer() {
  Cups().httpClose(http_);
}

std::string PrintServer::DefaultPrinter() const {
  const char* name = Cups().cupsGetDefault2(http_);
  return name ? name : "";
}

bool PrintServer::HasPrinter(const std::string& name) const {
  cups_dest_t* dest = Cups().cupsGetNamedDest(http_, name.c_str(), nullptr);
  Cups().cupsFreeDests(dest ? 1 : 0, dest);
  return dest != nullptr;
}

std::string PrintServer::Failure(const std::string& doing) const {
  return doing + " (print server " + where_ + "): " + Cups().cupsLastErrorString();
}

}  // namespace vantprint::printing
