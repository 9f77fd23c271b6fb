/*
 * Draws a strip by a stored layout. DrawLayoutStrip fills the whole strip in the strip's colours,
 * then walks the layout's items in order, skipping those ItemDrawnOn rejects, and sends each to
 * the text, rectangle, line or data-field drawer. Data fields take their text from FieldValue,
 * which reads the strip's own fields; ELEMENTS goes through ElementsText, matching the board's
 * category order and the layout's element names. Item positions are in strip coordinates that the
 * StripFrame maps onto the page.
 */
#include "reports/board/layout_strip.h"

#include "layouts/row_values.h"
#include "output/boxed_text.h"
#include "output/page_frame.h"
#include "reports/board/standard_strip.h"

namespace vantprint::board {

namespace {

// Item types 4 through 6 are all drawn as lines.
enum ItemType : std::int16_t {
  kText = 1,
  kRectangle = 2,
  kDataField = 3,
  kLineFirst = 4,
  kLineLast = 6
};

// The block alignments of a layout (0 left, 1 right, 2 centred; vertical 0 top, 1 bottom,
// 2 middle) as a text alignment of the device.
int DeviceAlignment(int alignment, int vAlignment) {
  // Layout right (1) becomes device 2 and centred (2) becomes device 1. Example: alignment 2,
  // vAlignment 2 gives 2 * 3 + 1 = 7, the "centred, in the middle" value the headerboard captions
  // use.
  int horizontal = alignment == 1 ? 2 : alignment == 2 ? 1 : 0;
  int vertical = vAlignment == 1 ? 1 : vAlignment == 2 ? 2 : 0;
  return vertical * 3 + horizontal;
}

std::string ElementsText(const StripLayoutItem& item, const BoardStrip& strip, const Board& board,
                         const StripLayout& layout) {
  const std::vector<std::int32_t>* numbers = nullptr;
  // strip.elementNumbers runs parallel to board.categories; the loop stops at the shorter of the
  // two, and a repeated category number leaves the last match.
  for (size_t i = 0; i < board.categories.size() && i < strip.elementNumbers.size(); ++i) {
    if (board.categories[i].number == item.category) numbers = &strip.elementNumbers[i];
  }
  if (!numbers || numbers->empty()) return "";
  // Mode 2 shows a count, mode 1 names joined with ", ", any other mode numbers joined with ",".
  // Example: {3, 12} gives "2", or "3,12"; a number with no name in the layout stays a number.
  if (item.displayMode == 2) return std::to_string(numbers->size());
  std::string text;
  auto names = layout.elements.find(item.category);
  for (std::int32_t number : *numbers) {
    std::string shown = std::to_string(number);
    if (item.displayMode == 1 && names != layout.elements.end()) {
      for (const BoardElement& element : names->second) {
        if (element.number == number) {
          shown = element.name;
          break;
        }
      }
    }
    text += (text.empty() ? "" : item.displayMode == 1 ? ", " : ",") + shown;
  }
  return text;
}

std::string FieldValue(const StripLayoutItem& item, const BoardStrip& strip, const Board& board,
                       const StripLayout& layout) {
  const std::string field = Upper(item.dataField);
  if (field == "SCENE" || field == "SCENENUM") {
    // With a blank prefix the scene numbers go through SceneNumbersText; with a prefix they are
    // shown as loaded.
    return TrimBlanks(item.displayPrefix).empty() ? SceneNumbersText(strip.sceneNumbers)
                                                  : strip.sceneNumbers;
  }
  if (field == "SET" || field == "NAME") return TrimBlanks(strip.set);
  if (field == "SYNOPSIS" || field == "DESC") return TrimBlanks(strip.synopsis);
  if (field == "LOCATION") return strip.location;
  if (field == "CITY") return strip.city;
  if (field == "DAY_NITE") return TrimBlanks(strip.dayNight);
  if (field == "INT_EXT") return TrimBlanks(strip.intExt);
  if (field == "STORYDAY") return TrimBlanks(strip.storyDay);
  if (field == "PAGE") return TrimBlanks(strip.scriptPage);
  if (field == "PAGES" || field == "LENGTH") return LengthText(strip.pageText);
  if (field == "SHOTSAVAIL") return std::to_string(strip.shotsAvailable);
  if (field == "STRIPID") return std::to_string(strip.stripId);
  if (field == "DAYNUM") return strip.shootingDay ? std::to_string(strip.shootingDay) : "";
  if (field == "SEPARATOR") {
    return strip.kind == StripKind::Separator ? SeparatorText(strip) : "";
  }
  if (field == "ELEMENTS") return ElementsText(item, strip, board, layout);
  // An unknown field gives "" and so draws nothing.
  return "";
}

void TextItem(OutputDevice& device, const StripFrame& frame, const StripLayoutItem& item,
              const std::string& text, int vAlignment) {
  // Empty text changes no font, colour or alignment.
  if (text.empty()) return;
  device.SetFont(item.font);
  device.SetTextColor(item.foreColor);
  device.SetTextAlign(DeviceAlignment(item.alignment, vAlignment));
  // Only the part of a long text that the item's box can show is wrapped.
  const std::size_t shown = TextInBox(device, text, item.width, item.height).bytes;
  frame.Text(device, text.substr(0, shown), item.left, item.width, item.top, item.height);
}

void RectangleItem(OutputDevice& device, const StripFrame& frame, const StripLayoutItem& item) {
  device.SetPen({item.drawWidth, item.drawStyle, item.foreColor});
  device.SetBrush({item.fillStyle, item.fillColor});
  StripFrame::Box box = frame.Area(item.left, item.width, item.top, item.height);
  device.DrawRectangle(box.x1, box.y1, box.x2, box.y2);
  // Pen width goes back to 1 for the following items.
  device.SetPenWidth(1);
}

void LineItem(OutputDevice& device, const StripFrame& frame, const StripLayoutItem& item) {
  device.SetPen({item.drawWidth, item.drawStyle, item.foreColor});
  StripFrame::Point from = frame.At(item.x1, item.y1);
  StripFrame::Point to = frame.At(item.x2, item.y2);
  device.DrawLine(from.x, from.y, to.x, to.y);
  device.SetPenWidth(1);
}

}  // namespace

std::string StripFieldText(const StripLayoutItem& item, const BoardStrip& strip, const Board& board,
                           const StripLayout& layout) {
  std::string value = FieldValue(item, strip, board, layout);
  // The prefix appears only with a value, so an empty field leaves no lone prefix.
  if (value.empty()) return "";
  return item.displayPrefix + value;
}

bool ItemDrawnOn(const StripLayoutItem& item, const BoardStrip& strip) {
  if (item.pageStyle < 0 || item.pageStyle > 2) return false;
  if (strip.kind == StripKind::Scene) return !item.splitStripSep;
  if (!item.splitStripSep) return false;
  // dayKind - '0' turns the day-kind character into a digit: a separator with '2' matches
  // SPLITSEPTYPE 2; a negative type matches every separator.
  return item.splitSepType < 0 || item.splitSepType == strip.dayKind - '0';
}

void DrawLayoutStrip(OutputDevice& device, const StripFrame& frame, const BoardStrip& strip,
                     const Board& board, const StripLayout& layout,
                     const StripColourPair& colours) {
  DeviceStateSaver saved(device);
  device.SetPen({8, 0, colours.text});
  device.SetBrush({kBrushSolid, colours.fill});
  StripFrame::Box whole = frame.Whole();
  device.DrawRectangle(whole.x1, whole.y1, whole.x2, whole.y2);
  for (const StripLayoutItem& item : layout.items) {
    if (!ItemDrawnOn(item, strip)) continue;
    // Plain text items always align to the top; data fields use their own vertical alignment.
    if (item.itemType == kText) {
      TextItem(device, frame, item, item.text, 0);
    } else if (item.itemType == kRectangle) {
      RectangleItem(device, frame, item);
    } else if (item.itemType >= kLineFirst && item.itemType <= kLineLast) {
      LineItem(device, frame, item);
    } else if (item.itemType == kDataField) {
      TextItem(device, frame, item, StripFieldText(item, strip, board, layout), item.vAlignment);
    }
    if (item.sepLineAfter) {
      device.SetPen({1, 0, colours.text});
      // The line crosses the strip's full width at the item's far edge (left + width along the
      // strip), in the strip's text colour.
      StripFrame::Point from = frame.At(item.left + item.width, 0);
      StripFrame::Point to = frame.At(item.left + item.width, frame.width);
      device.DrawLine(from.x, from.y, to.x, to.y);
    }
  }
}

}  // namespace vantprint::board
