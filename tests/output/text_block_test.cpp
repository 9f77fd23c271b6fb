#include <gtest/gtest.h>

#include <algorithm>

#include "component/component.h"
#include "output/output.h"
#include "support/recording_ui.h"

namespace vantprint {
namespace {

const std::string kMark(kBlockBreakMark);

TEST(StringHelpers, NextToken) {
  struct Case {
    const char* source;
    const char* d1;
    const char* d2;
    const char* token;
    const char* rest;
    const char* why;
  };
  const Case cases[] = {
      {"12~34", "~", "", "12", "34", "one delimiter: the part before it, the part after it left"},
      {"1234", "~", "", "1234", "", "no delimiter: the whole text, nothing left"},
      {"a,b;c", ";", ",", "a", "b;c", "the earlier of the two delimiters wins"},
      {"a;b,c", ";", ",", "a", "b,c", ""},
      {"~x", "~", "", "", "x", "a leading delimiter gives an empty token"},
  };
  for (const Case& c : cases) {
    std::string source = c.source;
    EXPECT_EQ(NextToken(source, c.d1, c.d2), c.token) << c.why;
    EXPECT_EQ(source, c.rest) << c.why;
  }
}

TEST(StringHelpers, TruncateAtWordAndTheOthers) {
  // Eleven characters, two five-letter words, n = 8: the first word and its blank.
  EXPECT_EQ(TruncateAtWord("Hello World", 8), "Hello ");
  EXPECT_EQ(TruncateAtWord("Hello World", 11), "Hello World");  // short enough: unchanged
  EXPECT_EQ(TruncateAtWord("Breakdowns", 4), "Brea");           // no blank: cut at n
  EXPECT_EQ(TruncateAtWord("Café au lait", 5), "Café ");        // counts characters, not bytes
  EXPECT_EQ(QualifiedName("SCD", "SEQ_NUM"), "SCD.SEQ_NUM");
  // A carriage return and line feed pair becomes one blank; a lone one, one blank too.
  EXPECT_EQ(ConvertCharacters("a\r\nb\nc\rd", "\r\n", " "), "a b c d");
}

struct Blocks : ::testing::Test {
  testing::RecordingUi ui;
  PageRecorder preview;
  PrinterDevice printer;
  double line = 0;
  Blocks() {
    for (PageRecorder* d : {&preview, static_cast<PageRecorder*>(&printer)}) {
      d->StartDoc();
      SetDeviceFont(*d, "Arial", 10);
    }
    line = preview.TextHeight("X");
  }
  std::vector<double> Tops(const PageRecorder& d) {
    std::vector<double> tops;
    for (const TextOp* t : d.document().PageAt(1).Texts())
      if (t->text.find_first_not_of(' ') != std::string::npos) tops.push_back(t->y);
    return tops;
  }
  std::vector<std::string> Lines(const PageRecorder& d) {
    std::vector<std::string> out;
    for (const TextOp* t : d.document().PageAt(1).Texts()) out.push_back(t->text);
    return out;
  }
  // Five lines' worth of text at a width of 3000 twips.
  std::string FiveLines() {
    return "Ferry leaves at dawn, crew follows along the harbour wall while the gulls circle "
           "the masts and the first light shows grey over the water and the fishermen shout";
  }
};

TEST_F(Blocks, BreakMarkMakesTwoLinesOnEitherKind) {
  for (PageRecorder* d : {&preview, static_cast<PageRecorder*>(&printer)}) {
    double last = PrintInBlock(ui, *d, "Hats" + kMark + "Coats", 1000, 2000, 0, 3000, 0, 0, 0);
    EXPECT_EQ(Tops(*d), (std::vector<double>{2000, 2000 + line})) << (d == &preview);
    EXPECT_EQ(last, 2000 + line);
  }
}

TEST_F(Blocks, LineBreakCharactersNeverBreakALine) {
  for (PageRecorder* d : {&preview, static_cast<PageRecorder*>(&printer)}) {
    PrintInBlock(ui, *d, "Call\r\ntime\n7am", 1000, 2000, 0, 5000, 0, 0, 0);
    EXPECT_EQ(Lines(*d), (std::vector<std::string>{"Call time 7am"}));
  }
}

TEST_F(Blocks, PrinterCutsAnOverlongWordAfterTheCharacterThatMakesItTooWide) {
  const std::string word = "Supercalifragilisticexpialidocious";
  const double width = 1200;
  PrintInBlock(ui, printer, word, 500, 1000, 0, width, 0, 0, 0);
  auto lines = Lines(printer);
  ASSERT_GE(lines.size(), 2u);
  const std::string& first = lines[0];
  // The first line is too wide by its last character, and only by it.
  EXPECT_GT(printer.TextWidth(first), width + 20);
  EXPECT_LE(printer.TextWidth(first.substr(0, first.size() - 1)), width + 20);
  std::string joined;
  for (const auto& l : lines) joined += l;
  EXPECT_EQ(joined, word);  // nothing lost, the rest continues below
}

TEST_F(Blocks, PrinterKeepsATextWithinTheSlackOnOneLine) {
  const std::string text = "Stunt coordinator on set";
  const double w = printer.TextWidth(text);
  EXPECT_EQ(PrintInBlock(ui, printer, text, 500, 1000, 0, w - 15, 0, 0, 0), 1000);
  EXPECT_EQ(Lines(printer), std::vector<std::string>{text});
}

TEST_F(Blocks, PrinterBreaksAtBlanksAndCommas) {
  const std::string text = FiveLines();
  PrintInBlock(ui, printer, text, 500, 1000, 0, 3000, 0, 0, 0);
  auto lines = Lines(printer);
  ASSERT_GE(lines.size(), 5u);
  std::size_t at = 0;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    ASSERT_EQ(text.compare(at, lines[i].size(), lines[i]), 0) << lines[i];
    at += lines[i].size();
    // Each line ends on a comma or just before a blank of the text.
    EXPECT_TRUE(lines[i].back() == ',' || text[at] == ' ') << lines[i];
    EXPECT_LE(printer.TextWidth(lines[i]), 3000 + 20);
    at = text.find_first_not_of(' ', at);
  }
}

TEST_F(Blocks, LimitsStopTheBlockAndReturnTheTopTheyStoppedAt) {
  // Two lines at most: the second line's top comes back.
  EXPECT_EQ(PrintInBlock(ui, printer, FiveLines(), 500, 1000, 0, 3000, 0, 2, 0), 1000 + line);
  EXPECT_EQ(Tops(printer).size(), 2u);
  // Two line heights of room: two lines print, and the top of the third, unprinted, comes back.
  PrinterDevice other;
  other.StartDoc();
  EXPECT_EQ(PrintInBlock(ui, other, FiveLines(), 500, 1000, 2 * line, 3000, line, 0, 0),
            1000 + 2 * line);
  EXPECT_EQ(Tops(other).size(), 2u);
}

TEST_F(Blocks, EmptyTextAndMissingWidth) {
  EXPECT_EQ(PrintInBlock(ui, preview, "", 500, 1000, 0, 3000, 0, 0, 0), 0);
  EXPECT_EQ(PrintInBlock(ui, printer, "", 500, 1000, 0, 3000, 0, 0, 0), 1000);
  EXPECT_TRUE(Tops(preview).empty());
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(PrintInBlock(ui, printer, "text", 500, 1000, 0, 0, 0, 0, 0), 0);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, kBlockWidthMissing);
  // With max x instead of a width, the width is what lies between.
  EXPECT_EQ(PrintInBlock(ui, printer, "text", 500, 1000, 0, 0, 0, 0, 4000), 1000);
}

