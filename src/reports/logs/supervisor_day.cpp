// What the script supervisor's daily report reads: the header and chyron values entered for the
// production, the people on camera in the scenes shot with their note lines, the takes chosen for
// the cover and for the editor, and the report's switches.
#include <algorithm>
#include <map>
#include <variant>

#include "companions/crew_directory.h"
#include "component/component.h"
#include "component/number_text.h"
#include "component/query_helpers.h"
#include "component/stored_image.h"
#include "output/value_format.h"
#include "reports/logs/supervisor_report.h"
#include "schedule/blank_text.h"

namespace vantprint {

namespace {

using schedule_text::Trim;
using schedule_text::Upper;

constexpr const char* kHeaderPath = "\\SYSDATA\\FREERUNHEADER";
constexpr const char* kChyronPath = "\\SYSDATA\\FREERUNCHYRON";

// The settings rows of the report: its switches ("SYSDATA44", a row per switch by XREFNUM) and
// its cover picture ("SYSDATA45", the call sheet's logo).
constexpr int kSwitchesRow = 44;
constexpr int kCoverPictureRow = 45;
constexpr int kFramesSwitch = 1;      // the video-assist frames in the capture column
constexpr int kChyronPageSwitch = 2;  // the chyron page

// The cover page's header fields and the registry values they show, in print order.
constexpr const char* kHeaderFields[][2] = {
    {"EVENT/SPONSOR:", "EVENT"},        {"TOPIC:", "TOPIC"},      {"LIVE:", "LIVE"},
    {"FIELD CREW CHIEF:", "CREWCHIEF"}, {"TYPED BY:", "TYPEDBY"}, {"SHOOT SHEETER", "SHOOTSHEETER"},
    {"CHECKED BY:", "CHECKEDBY"},
};

// The chyron page's lines and their registry values, in print order.
constexpr const char* kChyronFields[][2] = {
    {"DIRECTORY", "DIRECTORY"},
    {"NEXT Net 1", "NEXTNET1"},
    {"NEXT Net 2", "NEXTNET2"},
    {"NEXT Net 3", "NEXTNET3"},
    {"Info #1", "INFO1"},
    {"Info #2", "INFO2"},
    {"Program #", "PROGRAMNUM"},
    {"DL Topic", "DLTOPIC"},
    {"DL Location", "DLLOCATION"},
    {"DL Sponsor", "DLSPONSOR"},
    {"Web", "WEB"},
    {"Dated Icon", "DATEDICON"},
    {"Info #3", "INFO3"},
    {"Info #4", "INFO4"},
};

// The values the report prints from single fields are at most as long as those fields (255
// characters; a chyron number 20): a longer text cannot come from the host's forms, and a page
// could not hold its box.
constexpr std::size_t kFieldCharacters = 255;
constexpr std::size_t kChyronCharacters = 20;
constexpr std::size_t kKeyCharacters = 10;  // scene, take, roll
constexpr std::size_t kTimecodeCharacters = 11;

// The trimmed text, at most n characters (UTF-8 sequences kept whole).
std::string UpTo(const std::string& text, std::size_t n = kFieldCharacters) {
  std::string trimmed = Trim(text);
  std::size_t characters = 0;
  for (std::size_t i = 0; i < trimmed.size(); ++i) {
    if ((static_cast<unsigned char>(trimmed[i]) & 0xC0) != 0x80 && characters++ == n)
      return trimmed.substr(0, i);
  }
  return trimmed;
}

// A settings row of DATA: "SYSDATA" and the number, optionally one XREFNUM of it.
Recordset SettingsRow(Component& c, int number, std::optional<int> xref = std::nullopt) {
  std::string sql =
      "SELECT * FROM DATA WHERE KEY = " + SqlQuote("SYSDATA" + std::to_string(number));
  if (xref) sql += " AND XREFNUM = " + std::to_string(*xref);
  return ROsqlString(c, sql);
}

// A switch is on unless its row says "N".
bool SwitchOn(Component& c, int xref) {
  Recordset rs = SettingsRow(c, kSwitchesRow, xref);
  const bool on = rs.IsEOF() || Upper(Trim(FieldText(rs, "DATA1"))) != "N";
  CloseRecordset(rs);
  return on;
}

std::optional<Frame> CoverImage(Component& c) {
  Recordset rs = SettingsRow(c, kCoverPictureRow);
  const bool on = !rs.IsEOF() && Upper(Trim(FieldText(rs, "DATA1"))) == "Y";
  const std::int32_t id = on ? TextToInt32(FieldText(rs, "XREFNUM")) : 0;
  CloseRecordset(rs);
  if (!on) return std::nullopt;
  std::variant<Picture, std::string> image = LoadStoredImage(c, id);
  Frame frame{true, {}};
  if (Picture* picture = std::get_if<Picture>(&image)) frame.picture = std::move(*picture);
  return frame;
}

// The cast of the scenes shot, read once per strip and per element.
class CastOfScenes {
 public:
  CastOfScenes(Component& c, CrewDirectory& crew)
      : c_(c), crew_(crew), castCategory_(crew.CategoryNumber("Cast")) {}

