/*
 * Lays out the strips of a board page by page and writes each page's foot line. next_ holds where
 * the next strip goes and page_ the current document page. NextStrip snaps next_ to a perforation
 * and starts a new page when the strip would run past the slot end, labelling the page it closes
 * first. Finish labels the last page, so it comes after the last NextStrip call.
 */
#include "reports/board/board_sheet.h"

#include <cmath>

#include "output/page_frame.h"

namespace vantprint::board {

namespace {

constexpr double kLabelFontSize = 8;

}  // namespace

BoardSheet::BoardSheet(OutputDevice& device, const SheetGeometry& geometry, HeaderboardMode mode)
    : device_(device), g_(geometry), mode_(mode) {
  // next_ at the slot end makes any strip overflow, so the first NextStrip labels page 1 as the
  // headerboard and moves to page 2.
  if (mode_ == HeaderboardMode::OnItsOwn) {
    // The headerboard fills the first page; the strips start on the next.
    next_ = SlotEnd();
  } else {
    next_ = FirstSlot() + g_.headerDepth;
  }
}

StripFrame::Box BoardSheet::HeaderboardArea() const {
  const double stripBottom = g_.bottom - kFootHeight - kFootGap;
  // Standing up, the headerboard is a column headerDepth wide at the left, down to where the
  // strips stop above the foot; lying, it is a band headerDepth deep across the top.
  if (g_.upright) return {g_.left, g_.top, g_.left + g_.headerDepth, stripBottom};
  return {g_.left, g_.top, g_.right, g_.top + g_.headerDepth};
}

double BoardSheet::StripLength() const {
  return g_.upright ? g_.bottom - kFootHeight - kFootGap - g_.top : g_.right - g_.left;
}

double BoardSheet::FirstSlot() const {
  return g_.upright ? g_.left : g_.top;
}

double BoardSheet::SlotEnd() const {
  return g_.upright ? g_.right : g_.bottom - kFootHeight - kFootGap;
}

StripFrame BoardSheet::NextStrip() {
  auto snapped = [&](double at) {
    const double pitch = g_.perforationPitch;
    // Rounds up to the next multiple of the pitch; the 1e-9 keeps a position already on a
    // perforation from jumping a whole pitch through rounding. Example: pitch 360, at 700 gives
    // ceil(1.944) = 2, so 720; at 720 it stays 720.
    return pitch > 0 ? std::ceil(at / pitch - 1e-9) * pitch : at;
  };
  double at = snapped(next_);
  // The 0.5-twip allowance lets a strip ending exactly at the slot end fit. The old page is
  // labelled before StartPage so its notes land on it.
  if (at + g_.stripWidth > SlotEnd() + 0.5) {
    Label(true);
    StartPage();
    at = snapped(FirstSlot());
  }
  next_ = at + g_.stripWidth;
  StripFrame frame;
  frame.upright = g_.upright;
  frame.length = StripLength();
  frame.width = g_.stripWidth;
  if (g_.upright) {
    frame.x = at;
    frame.y = g_.top;
  } else {
    frame.x = g_.left;
    frame.y = at;
  }
  return frame;
}

void BoardSheet::StartPage() {
  device_.NewPage();
  ++page_;
}

void BoardSheet::Finish() {
  Label(false);
}

// The foot of the current page: where it continues from at the left, its label in the middle,
// where it continues at the right.
void BoardSheet::Label(bool more) {
  DeviceStateSaver saved(device_);
  SetDeviceFont(device_, "Arial", kLabelFontSize, true);
  device_.SetTextColor(kBlack);
  const bool own = mode_ == HeaderboardMode::OnItsOwn;
  // With the headerboard on its own, the strip pages are numbered by themselves.
  const int number = own ? page_ - 1 : page_;
  const double y = g_.bottom - kFootHeight;
  std::string label;
  // Example, on its own: page_ 1 gives "Headerboard 1"; page_ 3 gives number 2, "Strip 2" and
  // "Continued from page 1".
  if (own && page_ == 1) {
    label = std::string(kHeaderboardLabel) + "1";
  } else {
    label = (own ? kStripLabel : kPageLabel) + std::to_string(number);
  }
  PrintCentered(device_, g_.left, g_.right, y, label);
  const bool headerboardPage = own && page_ == 1;
  // number is above 1 only with an earlier numbered page, so Strip 1 never points back to the
  // headerboard page.
  if (!headerboardPage && number > 1) {
    MoveTo(device_, g_.left, y);
    device_.Text(std::string(kContinuedFrom) + kPageWord + std::to_string(number - 1));
  }
  std::string right;
  if (more && !headerboardPage) {
    right = std::string(kContinuedOn) + kPageWord + std::to_string(number + 1);
  } else if (!more && own && !headerboardPage) {
    right = kConnectsToHeaderboard;
  }
  if (!right.empty()) {
    MoveTo(device_, g_.right - device_.TextWidth(right), y);
    device_.Text(right);
  }
}

}  // namespace vantprint::board
