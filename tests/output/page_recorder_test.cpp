/*
 * Tests PageRecorder, which records drawing calls as a document of pages holding text, line, shape
 * and picture ops in twips. Covered here are the document life cycle (StartDoc, NewPage, EndDoc,
 * KillDoc and overlays) and the calls that throw OutputError outside it. Also covered are paper
 * and margin checks, text placement by alignment, paragraph and text box wrapping, and picture
 * fitting. The rest covers fallback faces and Latin-1 input, DeviceStateSaver, the running header
 * expanded at EndDoc, and the JSON dump. The Recorder fixture opens a document in its constructor,
 * so each of its tests draws on page 1.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "output/output.h"
#include "support/recording_ui.h"

namespace vantprint {
namespace {

// Letter paper in twips: 8.5 by 11 inches.
constexpr double kLetterWidth = 12240;
constexpr double kLetterHeight = 15840;

struct Recorder : ::testing::Test {
  PageRecorder dev;
  // StartDoc runs here because any drawing before it throws, as the life cycle test shows.
  Recorder() { dev.StartDoc(); }
  const Page& page(int n = 1) { return dev.document().PageAt(n); }
};

TEST(PageRecorderLifeCycle, PagesComeAndGoWithTheDocument) {
  PageRecorder dev;
  // Before StartDoc there is no current page: text throws and CurrentPage reports 0.
  EXPECT_THROW(dev.Text("too early"), OutputError);
  EXPECT_EQ(dev.CurrentPage(), 0);
  // Margins set before StartDoc decide where the pen starts on the first page.
  dev.SetMarginLeft(1440);
  dev.SetMarginTop(720);
  dev.StartDoc();
  // A second StartDoc while a document is open throws.
  EXPECT_THROW(dev.StartDoc(), OutputError);
  EXPECT_EQ(dev.PageCount(), 1);
  EXPECT_EQ(dev.CurrentX(), 1440);  // a new page starts at the margins
  EXPECT_EQ(dev.CurrentY(), 720);
  dev.Text("one");
  dev.NewPage();
  dev.Text("two");
  EXPECT_EQ(dev.CurrentPage(), 2);
  dev.EndDoc();
  // After EndDoc no page can be added, but the document can still be read until KillDoc empties
  // it.
  EXPECT_THROW(dev.NewPage(), OutputError);
  EXPECT_EQ(dev.document().FindTexts("two").at(0).page, 2);
  dev.KillDoc();
  EXPECT_EQ(dev.PageCount(), 0);
}

TEST(PageRecorderLifeCycle, PaperSizeAndOrientationApplyToThePagesThatFollow) {
  PageRecorder dev;
  EXPECT_EQ(dev.PageWidth(), kLetterWidth);  // letter by default
  EXPECT_EQ(dev.PageHeight(), kLetterHeight);
  dev.StartDoc();
  dev.DrawLine(0, 0, 100, 100);  // page 1 has something on it: it keeps its paper
  dev.SetPaperSize(kPaperLegal);
  // PageHeight reports legal paper at once (14 × 1440 = 20160), even though page 1 keeps letter.
  EXPECT_EQ(dev.PageHeight(), 20160);  // 14 inches
  dev.NewPage();
  dev.DrawLine(0, 0, 100, 100);
  dev.SetOrientation(kOrientationLandscape);
  dev.SetPaperSize(kPaperA4);
  dev.NewPage();
  EXPECT_EQ(dev.document().PageAt(1).height, kLetterHeight);
  EXPECT_EQ(dev.document().PageAt(2).height, 20160);
  // 297 mm is 297 / 25.4 × 1440 ≈ 16837.8 twips, which rounds to 16838.
  EXPECT_EQ(dev.document().PageAt(3).width, 16838);  // A4 turned: 297 mm across
  // A paper size code the recorder does not know throws.
  EXPECT_THROW(dev.SetPaperSize(77), OutputError);
}

TEST(PageRecorderLifeCycle, AnEmptyPageTakesTheOrientationSetOnIt) {
  PageRecorder dev;
  dev.StartDoc();
  dev.SetOrientation(kOrientationLandscape);  // right after StartDoc, as layouts do
  dev.DrawLine(0, 0, 100, 100);
  dev.EndDoc();
  // The page was still empty when the orientation was set, so its width and height swap.
  EXPECT_EQ(dev.document().PageAt(1).width, kLetterHeight);
  EXPECT_EQ(dev.document().PageAt(1).height, kLetterWidth);
}

TEST(PageRecorderLifeCycle, RefusesMarginsThePageCannotHold) {
  PageRecorder dev;
  dev.SetMarginBottom(-1);  // what the print set-up leaves behind
  // A bottom margin as tall as the page throws, and so does a negative left margin.
  EXPECT_THROW(dev.SetMarginBottom(kLetterHeight), OutputError);
  EXPECT_THROW(dev.SetMarginLeft(-2), OutputError);
  dev.SetMarginLeft(6000);
  // A left margin of 6000 and a right margin of 6240 add up to 12240, leaving no width between
  // them. The call throws and the right margin stays 0.
  EXPECT_THROW(dev.SetMarginRight(6240), OutputError);  // nothing left between them
  EXPECT_EQ(dev.MarginRight(), 0);
}

TEST_F(Recorder, TextGoesToThePenOrBetweenTheMarginsByAlignment) {
  dev.SetFont(FontSpec{"Arial", 10});
  // With alignment 0, text starts at the pen. The pen then moves right by the text's width, and y
  // does not change.
  MoveTo(dev, 1000, 2000);
  dev.Text("Scene");
  const TextOp* scene = page().FindText("Scene");
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->x, 1000);
  EXPECT_EQ(scene->y, 2000);
  EXPECT_NEAR(dev.CurrentX(), 1000 + scene->width, 1e-9);  // the pen moves past the text
  EXPECT_EQ(dev.CurrentY(), 2000);

  dev.SetMarginRight(1440);
  // Alignment 2 ends the text at the right margin: 12240 − 1440 = 10800.
  dev.SetTextAlign(2);
  dev.Text("Page 1");
  const TextOp* right = page().FindText("Page 1");
  EXPECT_NEAR(right->x + right->width, kLetterWidth - 1440, 1e-6);

  // Alignment 1 centres between the margins: from 0 to 10800, so the middle is at 5400.
  dev.SetTextAlign(1);
  dev.Text("Title");
  const TextOp* title = page().FindText("Title");
  EXPECT_NEAR(title->x + title->width / 2, (kLetterWidth - 1440) / 2, 1e-6);

  dev.SetTextAlign(3);  // bottom: the text ends on the pen's line
  dev.Text("Above");
  const TextOp* above = page().FindText("Above");
  EXPECT_NEAR(above->y + above->height, 2000, 1e-6);
  // An alignment code the recorder does not know throws.
  EXPECT_THROW(dev.SetTextAlign(9), OutputError);
}

TEST_F(Recorder, ParagraphWrapsToTheRightMarginAndMovesBelow) {
  dev.SetMarginLeft(720);
  dev.SetMarginRight(6240);  // 5280 twips of line
  MoveTo(dev, 720, 1000);
  const double line = dev.TextHeight("X");
  dev.Paragraph(
      "Unit moves to the harbour after lunch; the tug and the ferry are needed for the "
      "afternoon scenes, with the stunt team standing by");
  auto lines = page().Texts();
  ASSERT_GE(lines.size(), 2u);
  for (const TextOp* t : lines) EXPECT_LE(t->x + t->width, kLetterWidth - 6240 + 1e-6);
  // Each wrapped line moves the pen down one TextHeight, and afterwards the pen returns to the
  // left margin.
  EXPECT_NEAR(dev.CurrentY(), 1000 + lines.size() * line, 1e-6);
  EXPECT_EQ(dev.CurrentX(), 720);
  dev.Paragraph("");  // an empty paragraph is one line of space
  EXPECT_NEAR(dev.CurrentY(), 1000 + (lines.size() + 1) * line, 1e-6);
  EXPECT_EQ(page().Texts().size(), lines.size());
}

TEST_F(Recorder, TextBoxWrapsMeasuresAndKeepsToItsHeight) {
  dev.SetFont(FontSpec{"Arial", 10});
  const double line = dev.TextHeight("X");
  const std::string text =
      "The ferry leaves at dawn and the crew follows it along the harbour wall";
  // The box is at left 720 and top 1440, 2000 wide and 10000 high. In Measure mode only the size
  // is kept, and TextHei and TextWid read it back.
  dev.TextBox(text, 720, 1440, 2000, 10000, TextBoxMode::Measure);
  EXPECT_TRUE(page().ops.empty());  // measuring draws nothing
  const double measured = dev.TextHei();
  ASSERT_GE(measured, 3 * line - 1);  // several lines at 2000 twips
  EXPECT_LE(dev.TextWid(), 2000);

  dev.TextBox(text, 720, 1440, 2000, 10000);
  auto lines = page().Texts();
  // Drawing gives exactly as many lines as measuring counted. Each starts at the box's left, one
  // line height below the one before.
  ASSERT_EQ(lines.size() * line, measured);
  for (const TextOp* t : lines) {
    EXPECT_EQ(t->x, 720);
    EXPECT_LE(t->width, 2000);
  }
  EXPECT_EQ(lines[1]->y - lines[0]->y, line);

  // A box two lines high shows two lines; the first always shows.
  PageRecorder small;
  small.StartDoc();
  // A box of two lines plus 20 twips holds two lines, so the third is dropped.
  small.TextBox(text, 720, 1440, 2000, 2 * line + 20);
  EXPECT_EQ(small.document().PageAt(1).Texts().size(), 2u);
  // A box only 10 twips high still shows its first line, so the page now holds three texts.
  small.TextBox(text, 720, 5000, 2000, 10);
  EXPECT_EQ(small.document().PageAt(1).Texts().size(), 3u);
}

TEST_F(Recorder, TurnedTextBoxReadsUpwardsFromItsCorner) {
  // With an angle set, the text is placed at the box's left-top corner and carries the angle.
  dev.SetTextAngle(900);
  dev.TextBox("INT. HARBOUR", 3000, 8000, 4000, 400);
  const TextOp* t = page().FindText("INT. HARBOUR");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->angle, 900);
  EXPECT_NEAR(t->x, 3000, 1e-6);
  EXPECT_NEAR(t->y, 8000, 1e-6);
}

TEST(PageRecorderKinds, TextColourMemberFollowsTheKind) {
  PageRecorder preview;
  PrinterDevice printer;
  for (PageRecorder* dev : {&preview, static_cast<PageRecorder*>(&printer)}) {
    dev->StartDoc();
    dev->SetTextColor(Rgb(255, 0, 0));
    dev->SetForeColor(Rgb(0, 0, 255));
    dev->Text("Cast");
  }
  EXPECT_EQ(printer.Kind(), DeviceKind::Printer);
  // Preview text takes the text colour; printer text takes the fore colour.
  EXPECT_EQ(preview.document().PageAt(1).FindText("Cast")->color, Rgb(255, 0, 0));
  EXPECT_EQ(printer.document().PageAt(1).FindText("Cast")->color, Rgb(0, 0, 255));
}

TEST_F(Recorder, RunningHeaderIsExpandedOnEveryPageAtTheEnd) {
  dev.SetMarginTop(1080);
  dev.SetMarginLeft(1080);
  dev.SetMarginRight(1080);
  // Parts are separated by '|', and %d becomes the page number. The left part starts at the left
  // margin and the last part ends at the right margin.
  dev.SetHeader("Night Ferry Productions|Day Out of Days|Page %d");
  dev.SetHdrFontName("Times New Roman");
  dev.SetHdrFontSize(9);
  dev.NewPage();
  dev.NewPage();
  // The header is expanded at EndDoc, once the page count is known, so no page shows it before
  // then.
  EXPECT_TRUE(dev.document().FindTexts("Page").empty());  // not before the end
  dev.EndDoc();
  auto hits = dev.document().FindTexts("Page ");
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[2].page, 3);
  EXPECT_EQ(hits[2].op->text, "Page 3");
  EXPECT_EQ(hits[2].op->font.name, "Times New Roman");
  EXPECT_NEAR(hits[2].op->x + hits[2].op->width, kLetterWidth - 1080, 1e-6);
  // The header sits above the 1080 top margin.
  EXPECT_LT(hits[2].op->y + hits[2].op->height, 1080);  // inside the top margin
  const TextOp* left = dev.document().PageAt(1).FindText("Night Ferry");
  EXPECT_EQ(left->x, 1080);
}

TEST_F(Recorder, OverlaysAddToLaidOutPagesEvenAfterTheEnd) {
  dev.Text("first");
  dev.NewPage();
  dev.Text("second");
  dev.EndDoc();
  // After EndDoc, text throws until an overlay reopens a page.
  EXPECT_THROW(dev.Text("nowhere"), OutputError);
  // The overlay makes page 1 current again, so the next ops are added to it. A page past the
  // count, 3 of 2, throws.
  dev.StartOverlay(1);
  EXPECT_EQ(dev.CurrentPage(), 1);
  MoveTo(dev, 0, 15000);
  dev.Text("furniture");
  dev.EndOverlay();
  EXPECT_EQ(dev.document().FindTexts("furniture").at(0).page, 1);
  EXPECT_THROW(dev.StartOverlay(3), OutputError);
}

TEST_F(Recorder, PicturesFitTheirBoxAndBadOnesSaySo) {
  Picture wide;
  wide.width = 200;
  wide.height = 100;
  wide.rgba.assign(200 * 100 * 4, 255);
  // A 200 × 100 picture in a 2000 × 2000 box keeps its shape: 2000 wide and 1000 high, with its
  // top at 1000 + (2000 − 1000) / 2 = 1500.
  dev.DrawPicture(wide, 1000, 1000, 2000, 2000);
  auto pictures = page().OpsOf<PictureOp>();
  ASSERT_EQ(pictures.size(), 1u);
  // Twice as wide as high: the full width, half the height, centred vertically.
  EXPECT_EQ(pictures[0]->width, 2000);
  EXPECT_EQ(pictures[0]->height, 1000);
  EXPECT_EQ(pictures[0]->top, 1500);
  // Stretch fills the box in both directions.
  dev.DrawPicture(wide, 1000, 4000, 2000, 2000, PictureFit::Stretch);
  EXPECT_EQ(page().OpsOf<PictureOp>()[1]->height, 2000);

  // Bytes that are not an image decode to a picture that draws a fixed message at the box's left.
  dev.DrawPicture(DecodePicture({'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'}), 5000,
                  5000, 3000, 1000);
  EXPECT_EQ(page().AllText(), "Cannot Display This File Format.");
  EXPECT_EQ(page().Texts()[0]->x, 5000);
}

TEST_F(Recorder, TextOutsideLatin1DrawsWithAFallbackFace) {
  // Greek and Cyrillic are not in the Liberation faces' reach of Latin-1 names but have faces.
  EXPECT_EQ(dev.Fonts().UnknownGlyphs(FontSpec{"Arial", 10}, "Ωμέγα Жуков €"), 0);
  EXPECT_EQ(dev.Fonts().UnknownGlyphs(FontSpec{"Small Fonts", 6}, "Ωμέγα Жуков"), 0);
  // Bytes that are not UTF-8 are read as Latin-1.
  dev.Text("Caf\xE9");
  EXPECT_EQ(page().Texts()[0]->text, "Café");
  EXPECT_EQ(ValidUtf8("Caf\xE9"), "Café");
  EXPECT_EQ(dev.TextWidth("Caf\xE9"), dev.TextWidth("Café"));
}

TEST_F(Recorder, StateSaverPutsFontAlignmentColourAndMarginsBack) {
  dev.SetFont(FontSpec{"Courier New", 11});
  dev.SetMarginRight(500);
  {
    // The saver puts back, on leaving the block, what was set when it was made.
    DeviceStateSaver saved(dev);
    SetDeviceFont(dev, "Arial", 16, true);
    dev.SetTextAlign(7);
    dev.SetTextColor(Rgb(0, 128, 0));
    dev.SetMarginRight(0);
    dev.SetMarginLeft(9000);
  }
  EXPECT_EQ(dev.Font(), (FontSpec{"Courier New", 11}));
  // The alignment, colour and both margins return to what they were, including the left margin set
  // to 9000 inside the block.
  EXPECT_EQ(dev.TextAlign(), 0);
  EXPECT_EQ(dev.TextColor(), kBlack);
  EXPECT_EQ(dev.MarginRight(), 500);
  EXPECT_EQ(dev.MarginLeft(), 0);
}

TEST_F(Recorder, JsonDumpListsEveryOpWithItsTwips) {
  dev.SetPenWidth(20);
  dev.DrawLine(0, 100, 12240, 100);
  dev.SetBrushStyle(kBrushTransparent);
  dev.DrawRectangle(500, 500, 1500, 900);
  dev.DrawCircle(3000, 3000, 250);
  MoveTo(dev, 720, 720);
  dev.Text("Call Sheet");
  dev.EndDoc();
  // Ops are dumped in drawing order: line, rectangle, circle, text.
  auto json = nlohmann::json::parse(DumpJson(dev.document()));
  EXPECT_EQ(json["pageCount"], 1);
  const auto& ops = json["pages"][0]["ops"];
  ASSERT_EQ(ops.size(), 4u);
  EXPECT_EQ(ops[0]["op"], "line");
  EXPECT_EQ(ops[0]["pen"]["width"], 20);
  EXPECT_EQ(ops[1]["brush"]["style"], kBrushTransparent);
  // The circle, centre 3000 and radius 250, is dumped by its bounding box, so x1 is 3000 − 250 =
  // 2750.
  EXPECT_EQ(ops[2]["x1"], 2750);
  EXPECT_EQ(ops[3]["text"], "Call Sheet");
  EXPECT_EQ(ops[3]["font"]["name"], "Arial");
  EXPECT_EQ(ops[3]["x"], 720);
}

}  // namespace
}  // namespace vantprint
