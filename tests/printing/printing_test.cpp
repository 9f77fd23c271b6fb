// Printing to real printers: a private cupsd with raw, file-backed queues takes the jobs, and the
// tests read back what the server keeps: the job's printer, title and format, and the spooled
// document, which must be the PDF the tool wrote, byte for byte.
#include <gtest/gtest.h>

#include <cups/cups.h>

#include <string>

#include "data/settings_store.h"
#include "dialog/printer_setup.h"
#include "output/page_frame.h"
#include "printing/printing.h"
#include "support/component_fixture.h"
#include "support/private_print_server.h"
#include "support/tool_run.h"

namespace vantprint {
namespace {

using testing::FileBytes;
using testing::PrivatePrintServer;
using testing::ShellQuote;

// The office printer is the server's default; the wardrobe one is there to be chosen.
const std::vector<testing::PrintQueue> kQueues = {
    {"office", "Production office laser", "Stage 4, production office", true},
    {"wardrobe", "Wardrobe truck printer", "Unit base", false},
};

struct PrivateServer : ::testing::Test {
  PrivatePrintServer server{kQueues};
  testing::TempDir home;

  void SetUp() override {
    if (!server.CannotRun().empty()) GTEST_SKIP() << server.CannotRun();
  }

  // The tool, pointed at the private server, with settings and documents of the test's own.
  testing::ToolRun Tool(const std::string& arguments) {
    return testing::RunTool(server.Environment() + " XDG_CONFIG_HOME=" + home.File("config") +
                                " XDG_DATA_HOME=" + home.File("data"),
                            arguments);
  }

