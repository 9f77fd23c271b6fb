// The cover page of the script supervisor's daily report: the project title and cover picture, the
// header values as a form (program number and date on the right), the people on camera in boxes
// with their note lines, and the takes chosen for the cover.
#include <algorithm>

#include "output/output_device.h"
#include "reports/logs/supervisor_report.h"

namespace vantprint {

namespace {

// Twips.
constexpr double kTitleSize = 18;
constexpr double kAfterTitle = 200;
constexpr double kCoverImageWidth = 2800;
constexpr double kCoverImageHeight = 1000;
constexpr double kAfterCoverImage = 200;
constexpr double kProgramLabelX = 7500;
constexpr double kProgramValueX = 8900;
constexpr double kHeaderValueOffset = 2300;  // from the left edge
constexpr double kHeaderRight = 7300;        // the left column's values end here
constexpr double kFieldGap = 140;
constexpr double kAfterHeader = 360;
constexpr double kBoxGap = 240;
constexpr double kBoxPadding = 100;
constexpr int kNoteLinesShown = 4;  // a box keeps room for four lines, written or not
constexpr double kAfterPeople = 360;
constexpr double kTakeColumnGap = 360;  // after the timecode and after "SC 12  TK 3"
constexpr double kTakeGap = 80;

constexpr const char* kPeopleHeading = "COMMITTEE MEMBERS/SPEAKERS";
constexpr const char* kCoverTakesHeading = "SELECTED TAKES";
constexpr const char* kContinued = " - Con't";

void PrintTitle(SheetPages& pages, const SupervisorDay& day) {
  OutputDevice& d = pages.device();
  const PrintableArea& area = pages.area();
  SetDeviceFont(d, "Arial", kTitleSize, true);
  const std::vector<std::string> lines = pages.Wrap(day.title, area.Width());
  for (const std::string& line : lines) {
    PrintCentered(d, area.left, area.right, pages.y(), line);
    pages.MoveDown(pages.LineHeightOf(line));
  }
  pages.MoveDown(kAfterTitle);
  if (day.coverImage) {
    const double left = area.left + (area.Width() - kCoverImageWidth) / 2;
    d.DrawPicture(day.coverImage->picture, left, pages.y(), kCoverImageWidth, kCoverImageHeight);
    pages.MoveDown(kCoverImageHeight + kAfterCoverImage);
  }
}

// Program number and date on the right beside the first rows of the other values.
void PrintHeaderValues(SheetPages& pages, const SupervisorDay& day) {
  const PrintableArea& area = pages.area();
  const std::vector<FieldValue> right = {{"PROGRAM #", day.programNumber}, {"DATE", day.date}};
  const std::size_t rows = std::max(day.header.size(), right.size());
  for (std::size_t i = 0; i < rows; ++i) {
    const double top = pages.y();
    double height = 0;
    if (i < day.header.size()) {
      height = pages.Field(day.header[i].first, area.left, area.left + kHeaderValueOffset,
                           kHeaderRight, day.header[i].second);
    }
    if (i < right.size()) {
      height = std::max(height, pages.Field(right[i].first, kProgramLabelX, kProgramValueX,
                                            area.right, right[i].second));
    }
    pages.MoveDown(top + height + kFieldGap - pages.y());
  }
  pages.MoveDown(kAfterHeader);
}

struct BoxLine {
  std::string text;
  bool name = false;  // the person's name, in Arial bold; the notes are in Courier New
  double height = 0;
};

struct PersonBox {
  std::vector<BoxLine> lines;
  double height = 0;
};

void SetBoxFont(OutputDevice& d, bool name) {
  if (name) {
    SetDeviceFont(d, "Arial", 10, true);
  } else {
    SetDeviceFont(d, "Courier New", 10);
  }
}

PersonBox LayOut(SheetPages& pages, const OnCamera& person, double width) {
  OutputDevice& d = pages.device();
  PersonBox box;
  auto add = [&](const std::string& text, bool name) {
    SetBoxFont(d, name);
    for (std::string& line : pages.Wrap(text, width - 2 * kBoxPadding)) {
      const double height = pages.LineHeightOf(line);
      box.lines.push_back({std::move(line), name, height});
    }
  };
  add(person.character + (person.actor.empty() ? "" : " - " + person.actor), true);
  std::size_t noteLines = 0;
  for (const std::string& note : person.notes) {
    if (note.empty()) continue;
    const std::size_t before = box.lines.size();
    add(note, false);
    noteLines += box.lines.size() - before;
  }
  box.height = 2 * kBoxPadding;
  for (const BoxLine& line : box.lines) box.height += line.height;
  SetBoxFont(d, false);
  if (noteLines < kNoteLinesShown) box.height += LineHeight(d) * (kNoteLinesShown - noteLines);
  return box;
}

void DrawBox(SheetPages& pages, const PersonBox& box, double left, double width, double height) {
  OutputDevice& d = pages.device();
  const double top = pages.y();
  d.SetPenWidth(1);
  d.SetBrushStyle(kBrushTransparent);
  d.DrawRectangle(left, top, left + width, top + height);
  double y = top + kBoxPadding;
  for (const BoxLine& line : box.lines) {
    SetBoxFont(d, line.name);
    MoveTo(d, left + kBoxPadding, y);
    d.Text(line.text);
    y += line.height;
  }
}

// Two boxes a row; a row that does not fit goes to the next page under the heading again.
void PrintPeople(SheetPages& pages, const SupervisorDay& day) {
  const PrintableArea& area = pages.area();
  pages.Heading(kPeopleHeading, 11);
  const double width = (area.Width() - kBoxGap) / 2;
  for (std::size_t i = 0; i < day.people.size(); i += 2) {
    std::vector<PersonBox> row = {LayOut(pages, day.people[i], width)};
    if (i + 1 < day.people.size()) row.push_back(LayOut(pages, day.people[i + 1], width));
    double height = 0;
    for (const PersonBox& box : row) height = std::max(height, box.height);
    if (height > pages.Room()) {
      pages.NewPage();
      pages.Heading(std::string(kPeopleHeading) + kContinued, 11);
    }
    for (std::size_t j = 0; j < row.size(); ++j)
      DrawBox(pages, row[j], area.left + j * (width + kBoxGap), width, height);
    pages.MoveDown(height + kBoxGap);
  }
  pages.MoveDown(kAfterPeople - kBoxGap);
}

// One line a take, its notes wrapped beside it; a take that does not fit continues on the next
// page.
void PrintCoverTakes(SheetPages& pages, const SupervisorDay& day) {
  if (day.coverTakes.empty()) return;
  OutputDevice& d = pages.device();
  const PrintableArea& area = pages.area();
  SetDeviceFont(d, "Courier New", 10);
  if (pages.Room() < 3 * LineHeight(d)) pages.NewPage();
  pages.Heading(kCoverTakesHeading, 11);
  // The timecodes, then scene and take, each column as wide as its widest entry.
  auto slateOf = [](const EditorNote& note) {
    return "SC " + note.take.scene + "  TK " + note.take.take;
  };
  auto timecodeOf = [](const EditorNote& note) {
    return note.take.pictureTc.empty() ? std::string("NoTC") : note.take.pictureTc;
  };
  double timecodeWidth = 0, slateWidth = 0;
  for (const EditorNote& note : day.coverTakes) {
    SetDeviceFont(d, "Courier New", 10, true);
    timecodeWidth = std::max(timecodeWidth, d.TextWidth(timecodeOf(note)));
    SetDeviceFont(d, "Courier New", 10);
    slateWidth = std::max(slateWidth, d.TextWidth(slateOf(note)));
  }
  const double slateX = area.left + timecodeWidth + kTakeColumnGap;
  const double notesX = slateX + slateWidth + kTakeColumnGap;
  for (const EditorNote& note : day.coverTakes) {
    SetDeviceFont(d, "Courier New", 10);
    std::string text = note.take.notes;
    if (!note.sceneDescription.empty())
      text = note.sceneDescription + (text.empty() ? "" : " - " + text);
    std::vector<std::string> lines = pages.Wrap(text, area.right - notesX);
    if (lines.empty()) lines.emplace_back();
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const double height = pages.LineHeightOf(lines[i]);
      if (pages.Room() < height) {
        pages.NewPage();
        pages.Heading(std::string(kCoverTakesHeading) + kContinued, 11);
        SetDeviceFont(d, "Courier New", 10);
      }
      if (i == 0) {
        SetDeviceFont(d, "Courier New", 10, true);
        MoveTo(d, area.left, pages.y());
        d.Text(timecodeOf(note));
        SetDeviceFont(d, "Courier New", 10);
        MoveTo(d, slateX, pages.y());
        d.Text(slateOf(note));
      }
      MoveTo(d, notesX, pages.y());
      d.Text(lines[i]);
      pages.MoveDown(height);
    }
    pages.MoveDown(kTakeGap);
  }
}

}  // namespace

void PrintCoverPage(SheetPages& pages, const SupervisorDay& day) {
  PrintTitle(pages, day);
  PrintHeaderValues(pages, day);
  PrintPeople(pages, day);
  PrintCoverTakes(pages, day);
}

}  // namespace vantprint
