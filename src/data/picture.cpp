/*
 * Picks a decoder for picture bytes by their leading signature and turns whatever decodes into
 * packed RGBA rows. RasterFormatOf names the format from the first bytes only. DecodePicture then
 * asks GdkPixbuf for a loader of exactly that type, feeds it every byte in one write, and closes
 * it. Any failure along the way returns the Picture still empty.
 */
#include "data/picture.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <string_view>

namespace vantprint {

namespace {

// True when bytes begin with every character of magic. A vector shorter than magic never matches,
// so std::equal never reads past its end.
bool StartsWith(const std::vector<std::uint8_t>& bytes, std::string_view magic) {
  return bytes.size() >= magic.size() &&
         std::equal(magic.begin(), magic.end(), bytes.begin(),
                    [](char m, std::uint8_t b) { return static_cast<std::uint8_t>(m) == b; });
}

}  // namespace

// The signatures are tried in order and the first one that fits decides; nothing past the leading
// bytes is looked at.
const char* RasterFormatOf(const std::vector<std::uint8_t>& bytes) {
  using namespace std::string_view_literals;
  if (StartsWith(bytes, "\x89PNG\r\n\x1a\n"sv)) return "png";
  if (StartsWith(bytes, "\xff\xd8\xff"sv)) return "jpeg";
  if (StartsWith(bytes, "GIF87a"sv) || StartsWith(bytes, "GIF89a"sv)) return "gif";
  if (StartsWith(bytes, "BM"sv)) return "bmp";
  if (StartsWith(bytes, "II*\0"sv) || StartsWith(bytes, "MM\0*"sv)) return "tiff";
  return nullptr;
}

Picture DecodePicture(const std::vector<std::uint8_t>& bytes) {
  Picture picture;
  // Only the raster formats a production stores reach a decoder, and only that format's decoder:
  // a picture from the project never goes through SVG or any other loader that happens to be
  // installed.
  const char* format = RasterFormatOf(bytes);
  if (!format) return picture;
  GError* error = nullptr;
  // A loader fixed to one type refuses bytes of any other type instead of sniffing them and
  // picking a loader itself.
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type(format, &error);
  if (!loader) {
    if (error) g_clear_error(&error);
    return picture;
  }
  bool ok = gdk_pixbuf_loader_write(loader, bytes.data(), bytes.size(), &error);
  if (error) g_clear_error(&error);
  // Close runs even after a failed write so the loader is finished before release; the && keeps a
  // failed write counted as failure.
  ok = gdk_pixbuf_loader_close(loader, &error) && ok;
  if (error) g_clear_error(&error);
  GdkPixbuf* pixbuf = ok ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
  if (pixbuf) {
    // With substitution off, this yields a four-channel copy whatever the source had, so the copy
    // below can count four bytes per pixel.
    GdkPixbuf* rgba = gdk_pixbuf_add_alpha(pixbuf, FALSE, 0, 0, 0);
    if (rgba && gdk_pixbuf_get_bits_per_sample(rgba) == 8 && gdk_pixbuf_get_n_channels(rgba) == 4) {
      picture.width = gdk_pixbuf_get_width(rgba);
      picture.height = gdk_pixbuf_get_height(rgba);
      // Pixbuf rows may be padded past width * 4 bytes, so each row is copied alone: for width 3
      // and stride 16, row 1 starts at source byte 16 but at byte 12 of picture.rgba.
      const int stride = gdk_pixbuf_get_rowstride(rgba);
      const guchar* pixels = gdk_pixbuf_read_pixels(rgba);
      picture.rgba.resize(static_cast<size_t>(picture.width) * picture.height * 4);
      for (int y = 0; y < picture.height; ++y) {
        std::copy(pixels + static_cast<size_t>(y) * stride,
                  pixels + static_cast<size_t>(y) * stride + picture.width * 4,
                  picture.rgba.begin() + static_cast<long>(y) * picture.width * 4);
      }
    }
    if (rgba) g_object_unref(rgba);
  }
  g_object_unref(loader);
  return picture;
}

}  // namespace vantprint