  // The job id from the tool's "sent to PRINTER as job N" line; 0 when there is none.
  static int JobOf(const testing::ToolRun& run) {
    size_t at = run.out.find(" as job ");
    return at == std::string::npos ? 0 : std::stoi(run.out.substr(at + 8));
  }
};

TEST_F(PrivateServer, ListsThePrintersWithTheirDescriptionAndTheDefault) {
  std::vector<PrinterDestination> printers = ListPrinters();
  ASSERT_EQ(printers.size(), 2u);
  EXPECT_EQ(printers[0].name, "office");
  EXPECT_EQ(printers[0].info, "Production office laser");
  EXPECT_EQ(printers[0].location, "Stage 4, production office");
  EXPECT_TRUE(printers[0].isDefault);
  EXPECT_EQ(printers[1].name, "wardrobe");
  EXPECT_FALSE(printers[1].isDefault);

  testing::ToolRun run = Tool("printers");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("* office\t"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("  wardrobe\t"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Unit base"), std::string::npos) << run.out;
}

TEST_F(PrivateServer, TheToolsPdfArrivesByteForByteTitledWithTheReport) {
  struct Case {
    const char* printerArgument;
    const char* arrivesAt;
  } cases[] = {
      {"--printer wardrobe", "wardrobe"},
      {"--printer", "office"},  // alone: the default destination
  };
  for (const Case& c : cases) {
    const std::string pdf = home.File(std::string(c.arrivesAt) + ".pdf");
    testing::ToolRun run =
        Tool("print \"One-Line Schedule\" -o " + ShellQuote(pdf) + " " + c.printerArgument);
    ASSERT_EQ(run.status, 0) << c.printerArgument << ": " << run.err;
    int job = JobOf(run);
    ASSERT_GT(job, 0) << run.out;

    std::optional<testing::ServerJob> arrived = server.FinishedJob(job);
    ASSERT_TRUE(arrived) << "job " << job << " never reached the server\n" << server.ErrorLog();
    EXPECT_EQ(arrived->printer, c.arrivesAt);
    EXPECT_EQ(arrived->title, "One-Line Schedule");
    EXPECT_EQ(arrived->format, "application/pdf");
    EXPECT_TRUE(arrived->completed) << server.ErrorLog();
    const std::string written = FileBytes(pdf);
    ASSERT_GT(written.size(), 1000u);
    EXPECT_TRUE(server.SpooledDocument(job) == written)
        << c.printerArgument << ": the spooled document differs from " << pdf;
  }
}

// The print set-up offers the server's printers; the one the user picks there gets the document,
// and the margins chosen with it are kept in the settings store. The user works the set-up's
// window model as a desktop window would.
struct ChoosingUi : testing::ScriptedUi {
  bool PrintSetup(PrintSetupRequest& request) override {
    ScriptedUi::PrintSetup(request);
    dialog::PrinterSetup setup(request, this);
    setup.PrinterList.SetListIndex(setup.PrinterList.FindItemData(1));  // the second printer
    setup.txtMarginTop.SetText("1");
    setup.txtMarginLeft.SetText("0.5");
    setup.cmdOK.Click();
    if (setup.Accepted()) request = setup.Result();
    return setup.Accepted();
  }
};

TEST_F(PrivateServer, ThePrintSetupOffersThePrintersAndSendsToTheOneChosen) {
  testing::ComponentFixture f(testing::SourceFile("demo/project.sql"));
  ChoosingUi ui;
  f.component().ui = &ui;

  ReportRequest request;
  request.report = "One-Line Schedule";
  request.toPrinter = true;
  request.printer = "office";
  ReportResult result;
  ASSERT_TRUE(f.reports->PrintReport(request, &result))
      << (ui.messages.empty() ? "no message" : ui.messages.back().text);

  ASSERT_EQ(ui.printSetups.size(), 1u);
  const PrintSetupRequest& shown = ui.printSetups[0];
  EXPECT_TRUE(shown.sendToPrinter);
  EXPECT_EQ(shown.printer, "office");
  ASSERT_EQ(shown.printers.size(), 2u);
  EXPECT_EQ(shown.printers[1].location, "Unit base");
  EXPECT_EQ(shown.printersProblem, "");

  EXPECT_EQ(result.printer, "wardrobe");
  std::optional<testing::ServerJob> arrived = server.FinishedJob(result.printJob);
  ASSERT_TRUE(arrived) << server.ErrorLog();
  EXPECT_EQ(arrived->printer, "wardrobe");
  EXPECT_EQ(arrived->title, "One-Line Schedule");
  EXPECT_EQ(server.SpooledDocument(result.printJob).substr(0, 5), "%PDF-");

  SettingsStore settings(f.settingsPath);
  EXPECT_EQ(settings.ReadLong(kCurrentUserRoot, kComponentSettingsKey, kMarginTopName), 1440);
  EXPECT_EQ(settings.ReadLong(kCurrentUserRoot, kComponentSettingsKey, kMarginLeftName), 720);
}

TEST_F(PrivateServer, AnUnknownPrinterIsOneMessageAndTheFileIsStillWritten) {
  const std::string pdf = home.File("day.pdf");
  testing::ToolRun run =
      Tool("print \"One-Line Schedule\" -o " + ShellQuote(pdf) + " --printer costume-dept");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("printer \"costume-dept\""), std::string::npos) << run.err;
  EXPECT_EQ(run.out.find("sent to"), std::string::npos) << run.out;
  EXPECT_EQ(FileBytes(pdf).substr(0, 5), "%PDF-");
}

// Without a server there is nothing to start: every way in says which server it could not reach.
TEST(PrintingWithoutAServer, EveryWayInNamesTheServerItCouldNotReach) {
  testing::TempDir home;
  // A port nobody listens on: the loopback refuses at once.
  const std::string address = "127.0.0.1:9";
  const std::string environment = "env -u LPDEST -u PRINTER CUPS_SERVER=" + address +
                                  " XDG_CONFIG_HOME=" + home.File("config") +
                                  " XDG_DATA_HOME=" + home.File("data");
  const std::string reason = "cannot reach the print server at " + address;
  for (const char* arguments :
       {"printers", "print \"One-Line Schedule\" --printer", "print ONELINE --printer office"}) {
    testing::ToolRun run = testing::RunTool(environment, arguments);
    EXPECT_EQ(run.status, 1) << arguments;
    EXPECT_NE(run.err.find(reason), std::string::npos) << arguments << ": " << run.err;
  }

  cupsSetServer(address.c_str());
  EXPECT_THROW(
      {
        try {
          ListPrinters();
        } catch (const PrintingError& e) {
          EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
          throw;
        }
      },
      PrintingError);
  cupsSetServer(nullptr);
}

TEST(PrintingWithoutAServer, AMissingDocumentIsNamedBeforeAnyServerIsAsked) {
  try {
    SendPdfToPrinter("office", "/nonexistent/call sheet.pdf", "Call Sheet");
    FAIL() << "no PrintingError";
  } catch (const PrintingError& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent/call sheet.pdf"), std::string::npos);
  }
}

}  // namespace
}  // namespace vantprint
