// Sending a PDF to a printer: create the job, send the file as its one document, finish it. The
// bytes go as they are, typed application/pdf; what the printer makes of them is the queue's.
#include <fstream>
#include <vector>

#include "printing/print_server.h"
#include "printing/printing.h"

namespace vantprint {

namespace {

using printing::Cups;
using printing::PrintServer;

// How much of the file goes to the server per write.
constexpr std::size_t kChunkBytes = 64 * 1024;

// Cancels a created job unless it was finished: a job the server refused half-way is not left
// waiting for the rest of its document.
class JobGuard {
 public:
  JobGuard(const PrintServer& server, const std::string& printer, int job)
      : server_(server), printer_(printer), job_(job) {}
  ~JobGuard() {
    if (!finished_) Cups().cupsCancelJob2(server_.http(), printer_.c_str(), job_, 0);
  }
  JobGuard(const JobGuard&) = delete;
  JobGuard& operator=(const JobGuard&) = delete;
  void Finished() { finished_ = true; }

 private:
  const PrintServer& server_;
  const std::string& printer_;
  int job_;
  bool finished_ = false;
};

}  // namespace

int SendPdfToPrinter(const std::string& printer, const std::string& pdfPath,
                     const std::string& title) {
  std::ifstream pdf(pdfPath, std::ios::binary);
  if (!pdf) throw PrintingError("cannot read the document " + pdfPath);

  PrintServer server;
  std::string destination = printer;
  if (destination.empty()) {
    destination = server.DefaultPrinter();
    if (destination.empty()) {
      throw PrintingError("there is no default printer on the print server at " + server.Where() +
                          "; name the printer to use");
    }
  }
  const std::string onPrinter = "printer \"" + destination + "\"";
  // Asked first: libcups reports a queue the server does not have as a missing file.
  if (!server.HasPrinter(destination)) {
    throw PrintingError("there is no " + onPrinter + " on the print server at " + server.Where());
  }

  int job = Cups().cupsCreateJob(server.http(), destination.c_str(), title.c_str(), 0, nullptr);
  if (job == 0) throw PrintingError(server.Failure("cannot start a job on " + onPrinter));
  JobGuard guard(server, destination, job);

  if (Cups().cupsStartDocument(server.http(), destination.c_str(), job, title.c_str(),
                               CUPS_FORMAT_PDF, 1) != HTTP_STATUS_CONTINUE) {
    throw PrintingError(server.Failure("cannot send the document to " + onPrinter));
  }
  std::vector<char> chunk(kChunkBytes);
  while (pdf) {
    pdf.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    std::streamsize got = pdf.gcount();
    if (got > 0 && Cups().cupsWriteRequestData(server.http(), chunk.data(),
                                               static_cast<size_t>(got)) != HTTP_STATUS_CONTINUE) {
      Cups().cupsFinishDocument(server.http(), destination.c_str());
      throw PrintingError(server.Failure("cannot send the document to " + onPrinter));
    }
  }
  if (pdf.bad()) {
    Cups().cupsFinishDocument(server.http(), destination.c_str());
    throw PrintingError("cannot read the document " + pdfPath);
  }
  if (Cups().cupsFinishDocument(server.http(), destination.c_str()) >
      IPP_STATUS_OK_EVENTS_COMPLETE) {
    throw PrintingError(server.Failure("the print server refused the document for " + onPrinter));
  }
  guard.Finished();
  return job;
}

}  // namespace vantprint
