// The short rundown: every scene on the board in script order, each block with its heading, set
// and cast, outlined, and beside it four empty boxes for notes.
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "companions/crew_directory.h"
#include "component/component.h"
#include "component/query_helpers.h"
#include "output/dates.h"
#include "output/page_frame.h"
#include "output/value_format.h"
#include "progress/progress.h"
#include "reports/lists/directory_pages.h"
#include "reports/lists/scene_listings.h"
#include "schedule/blank_text.h"

namespace vantprint {

namespace {

using schedule_text::Trim;

// Twips.
constexpr double kTextInset = 80;  // the scene's text inside its box
// Used above each heading, and added to every measured set and cast height as space below the
// text.
constexpr double kTextGap = 30;    // above the heading, below the set and the cast
constexpr double kAfterTitleBlock = 400;
// On a continued page the heading sits at the area's top and the body starts this far below it.
constexpr double kContinuedBodyTop = 400;
constexpr double kBlockPen = 20;
// The boxes split the span from the text column's right end (80 twips past the middle) to the
// right edge. With a 10000-twip area, textWidth_ is 5000, the boxes start at left + 5080, and each
// is 4920 / 4 = 1230 wide.
constexpr int kNoteBoxes = 4;

struct RundownScene {
  std::string heading;  // "SCENE 12", "ACT 2 SCENE 12"
  std::string set;
  std::string cast;
};

// Cast names for each strip are joined with ", " in ATTRIBUTES.SEQ_NUM order, and blank names are
// skipped.
std::vector<RundownScene> ReadScenes(Component& c) {
  std::unique_ptr<CrewDirectory> crew = CreateCrewDirectory(c);
  const std::string castCategory = std::to_string(crew->CategoryNumber("Cast"));
  std::map<std::string, std::string> castOf;  // by STRIPID
  Recordset cast = ROsqlString(c,
                               "SELECT BD.STRIPID, ATTRIBUTES.DESCRIPT FROM BD, ATTRIBUTES WHERE "
                               "BD.ATTRIBUTE = ATTRIBUTES.ATTRIBUTE AND ATTRIBUTES.CATEGORY = " +
                                   castCategory + " ORDER BY BD.STRIPID, ATTRIBUTES.SEQ_NUM");
  for (; !cast.IsEOF(); cast.MoveNext()) {
    // operator[] creates the entry before a blank name is skipped, so such a strip still maps to
    // an empty string.
    std::string& names = castOf[FieldText(cast, "STRIPID")];
    const std::string name = Trim(FieldText(cast, "DESCRIPT"));
    if (name.empty()) continue;
    names += (names.empty() ? "" : ", ") + name;
  }
  CloseRecordset(cast);

  std::vector<RundownScene> scenes;
  // Only board strips that are neither separators nor omitted are read, in SEQ_START order.
  Recordset rs = ROsqlString(c,
                             "SELECT * FROM SCD WHERE BOARD_STRIP = True AND SEPARATOR_STRIP = "
                             "False AND OMITTED = False ORDER BY SEQ_START");
  for (; !rs.IsEOF(); rs.MoveNext()) {
    const std::string act = Trim(FieldText(rs, "ACT"));
    RundownScene scene;
    // ACT "2" with SCENENUM "12" gives "ACT 2 SCENE 12"; a blank act gives "SCENE 12".
    scene.heading =
        (act.empty() ? "" : "ACT " + act + " ") + "SCENE " + Trim(FieldText(rs, "SCENENUM"));
    scene.set = Trim(FieldText(rs, "NAME"));
    // A strip with no cast gets an empty string here, and PrintScene then leaves out the cast box.
    scene.cast = castOf[FieldText(rs, "STRIPID")];
    scenes.push_back(std::move(scene));
  }
  CloseRecordset(rs);
  return scenes;
}

class RundownPages {
 public:
  explicit RundownPages(Component& c)
      : c_(c),
        d_(*c.outputDevice),
        area_(PrintableAreaOf(c)),
        textWidth_((area_.right - area_.left) / 2) {}

  void PrintTitleBlock(const std::string& draftName, const std::string& draftDate) {
    const std::array<std::string, 3> data = ProjectTitleLines(c_);
    y_ = area_.top;
    // Styles are taken off line by line: underline is cleared after the first line and bold after
    // the second, so the production number prints in neither.
    SetDeviceFont(d_, "Courier New", 11, true, false, true);
    if (!data[0].empty()) Centred(data[0]);
    d_.SetFontUnderline(false);
    if (!data[1].empty()) Centred(data[1]);
    d_.SetFontBold(false);
    if (!data[2].empty()) Centred("Production No. " + data[2]);
    y_ += kAfterTitleBlock;
    d_.SetTextAlign(0);
    MoveTo(d_, area_.left, y_);
    d_.Text("Short Rundown");
    MoveTo(d_, area_.left, y_);  // the preview prints flush right on the current line
    // The draft name shares the line of "Short Rundown"; y_ moves down only after both are
    // printed.
    PrintRightAligned(d_, area_.left, area_.right, y_, draftName);
    y_ += LineHeight(d_);
    MoveTo(d_, area_.left, y_);
    PrintRightAligned(d_, area_.left, area_.right, y_, draftDate);
    // The date line is followed by a blank line before the first block.
    y_ += 2 * LineHeight(d_);
  }

