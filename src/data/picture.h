// A decoded picture: straight RGBA pixels, row by row, ready for a renderer to draw.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantprint {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes
  bool Empty() const { return width <= 0 || height <= 0; }
};

// The raster format the bytes start as ("png", "jpeg", "gif", "bmp", "tiff"), or nullptr when they
// are none of them.
const char* RasterFormatOf(const std::vector<std::uint8_t>& bytes);

// Decodes BMP, JPEG, GIF, PNG or TIFF bytes, each by its own decoder only. Returns an empty picture
// when they are not one of these formats or not a sound picture of it.
Picture DecodePicture(const std::vector<std::uint8_t>& bytes);

}  // namespace vantprint
