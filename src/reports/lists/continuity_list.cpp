// The continuity list: every scene on the board with its set and description, in script order,
// or in story-day order grouped in an outlined box per story day.
#include <algorithm>
#include <optional>
#include <vector>

#include "component/component.h"
#include "component/query_helpers.h"
#include "output/page_frame.h"
#include "progress/progress.h"
#include "reports/lists/directory_pages.h"
#include "reports/lists/scene_listings.h"
#include "schedule/blank_text.h"
#include "schedule/strip_board.h"

namespace vantprint {

namespace {

using schedule_text::Trim;
using schedule_text::Upper;

// Positions, twips in from the printable area's left edge.
constexpr double kGroupedSceneX = 740;  // the scene column inside a story-day box
constexpr double kSceneToSet = 1000;    // from the scene number to the set and description
constexpr double kStoryDayX = 20;       // the story-day heading inside its box
constexpr double kAfterTitleBlock = 400;
constexpr double kContinuedBodyTop = 400;  // below the continuation heading's top
constexpr double kGroupPen = 20;

struct ContinuityScene {
  std::string number, set, description, storyDay;
  double scriptPosition = 0;
};

std::vector<ContinuityScene> ReadScenes(Component& c, ContinuityOrder order) {
  std::string sql =
      "SELECT * FROM SCD WHERE BOARD_STRIP = True AND SEPARATOR_STRIP = False AND OMITTED = False";
  if (order != ContinuityOrder::Unordered) sql += " ORDER BY SEQ_START";
  std::vector<ContinuityScene> scenes;
  Recordset rs = ROsqlString(c, sql);
  for (; !rs.IsEOF(); rs.MoveNext()) {
    scenes.push_back({Trim(FieldText(rs, "SCENENUM")), Trim(FieldText(rs, "NAME")),
                      Trim(FieldText(rs, "DESC")), Trim(FieldText(rs, "STORYDAY")),
                      rs.Field("SEQ_START").Number()});
  }
  CloseRecordset(rs);
  if (order == ContinuityOrder::StoryDay) {
    std::stable_sort(scenes.begin(), scenes.end(),
                     [](const ContinuityScene& a, const ContinuityScene& b) {
                       return StoryDayBefore(a.storyDay, b.storyDay);
                     });
  }
  return scenes;
}

class ContinuityPages {
 public:
  ContinuityPages(Component& c, bool grouping)
      : c_(c), d_(*c.outputDevice), area_(PrintableAreaOf(c)), grouping_(grouping) {}

  void PrintTitleBlock() {
    const std::array<std::string, 3> data = ProjectTitleLines(c_);
    y_ = area_.top;
    Centred("CONTINUITY LIST", 16, true);
    if (!data[0].empty()) Centred(data[0], 12, true);
    if (!data[1].empty()) Centred(data[1], 12, true);
    if (!data[2].empty()) Centred("Production No. " + Upper(data[2]), 10, false);
    y_ += kAfterTitleBlock;
  }

  // The height a scene takes (with its story-day heading when it opens a group); the heights of
  // its set and description are kept for printing it.
  double SceneHeight(const ContinuityScene& scene, bool heading) {
    Body();
    const double x = SceneX() + kSceneToSet, width = area_.right - x;
    d_.TextBox(scene.set, x, 0, width, 0, TextBoxMode::Measure);
    setHeight_ = std::max(d_.TextHei(), LineHeight(d_));
    d_.TextBox(scene.description, x, 0, width, 0, TextBoxMode::Measure);
    descriptionHeight_ = std::max(d_.TextHei(), LineHeight(d_));
    measured_ = &scene;
    return (heading ? LineHeight(d_) : 0) + setHeight_ + descriptionHeight_ + LineHeight(d_);
  }

  bool Fits(double height) {
    Body();
    // In grouping mode a line stays free for the "continued on next page" note.
    return y_ + height <= area_.bottom - (grouping_ ? LineHeight(d_) : 0);
  }

  void OpenGroup(const std::string& storyDay, bool continued) {
    CloseGroup();
    groupTop_ = y_;
    Body();
    d_.SetFontUnderline(true);
    MoveTo(d_, area_.left + kStoryDayX, y_);
    d_.Text("STORYDAY: " + (storyDay.empty() ? std::string("<none>") : storyDay) +
            (continued ? " (continued)" : ""));
    y_ += LineHeight(d_);
  }

