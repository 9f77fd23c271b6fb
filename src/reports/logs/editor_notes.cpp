// The editor-notes pages of the script supervisor's daily report, one boxed block a take marked
// for the editor: timecode, scene and take, who is on camera, the scene, the take's notes and the
// supervisor's marks on the left, the video-assist frame in the capture column, the chyron number
// on the right. Then the page of chyron numbers.
#include <algorithm>
#include <cmath>

#include "output/output_device.h"
#include "progress/wait_box.h"
#include "reports/logs/supervisor_report.h"

namespace vantprint {

namespace {

// Twips, and shares of the printable width.
constexpr double kTimecodeShare = 0.53;  // "SPEAKERS / TIMECODE"
constexpr double kCaptureShare = 0.30;   // "CAPTURE"; "CHYRON #" takes the rest
constexpr double kCellPadding = 100;
constexpr double kFrameAspect = 3.0 / 4.0;   // height over width of a video-assist frame
constexpr double kAfterBlock = 0;            // blocks share their rules
constexpr double kChyronLabelOffset = 2600;  // the chyron field starts here, from the left edge
constexpr double kChyronRowGap = 260;

constexpr const char* kNotesHeading = "NOTES TO EDITOR";
constexpr const char* kChyronHeading = "CHYRON NUMBERS";
constexpr const char* kNoTimecode = "NoTC";
constexpr const char* kContinued = " - Con't";

struct NoteLine {
  std::string text;
  bool bold = false;
  double height = 0;
};

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Lays out the editor-note blocks as rows of three boxed cells on the shared SheetPages pen.
// StartPage must run before the first PrintNote, because it draws the heading and the label row
// and sets atTop_. Column edges are fixed once in the constructor from the printable width.
class NotesPages {
 public:
  NotesPages(SheetPages& pages, bool printFrames, VideoAssistFrames& frames)
      : pages_(pages), d_(pages.device()), frames_(frames), printFrames_(printFrames) {
    const PrintableArea& area = pages.area();
    // Each edge is rounded to whole twips. For example, with a width of 10000 twips the capture
    // column starts at left+5300 and the chyron column at left+8300, so the chyron column gets the
    // last 0.17 of the width. The frame is the capture column less the padding on both sides.
    captureLeft_ = area.left + std::round(area.Width() * kTimecodeShare);
    chyronLeft_ = captureLeft_ + std::round(area.Width() * kCaptureShare);
    frameWidth_ = chyronLeft_ - captureLeft_ - 2 * kCellPadding;
  }

  // When continued is true, " - Con't" goes after the heading. The label row is one bold Arial 9
  // line plus top and bottom padding. Setting atTop_ lets the next block print here even when it
  // is taller than the room left.
  void StartPage(bool continued) {
    pages_.NewPage();
    pages_.Heading(std::string(kNotesHeading) + (continued ? kContinued : ""), 12);
    SetDeviceFont(d_, "Arial", 9, true);
    const double height = LineHeight(d_) + 2 * kCellPadding;
    Cells(height);
    const double y = pages_.y() + kCellPadding;
    Label("SPEAKERS / TIMECODE", pages_.area().left, y);
    Label("CAPTURE", captureLeft_, y);
    Label("CHYRON #", chyronLeft_, y);
    pages_.MoveDown(height);
    atTop_ = true;
  }

  // Writes inside the empty area under the label row without drawing cells or moving the pen.
  void PrintNothingMarked() {
    SetDeviceFont(d_, "Courier New", 10);
    MoveTo(d_, pages_.area().left + kCellPadding, pages_.y() + kCellPadding);
    d_.Text("No takes are marked for the editor.");
  }

