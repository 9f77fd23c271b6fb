/*
 * Tests the report frame helpers: print set-up confirmation, line advance, aligned, centred and
 * turned text, strip font presets and footers. The Frame fixture wires a Component to a settings
 * database in a fresh temporary folder, a scripted set-up UI, a fixed clock and a preview
 * PageRecorder, all of them through pointers. The confirmation tests call LoadPrintMargins before
 * ConfirmPrinter, so that the dialog is filled from what settings hold. The drawing tests call
 * StartDoc before any drawing. The page-of-pages footers are written only after EndDoc, once the
 * page count is known.
 */
#include <gtest/gtest.h>

#include "component/component.h"
#include "output/output.h"
#include "support/fixture_db.h"
#include "support/recording_ui.h"

namespace vantprint {
namespace {

// Letter paper in twips at 1440 to the inch: 8.5 inches is 12240 across and 11 inches is 15840
// down. The footer checks rely on the preview device starting on letter paper.
constexpr double kLetterWidth = 12240;
constexpr double kLetterHeight = 15840;

// A user at the print set-up: sees the request, answers with chosen margins or cancels.
struct SetupUi : testing::RecordingUi {
  // When this is false, PrintSetup returns false and leaves the request as it came, which is how
  // the cancel test answers the dialog.
  bool accept = true;
  // The margins the simulated user answers with, in twips. The four sides differ, so each stored
  // value can be matched to its own side (720 is half an inch).
  PrintSetupRequest chosen = [] {
    PrintSetupRequest r;
    r.marginTop = 720;
    r.marginBottom = 1080;
    r.marginLeft = 360;
    r.marginRight = 540;
    r.paperSize = kPaperLetter;
    r.orientation = 0;
    return r;
  }();
  // A copy of each request as it arrived, taken before it is overwritten, so a test sees what the
  // dialog was filled with rather than the answer.
  std::vector<PrintSetupRequest> shown;
  // Records every pointer change in order, so the hourglass-then-default sequence around
  // confirmation can be checked.
  std::vector<Pointer> pointers;
  bool PrintSetup(PrintSetupRequest& r) override {
    shown.push_back(r);
    if (accept) r = chosen;
    return accept;
  }
  void SetPointer(Pointer p) override { pointers.push_back(p); }
};

// Members are destroyed in reverse order, so the Component, declared after everything it points
// at, goes first and never holds a dangling pointer.
struct Frame : ::testing::Test {
  testing::TempDir dir;
  SettingsStore settings{dir.File("settings.db")};
  SetupUi ui;
  PageRecorder preview{DeviceKind::Preview, &ui};
  std::tm now{};
  std::unique_ptr<FixedClock> clock;
  Component c;
  std::vector<bool> dialogEnabled;

