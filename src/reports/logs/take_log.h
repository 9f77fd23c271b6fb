// Reading the take log (SCN) for the log reports: the takes of a query with their columns as the
// pages print them, and the video-assist frame of a take. Inside the logs folder only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/picture.h"

namespace vantprint {

struct Component;
class Recordset;

// The overflow rows of a take's notes and of its supervisor marks in USTRINGS carry these TYPEs
// and the take's RECID.
inline constexpr std::int16_t kTakeNotesTextType = 0;
inline constexpr std::int16_t kSupervisorMarksTextType = 1;

// One logged take. Keys (scene, take, roll, reel) are trimmed.
struct Take {
  std::int32_t recid = 0;
  std::string scene, take, roll, reel;
  std::string length;  // the running time by the take's time source (TakeRunningTime)
  std::string lens, pictureTc, audioTc;
  std::string notes;  // TAKENOTES as stored (a long note continues in USTRINGS)
  std::string marks;  // the script supervisor's marks (SSMARKS), when the reader asked for them
  bool circled = false;
  std::int32_t stripId = 0;
  std::int32_t shootDayId = 0;
  double takeDate = 0;  // date serial; 0 when not logged
  bool noteToEditor = false;
  bool showOnCoverPage = false;
  bool qaWithPrevious = false;  // continues the previous take
  std::string chyron;
};

// The takes of "SELECT * FROM SCN WHERE where ORDER BY order", in query order. more, when given,
// is called for each take with the query positioned on its row, to read what only its caller
// needs. Database errors propagate.
std::vector<Take> ReadTakes(Component& c, const std::string& where, const std::string& order,
                            const std::function<void(const Recordset&, Take&)>& more = nullptr);

// The folder of the video-assist frames, "vassist_temp" under the user folder (the application
// folder without one), created when missing if create is true; "" when there is no such folder
// (and it could not be made).
std::string VideoAssistFolder(Component& c, bool create = true);

// A take's frame as found: the picture, or the reason it cannot be shown.
struct Frame {
  bool found = false;
  Picture picture;  // empty when found but not a picture: print kCannotDisplayPicture instead
};

// Finds the video-assist frame of a take. The scene strip's LOCKED_SNAPSHOT names it; without a
// snapshot (or when it is nowhere) the frame named for the take ("12_TK3.jpg") is taken, else the
// first frame named for the scene ("12_TK" and anything). Frames are looked up by file name among
// the stored video-assist pictures (IMAGES of TYPE 3, unpacked in memory), then in the folder when
// one is given. Only the file-name part of a stored name is used, so a name cannot reach outside
// the folder. Scene strips and the stored names are read once.
class VideoAssistFrames {
 public:
  VideoAssistFrames(Component& c, std::string folder);
  Frame Of(const Take& take);
  // The scene strip's locked snapshot name, "" for none.
  std::string SnapshotOf(std::int32_t stripId);

 private:
  Frame Named(const std::string& upperName);
  Frame FirstWithPrefix(const std::string& upperPrefix, const std::string& upperTakePrefix);

  Component& c_;
  std::string folder_;
  std::map<std::string, std::int32_t> stored_;  // upper-cased file name -> IMAGEID
  std::vector<std::string> folderNames_;        // the folder's file names, sorted
  std::map<std::int32_t, std::string> snapshots_;
};

}  // namespace vantprint
