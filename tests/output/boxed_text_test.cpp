/*
 * Checks TextInBox, which measures how much of a text a box on the device can show and returns
 * that byte count and whether the whole text fits. Each case compares what a fresh recorder draws
 * for the whole text with what it draws for only the returned prefix. CountingRecorder adds up the
 * bytes passed to TextBox while measuring, so the measuring work can be bounded by what the box
 * holds rather than by the 20 to 100 KB texts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/output.h"

namespace vantprint {
namespace {

// A recorder that counts the bytes of text it wraps into boxes.
struct CountingRecorder : PageRecorder {
  std::size_t boxedBytes = 0;
  void TextBox(const std::string& text, double left, double top, double width, double height,
               TextBoxMode mode) override {
    // This counts every text handed to TextBox on this recorder, then passes it on so the base
    // still records it.
    boxedBytes += text.size();
    PageRecorder::TextBox(text, left, top, width, height, mode);
  }
};

std::string Repeated(const std::string& phrase, std::size_t bytes) {
  std::string text;
  while (text.size() < bytes) text += phrase;
  return text;
}

struct Drawn {
  std::string text;
  double x, y;
  bool operator==(const Drawn&) const = default;
};

// The fresh recorder gets the same font and alignment as the measured device, so its output
// depends only on the text and the box; it returns page 1's text ops with their positions.
std::vector<Drawn> Draw(const std::string& text, double width, double height, int align) {
  PageRecorder device;
  device.StartDoc();
  SetDeviceFont(device, "Arial", 10);
  device.SetTextAlign(align);
  device.TextBox(text, 1000, 2000, width, height);
  std::vector<Drawn> drawn;
  for (const TextOp* op : device.document().PageAt(1).Texts())
    drawn.push_back({op->text, op->x, op->y});
  return drawn;
}

TEST(TextInBox, DrawingThePartItGivesDrawsWhatTheWholeTextDraws) {
  // The height of one line at Arial 10, used to size each box in whole or half lines.
  const double line = [] {
    PageRecorder d;
    SetDeviceFont(d, "Arial", 10);
    return d.TextHeight("X");
  }();
  struct Case {
    std::string text;
    double width, height;
    int align;
    bool whole;
    const char* why;
  };
  // The cases cover a word longer than the box, embedded newlines, invalid UTF-8 bytes, centred
  // alignment 7, and a box half a line high that still draws its first line.
  const Case cases[] = {
      {"Harbour wall at dawn", 5000, 2 * line, 0, true, "a short text that fits"},
      {Repeated("Harbour wall, gulls \xC3\xA9t\xC3\xA9 ", 100 * 1024), 3000, 3 * line, 0, false,
       "words over many lines, three shown"},
      {Repeated("Harbour wall, gulls ", 100 * 1024), 3000, 3 * line, 7, false,
       "centred in the middle of the box"},
      {std::string(50 * 1024, 'W'), 2000, 2 * line, 0, false, "one word broken between letters"},
      {Repeated("Nets\n", 20 * 1024), 3000, 4 * line, 0, false, "line breaks inside"},
      {Repeated("bad \xC3\x28 \xA0\xA1 \xFF code 255 ", 30 * 1024), 2500, 2 * line, 0, false,
       "bytes that are not UTF-8"},
      {Repeated("Harbour wall ", 40 * 1024), 3000, line / 2, 0, false,
       "a box lower than a line still shows the first line"},
  };
  for (const Case& c : cases) {
    CountingRecorder device;
    device.StartDoc();
    SetDeviceFont(device, "Arial", 10);
    device.SetTextAlign(c.align);
    const BoxedText shown = TextInBox(device, c.text, c.width, c.height);
    EXPECT_EQ(shown.whole, c.whole) << c.why;
    EXPECT_LE(shown.bytes, c.text.size()) << c.why;
    const std::vector<Drawn> all = Draw(c.text, c.width, c.height, c.align);
    ASSERT_FALSE(all.empty()) << c.why;
    // Drawing only shown.bytes must give the same lines at the same positions as the whole text,
    // so cutting there neither drops visible text nor moves a line break.
    EXPECT_EQ(Draw(c.text.substr(0, shown.bytes), c.width, c.height, c.align), all) << c.why;
    // What is measured follows what the box holds, not the 20 to 100 KB of the text.
    EXPECT_LT(device.boxedBytes, 16u * 1024) << c.why;
  }
}

}  // namespace
}  // namespace vantprint
