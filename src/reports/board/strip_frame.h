// Where one strip stands on the page, and its own coordinates: "along" runs the length of the
// strip from its foot, "across" its width from its first line. A strip stands up (its text turned
// to read upwards, the foot at the bottom) or lies across the page (its text level, the foot at
// the left), so the same drawing code serves both.
#pragma once

#include <string>

#include "output/output_device.h"

namespace vantprint::board {

struct StripFrame {
  bool upright = true;
  double x = 0, y = 0;  // the top-left corner of the strip on the page, twips
  double length = 0;
  double width = 0;

  struct Box {
    double x1, y1, x2, y2;
  };
  struct Point {
    double x, y;
  };

  // The page point of strip coordinates.
  Point At(double along, double across) const {
    if (upright) return {x + across, y + length - along};
    return {x + along, y + across};
  }
  // The page box of a part of the strip.
  Box Area(double along, double extent, double across, double depth) const {
    if (upright)
      return {x + across, y + length - along - extent, x + across + depth, y + length - along};
    return {x + along, y + across, x + along + extent, y + across + depth};
  }
  Box Whole() const { return Area(0, length, 0, width); }
  // The text angle of the strip's text, tenths of a degree.
  int TextAngle() const { return upright ? 900 : 0; }

  // Word-wraps the text into a part of the strip, running along it; lines that do not fit across
  // are not drawn. The device's text alignment applies (as in TextBox).
  void Text(OutputDevice& device, const std::string& text, double along, double extent,
            double across, double depth) const {
    Point corner = At(along, across);
    device.SetTextAngle(TextAngle());
    device.TextBox(text, corner.x, corner.y, extent, depth);
    device.SetTextAngle(0);
  }
};

}  // namespace vantprint::board
