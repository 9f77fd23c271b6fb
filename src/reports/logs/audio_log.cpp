// The audio log: for each sound reel a run of pages headed "AUDIO LOG  (Sound Reel n)", one line a
// take: scene, take, start timecode, duration, and the scene's description with the take's notes.
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "component/component.h"
#include "component/query_helpers.h"
#include "output/page_frame.h"
#include "progress/progress.h"
#include "reports/logs/logs.h"
#include "reports/logs/take_log.h"
#include "schedule/blank_text.h"

namespace vantprint {

namespace {

using schedule_text::Trim;
using schedule_text::Upper;

// A page holds this many lines, the heading's included; a take's notes may take several.
constexpr int kLinesPerPage = 50;
constexpr int kHeadingLines = 4;
constexpr int kFreshReel = 100;  // more than a page: the next take starts one
// Columns, in characters of the take line before the description.
constexpr int kTakeChars = 4;
constexpr int kTimecodeChars = 13;
constexpr int kDurationChars = 10;
constexpr double kCirclePen = 20;

std::string PadRight(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) text.append(width - text.size(), ' ');
  return text;
}

std::vector<std::string> SoundReels(Component& c, const std::string& soundReel) {
  std::string sql = "SELECT DISTINCT SR FROM SCN";
  if (!Trim(soundReel).empty()) sql += " WHERE SR = " + SqlQuote(PadKey(soundReel, kTakeKeyWidth));
  Recordset rs = ROsqlString(c, sql + " ORDER BY SR");
  std::vector<std::string> reels;
  for (; !rs.IsEOF(); rs.MoveNext()) reels.push_back(FieldText(rs, "SR"));
  CloseRecordset(rs);
  return reels;
}

class AudioPages {
 public:
  explicit AudioPages(Component& c) : c_(c), d_(*c.outputDevice), area_(PrintableAreaOf(c)) {}

  void StartReel(const std::string& reel) {
    reel_ = Trim(reel);
    lines_ = kFreshReel;
  }

  // Before a take of `lines` lines: a new page when the page is full (or, with large margins,
  // when the take would reach the footer).
  void MakeRoom(int lines) {
    Body();
    const bool full = lines_ + lines > kLinesPerPage ||
                      area_.top + (lines_ + lines) * LineHeight(d_) > FooterTop(c_);
    if (!full) return;
    if (pages_ > 0) {
      PrintFooter(c_);
      d_.NewPage();
    }
    ++pages_;
    PrintHeading();
    lines_ = kHeadingLines;
  }

  // The lines the take's description takes at the description column.
  int LinesOf(const std::string& description) {
    Body();
    descriptionHeight_ = 0;
    if (description.empty()) return 1;
    d_.TextBox(description, DescriptionLeft(), 0, area_.right - DescriptionLeft(), 0,
               TextBoxMode::Measure);
    // Whole lines of the line counter: the wrapped text may be spaced wider than one line.
    descriptionHeight_ = d_.TextHei();
    return std::max(1, static_cast<int>(std::ceil(descriptionHeight_ / LineHeight(d_) - 0.01)));
  }

  void PrintTake(const std::string& scene, const std::string& take, const std::string& timecode,
                 const std::string& duration, const std::string& description, bool circled,
                 int lines) {
    Body();
    const double y = area_.top + lines_ * LineHeight(d_);
    MoveTo(d_, area_.left, y);
    d_.Text(PadRight(scene, SceneChars()));
    const double takeLeft = area_.left + CharWidth() * SceneChars();
    MoveTo(d_, takeLeft, y);
    d_.Text(PadRight(take, kTakeChars) + PadRight(timecode, kTimecodeChars) +
            PadRight(duration, kDurationChars));
    if (!description.empty()) {
      d_.TextBox(description, DescriptionLeft(), y, area_.right - DescriptionLeft(),
                 std::max(descriptionHeight_, lines * LineHeight(d_)));
    }
    if (circled) {
      d_.SetPenWidth(kCirclePen);
      d_.SetBrushStyle(kBrushTransparent);
      d_.DrawEllipse(takeLeft - CharWidth() / 2, y, takeLeft + d_.TextWidth(take) + CharWidth() / 2,
                     y + LineHeight(d_));
      d_.SetPenWidth(1);
    }
    lines_ += lines;
  }

  void Finish() {
    if (pages_ > 0) PrintFooter(c_);
  }

 private:
  static int SceneChars() { return kTakeKeyWidth - 4; }
  double CharWidth() { return d_.TextWidth("M"); }
  double DescriptionLeft() {
    Body();
    return area_.left + CharWidth() * (SceneChars() + kTakeChars + kTimecodeChars + kDurationChars);
  }