  // A take that continues the previous block (QAWITHPREVIOUS) says so instead of repeating who is
  // on camera and the scene.
  void PrintNote(const EditorNote& note, bool continuesPrevious) {
    const std::vector<NoteLine> lines = LinesOf(note, continuesPrevious);
    // With frames off, a default Frame is used and no frame lookup is made.
    const Frame frame = printFrames_ ? frames_.Of(note.take) : Frame{};
    SetDeviceFont(d_, "Courier New", 10);
    // Only the first block of a note reserves this height, which includes the padding around the
    // picture.
    const double frameHeight = frame.found ? frameWidth_ * kFrameAspect + 2 * kCellPadding : 0;
    std::size_t next = 0;
    bool first = true;
    // Each pass prints one block holding the next lines of the note. The first pass always runs,
    // so the frame and chyron cells print even when the note has no lines.
    while (first || next < lines.size()) {
      double rest = 2 * kCellPadding;
      for (std::size_t i = next; i < lines.size(); ++i) rest += lines[i].height;
      const double need = std::max(rest, first ? frameHeight : 0);
      const double nextLine = next < lines.size() ? lines[next].height : 0;
      const double least = std::max(nextLine + 2 * kCellPadding, first ? frameHeight : 0);
      // need is never below least, so a new page starts whenever the rest of the note does not fit
      // and the pen is not at a page top. A note is split across pages only when it is taller than
      // the room on a page.
      if (!atTop_ && (need > pages_.Room() || least > pages_.Room())) StartPage(true);
      // The lines that fit, at least one.
      std::size_t count = 0;
      double used = 0;
      // The first line is always taken, even if it overflows, so every pass makes progress. For
      // example, with Room 1000, padding 100 and lines of 240: three lines fit (720+200), and a
      // fourth would need 1160.
      while (
          next + count < lines.size() &&
          (count == 0 || used + lines[next + count].height + 2 * kCellPadding <= pages_.Room())) {
        used += lines[next + count].height;
        ++count;
      }
      // A block is as tall as its lines plus padding, or as tall as the frame on the first block,
      // whichever is larger.
      const double height = std::max(used + 2 * kCellPadding, first ? frameHeight : 0);
      Cells(height);
      double y = pages_.y() + kCellPadding;
      for (std::size_t i = next; i < next + count; y += lines[i].height, ++i) {
        SetDeviceFont(d_, "Courier New", 10, lines[i].bold);
        MoveTo(d_, pages_.area().left + kCellPadding, y);
        d_.Text(lines[i].text);
      }
      // The frame and the chyron number print only in the note's first block; continuation blocks
      // leave those cells empty.
      if (first) {
        if (frame.found) {
          SetDeviceFont(d_, "Arial", 8);  // for a frame that cannot be shown
          d_.DrawPicture(frame.picture, captureLeft_ + kCellPadding, pages_.y() + kCellPadding,
                         frameWidth_, frameWidth_ * kFrameAspect);
        }
        SetDeviceFont(d_, "Courier New", 12, true);
        // The chyron is wrapped to the chyron cell's inner width in bold Courier 12, the same font
        // that measures it.
        const std::vector<std::string> chyron =
            pages_.Wrap(note.take.chyron, pages_.area().right - chyronLeft_ - 2 * kCellPadding);
        double cy = pages_.y() + kCellPadding;
        for (const std::string& text : chyron) {
          const double line = pages_.LineHeightOf(text);
          if (cy + line > pages_.y() + height) break;  // a chyron number is short
          MoveTo(d_, chyronLeft_ + kCellPadding, cy);
          d_.Text(text);
          cy += line;
        }
      }
      // kAfterBlock is 0, so the next block's top edge falls on this block's bottom edge.
      pages_.MoveDown(height + kAfterBlock);
      next += count;
      first = false;
      // Once any block is printed, later notes may force a page break.
      atTop_ = false;
    }
  }

 private:
  void Label(const std::string& text, double x, double y) {
    MoveTo(d_, x + kCellPadding, y);
    d_.Text(text);
  }

  // The three boxes of a row of this height at the pen.
  void Cells(double height) {
    const PrintableArea& area = pages_.area();
    const double top = pages_.y();
    d_.SetPenWidth(1);
    d_.SetBrushStyle(kBrushTransparent);
    d_.DrawRectangle(area.left, top, captureLeft_, top + height);
    d_.DrawRectangle(captureLeft_, top, chyronLeft_, top + height);
    d_.DrawRectangle(chyronLeft_, top, area.right, top + height);
  }

