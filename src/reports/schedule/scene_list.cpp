/*
 * Prints the scene list as a document of its own. SortedScenes reads every board strip that is not
 * a separator, turns each scene number into a key with SceneSortKey, and sorts them.
 * PrintSceneList then prints one strip block per entry through a ScheduleSheet and a
 * StripBlockPrinter, looking each strip up again by its id. When the component has a table book,
 * each scene also becomes a row of a "Scene List" table with the same texts. A guard puts the
 * pointer back from the hourglass on every return.
 */
#include "reports/schedule/scene_list.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "companions/crew_directory.h"
#include "component/component.h"
#include "component/number_text.h"
#include "component/query_helpers.h"
#include "output/page_frame.h"
#include "output/table_book.h"
#include "progress/progress.h"
#include "reports/schedule/length_cells.h"
#include "reports/schedule/strip_lookup.h"
#include "reports/schedule/title_block.h"

namespace vantprint {

namespace {

// Width of each half of a sort key; SceneSortKey pads each part to it so that keys compare part by
// part.
constexpr std::size_t kKeyPart = 10;

bool IsDigit(char ch) {
  return std::isdigit(static_cast<unsigned char>(ch)) != 0;
}

// Pads on the left so that shorter numbers sort first: "2" becomes nine blanks and "2", which is
// below "        10" because a blank is below "1". A part longer than kKeyPart stays whole.
std::string RightAligned(std::string_view part) {
  std::string out(part.size() < kKeyPart ? kKeyPart - part.size() : 0, ' ');
  return out.append(part);
}

// Pads on the right, so "A" and the blanks after it sort before "AB".
std::string LeftAligned(std::string_view part) {
  std::string out(part);
  if (out.size() < kKeyPart) out.append(kKeyPart - out.size(), ' ');
  return out;
}

// One board strip to print: its sort key, and its STRIPID both as read and as the number used for
// the lookup.
struct SceneEntry {
  std::string key;
  std::string stripId;  // as text: ties between equal keys go by it, as the sorted texts did
  std::int32_t id = 0;
};

// The scene strips of the board, in scene-number order.
std::vector<SceneEntry> SortedScenes(Component& c) {
  std::vector<SceneEntry> entries;
  Recordset rs = ROsqlString(c,
                             "SELECT STRIPID, SCENENUM FROM SCD WHERE BOARD_STRIP = True AND "
                             "SEPARATOR_STRIP = False");
  for (; !rs.IsEOF(); rs.MoveNext()) {
    SceneEntry e;
    e.key = SceneSortKey(TrimBlanks(FieldText(rs, "SCENENUM")));
    e.stripId = FieldText(rs, "STRIPID");
    e.id = TextToInt32(e.stripId);
    entries.push_back(std::move(e));
  }
  CloseRecordset(rs);
  // Equal keys fall back to the STRIPID compared as text, so "10" comes before "9".
  std::sort(entries.begin(), entries.end(), [](const SceneEntry& a, const SceneEntry& b) {
    return a.key != b.key ? a.key < b.key : a.stripId < b.stripId;
  });
  return entries;
}

}  // namespace

std::string SceneSortKey(std::string_view scene) {
  while (!scene.empty() && scene.front() == ' ') scene.remove_prefix(1);
  while (!scene.empty() && scene.back() == ' ') scene.remove_suffix(1);
  std::size_t split = 0;
  // A number-led key begins with blanks and a letter-led key with a letter, so every numbered
  // scene of up to nine digits sorts before every lettered one.
  if (!scene.empty() && IsDigit(scene.front())) {
    while (split < scene.size() && IsDigit(scene[split])) ++split;
    return RightAligned(scene.substr(0, split)) + LeftAligned(scene.substr(split));
  }
  while (split < scene.size() && !IsDigit(scene[split])) ++split;
  return LeftAligned(scene.substr(0, split)) + RightAligned(scene.substr(split));
}

bool PrintSceneList(Component& c, const StripBlockOptions& options) {
  if (!ConfirmPrinter(c)) return false;
  OutputDevice& d = *c.outputDevice;
  d.StartDoc();
  if (c.ui) c.ui->SetPointer(Pointer::Hourglass);
  // Restores the default pointer on every way out, including cancellation and a propagated
  // exception.
  struct PointerBack {
    Component& c;
    ~PointerBack() {
      if (c.ui) c.ui->SetPointer(Pointer::Default);
    }
  } pointerBack{c};

  std::unique_ptr<CrewDirectory> crew = CreateCrewDirectory(c);
  StripDetails details(c, *crew);
  StripFinder strips(c);
  WaitBox& progress = ShowProgressWindow(c);
  progress.setCaptionLine("Printing Scene List");
  progress.setProgressBarVisible(true);

  // Read in full before any page prints, so the progress bar knows how many scenes there are.
  const std::vector<SceneEntry> scenes = SortedScenes(c);

  ScheduleSheet sheet(c, d, "Scene List");
  // A break in the middle of the list writes the continuation line and starts a new page, but
  // prints no footer.
  auto breakPage = [&] { sheet.BreakPage("Continued on next page", false); };
  StripBlockPrinter block(sheet, details, options, breakPage);
  sheet.PrintPageHeader();
  PrintTitleBlock(sheet, ReadTitleFacts(c, *crew));
  PrintTitleRule(sheet, "");
  if (c.tables) {
    c.tables->StartTable("Scene List", {"Scene", "Heading", "Description", "Location", "Story Day",
                                        "Pages", "Eighths", "Time"});
  }

  for (std::size_t i = 0; i < scenes.size(); ++i) {
    // The fraction done: with 40 scenes, the first gives 0.025 and the last gives 1.
    progress.setProgressBarPercent(static_cast<float>(i + 1) / scenes.size());
    if (progress.cancelButtonPressed()) {
      // The document is abandoned rather than ended, and false tells the caller the user
      // cancelled.
      d.KillDoc();
      return false;
    }
    if (i > 0) sheet.NextLine();
    SetDeviceFont(d, "Arial", 10);
    // A block starts a new page once less than a seventh of the page is left below the pen.
    if (sheet.LessThanSeventhLeft()) breakPage();

    // A strip the lookup cannot find keeps these defaults, and its stripId of 0 makes the block
    // print only its lines.
    StripBlockText text{"Scene ?", "Unknown", "Unknown", "", "", "", "", 0};
    if (const Recordset* strip = strips.Find(scenes[i].id)) {
      text.heading = TrimBlanks(FieldText(*strip, "NAME"));
      text.description = TrimBlanks(FieldText(*strip, "DESC"));
      const PrintedLength length = OwnLengthOf(c, *strip);
      text.scene = "Scene " + length.scenes;
      text.pageText = length.pages;
      text.timeText = length.time;
      text.location = block.LocationText(TextToInt32(FieldText(*strip, "LOCATIONID")),
                                         TextToInt32(FieldText(*strip, "SUBLOCID")));
      if (options.storyDay) text.storyDay = TrimBlanks(FieldText(*strip, "STORYDAY"));
      text.stripId = scenes[i].id;
    }
    if (c.tables) {
      // The Scene column drops the "Scene " prefix, so "Scene 12A" gives "12A". When there is no
      // blank, find gives npos and npos + 1 wraps to 0, so the whole text is kept.
      c.tables->AddRow({TableCell::Text(text.scene.substr(text.scene.find(' ') + 1)),
                        TableCell::Text(text.heading), TableCell::Text(text.description),
                        TableCell::Text(text.location), TableCell::Text(text.storyDay),
                        TableCell::Text(text.pageText), EighthsCell(text.pageText),
                        TableCell::Text(text.timeText)});
    }
    block.Print(text);
  }
  d.EndDoc();
  return true;
}

}  // namespace vantprint
