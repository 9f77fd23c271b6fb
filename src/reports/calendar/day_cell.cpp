#include "reports/calendar/day_cell.h"

#include <algorithm>
#include <cmath>

#include "output/output_device.h"
#include "output/page_frame.h"

namespace vantprint {

namespace {

constexpr double kSizeStep = 0.5;  // points
constexpr double kEntryGap = 40;   // twips between two entries of one date

struct CellLine {
  std::string text;
  bool bold = false;
};

std::vector<CellLine> LinesOf(const CalendarEntry& entry) {
  std::vector<CellLine> lines{{entry.heading, true}};
  for (const std::string* part : {&entry.location, &entry.scenes, &entry.note})
    if (!part->empty()) lines.push_back({*part, false});
  return lines;
}

// Lays the lines out from the top of the box; draws them when draw is set (what would pass the
// foot of the box is not drawn). Returns the height they take.
double LayOut(OutputDevice& d, const std::vector<CalendarEntry>& entries, const CellBox& box,
              const std::string& fontName, double size, bool draw) {
  const double bottom = box.top + box.height;
  double y = box.top;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i > 0) y += kEntryGap;
    for (const CellLine& line : LinesOf(entries[i])) {
      SetDeviceFont(d, fontName, size, line.bold);
      // Drawn into the room left in the box: the lines that would pass its foot are not drawn.
      if (draw && y + LineHeight(d) <= bottom + 1) {
        d.TextBox(line.text, box.left, y, box.width, bottom - y);
      } else {
        d.TextBox(line.text, box.left, y, box.width, 0, TextBoxMode::Height);
      }
      y += d.TextHei();
    }
  }
  return y - box.top;
}

}  // namespace

double FittingSize(OutputDevice& d, const std::vector<CalendarEntry>& entries, const CellBox& box,
                   const CellFont& font) {
  DeviceStateSaver saved(d);
  auto fits = [&](double size) {
    return LayOut(d, entries, box, font.name, size, false) <= box.height;
  };
  const double full = LayOut(d, entries, box, font.name, font.size, false);
  if (full <= box.height) return font.size;
  // Wrapped text grows with the square of the font size (wider words, taller lines): start from
  // the size that should just fit, then step to the largest that does.
  double size = std::floor(font.size * std::sqrt(box.height / full) / kSizeStep) * kSizeStep;
  size = std::clamp(size, font.smallest, font.size - kSizeStep);
  if (fits(size)) {
    while (size + kSizeStep < font.size && fits(size + kSizeStep)) size += kSizeStep;
    return size;
  }
  while (size - kSizeStep >= font.smallest) {
    size -= kSizeStep;
    if (fits(size)) return size;
  }
  return font.smallest;
}

void DrawDayEntries(OutputDevice& d, const std::vector<CalendarEntry>& entries, const CellBox& box,
                    const CellFont& font) {
  if (entries.empty()) return;
  const double size = FittingSize(d, entries, box, font);
  DeviceStateSaver saved(d);
  d.SetTextAlign(0);
  LayOut(d, entries, box, font.name, size, true);
}

}  // namespace vantprint
