// The shot log: the takes of a camera roll, shooting day, scene or sound reel, one row a take
// under the scene's heading: scene, take, camera roll, sound reel, the optional running time, lens
// and timecodes, and the notes. A camera roll starts with the roll's punch and stock facts.
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "component/component.h"
#include "component/number_text.h"
#include "component/query_helpers.h"
#include "output/page_frame.h"
#include "output/value_format.h"
#include "progress/progress.h"
#include "reports/logs/logs.h"
#include "reports/logs/take_log.h"
#include "schedule/blank_text.h"

namespace vantprint {

namespace {

using schedule_text::Trim;
using schedule_text::Upper;

// Twips.
constexpr double kColumnGap = 180;
constexpr double kAfterHeading = 120;
constexpr double kAfterRollBlock = 200;
constexpr double kAfterColumnHeadings = 60;
constexpr double kSceneHeadingGap = 80;  // above a scene's heading
constexpr double kRollLabelWidth = 2700;
constexpr double kCirclePen = 20;
// The frame is drawn under the notes at this size, its width cut to the notes column when that
// column is narrower.
constexpr double kImageWidth = 1920;  // a video-assist frame, 4:3, under the take's notes
constexpr double kImageHeight = 1440;
constexpr double kImageGap = 60;

// value points at the Take member to print in the column. left and width are set anew for each
// section by PlaceColumns.
struct Column {
  std::string heading;
  std::string Take::*value;
  double left = 0, width = 0;
};

// One run of pages: the takes of one roll, day, scene or reel.
struct Section {
  std::string title;            // "SHOT LOG   (Camera Roll 7)"
  std::string subtitle;         // "(In Scene Number Order)" for a scene
  bool continuedInside = true;  // " - Con't" before the closing parenthesis, else after it
  // False for sound-reel sections: their continued pages repeat the title unchanged.
  bool continuable = true;
  // The padded key as used in the query, so it matches CR exactly.
  std::string rollKey;  // the camera roll whose facts head the section, "" for none
  std::vector<Take> takes;
};

// For example, "SHOT LOG   (Camera Roll 7)" becomes "SHOT LOG   (Camera Roll 7 - Con't)". A text
// without ')' gets the marker appended.
std::string ContinuedInside(const std::string& text) {
  const std::size_t close = text.rfind(')');
  if (close == std::string::npos) return text + " - Con't";
  return text.substr(0, close) + " - Con't" + text.substr(close);
}

// The distinct values of a column in the order of a query, first appearance kept.
std::vector<std::string> DistinctValues(Component& c, const std::string& sql,
                                        const std::string& field) {
  // Values are compared as read, untrimmed, so texts differing only in blanks count as distinct.
  Recordset rs = ROsqlString(c, sql);
  std::vector<std::string> values;
  std::set<std::string> seen;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    std::string v = FieldText(rs, field);
    if (seen.insert(v).second) values.push_back(std::move(v));
  }
  CloseRecordset(rs);
  return values;
}

// dayId is spliced into the SQL as it stands; callers pass a number made by std::to_string.
// DATEVALUE is preferred, formatted as a medium date; with it null, the trimmed DATE text is used.
// A missing day gives "".
std::string ShootingDate(Component& c, const std::string& dayId) {
  Recordset rs = ROsqlString(c, "SELECT * FROM SHOOTDAY WHERE RECID = " + dayId);
  std::string date;
  if (!rs.IsEOF()) {
    const Value& value = rs.Field("DATEVALUE");
    date = value.IsNull() ? Trim(FieldText(rs, "DATE"))
                          : FormatDate(DateSerial{value.Number()}, "Medium Date");
  }
  CloseRecordset(rs);
  return date;
}

// Modes 2 and 3 keep only takes that have a camera roll.
constexpr const char* kHasRoll = "Trim(CR) <> ''";

// Modes: "1" camera roll, "2" shooting day, "3" scene strip, "4" sound reel; any other mode yields
// no sections. An empty selection takes every distinct value. Sections without takes are dropped,
// so an empty result means nothing to print.
std::vector<Section> SelectSections(Component& c, const std::string& mode,
                                    const std::string& selection) {
  const bool all = Trim(selection).empty();
  std::vector<Section> sections;
  if (mode == "1") {
    const std::vector<std::string> rolls =
        all ? DistinctValues(c, "SELECT CR FROM CR ORDER BY CR", "CR")
            : std::vector<std::string>{PadKey(selection, kTakeKeyWidth)};
    for (const std::string& roll : rolls) {
      Section s;
      s.title = "SHOT LOG   (Camera Roll " + Trim(roll) + ")";
      s.rollKey = roll;
      s.takes = ReadTakes(c, "CR = " + SqlQuote(roll), "CR, TAKEDATE, TAKETIME, SC, TK");
      sections.push_back(std::move(s));
    }
  } else if (mode == "2") {
    const std::vector<std::string> days =
        all ? DistinctValues(c, "SELECT SHOOTDAYID FROM SCN ORDER BY TAKEDATE, TAKETIME",
                             "SHOOTDAYID")
            : std::vector<std::string>{Trim(selection)};
    for (const std::string& day : days) {
      // Converting through TextToInt32 puts only a number into the SQL.
      const std::string id = std::to_string(TextToInt32(day));
      Section s;
      s.title = "SHOT LOG (Shooting Date: " + ShootingDate(c, id) + ")";
      s.takes =
          ReadTakes(c, "SHOOTDAYID = " + id + " AND " + kHasRoll, "TAKEDATE, TAKETIME, SC, TK, CR");
      sections.push_back(std::move(s));
    }
  } else if (mode == "3") {
    const std::vector<std::string> strips =
        all ? DistinctValues(c, "SELECT STRIPID FROM SCN ORDER BY SCENENUM", "STRIPID")
            : std::vector<std::string>{Trim(selection)};
    for (const std::string& strip : strips) {
      const std::string id = std::to_string(TextToInt32(strip));
      Recordset scd = ROsqlString(c, "SELECT SCENENUM FROM SCD WHERE STRIPID = " + id);
      const std::string scene = scd.IsEOF() ? "" : Trim(FieldText(scd, "SCENENUM"));
      CloseRecordset(scd);
      Section s;
      s.title = "SHOT LOG  - Scene " + (scene.empty() ? "??" : scene) + " Coverage";
      s.subtitle = "(In Scene Number Order)";
      // For scene sections, " - Con't" is added after the subtitle, not inside the title.
      s.continuedInside = false;
      s.takes = ReadTakes(c, "STRIPID = " + id + " AND " + kHasRoll, "SCENENUM, SC, TK, CR");
      sections.push_back(std::move(s));
    }
  } else if (mode == "4") {
    const std::vector<std::string> reels =
        all ? DistinctValues(c, "SELECT SR FROM SCN ORDER BY SR", "SR")
            : std::vector<std::string>{PadKey(selection, kTakeKeyWidth)};
    for (const std::string& reel : reels) {
      Section s;
      s.title = "SHOT LOG   (Sound Reel " + Trim(reel) + ")";
      s.continuable = false;
      s.takes = ReadTakes(c, "SR = " + SqlQuote(reel), "SR, TAKEDATE, TAKETIME, SC, TK, CR");
      sections.push_back(std::move(s));
    }
  }
  std::erase_if(sections, [](const Section& s) { return s.takes.empty(); });
  return sections;
}

// The columns the options switch on, in page order.
std::vector<Column> ColumnsFor(const std::string& options) {
  // Option characters 0 to 3 switch on Audio TC, Picture TC, LENS and LENGTH. Page order is fixed:
  // SC, TK, CR, SR, then LENGTH, LENS, Picture TC, Audio TC, NOTES. TK must stay at index 1 for
  // CircleTake, and NOTES must stay last for PlaceColumns and PrintTake.
  auto on = [&options](std::size_t i) { return i < options.size() && options[i] == 'Y'; };
  std::vector<Column> columns = {
      {"SC", &Take::scene}, {"TK", &Take::take}, {"CR", &Take::roll}, {"SR", &Take::reel}};
  if (on(3)) columns.push_back({"LENGTH", &Take::length});
  if (on(2)) columns.push_back({"LENS", &Take::lens});
  if (on(1)) columns.push_back({"Picture TC", &Take::pictureTc});
  if (on(0)) columns.push_back({"Audio TC", &Take::audioTc});
  columns.push_back({"NOTES", &Take::notes});
  return columns;
}

// Call order: StartSection for each section, PrintTake for each of its takes, then Finish once. y_
// is the pen; page_ counts pages across the whole document and is never reset, so page numbers run
// on between sections.
class ShotPages {
 public:
  // Video-assist frames print when images is true and the frames' folder exists.
  ShotPages(Component& c, std::vector<Column> columns, bool images)
      : c_(c), d_(*c.outputDevice), area_(PrintableAreaOf(c)), columns_(std::move(columns)) {
    // frames_ stays empty when images are off or no frames folder is returned, and then no take
    // has a frame.
    if (!images) return;
    std::string folder = VideoAssistFolder(c);
    if (!folder.empty()) frames_.emplace(c, std::move(folder));
  }