  // The cast elements of a scene strip: its own breakdown, or its head strip's when it is
  // combined into another; in cast order.
  const std::vector<std::int32_t>& Of(std::int32_t stripId) {
    auto found = byStrip_.find(stripId);
    if (found != byStrip_.end()) return found->second;
    std::vector<std::int32_t>& cast = byStrip_[stripId];
    if (castCategory_ == 0) return cast;
    Recordset strip =
        ROsqlString(c_, "SELECT BDPARENT FROM SCD WHERE STRIPID = " + std::to_string(stripId));
    const std::int32_t head = strip.IsEOF() ? 0 : TextToInt32(FieldText(strip, "BDPARENT"));
    CloseRecordset(strip);
    Recordset links = ROsqlString(
        c_, "SELECT ATTRIBUTE FROM BD WHERE STRIPID = " + std::to_string(head ? head : stripId) +
                " AND CATEGORY = " + std::to_string(castCategory_));
    for (; !links.IsEOF(); links.MoveNext()) {
      const std::int32_t id = TextToInt32(FieldText(links, "ATTRIBUTE"));
      if (std::find(cast.begin(), cast.end(), id) == cast.end() && Read(id)) cast.push_back(id);
    }
    CloseRecordset(links);
    std::sort(cast.begin(), cast.end(),
              [this](std::int32_t a, std::int32_t b) { return Order(a) < Order(b); });
    return cast;
  }

  const OnCamera& Person(std::int32_t id) { return people_.at(id); }

  std::string Characters(std::int32_t stripId) {
    std::string names;
    for (std::int32_t id : Of(stripId))
      names += (names.empty() ? "" : ", ") + people_.at(id).character;
    return names;
  }

  // Cast order: the cast number, then the name.
  std::pair<std::int32_t, std::string> Order(std::int32_t id) const {
    return {order_.at(id), people_.at(id).character};
  }

 private:
  // The element, its people and its note lines; false when it is not a cast element.
  bool Read(std::int32_t id) {
    if (people_.count(id)) return true;
    Recordset rs =
        ROsqlString(c_, "SELECT * FROM ATTRIBUTES WHERE ATTRIBUTE = " + std::to_string(id) +
                            " AND CATEGORY = " + std::to_string(castCategory_));
    if (rs.IsEOF()) {
      CloseRecordset(rs);
      return false;
    }
    OnCamera person;
    person.character = UpTo(FieldText(rs, "DESCRIPT"));
    order_[id] = TextToInt32(FieldText(rs, "SEQ_NUM"));
    CloseRecordset(rs);
    person.actor = UpTo(crew_.AssignedPersonText(id));
    Recordset notes = ROsqlString(
        c_, "SELECT * FROM DATA WHERE KEY = \"ATTRIBNOTES\" AND XREFNUM = " + std::to_string(id));
    if (!notes.IsEOF()) {
      for (std::size_t i = 0; i < person.notes.size(); ++i)
        person.notes[i] = UpTo(FieldText(notes, "DATA" + std::to_string(i + 1)));
    }
    CloseRecordset(notes);
    people_.emplace(id, std::move(person));
    return true;
  }

  Component& c_;
  CrewDirectory& crew_;
  std::int32_t castCategory_;
  std::map<std::int32_t, std::vector<std::int32_t>> byStrip_;
  std::map<std::int32_t, OnCamera> people_;
  std::map<std::int32_t, std::int32_t> order_;
};

std::string SceneDescription(Component& c, std::map<std::int32_t, std::string>& cache,
                             std::int32_t stripId) {
  auto found = cache.find(stripId);
  if (found != cache.end()) return found->second;
  Recordset rs = ROsqlString(c, "SELECT * FROM SCD WHERE STRIPID = " + std::to_string(stripId));
  std::string description = rs.IsEOF() ? "" : Trim(FieldText(rs, "DESC"));
  CloseRecordset(rs);
  return cache[stripId] = description;
}

}  // namespace

SupervisorDay ReadSupervisorDay(Component& c, CrewDirectory& crew, std::vector<Take> takes) {
  SupervisorDay day;
  day.title = UpTo(DataLookup(c, "[*PROJECT_TITLE*]", "", "DATA1"));
  if (!takes.empty() && takes.front().takeDate != 0)
    day.date = FormatDate(DateSerial{takes.front().takeDate}, "ddd mmm dd, yyyy");
  day.programNumber = UpTo(DataRegistryRead(c, kChyronPath, "PROGRAMNUM"));
  for (const auto& [label, name] : kHeaderFields)
    day.header.emplace_back(label, UpTo(DataRegistryRead(c, kHeaderPath, name)));
  for (const auto& [label, name] : kChyronFields)
    day.chyrons.emplace_back(label, UpTo(DataRegistryRead(c, kChyronPath, name)));
  day.printFrames = SwitchOn(c, kFramesSwitch);
  day.printChyronPage = SwitchOn(c, kChyronPageSwitch);
  day.coverImage = CoverImage(c);

  CastOfScenes cast(c, crew);
  std::vector<std::int32_t> met;  // the people on camera, in cast order
  std::map<std::int32_t, std::string> descriptions;
  for (Take& take : takes) {
    for (std::int32_t id : cast.Of(take.stripId)) {
      if (std::find(met.begin(), met.end(), id) == met.end()) met.push_back(id);
    }
    if (!take.noteToEditor && !take.showOnCoverPage) continue;
    EditorNote note;
    take.chyron = UpTo(take.chyron, kChyronCharacters);
    take.pictureTc = UpTo(take.pictureTc, kTimecodeCharacters);
    for (std::string* key : {&take.scene, &take.take, &take.roll})
      *key = UpTo(*key, kKeyCharacters);
    note.speakers = cast.Characters(take.stripId);
    note.sceneDescription = SceneDescription(c, descriptions, take.stripId);
    note.take = take;
    (take.noteToEditor ? day.editorNotes : day.coverTakes).push_back(note);
    if (take.noteToEditor && take.showOnCoverPage) day.coverTakes.push_back(note);
  }
  std::sort(met.begin(), met.end(),
            [&cast](std::int32_t a, std::int32_t b) { return cast.Order(a) < cast.Order(b); });
  for (std::int32_t id : met) day.people.push_back(cast.Person(id));
  return day;
}

}  // namespace vantprint