TEST_F(Blocks, PreviewWrapsEachParagraphAndReturnsItsLastLine) {
  double last = PrintInBlock(ui, preview, FiveLines(), 500, 1000, 0, 3000, 0, 0, 0);
  auto tops = Tops(preview);
  ASSERT_GE(tops.size(), 5u);
  EXPECT_EQ(last, tops.back());
  EXPECT_EQ(last, 1000 + (tops.size() - 1) * line);
  EXPECT_EQ(preview.TextAlign(), 0);
}

TEST_F(Blocks, PreviewAlignmentsGoThroughTheTextAlignTable) {
  // Right alignment: flush against the block's right edge and its slack.
  PrintInBlock(ui, preview, "Wardrobe", 500, 1000, 0, 3000, 0, 0, 0, kBlockRight);
  const TextOp* right = preview.document().PageAt(1).FindText("Wardrobe");
  EXPECT_NEAR(right->x + right->width, 500 + 3000 + 20, 1e-6);
  // Centred, at the bottom of a box three lines high (vertical 2).
  PrintInBlock(ui, preview, "Props", 500, 3000, 3 * line, 3000, 0, 0, 0, kBlockCentered, 2);
  const TextOp* centred = preview.document().PageAt(1).FindText("Props");
  EXPECT_NEAR(centred->x + centred->width / 2, 500 + 3020 / 2.0, 1e-6);
  EXPECT_NEAR(centred->y + centred->height, 3000 + 3 * line + 20, 1e-6);
  EXPECT_EQ(preview.TextAlign(), 0);
}

TEST_F(Blocks, EmptyParagraphsKeepTheirLineOnBothKinds) {
  // Two marks in a row make an empty line; a leading mark starts one line down. The text after
  // them still prints, on the same lines on either kind of device.
  for (PageRecorder* d : {&preview, static_cast<PageRecorder*>(&printer)}) {
    double last =
        PrintInBlock(ui, *d, "Hats" + kMark + kMark + "Coats", 1000, 2000, 0, 3000, 0, 0, 0);
    EXPECT_EQ(Tops(*d), (std::vector<double>{2000, 2000 + 2 * line})) << (d == &preview);
    EXPECT_EQ(last, 2000 + 2 * line);
    PrintInBlock(ui, *d, kMark + "Boots", 1000, 6000, 0, 3000, 0, 0, 0);
    EXPECT_EQ(d->document().PageAt(1).FindText("Boots")->y, 6000 + line);
  }
}