  void StartSection(const Section& section) {
    // Every section after the first starts a new page, closing the previous one with its footer.
    if (page_ > 0) BreakPage();
    section_ = &section;
    // -1 forces a scene heading before the section's first take.
    lastStrip_ = -1;
    // Column widths depend on the section's own takes, so they can differ between sections.
    PlaceColumns(section);
    NewPageTop(false);
    if (!section.rollKey.empty()) PrintRollBlock(section.rollKey);
    PrintColumnHeadings();
  }

  void PrintTake(const Take& take) {
    // A heading prints whenever the strip differs from the previous take's strip, so a strip whose
    // takes are not adjacent gets its heading again.
    const bool newScene = take.stripId != lastStrip_;
    const std::string sceneHeading = newScene ? SceneHeading(take.stripId) : "";
    Body();
    const Column& notes = columns_.back();
    d_.TextBox(take.notes, notes.left, y_, notes.width, 0, TextBoxMode::Measure);
    const double notesHeight = std::max(LineHeight(d_), d_.TextHei());
    const Frame frame = frames_ ? frames_->Of(take) : Frame{};
    // A row is its measured notes (at least one line), plus the gap and frame height when a frame
    // is found.
    const double rowHeight = notesHeight + (frame.found ? kImageGap + kImageHeight : 0);
    double headingHeight = 0;
    if (newScene) {
      SetDeviceFont(d_, "Courier New", 10, true);
      d_.TextBox(sceneHeading, area_.left, 0, Width(), 0, TextBoxMode::Measure);
      headingHeight = kSceneHeadingGap + std::max(LineHeight(d_), d_.TextHei());
    }
    // The scene heading and its first take move to the next page together. On the new page the row
    // prints even if it is still taller than the room.
    if (y_ + headingHeight + rowHeight > FooterTop(c_)) {
      BreakPage();
      NewPageTop(true);
      PrintColumnHeadings();
    }
    if (newScene) {
      y_ += kSceneHeadingGap;
      SetDeviceFont(d_, "Courier New", 10, true);
      d_.TextBox(sceneHeading, area_.left, y_, Width(), headingHeight - kSceneHeadingGap);
      y_ += headingHeight - kSceneHeadingGap;
      lastStrip_ = take.stripId;
    }
    Body();
    // Every column but NOTES prints as one unwrapped line; PlaceColumns made each column wide
    // enough for the section's values.
    for (std::size_t i = 0; i + 1 < columns_.size(); ++i) {
      MoveTo(d_, columns_[i].left, y_);
      d_.Text(take.*columns_[i].value);
    }
    d_.TextBox(take.notes, notes.left, y_, notes.width, notesHeight);
    if (frame.found) {
      d_.DrawPicture(frame.picture, notes.left, y_ + notesHeight + kImageGap,
                     std::min(kImageWidth, notes.width), kImageHeight);
    }
    if (take.circled) CircleTake(take.take);
    y_ += rowHeight;
  }

