#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "data/picture.h"
#include "output/output.h"
#include "support/fixture_db.h"
#include "support/tool_run.h"

namespace vantprint {
namespace {

namespace fs = std::filesystem;

using vantprint::testing::CommandOutput;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Three pages: letter portrait, legal portrait, letter landscape, with text, rules, a shaded box,
// an ellipse, a picture and turned text.
Document SampleDocument() {
  PageRecorder dev;
  dev.StartDoc();
  SetDeviceFont(dev, "Arial", 16, true);
  MoveTo(dev, 720, 720);
  dev.Text("Shooting Schedule");
  SetDeviceFont(dev, "Courier New", 11);
  MoveTo(dev, 720, 1440);
  dev.Text("INT. HARBOUR OFFICE - DAY");
  dev.SetPenWidth(20);
  dev.DrawLine(720, 1800, 11520, 1800);
  dev.SetBrushColor(Rgb(192, 192, 192));
  dev.DrawRectangle(720, 2000, 5000, 2400);
  dev.DrawEllipse(6000, 2000, 8000, 3000);
  Picture logo;
  logo.width = logo.height = 8;
  for (int i = 0; i < 64; ++i) logo.rgba.insert(logo.rgba.end(), {200, 30, 30, 255});
  dev.DrawPicture(logo, 9000, 2000, 1440, 1440);
  dev.SetPaperSize(kPaperLegal);
  dev.NewPage();
  SetDeviceFont(dev, "Times New Roman", 12);
  MoveTo(dev, 720, 720);
  dev.Text("Call Sheet for Day 2");
  dev.SetPaperSize(kPaperLetter);
  dev.SetOrientation(kOrientationLandscape);
  dev.NewPage();
  MoveTo(dev, 2000, 6000);
  PrintRotated(dev, RotatedFont{"Small Fonts", 7}, "EXT. PIER", 1000);
  dev.EndDoc();
  return dev.document();
}

TEST(Render, PdfReadsBackWithItsTextPagesAndSizes) {
  testing::TempDir dir;
  const std::string pdf = dir.File("schedule.pdf");
  EXPECT_EQ(WriteDocument(SampleDocument(), pdf), std::vector<std::string>{pdf});
  std::string text = CommandOutput("pdftotext -layout '" + pdf + "' -");
  EXPECT_NE(text.find("Shooting Schedule"), std::string::npos) << text;
  EXPECT_NE(text.find("INT. HARBOUR OFFICE - DAY"), std::string::npos) << text;
  EXPECT_NE(text.find("Call Sheet for Day 2"), std::string::npos) << text;
  // pdfinfo's answers with the runs of blanks made single.
  std::string info = CommandOutput("pdfinfo -f 1 -l 3 '" + pdf + "' | tr -s ' '");
  EXPECT_NE(info.find("Pages: 3"), std::string::npos) << info;
  // Letter is 612 x 792 points, legal 612 x 1008; the third page is letter turned.
  EXPECT_NE(info.find("Page 1 size: 612 x 792 pts"), std::string::npos) << info;
  EXPECT_NE(info.find("Page 2 size: 612 x 1008 pts"), std::string::npos) << info;
  EXPECT_NE(info.find("Page 3 size: 792 x 612 pts"), std::string::npos) << info;
  // The faces the report names resolve to are embedded.
  std::string fonts = CommandOutput("pdffonts '" + pdf + "'");
  for (const char* face : {"LiberationSans-Bold", "LiberationMono", "LiberationSerif"})
    EXPECT_NE(fonts.find(face), std::string::npos) << fonts;
  EXPECT_EQ(fonts.find(" no  "), std::string::npos) << "a font is not embedded:\n" << fonts;
}

TEST(Render, WhatIsMeasuredIsWhatIsDrawn) {
  // A text placed flush right by its measured width ends on the right edge in the PDF too: the
  // renderer draws with the same fonts and unrounded metrics the recorder measured with.
  PageRecorder dev;
  dev.StartDoc();
  SetDeviceFont(dev, "Arial", 16, true);
  const std::string text = "Schedule";
  const double right = 11520;  // twips: half an inch from the edge of letter paper
  MoveTo(dev, right - dev.TextWidth(text), 1440);
  dev.Text(text);
  dev.EndDoc();
  testing::TempDir dir;
  RenderPdf(dev.document(), dir.File("m.pdf"));
  std::string words = CommandOutput("pdftotext -bbox '" + dir.File("m.pdf") + "' -");
  std::size_t at = words.find(">Schedule<");
  ASSERT_NE(at, std::string::npos) << words;
  std::size_t start = words.rfind("<word", at);
  double xMin = 0, yMin = 0, xMax = 0;
  ASSERT_EQ(std::sscanf(words.c_str() + start, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\"",
                        &xMin, &yMin, &xMax),
            3);
  EXPECT_NEAR(xMax, right / 20, 0.5);  // points
  EXPECT_NEAR(xMin, (right - dev.TextWidth(text)) / 20, 0.5);
  EXPECT_NEAR(yMin, 1440 / 20.0, 1.0);
}

TEST(Render, ATextMeasuredBeforeItIsDrawnDrawsAsOneThatWasNot) {
  // Measuring keeps the layout it shaped for the renderer to draw. The first PDF draws the texts
  // from the layouts measuring made (wrapped lines, flush-right numbers, Greek and Chinese), the
  // second, drawn after they were handed over, shapes them afresh: the files are the same but for
  // their creation date.
  PageRecorder dev;
  dev.StartDoc();
  SetDeviceFont(dev, "Arial", 10);
  double y = 720;
  for (const std::string text : {"Scene 14", "1-7/8 pgs.", "Σκηνή 7 - ΛΙΜΑΝΙ", "第十二场 码头"}) {
    MoveTo(dev, 11520 - dev.TextWidth(text), y);
    dev.Text(text);
    y += 300;
  }
  dev.SetFontItalic(true);
  dev.TextBox("Tom follows Junie about a photograph as the fog rolls in over the water.", 720, y,
              2000, 4000);
  for (int align : {0, 2, 1}) {  // a box text on one line, at the left, centred and at the right
    dev.SetTextAlign(align);
    dev.TextBox("Harbour Wall, north end " + std::to_string(align), 720, y + 1500 + 300 * align,
                6000, 400);
  }
  dev.EndDoc();
  testing::TempDir dir;
  RenderPdf(dev.document(), dir.File("measured.pdf"));
  RenderPdf(dev.document(), dir.File("fresh.pdf"));
  auto withoutDate = [](std::string pdf) {
    const std::size_t at = pdf.find("/CreationDate");
    if (at != std::string::npos) pdf.erase(at, pdf.find(')', at) - at);
    return pdf;
  };
  const std::string measured = ReadFile(dir.File("measured.pdf"));
  ASSERT_FALSE(measured.empty());
  EXPECT_TRUE(withoutDate(measured) == withoutDate(ReadFile(dir.File("fresh.pdf"))));
}

TEST(Render, TextsThatComeAgainAreDrawnEachTimeInTheirOwnFont) {
  // Layouts are kept by font and text over the document, and let go of when too many are kept:
  // a text drawn again, on another page, in another font or after thousands of others, stands
  // where it was put, as wide as its font makes it.
  PageRecorder dev;
  dev.StartDoc();
  auto put = [&](const char* font, double size, double x, double y, const std::string& text) {
    SetDeviceFont(dev, font, size);
    MoveTo(dev, x, y);
    dev.Text(text);
  };
  put("Arial", 10, 720, 720, "Repeated");
  put("Arial", 20, 720, 1440, "Repeated");
  for (int i = 0; i < 5000; ++i)
    put("Arial", 6, 720 + (i % 10) * 1000, 2000 + (i / 10) * 20, std::to_string(i));
  dev.NewPage();
  put("Arial", 10, 5000, 720, "Repeated");
  const double small = dev.TextWidth("Repeated");
  dev.EndDoc();
  testing::TempDir dir;
  RenderPdf(dev.document(), dir.File("r.pdf"));
  const std::string words = CommandOutput("pdftotext -bbox '" + dir.File("r.pdf") + "' -");
  std::vector<std::pair<double, double>> found;  // xMin, xMax of each "Repeated"
  for (std::size_t at = words.find(">Repeated<"); at != std::string::npos;
       at = words.find(">Repeated<", at + 1)) {
    double xMin = 0, yMin = 0, xMax = 0;
    ASSERT_EQ(std::sscanf(words.c_str() + words.rfind("<word", at),
                          "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\"", &xMin, &yMin, &xMax),
              3);
    found.emplace_back(xMin, xMax);
  }
  ASSERT_EQ(found.size(), 3u) << "drawn twice on page 1 and once on page 2";
  EXPECT_NEAR(found[0].second - found[0].first, small / 20, 0.5);
  EXPECT_NEAR(found[1].second - found[1].first, 2 * small / 20, 1.0) << "the larger font";
  EXPECT_NEAR(found[2].first, 5000 / 20.0, 0.5) << "page 2 puts it where it was put there";
  EXPECT_NEAR(found[2].second - found[2].first, small / 20, 0.5);
  EXPECT_NE(words.find(">4999<"), std::string::npos);
}

TEST(Render, PngAndSvgGiveOneFilePerPageAndJsonTheDisplayList) {
  testing::TempDir dir;
  Document doc = SampleDocument();
  auto pngs = WriteDocument(doc, dir.File("board.png"));
  ASSERT_EQ(pngs.size(), 3u);
  EXPECT_EQ(pngs[1], dir.File("board-2.png"));
  // 150 pixels per inch: letter is 1275 pixels wide.
  std::string png = ReadFile(pngs[0]);
  ASSERT_GT(png.size(), 24u);
  auto be32 = [&](std::size_t at) {
    return (static_cast<unsigned char>(png[at]) << 24) |
           (static_cast<unsigned char>(png[at + 1]) << 16) |
           (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
  };
  EXPECT_EQ(be32(16), 1275u);
  EXPECT_EQ(be32(20), 1650u);
  auto svgs = WriteDocument(doc, dir.File("board.svg"));
  ASSERT_EQ(svgs.size(), 3u);
  EXPECT_NE(ReadFile(svgs[2]).find("<svg"), std::string::npos);
  WriteDocument(doc, dir.File("board.json"));
  EXPECT_EQ(ReadFile(dir.File("board.json")), DumpJson(doc));
  EXPECT_THROW(WriteDocument(doc, dir.File("board.docx")), OutputError);
}

// The dump is written as it goes; its text must stay exactly what a whole JSON tree dumped with an
// indent of one space gives (other tools read and compare these files), whatever the content.
TEST(Render, JsonWrittenAsItGoesReadsAsTheWholeTreeDump) {
  PageRecorder dev;
  dev.StartDoc();
  SetDeviceFont(dev, "Arial", 10.5, true);
  const char* texts[] = {"quote \" and \\ slash", "tab\there", "\x01 control",
                         "\xD0\x94\xD0\xB5\xD0\xBD\xD1\x8C 3", "\xE6\x92\xAE\xE5\xBD\xB1"};
  double y = 720;
  for (const char* t : texts) {
    MoveTo(dev, 720.25, y += 300);
    dev.Text(t);
  }
  dev.NewPage();  // a page with nothing on it
  dev.NewPage();
  dev.DrawLine(0, 1e-7, 1234567.0, 0.1);
  Picture dot;
  dot.width = dot.height = 1;
  dot.rgba = {0, 0, 0, 255};
  dev.DrawPicture(dot, 100, 100, 10, 10);
  dev.EndDoc();
  for (const Document& doc : {dev.document(), SampleDocument()}) {
    std::string json = DumpJson(doc);
    EXPECT_EQ(json, nlohmann::ordered_json::parse(json).dump(1) + "\n");
    std::string pieces;
    int count = 0;
    StreamJson(doc, [&](std::string_view piece) {
      pieces += piece;
      ++count;
    });
    EXPECT_EQ(pieces, json);
    EXPECT_GE(count, 1);
  }
  auto parsed = nlohmann::json::parse(DumpJson(dev.document()));
  EXPECT_EQ(parsed["pages"][1]["ops"].size(), 0u);
  EXPECT_EQ(parsed["pages"][0]["ops"][0]["text"], texts[0]);
  EXPECT_EQ(parsed["pages"][0]["ops"][4]["text"], texts[4]);
}

TEST(Render, AFailedWriteNamesTheFileAndLeavesTheGoodOneInPlace) {
  testing::TempDir dir;
  const std::string missing = dir.File("no/such/folder/out.pdf");
  try {
    RenderPdf(SampleDocument(), missing);
    FAIL() << "wrote into a folder that does not exist";
  } catch (const OutputError& e) {
    EXPECT_NE(std::string(e.what()).find(missing), std::string::npos) << e.what();
  }
  // A document that cannot be rendered leaves the earlier file as it was, and no temporary file.
  const std::string good = dir.File("good.pdf");
  RenderPdf(SampleDocument(), good);
  const std::string before = ReadFile(good);
  EXPECT_THROW(RenderPdf(Document{}, good), OutputError);
  // A target the rename cannot replace (a folder) fails after the whole file was written.
  fs::create_directories(dir.File("taken.pdf/inside"));
  EXPECT_THROW(RenderPdf(SampleDocument(), dir.File("taken.pdf")), OutputError);
  EXPECT_EQ(ReadFile(good), before);
  int entries = 0;
  for (const auto& e : fs::directory_iterator(dir.path())) {
    (void)e;
    ++entries;
  }
  EXPECT_EQ(entries, 2);  // good.pdf and the folder; no temporary files left
}

TEST(FontsCommand, ShowsLiberationFacesForTheMetricFonts) {
  std::string out = CommandOutput(std::string(VANTPRINT_TOOL) + " fonts 2>&1; echo exit=$?");
  EXPECT_NE(out.find("Arial            -> Liberation Sans"), std::string::npos) << out;
  EXPECT_NE(out.find("Courier New      -> Liberation Mono"), std::string::npos) << out;
  EXPECT_NE(out.find("Times New Roman  -> Liberation Serif"), std::string::npos) << out;
  EXPECT_NE(out.find("Small Fonts      -> "), std::string::npos) << out;
  EXPECT_NE(out.find("twips at 10 points"), std::string::npos) << out;
  EXPECT_EQ(out.find("FALLBACK"), std::string::npos) << out;
  EXPECT_NE(out.find("exit=0"), std::string::npos) << out;
}

TEST(Render, AnEllipseAfterATextIsNotJoinedToIt) {
  PageRecorder dev(DeviceKind::Printer);
  dev.StartDoc();
  SetDeviceFont(dev, "Courier New", 10);
  MoveTo(dev, 720, 720);
  dev.Text("1");
  dev.SetPenWidth(20);
  dev.DrawEllipse(7200, 7200, 7600, 7500);
  dev.EndDoc();
  testing::TempDir dir;
  const auto pngs = WriteDocument(dev.document(), dir.File("circle.png"));
  ASSERT_EQ(pngs.size(), 1u);
  const std::string png = ReadFile(pngs[0]);
  const Picture page = DecodePicture(std::vector<std::uint8_t>(png.begin(), png.end()));
  ASSERT_GT(page.width, 0);
  // Around the middle of the way from the text to the ellipse (150 pixels to the inch) the paper
  // stays white.
  const int cx = static_cast<int>(4160 / 1440.0 * 150), cy = static_cast<int>(4035 / 1440.0 * 150);
  int dark = 0;
  for (int y = cy - 8; y <= cy + 8; ++y)
    for (int x = cx - 8; x <= cx + 8; ++x) {
      const std::uint8_t* px = &page.rgba[(static_cast<std::size_t>(y) * page.width + x) * 4];
      if (px[3] > 0 && px[0] + px[1] + px[2] < 600) ++dark;
    }
  EXPECT_EQ(dark, 0);
}

}  // namespace
}  // namespace vantprint
