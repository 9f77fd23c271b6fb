// The script supervisor's daily report inside the logs folder: what one report reads from the
// project, and the page helpers its cover, notes and chyron pages share.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/picture.h"
#include "output/page_frame.h"
#include "reports/logs/take_log.h"

namespace vantprint {

class CrewDirectory;
class OutputDevice;
class WaitBox;

// A person on camera: a cast element of the scenes shot, with the four note lines kept for it.
struct OnCamera {
  std::string character;  // the element's name (ATTRIBUTES.DESCRIPT)
  std::string actor;      // the people linked to it, "" for none
  std::array<std::string, 4> notes;
};

// A take as the editor reads it.
struct EditorNote {
  Take take;
  std::string speakers;          // the characters of the take's scene, joined by ", "
  std::string sceneDescription;  // SCD.DESC
};

// A label and the value printed on its field.
using FieldValue = std::pair<std::string, std::string>;

// Everything one daily report prints.
struct SupervisorDay {
  std::string title;  // the project title
  std::string programNumber;
  std::string date;                // of the first take, "ddd mmm dd, yyyy"; "" when it has none
  std::vector<FieldValue> header;  // "EVENT/SPONSOR:" to "CHECKED BY:", in print order
  std::vector<OnCamera> people;
  std::vector<EditorNote> coverTakes;   // SHOWONCOVERPAGE, by timecode
  std::vector<EditorNote> editorNotes;  // NOTETOEDITOR, by timecode
  std::vector<FieldValue> chyrons;      // "DIRECTORY" to "Info #4", in print order
  // The report's switches (DATA "SYSDATA44" by XREFNUM, "N" turns one off).
  bool printFrames = true;
  bool printChyronPage = true;
  // The cover picture (DATA "SYSDATA45" with DATA1 "Y": the IMAGES row XREFNUM); found with an
  // empty picture when it cannot be shown.
  std::optional<Frame> coverImage;
};

// Reads the day of these takes (ordered by timecode; the notes and marks of the takes chosen for
// the cover or the editor read whole).
SupervisorDay ReadSupervisorDay(Component& c, CrewDirectory& crew, std::vector<Take> takes);

// The pages of the report on c's output device: a pen going down the printable area, above the
// footer line that every page gets at the end.
class SheetPages {
 public:
  explicit SheetPages(Component& c);

  Component& component() { return c_; }
  OutputDevice& device() { return d_; }
  const PrintableArea& area() const { return area_; }
  double y() const { return y_; }
  void MoveDown(double by) { y_ += by; }
  // The room left above the footer line.
  double Room() const { return bottom_ - y_; }
  // Ends the page and starts the next at the top.
  void NewPage();

  // The height of a line of this text in the current font: the height of "X", or more for a line
  // whose characters come from a taller face (Chinese, Japanese).
  double LineHeightOf(const std::string& text);
  // The text word-wrapped to the width in the current font: one entry per line, blank lines kept.
  std::vector<std::string> Wrap(const std::string& text, double width);
  // A label in Arial and its value in Courier New word-wrapped from valueX to right; an empty
  // value is a run of underscores across the field, or with rule a line drawn under the value
  // from valueX to right.
  // Returns the height taken.
  double Field(const std::string& label, double labelX, double valueX, double right,
               const std::string& value, bool rule = false);
  // A heading in Arial bold underlined at the left of the area; the pen moves below it.
  void Heading(const std::string& text, double size);

 private:
  Component& c_;
  OutputDevice& d_;
  PrintableArea area_;
  double bottom_ = 0;
  double y_ = 0;
};

// The cover page: title, cover picture, header values, the people on camera with their notes and
// the takes chosen for the cover.
void PrintCoverPage(SheetPages& pages, const SupervisorDay& day);

// The editor-notes pages and the chyron page, each starting on a new page. False when the user
// cancelled from the progress window.
bool PrintEditorNotes(SheetPages& pages, const SupervisorDay& day, VideoAssistFrames& frames,
                      WaitBox& progress);

}  // namespace vantprint
