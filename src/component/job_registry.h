// Launch codes and the jobs they run. Each report family registers its jobs when it is built
// (RegisterReportFamilies); a code without a job answers false, like an unknown code. The registry
// also holds the services that later families provide to the public class and the layout engine:
// the shoot-day and budget variable evaluators, the print dialog and the report viewer.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "component/launch_record.h"

namespace vantprint {

struct Component;
class ReportViewer;

// The codes of the job launcher.
namespace launch_code {
inline constexpr std::int16_t kBreakdown = 1;
inline constexpr std::int16_t kSimpleReport = 2;
inline constexpr std::int16_t kAudioLog = 3;
inline constexpr std::int16_t kCallsheet = 4;
inline constexpr std::int16_t kScriptPages = 5;
inline constexpr std::int16_t kBudget = 6;
inline constexpr std::int16_t kProductionBoard = 7;
inline constexpr std::int16_t kOneLineSchedule = 8;
inline constexpr std::int16_t kShotLog = 9;
inline constexpr std::int16_t kPaginateScript = 10;  // runs nothing, succeeds
inline constexpr std::int16_t kDutyList = 17;
inline constexpr std::int16_t kShootingSchedule = 19;
inline constexpr std::int16_t kProductionLists = 27;
inline constexpr std::int16_t kCallSheetLong = 30;
inline constexpr std::int16_t kProductionReport = 33;
inline constexpr std::int16_t kContinuityList = 36;
inline constexpr std::int16_t kShortRundown = 37;
inline constexpr std::int16_t kSceneList = 42;
inline constexpr std::int16_t kCrewLists = 43;
inline constexpr std::int16_t kCalendar = 48;
inline constexpr std::int16_t kSupervisorsDailyReport = 49;
inline constexpr std::int16_t kDayOutOfDays = 98;
}  // namespace launch_code

// A job: runs with the component and the four argument texts (read numbers from them with
// TextToInt16/TextToInt32 of component/number_text.h), returns true when it produced its result.
// Database and device errors propagate as exceptions.
using Job = std::function<bool(Component&, const LaunchArguments&)>;

// The shoot-day variable evaluator: the value of a named variable for the day whose separator has
// the given SEQ_NUM, or kNothingToPrint when there is none.
using CallsheetVariableEvaluator =
    std::function<std::string(Component&, const std::string& itemName, float stripSEQ)>;

// The budget header variable evaluator: the value of a named budget variable for a mode (0
// planned, 1 actual, 2 comparison), an account key (0 for none) and a budget ID (text; blank for
// the active budget). Unknown names answer "".
using BudgetVariableEvaluator =
    std::function<std::string(Component&, const std::string& name, std::int16_t mode,
                              std::int32_t accountKey, const std::string& budgetID)>;

// Shows the report selection dialog modally; returns when it closes.
using PrintDialogShower = std::function<void(Component&)>;

// Makes a report viewer.
using ReportViewerFactory = std::function<std::unique_ptr<ReportViewer>(Component&)>;

// The destinations a run can print to.
using PrinterCollectionSource = std::function<std::vector<std::string>()>;

class JobRegistry {
 public:
  // Registers the job of a code. Throws std::logic_error when the code already has one.
  void Register(std::int16_t code, Job job);
  // The job of a code, or nullptr.
  const Job* Find(std::int16_t code) const;

  CallsheetVariableEvaluator callsheetVariable;
  BudgetVariableEvaluator budgetVariable;
  PrintDialogShower printDialog;
  ReportViewerFactory reportViewer;
  PrinterCollectionSource printerCollection;

 private:
  std::map<std::int16_t, Job> jobs_;
};

// The job launcher: runs the job of the code with the four arguments. Code 10 runs nothing and
// returns true; a code without a job returns false.
bool RunLaunchProcedure(Component& c, std::int16_t code, const std::string& arg1,
                        const std::string& arg2, const std::string& arg3, const std::string& arg4);

}  // namespace vantprint