  void Body() {
    SetDeviceFont(d_, "Courier New", 10);
    d_.SetTextAlign(0);
  }

  void PrintHeading() {
    SetDeviceFont(d_, "Arial", 12, true, true);
    d_.SetTextAlign(0);
    MoveTo(d_, area_.left, area_.top);
    d_.Text("AUDIO LOG  (Sound Reel " + reel_ + ")");
    // The heading's first two lines are the title and an empty paragraph; the column headings
    // take the third, the body starts on the fifth.
    SetDeviceFont(d_, "Courier New", 10, false, true, true);
    const double y = area_.top + 2 * LineHeight(d_);
    const double takeLeft = area_.left + CharWidth() * SceneChars();
    MoveTo(d_, area_.left, y);
    d_.Text("SC");
    MoveTo(d_, takeLeft, y);
    d_.Text("TK");
    MoveTo(d_, takeLeft + CharWidth() * kTakeChars, y);
    d_.Text("TC-START");
    MoveTo(d_, takeLeft + CharWidth() * (kTakeChars + kTimecodeChars), y);
    d_.Text("DURATION");
    MoveTo(d_, DescriptionLeft(), y);
    SetDeviceFont(d_, "Courier New", 10, false, true, true);
    d_.Text("DESCRIPTION");
  }

  Component& c_;
  OutputDevice& d_;
  PrintableArea area_;
  std::string reel_;
  int lines_ = kFreshReel;
  int pages_ = 0;
  double descriptionHeight_ = 0;  // of the take last measured
};

}  // namespace

bool PrintAudioLog(Component& c, const std::string& soundReel) {
  const std::vector<std::string> reels = SoundReels(c, soundReel);
  if (reels.empty()) return false;
  if (!HasOutputDevice(c) || !ConfirmPrinter(c)) return false;
  OutputDevice& d = *c.outputDevice;
  WaitBox& progress = ShowProgressWindow(c);
  progress.setCaptionLine("Printing Audio Log");
  progress.setCancelButtonVisible(true);
  progress.setProgressBarVisible(true);
  progress.setProgressBarPercent(0);
  d.StartDoc();
  std::map<std::string, std::string> sceneDescriptions;  // by trimmed, upper-cased SC
  AudioPages pages(c);
  for (std::size_t r = 0; r < reels.size(); ++r) {
    pages.StartReel(reels[r]);
    Recordset takes =
        ROsqlString(c, "SELECT * FROM SCN WHERE SR = " + SqlQuote(reels[r]) + " ORDER BY SC, TK");
    for (; !takes.IsEOF(); takes.MoveNext()) {
      const std::string scene = Trim(FieldText(takes, "SC"));
      auto found = sceneDescriptions.find(Upper(scene));
      if (found == sceneDescriptions.end()) {
        Recordset strip = ROsqlString(
            c, "SELECT * FROM SCD WHERE SCENENUM = " + SqlQuote(scene) + " ORDER BY STRIPID");
        found = sceneDescriptions
                    .emplace(Upper(scene), strip.IsEOF() ? "" : Trim(FieldText(strip, "DESC")))
                    .first;
        CloseRecordset(strip);
      }
      const std::string notes =
          Trim(ReadLongText(c, nullptr, takes, "TAKENOTES", kTakeNotesTextType,
                            static_cast<std::int32_t>(takes.Field("RECID").Number())));
      std::string description = found->second;
      if (!notes.empty()) description += (description.empty() ? "" : "  ") + notes;
      const int lines = pages.LinesOf(description);
      pages.MakeRoom(lines);
      const bool circled = Upper(Trim(FieldText(takes, "PRINT"))) == "Y";
      pages.PrintTake(
          scene, Trim(FieldText(takes, "TK")), Trim(FieldText(takes, "SLATE")),
          TakeRunningTime(
              static_cast<int>(takes.Field("TYPE").IsNull() ? -1 : takes.Field("TYPE").Number()),
              FieldText(takes, "CAMERATIME"), FieldText(takes, "ACTIONTIME")),
          description, circled, lines);
    }
    CloseRecordset(takes);
    progress.setProgressBarPercent(static_cast<float>(r + 1) / reels.size());
    progress.YieldToMessageLoop();
    if (progress.cancelButtonPressed()) {
      pages.Finish();
      d.EndDoc();
      return false;
    }
  }
  pages.Finish();
  d.EndDoc();
  progress.setProgressBarPercent(1);
  return true;
}

}  // namespace vantprint
