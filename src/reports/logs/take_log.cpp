// The take log as the log reports read it, and the video-assist frames of its takes.
#include "reports/logs/take_log.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <variant>

#include "component/component.h"
#include "component/number_text.h"
#include "component/query_helpers.h"
#include "component/stored_image.h"
#include "reports/logs/logs.h"
#include "schedule/blank_text.h"

namespace vantprint {

namespace {

using schedule_text::Trim;
using schedule_text::Upper;

namespace fs = std::filesystem;

// IMAGES.TYPE of a video-assist frame.
constexpr int kVideoAssistImage = 3;

// A null TYPE becomes -1, which TakeRunningTime treats like any type other than 0 or 1 and prints
// as "n/a". Any other stored number is truncated to an int.
int TypeOf(const Recordset& rs) {
  const Value& type = rs.Field("TYPE");
  return type.IsNull() ? -1 : static_cast<int>(type.Number());
}

// A flag is set only when the column is non-null and nonzero, so a null column reads as false.
bool FlagOf(const Recordset& rs, const char* field) {
  const Value& flag = rs.Field(field);
  return !flag.IsNull() && flag.Number() != 0;
}

// Reads the whole file as bytes and passes them to DecodePicture. A file that cannot be opened
// gives an empty byte vector.
Picture ReadPictureFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  return DecodePicture(bytes);
}

// The file-name part of a stored name, whichever separator the name was typed with.
std::string FileNameOf(const std::string& name) {
  // For example, "C:\frames\12_TK3.JPG" gives "12_TK3.JPG". A name with no separator is returned
  // unchanged.
  const std::size_t slash = name.find_last_of("/\\");
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

// A text shorter than the prefix compares unequal, so it never matches.
bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

// The name continues the take's prefix with something other than a digit ("12_TK3.JPG" for take
// 3, not "12_TK31.JPG").
bool NamesTake(const std::string& name, const std::string& takePrefix) {
  if (!StartsWith(name, takePrefix)) return false;
  return name.size() == takePrefix.size() ||
         !std::isdigit(static_cast<unsigned char>(name[takePrefix.size()]));
}

}  // namespace

// Each SCN row becomes one Take in query order. The key columns are trimmed, and a take is circled
// only when its trimmed, upper-cased PRINT is "Y".
std::vector<Take> ReadTakes(Component& c, const std::string& where, const std::string& order,
                            const std::function<void(const Recordset&, Take&)>& more) {
  Recordset rs = ROsqlString(c, "SELECT * FROM SCN WHERE " + where + " ORDER BY " + order);
  std::vector<Take> takes;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    Take t;
    t.recid = TextToInt32(FieldText(rs, "RECID"));
    t.scene = Trim(FieldText(rs, "SC"));
    t.take = Trim(FieldText(rs, "TK"));
    t.roll = Trim(FieldText(rs, "CR"));
    t.reel = Trim(FieldText(rs, "SR"));
    // TYPE 0 takes CAMERATIME and TYPE 1 takes ACTIONTIME; any other type gives "n/a". A leading
    // "00:" hour becomes two spaces, so "00:01:23" prints as "  01:23".
    t.length =
        TakeRunningTime(TypeOf(rs), FieldText(rs, "CAMERATIME"), FieldText(rs, "ACTIONTIME"));
    t.lens = Trim(FieldText(rs, "LENS"));
    t.pictureTc = Trim(FieldText(rs, "NDFTC"));
    t.audioTc = Trim(FieldText(rs, "SLATE"));
    t.notes = Trim(FieldText(rs, "TAKENOTES"));
    t.circled = Upper(Trim(FieldText(rs, "PRINT"))) == "Y";
    t.stripId = TextToInt32(FieldText(rs, "STRIPID"));
    t.shootDayId = TextToInt32(FieldText(rs, "SHOOTDAYID"));
    const Value& date = rs.Field("TAKEDATE");
    // A null TAKEDATE becomes 0, the value Take uses for "not logged".
    t.takeDate = date.IsNull() ? 0 : date.Number();
    t.noteToEditor = FlagOf(rs, "NOTETOEDITOR");
    t.showOnCoverPage = FlagOf(rs, "SHOWONCOVERPAGE");
    t.qaWithPrevious = FlagOf(rs, "QAWITHPREVIOUS");
    t.chyron = Trim(FieldText(rs, "CHYRON_NUM"));
    // more runs while rs still sits on this row and before t is moved into the list, so it can
    // fill any of t's fields.
    if (more) more(rs, t);
    takes.push_back(std::move(t));
  }
  CloseRecordset(rs);
  return takes;
}