  // tm_year counts from 1900 and tm_mon from 0. The clock is fixed, so the footer's date and time
  // stamp is the same on every run.
  Frame() {
    now.tm_year = 2026 - 1900;
    now.tm_mon = 0;
    now.tm_mday = 5;
    now.tm_hour = 14;
    now.tm_min = 30;
    clock = std::make_unique<FixedClock>(now);
    c.ui = &ui;
    c.settings = &settings;
    c.clock = clock.get();
    c.outputDevice = &preview;
  }
  // Margins are read back from the current-user component settings key, which is where
  // ConfirmPrinter saves them.
  std::int32_t Stored(const char* name) {
    return settings.ReadLong(kCurrentUserRoot, kComponentSettingsKey, name);
  }
  // Each time confirmation enables or disables the calling dialog, the returned callback records
  // it. The tests expect a disable followed by an enable on every outcome: accept, cancel and
  // error.
  std::function<void(bool)> Gate() {
    return [this](bool enabled) { dialogEnabled.push_back(enabled); };
  }
};

TEST_F(Frame, FirstConfirmationSavesTheChosenMarginsAndZeroesTheDevice) {
  LoadPrintMargins(c);  // nothing stored yet: all four are 0
  ASSERT_TRUE(ConfirmPrinter(c, Gate()));
  ASSERT_EQ(ui.shown.size(), 1u);
  // The dialog is filled from the loaded margins, here all 0, not from the user's answer.
  EXPECT_EQ(ui.shown[0].marginTop, 0);
  EXPECT_EQ(ui.shown[0].marginBottom, 0);
  EXPECT_EQ(c.printMargins.top, 720);
  EXPECT_EQ(c.printMargins.bottom, 1080);
  EXPECT_EQ(Stored(kMarginTopName), 720);
  EXPECT_EQ(Stored(kMarginBottomName), 1080);
  EXPECT_EQ(Stored(kMarginLeftName), 360);
  EXPECT_EQ(Stored(kMarginRightName), 540);
  // Reports place everything absolutely from here on.
  EXPECT_EQ(preview.MarginTop(), 0);
  EXPECT_EQ(preview.MarginLeft(), 0);
  EXPECT_EQ(preview.MarginRight(), 0);
  // The bottom margin is left at -1 rather than 0; the recorder accepts -1 for the bottom margin.
  EXPECT_EQ(preview.MarginBottom(), -1);
  EXPECT_EQ(ui.pointers, (std::vector<Pointer>{Pointer::Hourglass, Pointer::Default}));
  EXPECT_EQ(dialogEnabled, (std::vector<bool>{false, true}));

  // The next run starts from what was saved.
  c.printMargins = {};
  LoadPrintMargins(c);
  // Here the gate argument is omitted, so ConfirmPrinter can run without a dialog callback.
  ASSERT_TRUE(ConfirmPrinter(c));
  EXPECT_EQ(ui.shown[1].marginBottom, 1080);
  EXPECT_EQ(ui.shown[1].marginLeft, 360);
}

TEST_F(Frame, CancellingChangesNothing) {
  // Only the top margin is stored; the other margins read back as 0.
  settings.WriteLong(kCurrentUserRoot, kComponentSettingsKey, kMarginTopName, 100);
  LoadPrintMargins(c);
  ui.accept = false;
  EXPECT_FALSE(ConfirmPrinter(c, Gate()));
  EXPECT_EQ(c.printMargins.top, 100);
  EXPECT_EQ(Stored(kMarginTopName), 100);
  EXPECT_EQ(Stored(kMarginBottomName), 0);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(dialogEnabled, (std::vector<bool>{false, true}));
}

TEST_F(Frame, RefusedMarginIsAnInternalErrorWithTheDevicesReason) {
  // A bottom margin of 99999 twips is larger than the letter page height of 15840. The device
  // refuses it before the dialog would be shown.
  settings.WriteLong(kCurrentUserRoot, kComponentSettingsKey, kMarginBottomName, 99999);
  LoadPrintMargins(c);
  EXPECT_FALSE(ConfirmPrinter(c, Gate()));
  ASSERT_EQ(ui.messages.size(), 1u);
  const std::string& text = ui.messages[0].text;
  // The rfind at position 0 checks that the message starts with the error constant and a newline;
  // the device's own reason follows after that.
  EXPECT_EQ(text.rfind(std::string(kPrinterConfirmationError) + "\n", 0), 0u) << text;
  EXPECT_NE(text.find("bottom margin of 99999"), std::string::npos) << text;
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::Critical);
  EXPECT_TRUE(ui.shown.empty());  // no print dialog
  EXPECT_EQ(dialogEnabled, (std::vector<bool>{false, true}));
}

TEST_F(Frame, AdvanceLineUsesTheLineHeightOfTheFontNowSet) {
  preview.StartDoc();
  SetDeviceFont(preview, "Arial", 10);
  MoveTo(preview, 500, 1000);
  const double small = preview.TextHeight("X");
  // AdvanceLine returns the new y, rounded half to even: the pen's 1000 plus one line height of
  // the font now set.
  EXPECT_EQ(AdvanceLine(preview, 0), static_cast<std::int32_t>(RoundHalfEven(1000 + small)));
  // After switching to 20-point bold, the step grows with the font. The x argument, 250 here,
  // becomes the pen's new x.
  SetDeviceFont(preview, "Arial", 20, true);
  const double before = preview.CurrentY();
  AdvanceLine(preview, 250);
  EXPECT_NEAR(preview.CurrentY() - before, preview.TextHeight("X"), 1e-9);
  EXPECT_GT(preview.TextHeight("X"), 1.9 * small);
  EXPECT_EQ(preview.CurrentX(), 250);
}

TEST_F(Frame, RightAlignedOnThePreviewKeepsToTheCurrentLine) {
  preview.StartDoc();
  MoveTo(preview, 0, 3000);
  // Left edge 700, right edge 10000, y 5555.
  PrintRightAligned(preview, 700, 10000, 5555, "12 pgs.");
  const TextOp* t = preview.document().PageAt(1).FindText("12 pgs.");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->y, 3000);  // the y argument is not used on the preview surface
  // On the preview the text ends 6 twips short of the right edge.
  EXPECT_NEAR(t->x + t->width, 10000 - 6, 1e-6);
  EXPECT_EQ(preview.CurrentY(), 3000);
  // The helper leaves the alignment and both margins as it found them.
  EXPECT_EQ(preview.TextAlign(), 0);
  EXPECT_EQ(preview.MarginLeft(), 0);
  EXPECT_EQ(preview.MarginRight(), 0);
}

