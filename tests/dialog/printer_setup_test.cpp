// The print set-up model: which printer it starts on, the paper following a chosen printer, the
// request it gives back, and the margins it refuses.
#include <gtest/gtest.h>

#include "dialog/printer_setup.h"
#include "output/output_device.h"
#include "support/recording_ui.h"

namespace vantprint::dialog {
namespace {

PrintSetupRequest Request() {
  PrintSetupRequest r;
  r.marginTop = 720;
  r.marginBottom = 1080;
  r.paperSize = kPaperLetter;
  r.printers = {{"office", "Production office laser", "Stage 4", true, "A4", false},
                {"wardrobe", "", "", false, "Legal", false},
                {"plotter", "", "", false, "iso_a0_841x1189mm", true}};
  return r;
}

TEST(PrinterSetup, StartsOnThePrinterAskedFor) {
  struct Case {
    bool send;
    const char* printer;
    const char* shown;
  } cases[] = {
      {false, "", PrinterSetup::kNoPrinter},
      {true, "", "office - Production office laser (Stage 4) (default)"},  // the default one
      {true, "wardrobe", "wardrobe"},
      {true, "gone", PrinterSetup::kNoPrinter},  // not on the server: nothing is sent
  };
  for (const Case& c : cases) {
    PrintSetupRequest r = Request();
    r.sendToPrinter = c.send;
    r.printer = c.printer;
    PrinterSetup setup(r);
    EXPECT_EQ(setup.PrinterList.Text(), c.shown) << c.printer;
    EXPECT_EQ(setup.PaperList.Text(), "Letter") << "the report's paper stays until a choice";
    EXPECT_EQ(setup.txtMarginBottom.Text(), "0.75");
    EXPECT_FALSE(setup.lblPrinterProblem.visible);
  }
}

TEST(PrinterSetup, OkGivesTheChoiceBackWithThePaperOfTheChosenPrinter) {
  PrinterSetup setup(Request());
  setup.PrinterList.SetListIndex(2);  // wardrobe: legal paper
  EXPECT_EQ(setup.PaperList.Text(), "Legal");
  setup.PrinterList.SetListIndex(3);  // a paper the list does not have leaves the paper alone
  EXPECT_EQ(setup.PaperList.Text(), "Legal");
  setup.optLandscape.Choose();
  setup.txtMarginLeft.SetText("0.5");
  setup.cmdOK.Click();

  ASSERT_TRUE(setup.Accepted());
  const PrintSetupRequest& r = setup.Result();
  EXPECT_TRUE(r.sendToPrinter);
  EXPECT_EQ(r.printer, "plotter");
  EXPECT_EQ(r.paperSize, kPaperLegal);
  EXPECT_EQ(r.orientation, kOrientationLandscape);
  EXPECT_EQ(r.marginLeft, 720);
  EXPECT_EQ(r.marginTop, 720);

  PrinterSetup preview(Request());
  preview.PrinterList.SetListIndex(0);
  preview.cmdOK.Click();
  EXPECT_FALSE(preview.Result().sendToPrinter);
  EXPECT_EQ(preview.Result().printer, "");
}

TEST(PrinterSetup, RefusesMarginsThatAreNotRoomOnThePaper) {
  const char* refused[] = {"", "abc", "-0.5", "1/2", "11", "inf"};
  for (const char* top : refused) {
    testing::RecordingUi ui;
    PrinterSetup setup(Request(), &ui);
    setup.txtMarginTop.SetText(top);
    setup.cmdOK.Click();
    EXPECT_FALSE(setup.Accepted()) << top;
    EXPECT_FALSE(setup.Closed()) << top;
    ASSERT_EQ(ui.messages.size(), 1u) << top;
    EXPECT_EQ(ui.messages[0].text, PrinterSetup::kBadMargin);
  }
  // Each margin fits alone; together top and bottom leave no page (letter is 11 inches high).
  PrinterSetup setup(Request());
  setup.txtMarginTop.SetText("6");
  setup.txtMarginBottom.SetText("5");
  setup.cmdOK.Click();
  EXPECT_FALSE(setup.Accepted());
  // The same on its side (8.5 inches high) is refused for less.
  setup.txtMarginTop.SetText("4.5");
  setup.txtMarginBottom.SetText("4");
  setup.optLandscape.Choose();
  setup.cmdOK.Click();
  EXPECT_FALSE(setup.Accepted());
  setup.optPortrait.Choose();
  setup.cmdOK.Click();
  EXPECT_TRUE(setup.Accepted());
}

TEST(PrinterSetup, ShowsWhyThereAreNoPrintersAndCancelKeepsNothing) {
  PrintSetupRequest r;
  r.printersProblem = "cannot reach the print server at localhost:631";
  PrinterSetup setup(r);
  EXPECT_TRUE(setup.lblPrinterProblem.visible);
  EXPECT_EQ(setup.lblPrinterProblem.caption, r.printersProblem);
  EXPECT_EQ(setup.PrinterList.ListCount(), 1);
  setup.cmdCancel.Click();
  EXPECT_TRUE(setup.Closed());
  EXPECT_FALSE(setup.Accepted());
}

}  // namespace
}  // namespace vantprint::dialog