TEST_F(Blocks, PrintLineInBlockPrintsOneLineOnTheComponentsDevice) {
  Component c;
  c.ui = &ui;
  c.outputDevice = &printer;
  EXPECT_EQ(PrintLineInBlock(c, 500, 1000, 3000, FiveLines()), 1000);
  EXPECT_EQ(Tops(printer).size(), 1u);
}

}  // namespace
}  // namespace vantprint

namespace vantprint {
namespace {

// A printer that counts the bytes it is asked to measure: the work of fitting text to widths.
struct CountingPrinter : PrinterDevice {
  std::size_t measuredBytes = 0;
  double TextWidth(const std::string& text) override {
    measuredBytes += text.size();
    return PrinterDevice::TextWidth(text);
  }
};

TEST(LongText, FittingAndWrappingMeasureWorkLinearInTheText) {
  testing::RecordingUi ui;
  std::string text;
  while (text.size() < 100 * 1024) text += "Harbour wall, gulls \xC3\xA9t\xC3\xA9 ";
  text += std::string(4000, 'W');  // a word longer than any line
  for (double width : {3000.0, 9000.0}) {
    CountingPrinter printer;
    printer.StartDoc();
    SetDeviceFont(printer, "Arial", 10);
    PrintInBlock(ui, printer, text, 500, 1000, 0, width, 0, 0, 0);
    // Every line measures a window about twice its own length a few times over: a bounded
    // multiple of the text, where measuring every line against the rest of the text would be
    // thousands of times it.
    EXPECT_LT(printer.measuredBytes, 64 * text.size()) << width;
    std::string joined;
    for (const TextOp* t : printer.document().PageAt(1).Texts()) joined += t->text;
    joined.erase(std::remove(joined.begin(), joined.end(), ' '), joined.end());
    std::string expected = text;
    expected.erase(std::remove(expected.begin(), expected.end(), ' '), expected.end());
    EXPECT_EQ(joined, expected) << width;  // nothing lost
  }
}

TEST(LongText, FittingPrefixIsTheLongestThatFits) {
  PrinterDevice printer;
  printer.StartDoc();
  SetDeviceFont(printer, "Arial", 10);
  const std::string text = "Caf\xC3\xA9 on the quay \xE2\x80\x94 \xF0\x9F\x8E\xAC take 12";
  for (double width : {-1.0, 0.0, 200.0, 700.0, 1500.0, 99999.0}) {
    const std::size_t bytes = FittingPrefixBytes(printer, text, width);
    if (bytes > 0) {
      EXPECT_LE(printer.TextWidth(text.substr(0, bytes)), width);
    }
    if (bytes < text.size()) {
      // The next whole character would not fit.
      std::size_t next = bytes + 1;
      while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
      EXPECT_GT(printer.TextWidth(text.substr(0, next)), width) << width;
    }
  }
  EXPECT_EQ(FittingPrefixBytes(printer, "", 100), 0u);
  CountingPrinter counting;
  counting.StartDoc();
  const std::string longText(100 * 1024, 'x');
  EXPECT_GT(FittingPrefixBytes(counting, longText, 2000), 0u);
  EXPECT_LT(counting.measuredBytes, 4096u);  // the cost follows what fits, not the text
}

}  // namespace
}  // namespace vantprint

namespace vantprint {
namespace {

TEST(LongText, AWrappedLongTextKeepsEveryLineInPlace) {
  // Wrapped a piece at a time, a long text gives the lines the whole text would: each within the
  // width, one line height below the last, and nothing lost or repeated at the joins.
  auto fonts = FontSystem::Shared();
  std::string text;
  for (int i = 0; text.size() < 30 * 1024; ++i)
    text += "Take " + std::to_string(i) + ", harbour wall \xC3\xA9t\xC3\xA9 at dawn; ";
  text += std::string(6000, 'W') + " end";
  const FontSpec font{"Arial", 10};
  const double width = 4000;
  const WrappedText wrapped = fonts->Wrap(font, text, width, HAlign::Left);
  ASSERT_GT(wrapped.lines.size(), 300u);
  std::string joined;
  for (std::size_t i = 0; i < wrapped.lines.size(); ++i) {
    const WrappedLine& line = wrapped.lines[i];
    EXPECT_LE(line.width, width + 1) << i;
    if (i > 0) {
      EXPECT_NEAR(line.y, wrapped.lines[i - 1].y + line.height, 1) << i;
    }
    joined += line.text;
  }
  EXPECT_NEAR(wrapped.height, wrapped.lines.back().y + wrapped.lines.back().height, 1);
  auto noBlanks = [](std::string s) {
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
  };
  EXPECT_EQ(noBlanks(joined), noBlanks(text));
  // The short text of one piece wraps as it always did.
  const WrappedText shortText = fonts->Wrap(font, text.substr(0, 600), width, HAlign::Left);
  for (std::size_t i = 0; i + 1 < shortText.lines.size(); ++i)
    EXPECT_EQ(shortText.lines[i].text, wrapped.lines[i].text);
}

}  // namespace
}  // namespace vantprint
