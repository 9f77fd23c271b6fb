// The on-set logs: the shot log (camera report), the audio log (sound report) and the script
// supervisor's daily report, printed from the take log (SCN) with the camera rolls (CR), shooting
// days (SHOOTDAY) and scene strips (SCD). Launch code 9 prints the shot log, code 3 the audio
// log, code 49 the supervisor's daily report.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vantprint {

struct Component;
class JobRegistry;

inline constexpr const char* kNoTakesToPrint = "There are no notes to print for your selection.";

// The width of the right-aligned key fields of the take log (SC, CR, SR).
inline constexpr int kTakeKeyWidth = 10;

// The trimmed value right-aligned in width characters (a longer value is kept whole).
std::string PadKey(const std::string& value, int width);

// The running time of a take by its time source: 0 camera time, 1 action time, else "n/a". A time
// whose hour field is "00:" shows two blanks in its place.
std::string TakeRunningTime(int type, const std::string& cameraTime, const std::string& actionTime);

// The shot log. mode "1" camera roll, "2" shooting day (SHOOTDAY RECID), "3" scene (STRIPID),
// "4" sound reel; an empty selection prints every roll, day, scene or reel, one after another.
// options: character 1 "Y" the "Audio TC" column, 2 "Picture TC", 3 "LENS", 4 "LENGTH", 5 the
// video-assist frames from the folder "vassist_temp" under the user folder (the application folder
// without one), created when missing; images are off when it cannot be made. True when printed;
// kNoTakesToPrint and false when nothing is selected; false when the user cancels (the pages so
// far stay).
bool PrintShotLog(Component& c, const std::string& mode, const std::string& selection,
                  const std::string& options);

// The audio log: one section per sound reel (only the given one when it is not empty), its takes
// in scene and take order. False, silently, when there are no takes.
bool PrintAudioLog(Component& c, const std::string& soundReel);

// The script supervisor's daily report, on legal paper, for each of the given shooting days
// (SHOOTDAY RECIDs; nullopt: the whole take log as one report): a cover page with the project
// title, the header values, the people on camera in the scenes shot with their note lines and the
// takes chosen for the cover; the editor-notes pages, a boxed block a take marked for the editor
// in timecode order with its video-assist frame; and the chyron page. Every page ends with
// "Page n of m". Confirms the printer itself. kNoTakesToPrint and false when the days have no
// takes; false when the user cancels the printer set-up or the run (the pages so far stay).
bool PrintSupervisorReport(Component& c, const std::optional<std::vector<std::int32_t>>& shootDays);

// Registers launch codes 9 (shot log), 3 (audio log) and 49 (supervisor's daily report).
void RegisterLogJobs(JobRegistry& registry);

}  // namespace vantprint
