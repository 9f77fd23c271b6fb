/*
 * Holds the report catalogue in one function-local static table, built on first use. It answers
 * two queries over that table: the entries listed in a display mode, and the entry named by a
 * report name or key. Both queries return pointers into the static table, so those pointers stay
 * valid for as long as the program runs.
 */
#include "dialog/report_catalogue.h"

#include <strings.h>
#include <algorithm>

namespace vantprint::dialog {

const std::vector<CatalogueEntry>& ReportCatalogue() {
  using namespace report_key;
  // "Production Board", "Day Out of Days Report" and "Calendar" appear twice so that the strip
  // board context lists them first.
  static const std::vector<CatalogueEntry> catalogue = {
      {"Audio Log", kAudioLog, {0}},
      {"Breakdown Sheet", kBreakdownSheet, {0}},
      {"Budget", kBudget, {0, 3}},
      {"Calendar", kCalendar, {0, 5}},
      {"Production Board", kProductionBoard, {2}},
      {"Day Out of Days Report", kDayOutOfDays, {2}},
      {"Calendar", kCalendar, {2}},
      {"Call Sheet", kCallSheet, {0, 1, 2}},
      {"Continuity List", kContinuityList, {0}},
      {"Day Out of Days Report", kDayOutOfDays, {0}},
      {"Duty Lists", kDutyLists, {0}},
      {"One-Line Schedule", kOneLineSchedule, {0}},
      {"Production Board", kProductionBoard, {0}},
      {"Production Lists", kProductionLists, {0}},
      {"Production Report", kProductionReport, {0, 4}},
      {"Scene List", kSceneList, {0, 2}},
      {"Shoot Sheet (Front & Back)", kShootSheet, {0}},
      {"Shooting Schedule", kShootingSchedule, {0, 1, 2}},
      {"Short Rundown", kShortRundown, {0, 2}},
      {"Shot Log (Facing Page Notes)", kShotLog, {0}},
      {"Script (Right Page)", kScript, {0}},
  };
  return catalogue;
}

std::vector<const CatalogueEntry*> ReportsForMode(std::int16_t mode) {
  std::vector<const CatalogueEntry*> listed;
  for (const CatalogueEntry& entry : ReportCatalogue()) {
    // An entry is listed once for each time it appears in the table, so strip board mode 2 yields
    // Production Board, Day Out of Days Report and Calendar ahead of the other reports.
    if (std::find(entry.modes.begin(), entry.modes.end(), mode) != entry.modes.end()) {
      listed.push_back(&entry);
    }
  }
  return listed;
}

const CatalogueEntry* FindReport(const std::string& nameOrKey) {
  for (const CatalogueEntry& entry : ReportCatalogue()) {
    // Name and key are both compared without case, and the first match wins; for a report listed
    // twice, "calendar" or "32" returns the first Calendar entry, whose modes are 0 and 5.
    if (strcasecmp(entry.name, nameOrKey.c_str()) == 0 ||
        strcasecmp(entry.key, nameOrKey.c_str()) == 0)
      return &entry;
  }
  return nullptr;
}

}  // namespace vantprint::dialog
