// One connection to the print server, for the length of one call of the printing door.
#pragma once

#include "printing/cups_library.h"

#include <string>

namespace vantprint::printing {

class PrintServer {
 public:
  // Connects to the server the environment names; throws PrintingError naming the server when it
  // cannot be reached.
  PrintServer();
  ~PrintServer();
  PrintServer(const PrintServer&) = delete;
  PrintServer& operator=(const PrintServer&) = delete;

  http_t* http() const { return http_; }
  // "localhost:631" or the socket's path: where the server was looked for, for messages.
  const std::string& Where() const { return where_; }

  // The name of the default destination: the user's own choice (LPDEST, PRINTER, lpoptions),
  // else the server's; "" when there is none.
  std::string DefaultPrinter() const;
  // Whether the server has a destination of this name.
  bool HasPrinter(const std::string& name) const;

  // The last request's failure in the server's own words, prefixed by what was being done.
  std::string Failure(const std::string& doing) const;

 private:
  http_t* http_ = nullptr;
  std::string where_;
};

// An IPP response, freed when it goes.
class IppResponse {
 public:
  explicit IppResponse(ipp_t* response) : response_(response) {}
  ~IppResponse() { Cups().ippDelete(response_); }
  IppResponse(const IppResponse&) = delete;
  IppResponse& operator=(const IppResponse&) = delete;
  ipp_t* get() const { return response_; }

 private:
  ipp_t* response_;
};

}  // namespace vantprint::printing
