/*
 * Finds strip rows and turns their lengths into the texts a schedule prints. StripFinder runs one
 * query per strip for the first 64 lookups. After that it opens the SCD table once on index SCD6
 * and seeks in it. The pointer it returns refers to one of its own recordsets, so it only holds
 * until the next Find. BoardLengthOf takes a combined strip's length over the board, while
 * OwnLengthOf uses the strip's own fields.
 */
#include "reports/schedule/strip_lookup.h"

#include "component/component.h"
#include "component/number_text.h"
#include "component/query_helpers.h"
#include "schedule/schedule.h"

namespace vantprint {

namespace {

// Schedules print the short form of the screen time ("1:30").
constexpr bool kShortTime = true;

// Trims spaces only, not other blanks: "  12A " gives "12A", and a scene of only spaces gives "".
std::string TrimmedScene(const std::string& scene) {
  const auto first = scene.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return scene.substr(first, scene.find_last_not_of(' ') - first + 1);
}

PrintedLength Printed(const StripLength& length) {
  PrintedLength printed{"", length.pages, length.time};
  // A page text of "?" is printed as nothing.
  if (printed.pages == "?") printed.pages.clear();
  return printed;
}

}  // namespace

namespace {
// More strips than a day holds: past this many, the whole table is cheaper than a query a strip.
constexpr int kStripsReadOneByOne = 64;
}  // namespace

StripFinder::StripFinder(Component& c) : c_(c) {}

const Recordset* StripFinder::Find(std::int32_t stripId) {
  if (readOneByOne_ < kStripsReadOneByOne) {
    ++readOneByOne_;
    // Each call replaces strip_, which invalidates the pointer returned before.
    strip_ = ROsqlString(c_, "SELECT * FROM SCD WHERE STRIPID = " + std::to_string(stripId));
    return strip_.IsEOF() ? nullptr : &strip_;
  }
  if (!table_.IsOpen()) {
    table_ = c_.prjDatabase->OpenTable("SCD");
    // The index is set only when the table is first opened; Seek then matches on it.
    table_.SetIndex("SCD6");
  }
  table_.Seek("=", {Value(static_cast<std::int64_t>(stripId))});
  return table_.NoMatch() ? nullptr : &table_;
}

const Recordset* StripFinder::Find(const std::string& stripIdText) {
  // Text with no digit is taken as no strip, without a query.
  if (stripIdText.find_first_of("0123456789") == std::string::npos) return nullptr;
  return Find(TextToInt32(stripIdText));
}

PrintedLength BoardLengthOf(Component& c, const Recordset& strip) {
  PrintedLength printed = Printed(BoardStripLength(c, strip, kShortTime, c.LinesPerPage));
  printed.scenes = StripSceneAndLength(c, strip, c.LinesPerPage).scenes;
  return printed;
}

PrintedLength OwnLengthOf(Component& c, const Recordset& strip) {
  PrintedLength printed = Printed(StripLengthTexts(strip, kShortTime, c.LinesPerPage));
  printed.scenes = TrimmedScene(FieldText(strip, "SCENENUM"));
  // Omitted strips get the mark after their scene number, separated by a space.
  if (IsOmitted(strip)) printed.scenes += std::string(" ") + kOmittedMark;
  return printed;
}

}  // namespace vantprint
