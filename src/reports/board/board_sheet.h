// The pages of a board printout: where the strips go on each page, page after page, and the page
// labels and continuation notes at the foot. Positions are twips from the paper's corner.
#pragma once

#include <string>

#include "output/output_device.h"
#include "reports/board/strip_frame.h"

namespace vantprint::board {

// Where the headerboard goes: on the first page beside the strips, or on a page of its own (the
// strips then on pages of their own, as strip paper takes them).
enum class HeaderboardMode { WithStrips, OnItsOwn };

inline constexpr const char* kPageLabel = "Page ";
inline constexpr const char* kHeaderboardLabel = "Headerboard ";
inline constexpr const char* kStripLabel = "Strip ";
inline constexpr const char* kContinuedOn = "Continued on ";
inline constexpr const char* kContinuedFrom = "Continued from ";
inline constexpr const char* kPageWord = "page ";
inline constexpr const char* kConnectsToHeaderboard = "Connects to Headerboard";

// The printable area and how strips fill it.
struct SheetGeometry {
  double left = 0, top = 0, right = 0, bottom = 0;  // the page less the margins
  bool upright = true;  // strips stand side by side; else they lie one under the other
  double stripWidth = 360;
  double headerDepth = 0;  // room the headerboard takes beside the strips on the first page
  // Strips on perforated paper start on a perforation: every perforationPitch from the paper's
  // edge (0: plain paper).
  double perforationPitch = 0;
};

// The foot line: labels and notes, this far above the bottom of the area.
inline constexpr double kFootHeight = 300;
// Room between the strips and the foot line.
inline constexpr double kFootGap = 60;

class BoardSheet {
 public:
  BoardSheet(OutputDevice& device, const SheetGeometry& geometry, HeaderboardMode mode);

  // The headerboard's part of the first page: the room beside the strips (on a page of its own it
  // stands where it would stand beside them, so the strips connect to it).
  StripFrame::Box HeaderboardArea() const;
  // The length of every strip.
  double StripLength() const;

  // The place of the next strip, starting a new page (with its labels) when it does not fit.
  StripFrame NextStrip();
  // Closes the last page of strips with its label and notes.
  void Finish();

  // How many pages the strips took, headerboard page included.
  int PagesUsed() const { return page_; }

 private:
  double FirstSlot() const;
  double SlotEnd() const;
  void Label(bool more);
  void StartPage();

  OutputDevice& device_;
  SheetGeometry g_;
  HeaderboardMode mode_;
  int page_ = 1;     // the document's page
  double next_ = 0;  // where the next strip starts (x upright, y lying)
};

}  // namespace vantprint::board
