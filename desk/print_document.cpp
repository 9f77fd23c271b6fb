/*
 * Asks the desk for its printers, lets the user pick one in a printer-only set-up window, writes
 * the document as a PDF into a temporary folder and hands that file to the print server. The
 * printer picked is stored back on the desk, so the next print starts from it.
 */
#include "print_document.h"

#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>

#include "control_widgets.h"
#include "output/render.h"
#include "printer_window.h"
#include "printing/printing.h"

namespace vantprint::desk {

int PrintDocumentOnPrinter(DeskUi& ui, const Document& doc, const std::string& title,
                           QWidget* parent) {
  std::string problem;
  // With no printer the user is told why: the reason from Printers when it gave one, else the
  // stock text. Then 0 is returned before any window opens.
  std::vector<PrinterDestination> printers = ui.Printers(problem);
  if (printers.empty()) {
    PlainMessage(parent, QMessageBox::Warning,
                 QString::fromStdString(problem.empty() ? "The print server lists no printer to "
                                                          "print on. Export the document instead."
                                                        : problem));
    return 0;
  }
  PrintSetupRequest request;
  request.printers = std::move(printers);
  request.sendToPrinter = true;
  request.printer = ui.ChosenPrinter();
  dialog::PrinterSetup setup(request, &ui, dialog::PrinterSetup::Scope::PrinterOnly);
  PrinterWindow window(setup, parent);
  window.exec();
  // Cancelling, or a result that no longer sends to the printer, returns 0 and leaves the stored
  // printer unchanged.
  if (!setup.Accepted() || !setup.Result().sendToPrinter) return 0;
  const std::string printer = setup.Result().printer;
  ui.SetChosenPrinter(printer);

  // The PDF lives only until the server has taken it.
  QTemporaryDir scratch(QDir::tempPath() + QStringLiteral("/vantprint-print-XXXXXX"));
  if (!scratch.isValid()) {
    throw PrintingError("cannot make a folder for the document to print in " +
                        QDir::tempPath().toStdString());
  }
  const std::string pdf = scratch.filePath(QStringLiteral("document.pdf")).toStdString();
  RenderPdf(doc, pdf);
  // An empty title becomes "Report", so the job has a name. The scratch folder and its PDF are
  // removed when scratch goes out of scope, after SendPdfToPrinter returns.
  return SendPdfToPrinter(printer, pdf, title.empty() ? "Report" : title);
}

}  // namespace vantprint::desk