  void CloseGroup() {
    if (!groupTop_) return;
    d_.SetPenWidth(kGroupPen);
    d_.SetBrushStyle(kBrushTransparent);
    d_.DrawRectangle(area_.left, *groupTop_, area_.right, y_);
    groupTop_.reset();
  }

  void PrintScene(const ContinuityScene& scene) {
    if (measured_ != &scene) SceneHeight(scene, false);
    Body();
    const double x = SceneX(), width = area_.right - (x + kSceneToSet);
    d_.TextBox(scene.number, x, y_, kSceneToSet - 60, LineHeight(d_));
    d_.TextBox(scene.set, x + kSceneToSet, y_, width, setHeight_);
    y_ += setHeight_;
    d_.TextBox(scene.description, x + kSceneToSet, y_, width, descriptionHeight_);
    y_ += descriptionHeight_ + LineHeight(d_);
  }

  // Ends the page: in grouping mode the note that the story day goes on and the group's box.
  void BreakPage(const std::optional<std::string>& continuingStoryDay) {
    if (grouping_) {
      if (continuingStoryDay) {
        SetDeviceFont(d_, "Arial", 10, false, true);
        PrintCentered(d_, area_.left, area_.right, y_,
                      "Storyday " + *continuingStoryDay + " continued on next page.");
      }
      CloseGroup();
    }
    d_.NewPage();
    SetDeviceFont(d_, "Arial", 8);
    PrintCentered(d_, area_.left, area_.right, area_.top, "Continuity List (Continued)");
    y_ = area_.top + kContinuedBodyTop;
  }

 private:
  double SceneX() const { return area_.left + (grouping_ ? kGroupedSceneX : 0); }

  void Body() {
    SetDeviceFont(d_, "Arial", 10);
    d_.SetTextAlign(0);
  }

  void Centred(const std::string& text, double size, bool bold) {
    SetDeviceFont(d_, "Arial", size, bold);
    PrintCentered(d_, area_.left, area_.right, y_, text);
    y_ += LineHeight(d_);
  }

  Component& c_;
  OutputDevice& d_;
  PrintableArea area_;
  bool grouping_;
  double y_ = 0;
  std::optional<double> groupTop_;
  const ContinuityScene* measured_ = nullptr;  // the scene whose heights are kept
  double setHeight_ = 0, descriptionHeight_ = 0;
};

}  // namespace

bool StoryDayBefore(std::string_view a, std::string_view b) {
  if (a.empty() || b.empty()) return a.empty() && !b.empty();
  return SceneNumberBefore(std::string(a), std::string(b));
}

bool PrintContinuityList(Component& c, ContinuityOrder order) {
  if (!HasOutputDevice(c) || !ConfirmPrinter(c)) return false;
  OutputDevice& d = *c.outputDevice;
  const bool grouping = order == ContinuityOrder::StoryDay;
  WaitBox& progress = ShowProgressWindow(c);
  progress.setCaptionLine("Printing Continuity List");
  progress.setProgressBarVisible(true);
  progress.setProgressBarPercent(0);
  d.StartDoc();
  const std::vector<ContinuityScene> scenes = ReadScenes(c, order);
  ContinuityPages pages(c, grouping);
  pages.PrintTitleBlock();

  bool continued = false;  // the page goes on with the story day of the page before
  bool freshPage = true;   // nothing is printed below the page's heading yet
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    const ContinuityScene& scene = scenes[i];
    const bool sameDay = i > 0 && scene.storyDay == scenes[i - 1].storyDay;
    bool opens = grouping && !sameDay;
    if (!freshPage && !pages.Fits(pages.SceneHeight(scene, opens))) {
      continued = grouping && sameDay;
      pages.BreakPage(continued ? std::optional(scene.storyDay) : std::nullopt);
      opens = grouping;
    }
    if (opens) pages.OpenGroup(scene.storyDay, continued);
    continued = false;
    freshPage = false;
    pages.PrintScene(scene);
    progress.setProgressBarPercent(static_cast<float>(i + 1) / scenes.size());
    if (progress.cancelButtonPressed()) {
      d.KillDoc();
      return false;
    }
  }
  if (grouping) pages.CloseGroup();
  d.EndDoc();
  return true;
}

}  // namespace vantprint