  void Finish() {
    if (page_ > 0) PrintFooter(c_);
  }

 private:
  double Width() const { return area_.right - area_.left; }

  void Body() {
    SetDeviceFont(d_, "Courier New", 10);
    d_.SetTextAlign(0);
  }

  void BreakPage() {
    PrintFooter(c_);
    d_.NewPage();
  }

  // Each column as wide as its heading or widest value; the notes take the rest of the line.
  void PlaceColumns(const Section& section) {
    Body();
    double left = area_.left;
    for (std::size_t i = 0; i + 1 < columns_.size(); ++i) {
      Column& column = columns_[i];
      double width = d_.TextWidth(column.heading);
      for (const Take& t : section.takes) width = std::max(width, d_.TextWidth(t.*column.value));
      column.left = left;
      column.width = width;
      left += width + kColumnGap;
    }
    columns_.back().left = left;
    columns_.back().width = std::max(area_.right - left, d_.TextWidth("NOTES"));
  }

  // Prints the page number, right-aligned in Arial 10, on the same line as the bold Arial 12
  // title. On a continued page of a continuable section, " - Con't" goes into the title or after
  // the subtitle. For example, a scene section's subtitle becomes "(In Scene Number Order) -
  // Con't".
  void NewPageTop(bool continued) {
    ++page_;
    y_ = area_.top;
    const Section& s = *section_;
    std::string title = s.title, subtitle = s.subtitle;
    if (continued && s.continuable) {
      if (!s.continuedInside) {
        subtitle += " - Con't";
      } else {
        title = ContinuedInside(title);
      }
    }
    SetDeviceFont(d_, "Arial", 10);
    d_.SetTextAlign(0);
    MoveTo(d_, area_.left, y_);
    PrintRightAligned(d_, area_.left, area_.right, y_, "Page " + std::to_string(page_));
    SetDeviceFont(d_, "Arial", 12, true);
    d_.SetTextAlign(0);
    MoveTo(d_, area_.left, y_);
    d_.Text(title);
    y_ += LineHeight(d_);
    if (!subtitle.empty()) {
      MoveTo(d_, area_.left, y_);
      d_.Text(subtitle);
      y_ += LineHeight(d_);
    }
    y_ += kAfterHeading;
  }

