#include "data/picture.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

namespace vantprint {

Picture DecodePicture(const std::vector<std::uint8_t>& bytes) {
  Picture picture;
  if (bytes.empty()) return picture;
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
  GError* error = nullptr;
  bool ok = gdk_pixbuf_loader_write(loader, bytes.data(), bytes.size(), &error);
  if (error) g_clear_error(&error);
  ok = gdk_pixbuf_loader_close(loader, &error) && ok;
  if (error) g_clear_error(&error);
  GdkPixbuf* pixbuf = ok ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
  if (pixbuf) {
    GdkPixbuf* rgba = gdk_pixbuf_add_alpha(pixbuf, FALSE, 0, 0, 0);
    if (rgba && gdk_pixbuf_get_bits_per_sample(rgba) == 8 && gdk_pixbuf_get_n_channels(rgba) == 4) {
      picture.width = gdk_pixbuf_get_width(rgba);
      picture.height = gdk_pixbuf_get_height(rgba);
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
