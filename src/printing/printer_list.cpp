// The server's printers: one CUPS-Get-Printers request for the attributes the printer
// confirmation shows, read printer by printer from the response.
#include <algorithm>
#include <cstring>

#include "printing/paper_names.h"
#include "printing/print_server.h"
#include "printing/printing.h"

namespace vantprint {

namespace {

using printing::Cups;
using printing::IppResponse;
using printing::PrintServer;

// orientation-requested values meaning the page is turned (landscape, reverse landscape).
constexpr int kLandscape = 4;
constexpr int kReverseLandscape = 5;

const char* const kAttributes[] = {"printer-name", "printer-info", "printer-location",
                                   "media-default", "orientation-requested-default"};

std::string Text(ipp_attribute_t* attribute) {
  const char* text = Cups().ippGetString(attribute, 0, nullptr);
  return text ? text : "";
}

// Fills one field of the destination from one attribute of the response.
void Take(PrinterDestination& printer, ipp_attribute_t* attribute) {
  const char* name = Cups().ippGetName(attribute);
  if (std::strcmp(name, "printer-name") == 0) {
    printer.name = Text(attribute);
  } else if (std::strcmp(name, "printer-info") == 0) {
    printer.info = Text(attribute);
  } else if (std::strcmp(name, "printer-location") == 0) {
    printer.location = Text(attribute);
  } else if (std::strcmp(name, "media-default") == 0) {
    printer.paper = printing::PaperName(Text(attribute));
  } else if (std::strcmp(name, "orientation-requested-default") == 0 &&
             Cups().ippGetValueTag(attribute) == IPP_TAG_ENUM) {
    int value = Cups().ippGetInteger(attribute, 0);
    printer.landscape = value == kLandscape || value == kReverseLandscape;
  }
}

}  // namespace

std::vector<PrinterDestination> ListPrinters() {
  PrintServer server;
  ipp_t* request = Cups().ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
  Cups().ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                       static_cast<int>(std::size(kAttributes)), nullptr, kAttributes);
  IppResponse response(Cups().cupsDoRequest(server.http(), request, "/"));
  // A server without printers answers "not found"; that is an empty list, not a failure.
  if (Cups().cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND) return {};
  if (!response.get() || Cups().cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
    throw PrintingError(server.Failure("cannot list the printers"));
  }

  std::vector<PrinterDestination> printers;
  PrinterDestination printer;
  // The response holds one group of attributes per printer, separated by group changes.
  for (ipp_attribute_t* a = Cups().ippFirstAttribute(response.get()); a;
       a = Cups().ippNextAttribute(response.get())) {
    if (Cups().ippGetGroupTag(a) != IPP_TAG_PRINTER || !Cups().ippGetName(a)) {
      if (!printer.name.empty()) printers.push_back(printer);
      printer = {};
      continue;
    }
    Take(printer, a);
  }
  if (!printer.name.empty()) printers.push_back(printer);

  const std::string defaultName = server.DefaultPrinter();
  for (PrinterDestination& p : printers) p.isDefault = p.name == defaultName;
  std::sort(
      printers.begin(), printers.end(),
      [](const PrinterDestination& a, const PrinterDestination& b) { return a.name < b.name; });
  return printers;
}

}  // namespace vantprint