TEST_F(Frame, RightAlignedOnAPrinterAndItsAsterisks) {
  // A PrinterDevice, unlike the preview, draws at the given y and ends exactly on the right edge.
  PrinterDevice printer;
  printer.StartDoc();
  PrintRightAligned(printer, 700, 10000, 5555, "12 pgs.");
  const TextOp* t = printer.document().PageAt(1).FindText("12 pgs.");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->y, 5555);
  EXPECT_NEAR(t->x + t->width, 10000, 1e-6);
  // Wider than the right edge is from the paper's edge: asterisks from the left edge instead.
  const std::string wide(40, 'W');
  ASSERT_GT(printer.TextWidth(wide), 2000);
  // This right edge is only 2000 twips from the paper's edge, and the text is wider than that.
  // Instead of the text, asterisks are drawn from the left edge, 100: no wider than the 1900-twip
  // gap and within two asterisks of filling it.
  PrintRightAligned(printer, 100, 2000, 6000, wide);
  const TextOp* stars = printer.document().PageAt(1).FindText("*");
  ASSERT_NE(stars, nullptr);
  EXPECT_EQ(stars->text.find_first_not_of('*'), std::string::npos);
  EXPECT_EQ(stars->x, 100);
  EXPECT_LE(stars->width, 1900);
  EXPECT_GT(stars->width, 1900 - printer.TextWidth("**"));
  EXPECT_TRUE(printer.document().FindTexts("W").empty());
}

TEST_F(Frame, CenteredTextKeepsItsMiddleOnTheMiddleOfTheGap) {
  preview.StartDoc();
  // The gap runs from 1000 to 3000, so its middle is 2000. A wider text overhangs both edges by
  // the same amount.
  PrintCentered(preview, 1000, 3000, 400, "A heading much wider than the two thousand twips gap");
  const TextOp* t = preview.document().PageAt(1).Texts().at(0);
  EXPECT_LT(t->x, 1000);  // starts left of the left edge
  EXPECT_NEAR(t->x + t->width / 2, 2000, 1);
  EXPECT_EQ(t->y, 400);
}

TEST_F(Frame, StripFontPresetsAndNumbersOutsideThem) {
  // Bold, italic, underline and a further flag are all set. Each preset replaces the whole spec,
  // so none of these survive.
  preview.SetFont(FontSpec{"Times New Roman", 12, false, true, true, true});
  SetStripFontPreset(preview, 3);
  EXPECT_EQ(preview.Font(), (FontSpec{"Small Fonts", 6, true}));
  SetStripFontPreset(preview, 5);
  EXPECT_EQ(preview.Font(), (FontSpec{"Courier New", 11}));
  // Numbers outside the presets, 6 and -1, leave the font as the last preset set it.
  for (int outside : {6, -1}) {
    SetStripFontPreset(preview, outside);
    EXPECT_EQ(preview.Font(), (FontSpec{"Courier New", 11}));
  }
}

TEST_F(Frame, RotatedTextOnThePreviewIsATurnedBoxAndRestoresTheDevice) {
  preview.StartDoc();
  SetDeviceFont(preview, "Courier New", 9, false, false, true);
  preview.SetTextColor(Rgb(1, 2, 3));
  MoveTo(preview, 4000, 9000);
  // With a limit of 2000 and the pen at y 9000, the preview draws the whole text at the pen.
  PrintRotated(preview, RotatedFont{"Small Fonts", 6, true, false, Rgb(200, 0, 0)},
               "EXT. PIER - NIGHT", 2000);
  const TextOp* t = preview.document().PageAt(1).FindText("EXT. PIER");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->angle, 900);
  EXPECT_EQ(t->x, 4000);
  EXPECT_EQ(t->y, 9000);
  EXPECT_EQ(t->font.name, "Small Fonts");
  EXPECT_TRUE(t->font.bold);
  EXPECT_TRUE(t->font.underline);  // only name, size, bold and italic come from the row
  EXPECT_EQ(t->color, Rgb(200, 0, 0));
  // After PrintRotated, the device's font, text colour and angle are as they were before.
  EXPECT_EQ(preview.Font(), (FontSpec{"Courier New", 9, false, false, true}));
  EXPECT_EQ(preview.TextColor(), Rgb(1, 2, 3));
  EXPECT_EQ(preview.TextAngle(), 0);
}

