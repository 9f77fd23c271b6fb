// The print set-up model: which printer it starts on, the paper following a chosen printer, the
// request it gives back, the margins it refuses and keeps, and the printer offered alone.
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

TEST(PrinterSetup, MarginsLeftAsShownKeepTheirExactTwips) {
  PrintSetupRequest r = Request();
  r.marginTop = 1000;   // shown as 0.69, which is 994 twips
  r.marginLeft = -1;    // the device's own default, shown as 0.00
  r.marginRight = 100;  // shown as 0.07
  PrinterSetup setup(r);
  EXPECT_EQ(setup.txtMarginTop.Text(), "0.69");
  EXPECT_EQ(setup.txtMarginLeft.Text(), "0.00");
  setup.txtMarginRight.SetText("0.1");
  setup.cmdOK.Click();
  ASSERT_TRUE(setup.Accepted());
  EXPECT_EQ(setup.Result().marginTop, 1000);
  EXPECT_EQ(setup.Result().marginLeft, -1);
  EXPECT_EQ(setup.Result().marginRight, 144);
  EXPECT_EQ(setup.Result().marginBottom, 1080);
}

TEST(PrinterSetup, OffersThePrinterAloneForAFinishedDocument) {
  struct Case {
    const char* printer;
    bool withDefault;
    const char* chosen;
  } cases[] = {
      {"wardrobe", true, "wardrobe"},
      {"", true, "office"},       // none named: the default one
      {"gone", true, "office"},   // no longer on the server: the default one
      {"gone", false, "office"},  // no default either: the first
  };
  for (const Case& c : cases) {
    PrintSetupRequest r = Request();
    r.marginTop = 1000;
    r.printers[0].isDefault = c.withDefault;
    r.sendToPrinter = true;
    r.printer = c.printer;
    PrinterSetup setup(r, nullptr, PrinterSetup::Scope::PrinterOnly);
    EXPECT_STREQ(setup.Caption(), PrinterSetup::kPrinterOnlyCaption);
    EXPECT_EQ(setup.PrinterList.ListCount(), 3) << "no entry for not printing";
    for (const Control* hidden : std::initializer_list<const Control*>{
             &setup.PaperList, &setup.optPortrait, &setup.optLandscape, &setup.txtMarginTop,
             &setup.txtMarginBottom, &setup.txtMarginLeft, &setup.txtMarginRight}) {
      EXPECT_FALSE(hidden->visible) << hidden->Name();
    }
    setup.cmdOK.Click();
    ASSERT_TRUE(setup.Accepted()) << c.printer;
    EXPECT_TRUE(setup.Result().sendToPrinter);
    EXPECT_EQ(setup.Result().printer, c.chosen) << c.printer;
    EXPECT_EQ(setup.Result().marginTop, 1000);
  }
  // Choosing another printer leaves the document's paper alone.
  PrintSetupRequest r = Request();
  r.sendToPrinter = true;
  PrinterSetup setup(r, nullptr, PrinterSetup::Scope::PrinterOnly);
  EXPECT_STREQ(PrinterSetup(r).Caption(), PrinterSetup::kCaption);
  setup.PrinterList.SetListIndex(1);
  setup.cmdOK.Click();
  EXPECT_EQ(setup.Result().printer, "wardrobe");
  EXPECT_EQ(setup.Result().paperSize, kPaperLetter);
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
