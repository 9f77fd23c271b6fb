// The report catalogue: every report the selection dialog can list, with its key and the display
// modes (the host's contexts) in which it is listed. Mode 0 lists everything.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantprint::dialog {

// The host's contexts.
namespace display_mode {
inline constexpr std::int16_t kListAll = 0;
inline constexpr std::int16_t kCallSheetAndSchedule = 1;
inline constexpr std::int16_t kStripBoard = 2;
inline constexpr std::int16_t kBudget = 3;
inline constexpr std::int16_t kProductionReport = 4;
inline constexpr std::int16_t kCalendar = 5;
}  // namespace display_mode

// Report keys as the catalogue holds them.
namespace report_key {
inline constexpr const char* kAudioLog = "SR";
inline constexpr const char* kBreakdownSheet = "27";
inline constexpr const char* kBudget = "BUDGET";
inline constexpr const char* kCalendar = "32";
inline constexpr const char* kProductionBoard = "PRODBOARD";
inline constexpr const char* kDayOutOfDays = "DODREPORT";
inline constexpr const char* kCallSheet = "2";
inline constexpr const char* kContinuityList = "5";
inline constexpr const char* kDutyLists = "DUTYLIST";
inline constexpr const char* kOneLineSchedule = "ONELINE";
inline constexpr const char* kProductionLists = "PRODLIST";
inline constexpr const char* kProductionReport = "30";
inline constexpr const char* kSceneList = "SCENELIST";
inline constexpr const char* kShootSheet = "SHOOT_SHEET";
inline constexpr const char* kShootingSchedule = "29";
inline constexpr const char* kShortRundown = "31";
inline constexpr const char* kShotLog = "LEFTPAGE";
inline constexpr const char* kScript = "SCRIPT";
}  // namespace report_key

struct CatalogueEntry {
  const char* name;
  const char* key;
  std::vector<std::int16_t> modes;
};

// The catalogue in the order the dialog lists it.
const std::vector<CatalogueEntry>& ReportCatalogue();

// The entries listed in a display mode, in catalogue order.
std::vector<const CatalogueEntry*> ReportsForMode(std::int16_t mode);

// The first entry whose name (ignoring case) or key equals the text; nullptr when none does.
const CatalogueEntry* FindReport(const std::string& nameOrKey);

}  // namespace vantprint::dialog