std::string VideoAssistFolder(Component& c, bool create) {
  // UserPath is preferred and apPath is the fallback. When both are empty there is no folder.
  const std::string base = c.UserPath.empty() ? c.apPath : c.UserPath;
  if (base.empty()) return "";
  fs::path folder = fs::path(base) / "vassist_temp";
  std::error_code error;
  if (create) fs::create_directories(folder, error);
  // A failure to create the folder, or a path that is not a directory afterwards, gives "". With
  // create false, an existing folder is still returned.
  if (error || !fs::is_directory(folder, error)) return "";
  return folder.string();
}

VideoAssistFrames::VideoAssistFrames(Component& c, std::string folder)
    : c_(c), folder_(std::move(folder)) {
  // Each stored name is cut to its file-name part and upper-cased. Rows come by IMAGEID and
  // emplace keeps the first, so for duplicate names the lowest IMAGEID wins; rows with empty names
  // are skipped.
  Recordset rs = ROsqlString(c, "SELECT IMAGEID, NAME FROM IMAGES WHERE TYPE = " +
                                    std::to_string(kVideoAssistImage) + " ORDER BY IMAGEID");
  for (; !rs.IsEOF(); rs.MoveNext()) {
    const std::string name = Upper(FileNameOf(Trim(FieldText(rs, "NAME"))));
    if (!name.empty()) stored_.emplace(name, TextToInt32(FieldText(rs, "IMAGEID")));
  }
  CloseRecordset(rs);
  if (folder_.empty()) return;
  std::error_code error;
  // With the error_code overload, a folder that cannot be read yields no entries instead of
  // throwing. Only regular files are kept, in their own case, and sorted case-sensitively.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
    if (entry.is_regular_file(error)) folderNames_.push_back(entry.path().filename().string());
  }
  std::sort(folderNames_.begin(), folderNames_.end());
}

std::string VideoAssistFrames::SnapshotOf(std::int32_t stripId) {
  // Results are cached per strip, including "" for a strip with no SCD row, so each strip is
  // queried at most once.
  auto found = snapshots_.find(stripId);
  if (found != snapshots_.end()) return found->second;
  Recordset rs =
      ROsqlString(c_, "SELECT LOCKED_SNAPSHOT FROM SCD WHERE STRIPID = " + std::to_string(stripId));
  std::string snapshot = rs.IsEOF() ? "" : Trim(FieldText(rs, "LOCKED_SNAPSHOT"));
  CloseRecordset(rs);
  return snapshots_[stripId] = snapshot;
}

Frame VideoAssistFrames::Named(const std::string& upperName) {
  auto stored = stored_.find(upperName);
  if (stored != stored_.end()) {
    std::variant<Picture, std::string> image = LoadStoredImage(c_, stored->second);
    // found is true even when LoadStoredImage returns a string instead of a Picture. The picture
    // then stays empty, which tells the caller to print kCannotDisplayPicture.
    Frame frame{true, {}};
    if (Picture* picture = std::get_if<Picture>(&image)) frame.picture = std::move(*picture);
    return frame;
  }
  for (const std::string& name : folderNames_) {
    // The folder lookup is case-insensitive because each folder name is upper-cased before
    // comparing. Without a match, Named returns a Frame with found false.
    if (Upper(name) == upperName) return {true, ReadPictureFile(fs::path(folder_) / name)};
  }
  return {};
}

Frame VideoAssistFrames::FirstWithPrefix(const std::string& upperPrefix,
                                         const std::string& upperTakePrefix) {
  // The take's own frame first, then any of the scene; stored frames before the folder's.
  for (bool ownTake : {true, false}) {
    if (ownTake && upperTakePrefix == upperPrefix) continue;  // a take without a number
    auto fits = [&](const std::string& upperName) {
      return ownTake ? NamesTake(upperName, upperTakePrefix) : StartsWith(upperName, upperPrefix);
    };
    // stored_ iterates in sorted upper-case order, so the alphabetically first match wins. For
    // scene "12" and take "3", the first pass takes "12_TK3.JPG" but not "12_TK31.JPG"; the second
    // pass takes any "12_TK" name.
    for (const auto& [name, id] : stored_) {
      if (fits(name)) return Named(name);
    }
    for (const std::string& name : folderNames_) {
      if (fits(Upper(name))) return Named(Upper(name));
    }
  }
  return {};
}

Frame VideoAssistFrames::Of(const Take& take) {
  const std::string snapshot = SnapshotOf(take.stripId);
  if (!snapshot.empty()) {
    // Only the snapshot's file-name part is looked up. A snapshot that names no frame falls
    // through to the names of the take and the scene.
    Frame frame = Named(Upper(FileNameOf(snapshot)));
    if (frame.found) return frame;
  }
  // Scene and take are upper-cased to match the keys. For example, scene "12a" with take "3"
  // searches "12A_TK3" first, then "12A_TK".
  const std::string prefix = Upper(take.scene + "_TK");
  return FirstWithPrefix(prefix, prefix + Upper(take.take));
}

}  // namespace vantprint