  // The 13 label and field pairs are laid out two to a row, in the left and right halves: seven
  // rows, the last with only "TAIL PUNCH PHASE:" on the left. Each value wraps in a box
  // kRollLabelWidth to the right of its label, and the taller value sets the row height. Without a
  // CR record, the labels print with blank values.
  void PrintRollBlock(const std::string& rollKey) {
    Recordset rs = ROsqlString(c_, "SELECT * FROM CR WHERE CR = " + SqlQuote(rollKey));
    static const char* const kPairs[][2] = {
        {"CR:", "CR"},
        {"HEAD PUNCH KEY:", "H_PUNCH_KY"},
        {"GAUGE:", "GAUGE"},
        {"HEAD PUNCH TIMECODE:", "H_PUNCH_TC"},
        {"SIZE:", "ROLLSIZE"},
        {"HEAD PUNCH PHASE:", "HFRAMETYPE"},
        {"MANUF:", "FILM_MANUFACTURER"},
        {"EMUL & PREF:", "EMULSION_AND_PREFIX"},
        {"TAIL PUNCH KEY:", "T_PUNCH_KY"},
        {"FILM REEL:", "FLAT"},
        {"TAIL PUNCH TIMECODE:", "T_PUNCH_TC"},
        {"VTR TAPE:", "VTRREEL"},
        {"TAIL PUNCH PHASE:", "TFRAMETYPE"},
    };
    const double half = Width() / 2;
    SetDeviceFont(d_, "Arial", 9);
    const double line = LineHeight(d_);
    constexpr std::size_t kPairCount = sizeof kPairs / sizeof kPairs[0];
    for (std::size_t i = 0; i < kPairCount; i += 2) {
      double rowHeight = line;
      for (std::size_t j = i; j < std::min(i + 2, kPairCount); ++j) {
        const double left = area_.left + (j - i) * half;
        SetDeviceFont(d_, "Arial", 9, true);
        MoveTo(d_, left, y_);
        d_.Text(kPairs[j][0]);
        SetDeviceFont(d_, "Arial", 9);
        const std::string value = rs.IsEOF() ? "" : Trim(FieldText(rs, kPairs[j][1]));
        // The value box stops kColumnGap short of the next half, so the left value does not run
        // into the right label.
        const double width = half - kRollLabelWidth - kColumnGap;
        // The first TextBox only measures; the second draws at the measured height, at least one
        // line.
        d_.TextBox(value, left + kRollLabelWidth, y_, width, 0, TextBoxMode::Measure);
        const double height = std::max(line, d_.TextHei());
        d_.TextBox(value, left + kRollLabelWidth, y_, width, height);
        rowHeight = std::max(rowHeight, height);
      }
      y_ += rowHeight;
    }
    SetDeviceFont(d_, "Arial", 9, true);
    MoveTo(d_, area_.left, y_);
    d_.Text("NOTES:");
    SetDeviceFont(d_, "Arial", 9);
    const std::string notes = rs.IsEOF() ? "" : Trim(FieldText(rs, "ROLLNOTES"));
    // Closed only after the last field, ROLLNOTES, has been read.
    CloseRecordset(rs);
    const double notesWidth = Width() - kRollLabelWidth;
    d_.TextBox(notes, area_.left + kRollLabelWidth, y_, notesWidth, 0, TextBoxMode::Measure);
    const double height = std::max(line, d_.TextHei());
    d_.TextBox(notes, area_.left + kRollLabelWidth, y_, notesWidth, height);
    y_ += height + kAfterRollBlock;
  }

