// The system's printers and sending a document to one of them. Printers are the destinations of
// the print server (CUPS) the user's environment names: CUPS_SERVER or the client configuration,
// else the local server. A document goes to the printer as the PDF the renderers wrote, so what
// prints is what the preview shows.
//
// Every call connects to the server, does its work and disconnects; nothing is kept between
// calls. Failures (no server, no such printer, a refused job, an unreadable file) are thrown as
// PrintingError with a message that names what failed, for the caller to show as it is.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "vantprint/printer_destination.h"

namespace vantprint {

class PrintingError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// The server's printers (PrinterDestination: vantprint/printer_destination.h), by name; an empty
// list when the server has none. Throws PrintingError when the server cannot be reached or
// refuses the request.
std::vector<PrinterDestination> ListPrinters();

// Sends a PDF file to a printer (empty name: the default destination) as one job with the given
// title, and returns the job's id. Throws PrintingError when the server cannot be reached, there
// is no such printer (or no default one), the file cannot be read, or the server refuses the job;
// a job the server refused half-way is cancelled.
int SendPdfToPrinter(const std::string& printer, const std::string& pdfPath,
                     const std::string& title);

}  // namespace vantprint
