#include "reports/board/standard_strip.h"

#include "layouts/row_values.h"
#include "output/boxed_text.h"
#include "output/dates.h"
#include "output/page_frame.h"

namespace vantprint::board {

namespace {

// The strip's text: Arial 7, two lines across a quarter-inch strip.
constexpr const char* kStripFont = "Arial";
constexpr double kStripFontSize = 7;
// Room left at each end of a band, along the strip.
constexpr double kBandInset = 60;
constexpr double kOutlineWidth = 8;
// A text too long for its part of the strip is set smaller, down to this size, before it is cut.
constexpr double kLeastFontSize = 5;
constexpr double kFontStep = 0.5;

// Shares of the strip's length, head first.
struct BandShare {
  const char* caption;
  double share;
};
constexpr BandShare kScene{"SCENE", 0.10};
constexpr BandShare kSet{"SET", 0.22};
constexpr BandShare kSynopsis{"SYNOPSIS", 0.24};
constexpr BandShare kLocation{"LOCATION", 0.14};
constexpr BandShare kLength{"PAGES", 0.08};
constexpr BandShare kElements{"ELEMENTS", 0.22};

std::string Joined(const std::vector<std::int32_t>& numbers) {
  std::string text;
  for (std::int32_t n : numbers) text += (text.empty() ? "" : ",") + std::to_string(n);
  return text;
}

// Draws the text into its part of the strip, in a smaller size when it needs more room than the
// part has; the device's font size is as before afterwards. Only as much of the text as the part
// can show is measured and drawn, so a long text costs what the strip holds.
void FittedText(OutputDevice& device, const StripFrame& frame, const std::string& text,
                double along, double extent, double across, double depth) {
  const double size = device.FontSize();
  BoxedText shown{text.size(), true};
  for (double smaller = size; smaller >= kLeastFontSize; smaller -= kFontStep) {
    device.SetFontSize(smaller);
    shown = TextInBox(device, text, extent, depth);
    if (shown.whole) break;
  }
  frame.Text(device, text.substr(0, shown.bytes), along, extent, across, depth);
  device.SetFontSize(size);
}

void Fill(OutputDevice& device, const StripFrame& frame, const StripColourPair& colours) {
  device.SetPen({kOutlineWidth, 0, colours.text});
  device.SetBrush({kBrushSolid, colours.fill});
  StripFrame::Box box = frame.Whole();
  device.DrawRectangle(box.x1, box.y1, box.x2, box.y2);
}

// A band's text: one line per entry across the strip when every entry fits on its line, else the
// entries one after the other, wrapped over the lines the strip's width holds.
void BandLines(OutputDevice& device, const StripFrame& frame, const StripBand& band,
               const std::vector<std::string>& lines) {
  const double along = band.along + kBandInset;
  const double extent = band.extent - 2 * kBandInset;
  const int across = std::max(1, static_cast<int>(frame.width / LineHeight(device)));
  bool eachFits = static_cast<int>(lines.size()) <= across;
  for (const std::string& line : lines) {
    eachFits = eachFits && device.TextWidth(line) <= extent;
  }
  if (eachFits || lines.size() == 1) {
    // A single entry may take every line of the strip's width.
    const double depth = lines.size() == 1 ? frame.width : frame.width / across;
    for (size_t i = 0; i < lines.size(); ++i) {
      FittedText(device, frame, lines[i], along, extent, depth * i, depth);
    }
    return;
  }
  std::string flowing;
  for (const std::string& line : lines) flowing += (flowing.empty() ? "" : "   ") + line;
  FittedText(device, frame, flowing, along, extent, 0, frame.width);
}

}  // namespace

std::vector<StripBand> StandardBands(const StripFrame& frame, bool synopsisAtFoot) {
  std::vector<BandShare> order = {kScene, kSet, kSynopsis, kLocation, kLength, kElements};
  if (synopsisAtFoot) order = {kScene, kSet, kLocation, kLength, kElements, kSynopsis};
  std::vector<StripBand> bands;
  double fromHead = 0;
  for (const BandShare& share : order) {
    const double extent = frame.length * share.share;
    // A standing strip's head is at its top, the far end of "along"; a lying one's at the left.
    const double along = frame.upright ? frame.length - fromHead - extent : fromHead;
    bands.push_back({share.caption, along, extent});
    fromHead += extent;
  }
  return bands;
}

std::string SceneNumbersText(const std::string& sceneNumbers) {
  return (sceneNumbers.find(',') != std::string::npos ? "Scs. " : "Sc. ") + sceneNumbers;
}

std::string LengthText(const std::string& pageText) {
  const std::string shown = pageText.empty() ? "0" : pageText;
  return shown + (shown == "1" ? " pg." : " pgs.");
}

std::string SeparatorText(const BoardStrip& separator) {
  switch (separator.dayKind) {
    case day_kind::kTravel:
      return "Travel Day";
    case day_kind::kRehearsal:
      return "Rehearsal";
    case day_kind::kDayEnd:
      return "End Day " + std::to_string(separator.shootingDay) + " -- " +
             LengthText(separator.dayPageText);
    case day_kind::kHoliday:
      return "Holiday";
    default:
      return "Day Type?";
  }
}

std::string ElementLine(const BoardCategory& category, const std::vector<std::int32_t>& numbers) {
  const std::string heading =
      category.abbreviation.empty() ? kNoAbbreviation : category.abbreviation;
  return heading + " " + Joined(numbers);
}

void DrawSceneStrip(OutputDevice& device, const StripFrame& frame, const BoardStrip& strip,
                    const Board& board, const StripColourPair& colours, bool synopsisAtFoot) {
  DeviceStateSaver saved(device);
  Fill(device, frame, colours);
  device.SetTextColor(colours.text);
  SetDeviceFont(device, kStripFont, kStripFontSize);
  if (strip.omitted) {
    device.SetTextAlign(7);  // centred, in the middle of the strip's width
    frame.Text(device, kOmitScene, kBandInset, frame.length - 2 * kBandInset, 0, frame.width);
    return;
  }
  std::vector<StripBand> bands = StandardBands(frame, synopsisAtFoot);
  auto band = [&](const char* caption) -> const StripBand& {
    for (const StripBand& b : bands) {
      if (b.caption == caption) return b;
    }
    return bands.front();
  };
  const std::string letters =
      Upper(TrimBlanks(strip.dayNight)) + " / " + Upper(TrimBlanks(strip.intExt));
  SetDeviceFont(device, kStripFont, kStripFontSize, true);
  BandLines(device, frame, band(kScene.caption), {SceneNumbersText(strip.sceneNumbers), letters});
  BandLines(device, frame, band(kSet.caption), {TrimBlanks(strip.set)});
  SetDeviceFont(device, kStripFont, kStripFontSize, false, true);
  BandLines(device, frame, band(kSynopsis.caption), {TrimBlanks(strip.synopsis)});
  SetDeviceFont(device, kStripFont, kStripFontSize);
  std::vector<std::string> place;
  if (!strip.location.empty()) place.push_back(strip.location);
  if (!strip.city.empty()) place.push_back(strip.city);
  BandLines(device, frame, band(kLocation.caption), place);
  std::string length = LengthText(strip.pageText);
  if (strip.lengthUncertain) length = "? " + length;
  BandLines(device, frame, band(kLength.caption), {length});
  std::vector<std::string> elements;
  for (size_t i = 0; i < board.categories.size() && i < strip.elementNumbers.size(); ++i) {
    if (!strip.elementNumbers[i].empty()) {
      elements.push_back(ElementLine(board.categories[i], strip.elementNumbers[i]));
    }
  }
  BandLines(device, frame, band(kElements.caption), elements);
}

void DrawSeparatorStrip(OutputDevice& device, const StripFrame& frame, const BoardStrip& strip,
                        const StripColourPair& colours, const DateFormatTable& dateFormats) {
  DeviceStateSaver saved(device);
  Fill(device, frame, colours);
  device.SetTextColor(colours.text);
  SetDeviceFont(device, kStripFont, kStripFontSize, true);
  std::vector<std::string> lines = {SeparatorText(strip)};
  // The day's date under its text, when its day record has one.
  const DateSerial date = ParseStoredDate(std::string_view(strip.set).substr(0, 10));
  if (date.days != 0) lines.push_back(FormatShortDayDate(dateFormats, date));
  device.SetTextAlign(1);  // centred along the strip
  BandLines(device, frame, {"", 0, frame.length}, lines);
}

}  // namespace vantprint::board
