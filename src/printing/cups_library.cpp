/*
 * Binds, at run time, the libcups functions the printing code calls and hands out one shared table
 * of them through Cups(). Each pointer is typed from the declaration in cups/cups.h, so a call
 * through it is checked just as a direct call to the library would be.
 */
#include "printing/cups_library.h"

#include <string>

#include "component/loaded_library.h"
#include "printing/printing.h"

namespace vantprint::printing {

namespace {

// The library by its run-time name, the one a program linked against libcups asks for.
constexpr const char* kCupsLibrary = "libcups.so.2";

// Fills every pointer in CupsLibrary by its exported symbol name. A function added to the struct
// must also be bound here, or its pointer stays nullptr and a call through it fails at run time.
CupsLibrary Load() {
  const LoadedLibrary loader(kCupsLibrary);
  CupsLibrary cups;
  loader.Bind(cups.cupsServer, "cupsServer");
  loader.Bind(cups.cupsEncryption, "cupsEncryption");
  loader.Bind(cups.cupsGetDefault2, "cupsGetDefault2");
  loader.Bind(cups.cupsGetNamedDest, "cupsGetNamedDest");
  loader.Bind(cups.cupsFreeDests, "cupsFreeDests");
  loader.Bind(cups.cupsLastError, "cupsLastError");
  loader.Bind(cups.cupsLastErrorString, "cupsLastErrorString");
  loader.Bind(cups.cupsDoRequest, "cupsDoRequest");
  loader.Bind(cups.cupsCreateJob, "cupsCreateJob");
  loader.Bind(cups.cupsStartDocument, "cupsStartDocument");
  loader.Bind(cups.cupsWriteRequestData, "cupsWriteRequestData");
  loader.Bind(cups.cupsFinishDocument, "cupsFinishDocument");
  loader.Bind(cups.cupsCancelJob2, "cupsCancelJob2");
  loader.Bind(cups.httpConnect2, "httpConnect2");
  loader.Bind(cups.httpClose, "httpClose");
  loader.Bind(cups.ippPort, "ippPort");
  loader.Bind(cups.ippNewRequest, "ippNewRequest");
  loader.Bind(cups.ippAddStrings, "ippAddStrings");
  loader.Bind(cups.ippDelete, "ippDelete");
  loader.Bind(cups.ippFirstAttribute, "ippFirstAttribute");
  loader.Bind(cups.ippNextAttribute, "ippNextAttribute");
  loader.Bind(cups.ippGetGroupTag, "ippGetGroupTag");
  loader.Bind(cups.ippGetValueTag, "ippGetValueTag");
  loader.Bind(cups.ippGetName, "ippGetName");
  loader.Bind(cups.ippGetString, "ippGetString");
  loader.Bind(cups.ippGetInteger, "ippGetInteger");
  return cups;
}

}  // namespace

const CupsLibrary& Cups() {
  // Load failures come out as PrintingError, the printing code's own error type, so callers catch
  // one type whether the library or the server failed.
  return LoadedOnce<CupsLibrary, PrintingError>(Load, "cannot use the print server's library: ");
}

}  // namespace vantprint::printing