TEST_F(Frame, RotatedTextOnAPrinterIsCutToTheRoomUpToTheLimit) {
  PrinterDevice printer;
  printer.StartDoc();
  MoveTo(printer, 4000, 9000);
  const RotatedFont row{"Arial", 7, false, true, Rgb(0, 0, 200)};
  // The pen is at y 9000 and the limit is 1000. The text reads upward and fits, so it is drawn
  // whole.
  PrintRotated(printer, row, "INT. HARBOUR MASTER'S OFFICE - DAY", 1000);
  const TextOp* whole = printer.document().PageAt(1).Texts().at(0);
  EXPECT_EQ(whole->text, "INT. HARBOUR MASTER'S OFFICE - DAY");
  EXPECT_EQ(whole->angle, 900);
  EXPECT_EQ(whole->color, Rgb(0, 0, 200));
  // 7 points on a 600 dpi printer is 58 whole pixels of 2.4 twips.
  EXPECT_NEAR(whole->font.size, 58 * 2.4 / 20, 1e-9);

  const std::string text = "INT. HARBOUR MASTER'S OFFICE - DAY";
  // With a limit of 8000, only the 1000 twips between the limit and the pen at 9000 are free.
  const double room = 9000 - 8000;
  PrintRotated(printer, row, text, 8000);
  const TextOp* cut = printer.document().PageAt(1).Texts().at(1);
  ASSERT_LT(cut->text.size(), text.size());
  EXPECT_EQ(text.rfind(cut->text, 0), 0u);  // a leading part
  EXPECT_LT(cut->width, room);
  // Adding one more character would reach the room, so the cut keeps the longest leading part that
  // is narrower than it.
  EXPECT_GE(printer.MeasureWidth(cut->font, text.substr(0, cut->text.size() + 1)), room);
  EXPECT_EQ(printer.Font(), FontSpec{});  // the device's own font is untouched
}

TEST_F(Frame, FooterCarriesTheBannerAndTheClocksDateAndTime) {
  // Only the bottom margin is confirmed; both sides stay 0.
  c.printMargins.bottom = 720;
  // The loop runs once on the preview and once on a PrinterDevice. The null entry stands for the
  // printer pass, and the printer only lives for that pass.
  for (PageRecorder* dev : {&preview, static_cast<PageRecorder*>(nullptr)}) {
    PrinterDevice printer;
    if (!dev) dev = &printer;
    c.outputDevice = dev;
    dev->StartDoc();
    PrintFooter(c);
    const Page& page = dev->document().PageAt(1);
    const TextOp* banner = page.FindText(kBannerLine);
    const TextOp* stamp = page.FindText("1/5/2026 2:30:00 PM");
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(stamp, nullptr);
    // For letter with a 720 bottom margin: 15840 − 720 − one line of the footer font − 30, that is
    // 15090 less the line height.
    const double y = kLetterHeight - 720 - dev->TextHeight("X") - 30;
    EXPECT_NEAR(banner->y, y, 1e-9);
    EXPECT_NEAR(stamp->y, y, 1e-9);
    // Inside the printable area: no margin confirmed at the sides, so the least border.
    EXPECT_EQ(banner->x, kPrintableBorder);
    EXPECT_TRUE(banner->font.italic);
    EXPECT_EQ(banner->font.size, 7);
    // Flush right at the area's right edge (less the preview's small inset).
    EXPECT_NEAR(stamp->x + stamp->width, kLetterWidth - kPrintableBorder, 7);
    EXPECT_LE(stamp->x + stamp->width, kLetterWidth - kPrintableBorder);
    // FooterTop reports the same line that the footer was printed on.
    EXPECT_NEAR(FooterTop(c), y, 1e-9);
    EXPECT_EQ(dev->Font(), (FontSpec{"Arial", 7, false, true}));  // the footer font stays set
  }
}

TEST_F(Frame, PageOfPagesFootersGoOnEveryPageAfterTheEnd) {
  preview.StartDoc();
  // StartDoc opens page 1; the two NewPage calls bring the document to three pages.
  preview.NewPage();
  preview.NewPage();
  preview.EndDoc();
  PrintPageOfPagesFooters(c);
  const Document& doc = preview.document();
  for (int p = 1; p <= 3; ++p) {
    EXPECT_NE(doc.PageAt(p).FindText("Page " + std::to_string(p) + " of 3"), nullptr) << p;
    EXPECT_NE(doc.PageAt(p).FindText(kBannerLine), nullptr) << p;
  }
}

}  // namespace
}  // namespace vantprint