  // Headings print in the body font at each column's left edge. A full-width rule goes under them,
  // and body rows start kAfterColumnHeadings below the rule.
  void PrintColumnHeadings() {
    Body();
    for (const Column& column : columns_) {
      MoveTo(d_, column.left, y_);
      d_.Text(column.heading);
    }
    y_ += LineHeight(d_);
    d_.SetPenWidth(1);
    d_.DrawLine(area_.left, y_, area_.right, y_);
    y_ += kAfterColumnHeadings;
  }

  // Builds "SCENENUM  NAME", adding "  (DESC)" when a description exists; for example, scene "12"
  // and name "KITCHEN" with no description give "12  KITCHEN". Results are cached by strip id,
  // including the "" given for a strip with no SCD record.
  std::string SceneHeading(long stripId) {
    auto found = sceneHeadings_.find(stripId);
    if (found != sceneHeadings_.end()) return found->second;
    Recordset rs = ROsqlString(c_, "SELECT * FROM SCD WHERE STRIPID = " + std::to_string(stripId));
    std::string heading;
    if (!rs.IsEOF()) {
      heading = Trim(FieldText(rs, "SCENENUM")) + "  " + Trim(FieldText(rs, "NAME"));
      const std::string description = Trim(FieldText(rs, "DESC"));
      if (!description.empty()) heading += "  (" + description + ")";
    }
    CloseRecordset(rs);
    return sceneHeadings_[stripId] = heading;
  }

  // Circles the TK value at columns_[1], half a space wider on each side. An empty take is circled
  // as one space. The pen width goes back to 1 afterwards.
  void CircleTake(const std::string& take) {
    const Column& column = columns_[1];
    const double width = d_.TextWidth(take.empty() ? " " : take);
    const double pad = d_.TextWidth(" ") / 2;
    d_.SetPenWidth(kCirclePen);
    d_.SetBrushStyle(kBrushTransparent);
    d_.DrawEllipse(column.left - pad, y_, column.left + width + pad, y_ + LineHeight(d_));
    d_.SetPenWidth(1);
  }

  Component& c_;
  OutputDevice& d_;
  PrintableArea area_;
  std::vector<Column> columns_;
  const Section* section_ = nullptr;
  std::optional<VideoAssistFrames> frames_;  // none with images off
  std::map<long, std::string> sceneHeadings_;
  long lastStrip_ = -1;
  // Incremented only in NewPageTop.
  int page_ = 0;
  double y_ = 0;
};

}  // namespace

// Without an output device it returns false silently. Progress is counted in takes over all
// sections; for example, with 10, 5 and 5 takes the bar reads 0.35 after the seventh take. A
// cancel closes the current page's footer and ends the document, so the pages printed stay.
bool PrintShotLog(Component& c, const std::string& mode, const std::string& selection,
                  const std::string& options) {
  if (!HasOutputDevice(c)) return false;
  WaitBox& progress = ShowProgressWindow(c);
  progress.setCaptionLine("Printing Shot Log");
  progress.setCancelButtonVisible(true);
  progress.setProgressBarPercent(0);
  progress.setProgressBarVisible(true);
  const std::vector<Section> sections = SelectSections(c, Trim(mode), selection);
  if (sections.empty()) {
    // The message shows only when the component has a user interface; the result is false either
    // way.
    if (c.ui) c.ui->Notify(kNoTakesToPrint);
    return false;
  }
  std::size_t total = 0, done = 0;
  for (const Section& s : sections) total += s.takes.size();
  OutputDevice& d = *c.outputDevice;
  d.StartDoc();
  d.SetForeColor(kBlack);
  // The fifth option character switches the video-assist frames on.
  const bool images = options.size() >= 5 && options[4] == 'Y';
  ShotPages pages(c, ColumnsFor(options), images);
  for (const Section& section : sections) {
    pages.StartSection(section);
    for (const Take& take : section.takes) {
      pages.PrintTake(take);
      progress.setProgressBarPercent(static_cast<float>(++done) / total);
      progress.YieldToMessageLoop();
      if (progress.cancelButtonPressed()) {
        pages.Finish();
        d.EndDoc();
        return false;
      }
    }
  }
  pages.Finish();
  d.EndDoc();
  return true;
}

}  // namespace vantprint