  // The height of a scene's block; the heights of its set and cast are kept for printing it.
  double BlockHeight(const RundownScene& scene) {
    // Sets the body font first, so the measured heights match the font the block is printed in.
    Body();
    setHeight_ = Measured(scene.set);
    castHeight_ = scene.cast.empty() ? 0 : Measured(scene.cast);
    // Only the address is kept, so PrintScene reuses the heights for the same object alone. The
    // scenes must stay in place between BlockHeight and PrintScene.
    measured_ = &scene;
    // Adds the gap above the heading, one line for the heading, then the set and cast heights,
    // each of which already includes its own gap.
    return kTextGap + LineHeight(d_) + setHeight_ + castHeight_;
  }

  bool Fits(double height) const { return y_ + height <= area_.bottom; }

  void PrintScene(const RundownScene& scene) {
    // The first scene is never measured in the print loop, so its heights are measured here.
    if (measured_ != &scene) BlockHeight(scene);
    const double top = y_;
    y_ += kTextGap;
    Body();
    d_.SetFontUnderline(true);
    MoveTo(d_, TextLeft(), y_);
    d_.Text(scene.heading);
    d_.SetFontUnderline(false);
    y_ += LineHeight(d_);
    // y_ advances by the kept height, which is the same height the box was drawn with.
    y_ += Boxed(scene.set, setHeight_);
    if (!scene.cast.empty()) y_ += Boxed(scene.cast, castHeight_);

    // The outline is drawn after the text with a transparent brush, so the text stays visible.
    d_.SetPenStyle(0);
    d_.SetPenWidth(kBlockPen);
    d_.SetBrushStyle(kBrushTransparent);
    d_.DrawRectangle(area_.left, top, area_.right, y_);
    const double boxesLeft = TextLeft() + textWidth_;
    const double boxWidth = (area_.right - boxesLeft) / kNoteBoxes;
    // Every note box spans the block's full height, from top to the final y_.
    for (int i = 0; i < kNoteBoxes; ++i)
      d_.DrawRectangle(boxesLeft + i * boxWidth, top, boxesLeft + (i + 1) * boxWidth, y_);
  }

  void BreakPage() {
    d_.NewPage();
    SetDeviceFont(d_, "Arial", 8);
    PrintCentered(d_, area_.left, area_.right, area_.top, "Short Rundown (Continued)");
    y_ = area_.top + kContinuedBodyTop;
  }

 private:
  double TextLeft() const { return area_.left + kTextInset; }

  void Body() {
    SetDeviceFont(d_, "Courier New", 12);
    d_.SetTextAlign(0);
  }

  void Centred(const std::string& text) {
    PrintCentered(d_, area_.left, area_.right, y_, text);
    y_ += LineHeight(d_);
  }

  double Measured(const std::string& text) {
    d_.TextBox(text, TextLeft(), y_, textWidth_, 0, TextBoxMode::Measure);
    // At least one line high, plus kTextGap below the text.
    return std::max(d_.TextHei(), LineHeight(d_)) + kTextGap;
  }

  double Boxed(const std::string& text, double height) {
    d_.TextBox(text, TextLeft(), y_, textWidth_, height);
    return height;
  }

  Component& c_;
  OutputDevice& d_;
  PrintableArea area_;
  double textWidth_;
  double y_ = 0;
  const RundownScene* measured_ = nullptr;  // the scene whose heights are kept
  double setHeight_ = 0, castHeight_ = 0;
};

}  // namespace

bool PrintShortRundown(Component& c, const std::string& draftName, const std::string& draftDate) {
  if (!HasOutputDevice(c) || !ConfirmPrinter(c)) return false;
  OutputDevice& d = *c.outputDevice;
  WaitBox& progress = ShowProgressWindow(c);
  progress.setCaptionLine("Printing Short Rundown");
  progress.setProgressBarVisible(true);
  progress.setProgressBarPercent(0);
  d.StartDoc();
  const std::vector<RundownScene> scenes = ReadScenes(c);
  RundownPages pages(c);
  // The name is trimmed; a blank name becomes "Current Draft".
  const std::string name = Trim(draftName).empty() ? "Current Draft" : Trim(draftName);
  std::string date = Trim(draftDate);
  // The date is filled in only when a clock is present; otherwise the date line prints empty.
  if (date.empty() && c.clock) date = FormatDate(SerialOf(c.clock->Now()), "mm/dd/yy");
  pages.PrintTitleBlock(name, date);

  for (std::size_t i = 0; i < scenes.size(); ++i) {
    // The first scene never breaks the page, even when it does not fit below the title block.
    if (i > 0 && !pages.Fits(pages.BlockHeight(scenes[i]))) pages.BreakPage();
    pages.PrintScene(scenes[i]);
    // With no scenes the loop is skipped and the document holds only the title block.
    progress.setProgressBarPercent(static_cast<float>(i + 1) / scenes.size());
    if (progress.cancelButtonPressed()) {
      // A cancel discards the document with KillDoc and reports false.
      d.KillDoc();
      return false;
    }
  }
  d.EndDoc();
  return true;
}

}  // namespace vantprint
