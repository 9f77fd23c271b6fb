/*
 * Tests the picture helpers. RasterFormatOf maps the first bytes of a buffer to a format name, or
 * to null when it does not recognise them. DecodePicture turns raster bytes into a Picture with a
 * width and height, and gives an empty Picture for input it refuses. Every input is handed over as
 * a byte vector, built from a string or taken from the fixed PNG.
 */
#include "data/picture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantprint {
namespace {

// Copies every char of the string as one byte, so the NUL bytes in a std::string built with an
// explicit length are kept.
std::vector<std::uint8_t> BytesOf(const std::string& text) {
  return {text.begin(), text.end()};
}

// A red 2x1 PNG.
const std::vector<std::uint8_t> kPng = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
    0x44, 0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00,
    0x00, 0x7b, 0x40, 0xe8, 0xdd, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x44, 0x41, 0x54, 0x78,
    0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0x00, 0x44, 0x00, 0x08, 0xfe, 0x01, 0xff, 0xc6, 0x9e,
    0x79, 0xf7, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

const char* kSvg =
    "<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2\" height=\"1\">"
    "<rect width=\"2\" height=\"1\" fill=\"red\"/></svg>";

TEST(RasterFormatOf, NamesOnlyTheFormatsAProductionStores) {
  struct Case {
    std::string start;
    // Null means RasterFormatOf must return null for that start; the SVG, WebP, icon, empty and
    // truncated starts are in this group.
    const char* format;
  } cases[] = {
      {std::string("\x89PNG\r\n\x1a\n", 8), "png"},
      {"\xff\xd8\xff\xe0", "jpeg"},
      {"GIF89a", "gif"},
      {"GIF87a", "gif"},
      {"BM", "bmp"},
      {std::string("II*\0", 4), "tiff"},
      {std::string("MM\0*", 4), "tiff"},
      {kSvg, nullptr},
      {"<svg>", nullptr},
      {"RIFF\0\0\0\0WEBP", nullptr},
      {std::string("\0\0\1\0", 4), nullptr},  // an icon
      {"", nullptr},
      {"\x89PN", nullptr},
  };
  for (const Case& c : cases) {
    const char* format = RasterFormatOf(BytesOf(c.start));
    // A named format is compared by its text, while a null expectation is compared as a pointer.
    if (c.format)
      EXPECT_STREQ(format, c.format) << c.start;
    else
      EXPECT_EQ(format, nullptr) << c.start;
  }
}

TEST(DecodePicture, DecodesARasterPictureAndRefusesEverythingElse) {
  Picture png = DecodePicture(kPng);
  EXPECT_EQ(png.width, 2);
  EXPECT_EQ(png.height, 1);
  // An SVG is never decoded, not even behind a raster format's first bytes.
  EXPECT_TRUE(DecodePicture(BytesOf(kSvg)).Empty());
  EXPECT_TRUE(DecodePicture(BytesOf(std::string("GIF89a") + kSvg)).Empty());
  EXPECT_TRUE(DecodePicture(BytesOf(std::string("BM") + kSvg)).Empty());
  // A PNG cut short is no picture.
  EXPECT_TRUE(DecodePicture({kPng.begin(), kPng.begin() + 30}).Empty());
}

}  // namespace
}  // namespace vantprint