  // Line order: the timecode (bold); the slate line; either the Q&A marker or the speakers (bold)
  // and the scene description; then the notes and the marks. The add lambda turns empty texts into
  // no lines. Lines wrap to the timecode column's inner width.
  std::vector<NoteLine> LinesOf(const EditorNote& note, bool continuesPrevious) {
    const Take& take = note.take;
    const double width = captureLeft_ - pages_.area().left - 2 * kCellPadding;
    std::vector<NoteLine> lines;
    auto add = [&](const std::string& text, bool bold) {
      if (text.empty()) return;
      SetDeviceFont(d_, "Courier New", 10, bold);
      for (std::string& line : pages_.Wrap(text, width)) {
        const double height = pages_.LineHeightOf(line);
        lines.push_back({std::move(line), bold, height});
      }
    };
    // kNoTimecode stands in when the take has no timecode, so the block always begins with a
    // timecode line.
    add(take.pictureTc.empty() ? kNoTimecode : take.pictureTc, true);
    // For example, scene "12A", take "3", roll "A7", length " 1:05 " and circled give "SC 12A  TK
    // 3  CR A7  LENGTH 1:05  PRINT".
    std::string slate = "SC " + take.scene + "  TK " + take.take;
    if (!take.roll.empty()) slate += "  CR " + take.roll;
    const std::string length = Trimmed(take.length);
    // A length that is blank after trimming spaces, or is "n/a", leaves the LENGTH part out.
    if (!length.empty() && length != "n/a") slate += "  LENGTH " + length;
    if (take.circled) slate += "  PRINT";
    add(slate, false);
    if (continuesPrevious) {
      add("(Q&A with previous take)", false);
    } else {
      add(note.speakers, true);
      add(note.sceneDescription, false);
    }
    add(take.notes, false);
    if (!take.marks.empty()) add("MARKS: " + take.marks, false);
    return lines;
  }

  SheetPages& pages_;
  OutputDevice& d_;
  VideoAssistFrames& frames_;
  bool printFrames_;
  double captureLeft_ = 0, chyronLeft_ = 0, frameWidth_ = 0;
  // True right after StartPage, until a block is printed.
  bool atTop_ = true;
};

// The value column starts kChyronLabelOffset twips from the left edge. Before each row, its
// wrapped Courier 10 line count times the line height, plus the row gap, is checked against Room.
// A row that does not fit moves to a new page with the continued heading.
void PrintChyronPage(SheetPages& pages, const SupervisorDay& day) {
  pages.NewPage();
  pages.Heading(kChyronHeading, 14);
  const PrintableArea& area = pages.area();
  const double valueX = area.left + kChyronLabelOffset;
  for (const auto& [label, value] : day.chyrons) {
    SetDeviceFont(pages.device(), "Courier New", 10);
    const std::size_t lines =
        std::max<std::size_t>(1, pages.Wrap(value, area.right - valueX).size());
    if (lines * LineHeight(pages.device()) + kChyronRowGap > pages.Room()) {
      pages.NewPage();
      pages.Heading(std::string(kChyronHeading) + kContinued, 14);
    }
    // Field returns the height it drew, including the rule gap; the row gap is added on top.
    pages.MoveDown(pages.Field(label, area.left, valueX, area.right, value, true) + kChyronRowGap);
  }
}

}  // namespace

// Always starts the first notes page, even with no notes. A cancel returns false right away, which
// skips the chyron page and leaves the pages printed so far.
bool PrintEditorNotes(SheetPages& pages, const SupervisorDay& day, VideoAssistFrames& frames,
                      WaitBox& progress) {
  NotesPages notes(pages, day.printFrames, frames);
  notes.StartPage(false);
  if (day.editorNotes.empty()) notes.PrintNothingMarked();
  for (std::size_t i = 0; i < day.editorNotes.size(); ++i) {
    // The first note is never printed as a continuation, even when its take is marked Q&A with the
    // previous one.
    notes.PrintNote(day.editorNotes[i], i > 0 && day.editorNotes[i].take.qaWithPrevious);
    // The fraction runs from 1/n to 1 over n notes.
    progress.setProgressBarPercent(static_cast<float>(i + 1) / day.editorNotes.size());
    progress.YieldToMessageLoop();
    if (progress.cancelButtonPressed()) return false;
  }
  if (day.printChyronPage) PrintChyronPage(pages, day);
  return true;
}

}  // namespace vantprint
