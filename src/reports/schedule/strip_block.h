// The strip block of the shooting schedule and the scene list: "Scene" and the scene number, the
// heading in bold with the location and the page length on its line, the description in italics
// with the screen time, then on request the story day, the breakdown elements in columns, the
// planned shots and the pictures of the elements.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "reports/schedule/schedule_sheet.h"
#include "reports/schedule/strip_details.h"

namespace vantprint {

// What a strip block prints besides the strip lines.
struct StripBlockOptions {
  bool location = false;
  bool locationCity = false;  // the address's CITY instead of the location name
  bool storyDay = false;
  bool elements = false;
  bool plannedShots = false;
  bool pictures = false;
};

// One strip as the block prints it.
struct StripBlockText {
  std::string scene;         // "Scene 12" or "Scene ?"
  std::string heading;       // the first line, in bold
  std::string description;   // the second line, in italics
  std::string pageText;      // "" when there is no length
  std::string timeText;      // "" when there is none
  std::string location;      // "" when none is to be printed
  std::string storyDay;      // "" when none is to be printed
  std::int32_t stripId = 0;  // 0 when the strip was not found: nothing below the lines
};

// The text column of the block, from the area's left edge.
inline constexpr double kStripTextColumn = 1500;
// Where the location ends: this text's width before the right edge.
inline constexpr const char* kWidestPageLength = " 999-9/8 pgs.";

class StripBlockPrinter {
 public:
  // breakPage ends the page and starts the next with its header (the report's own page break).
  StripBlockPrinter(ScheduleSheet& sheet, StripDetails& details, StripBlockOptions options,
                    std::function<void()> breakPage);

  // The location text of a strip by the options: the crew directory's name or the city.
  std::string LocationText(std::int32_t locationId, std::int32_t subLocationId);

  // Prints the block from the pen down; the pen ends at the left edge below it. divided: a
  // hairline above the block separates it from the one before on the same page.
  void Print(const StripBlockText& strip, bool divided = false);

 private:
  // Where the strip's lines go and how tall each wrapped text is.
  struct LinesLayout {
    double lengthColumn = 0, headingEnd = 0;
    double locationWidth = 0, descriptionWidth = 0;
    double sceneHeight = 0, headingHeight = 0, locationHeight = 0, descriptionHeight = 0;
    std::string time;  // " " and the time text, or ""
    double Height() const;
  };
  LinesLayout MeasureLines(const StripBlockText& strip);
  void PrintLines(const StripBlockText& strip);
  void PrintElements(std::int32_t stripId);
  void PrintPlannedShots(std::int32_t stripId);
  void PrintPictures(std::int32_t stripId);
  // Breaks the page when y + height would pass the block limit; true when it did.
  bool BreakUnlessFits(double height);
  // A page break inside the block, below what was printed down to usedTo: the next page says
  // whose block goes on.
  void BreakInsideBlock(double usedTo);
  // The height of the block's first part (its lines and the start of the element lists), kept on
  // one page with the lines.
  double LeadHeight(const StripBlockText& strip);

  ScheduleSheet& sheet_;
  StripDetails& details_;
  StripBlockOptions options_;
  std::function<void()> breakPage_;
  std::string scene_;  // of the block being printed
};

}  // namespace vantprint
