// The title block at the top of the first page of the one-line schedule, the shooting schedule and
// the scene list: company, title and production number, the four key crew, the number of shooting
// days and the first and last shooting dates.
#pragma once

#include <array>
#include <string>

#include "reports/schedule/schedule_sheet.h"

namespace vantprint {

class CrewDirectory;

// What the title block prints, read once per run.
struct TitleFacts {
  std::string company;
  std::string title;
  std::string productionNumber;
  // Producer, director, production manager, first assistant director.
  std::array<std::string, 4> crew;
  std::string shootingDays = "0";  // TOTDAYS of the shoot-day variables
  bool hasDays = false;            // the board has day breaks
  std::string firstDate;           // in date format 3, or "Date is TBD"
  std::string lastDate;
};

// Reads the facts from the project: DATA rows [*PRODUCTION_COMPANY*] and [*PROJECT_TITLE*], the
// people holding the crew jobs, the shoot-day variable TOTDAYS and the day breaks of the board.
TitleFacts ReadTitleFacts(Component& c, CrewDirectory& crew);

// The title line as printed: the title, and " - PROD# " and the number when there is one.
std::string TitleLine(const TitleFacts& facts);

// Prints the block from the pen down, as far as the dates; the pen ends at the left edge below it.
// titleLine replaces the title line when not empty (printed bold and underlined: "SCHEDULE FOR ...
// ONLY").
void PrintTitleBlock(ScheduleSheet& sheet, const TitleFacts& facts,
                     const std::string& titleLine = "");

// Below the title block: the item's caption centred in Arial 12 bold (none when empty), then a
// heavy rule across the area between two paragraph breaks; the body font (Arial 10) follows.
void PrintTitleRule(ScheduleSheet& sheet, const std::string& caption);

}  // namespace vantprint
