#include "schedule/scene_heading.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "schedule/blank_text.h"

namespace vantprint {

namespace {

using namespace schedule_text;

constexpr std::array kInteriorMarkers{"INT.",  "INT-", "INT",  "INT ", "INT/", "INT./",
                                      "INT\t", "INT:", "I/E ", "I/E",  "I/E."};
constexpr std::array kExteriorMarkers{"EXT.",  "EXT-", "EXT",  "EXT ", "EXT/", "EXT./",
                                      "EXT\t", "EXT:", "E/I ", "E/I",  "E/I."};
constexpr std::array kDayWords{"DAY", "MORNING", "NOON", "AFTERNOON"};
constexpr std::array kNightWords{"EVENING", "NIGHT", "MIDNIGHT"};
// "TWO HOURS LATER": the span before "LATER" goes with it; the count stays.
constexpr std::array<std::string_view, 6> kSpansOfTime{"MOMENTS", "SECONDS", "MINUTES",
                                                       "HOURS",   "YEARS",   "DAYS"};
constexpr std::string_view kImmediatelyFollowing = "IMMEDIATELY FOLLOWING";

template <std::size_t N>
bool IsOneOf(std::string_view word, const std::array<const char*, N>& words) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

bool IsTimeOfDay(std::string_view upperWord) {
  return IsOneOf(upperWord, kDayWords) || IsOneOf(upperWord, kNightWords) || upperWord == "DUSK";
}

// The text after position (1-based) of a blank, trimmed; "" when there is no such blank.
std::string TrimmedRestAfter(const std::string& text, std::size_t blankPosition) {
  return blankPosition == 0 ? std::string() : Trim(std::string_view(text).substr(blankPosition));
}

// Removes dashes at the end one at a time, trimming before and after each.
void StripTrailingDashes(std::string& text) {
  text = Trim(text);
  while (!text.empty() && text.back() == '-') text = Trim(text.substr(0, text.size() - 1));
}
void StripLeadingDashes(std::string& text) {
  text = Trim(text);
  while (!text.empty() && text.front() == '-') text = Trim(text.substr(1));
}

// A word as the time word output shows it: without a trailing "." and enclosing parentheses.
std::string CleanWord(std::string word) {
  if (!word.empty() && word.back() == '.') word.pop_back();
  if (word.size() >= 2 && word.front() == '(' && word.back() == ')')
    word = word.substr(1, word.size() - 2);
  return word;
}

// Cuts the location just before the last occurrence of the word as written in the heading (so
// "(NIGHT)" goes whole), or else of its cleaned form; then removes the dashes left at the end.
void CutLocationBefore(std::string& location, std::string_view written, std::string_view clean) {
  const std::string upperLocation = Upper(location);
  std::size_t at = written.empty() ? std::string::npos : upperLocation.rfind(Upper(written));
  if (at == std::string::npos && !clean.empty()) at = upperLocation.rfind(Upper(clean));
  if (at != std::string::npos) location.erase(at);
  StripTrailingDashes(location);
}

// Removes a closing word such as "MINUTES" from the location when it stands as a word of its own
// (so "TWO HOURS" loses "HOURS" but "SUNDAYS" keeps its "DAYS"). True when it was removed.
bool CutClosingWord(std::string& location, std::string_view upperWord) {
  const std::string upperLocation = Upper(location);
  if (upperLocation.size() < upperWord.size() ||
      upperLocation.compare(upperLocation.size() - upperWord.size(), upperWord.size(), upperWord) !=
          0)
    return false;
  const std::size_t at = upperLocation.size() - upperWord.size();
  if (at > 0 && location[at - 1] != ' ' && location[at - 1] != '-') return false;
  location.erase(at);
  StripTrailingDashes(location);
  return true;
}

bool HasDigit(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); });
}

void SetMarkerFlag(SceneHeading& out, HeadingMarker marker) {
  if (marker == kInteriorMarker) out.interior = true;
  if (marker == kExteriorMarker) out.exterior = true;
}

// The heading's last word by the dash rule, trimmed, with where it starts.
WordAt LastHeadingWord(std::string_view heading) {
  WordAt last = LastWord(heading, true);
  last.word = Trim(last.word);
  return last;
}

}  // namespace

HeadingMarker ClassifyHeadingMarker(std::string_view word) {
  const std::string upper = Upper(word);
  if (IsOneOf(upper, kInteriorMarkers)) return kInteriorMarker;
  if (IsOneOf(upper, kExteriorMarkers)) return kExteriorMarker;
  return kNoMarker;
}

WordAt FirstWord(std::string_view text) {
  text = TrimLeft(text);
  const std::size_t blank = text.find(' ');
  if (blank == std::string_view::npos) return {std::string(text), 0};
  return {std::string(text.substr(0, blank)), blank + 1};
}

WordAt LastWord(std::string_view text, bool dashes) {
  text = TrimRight(text);
  const std::size_t brk = text.find_last_of(dashes ? std::string_view(" -\t") : " ");
  if (brk == std::string_view::npos) return {std::string(text), 1};
  return {std::string(text.substr(brk + 1)), brk + 2};
}

SceneHeading ParseSceneHeading(std::string_view text, std::optional<std::string_view> knownTime) {
  SceneHeading out;
  const std::string whole = Trim(text);

  // The marker: the first word, or the start of what follows a scene number.
  std::string heading = whole;
  std::string location;
  const WordAt first = FirstWord(whole);
  const std::string afterFirst = TrimmedRestAfter(whole, first.position);
  const HeadingMarker leading = ClassifyHeadingMarker(first.word);
  const HeadingMarker afterNumber =
      ClassifyHeadingMarker(std::string_view(afterFirst).substr(0, 4));
  if (leading != kNoMarker) {
    SetMarkerFlag(out, leading);
    location = afterFirst;
  } else if (afterNumber != kNoMarker) {
    SetMarkerFlag(out, afterNumber);
    if (HasDigit(first.word)) {
      out.scene = first.word;
      if (out.scene.back() == '.') out.scene.pop_back();
      heading = afterFirst;
    }
    location = TrimmedRestAfter(afterFirst, FirstWord(afterFirst).position);
  } else {
    location = whole;
  }

  // A scene number written again at the end of the heading goes too ("12." matches "12").
  if (!out.scene.empty()) {
    const WordAt last = LastHeadingWord(heading);
    std::string lastNumber = last.word;
    if (!lastNumber.empty() && lastNumber.back() == '.') lastNumber.pop_back();
    if (!lastNumber.empty() && Upper(lastNumber) == Upper(out.scene)) {
      heading.erase(last.position - 1);
      StripTrailingDashes(heading);
      CutLocationBefore(location, last.word, lastNumber);
    }
  }
  heading = Trim(heading);
  out.heading = heading;

  // The time of day: the last word, stepping back over words that say when rather than what.
  for (;;) {
    const WordAt last = LastHeadingWord(heading);
    const std::string word = CleanWord(last.word);
    const std::string upper = Upper(word);
    out.time = word;
    if (IsTimeOfDay(upper)) {
      CutLocationBefore(location, last.word, word);
      break;
    }
    if (upper == "ESTABLISHING") {
      heading.erase(last.position - 1);
      StripTrailingDashes(heading);
      CutLocationBefore(location, last.word, word);
      continue;
    }
    if (upper == "LATER" || upper == "CONTINUOUS") {
      // "NIGHT CONTINUOUS": the time of day stands before it. After a dash ("NIGHT - LATER")
      // the word before is empty, and the location keeps the time of day.
      const std::string before = Trim(std::string_view(heading).substr(0, last.position - 1));
      if (IsTimeOfDay(Upper(CleanWord(LastHeadingWord(before).word)))) {
        heading = before;
        continue;
      }
      CutLocationBefore(location, last.word, word);
      if (upper == "LATER") {
        for (std::string_view span : kSpansOfTime)
          if (CutClosingWord(location, span)) break;
      }
      break;
    }
    if (upper == "TIME" || upper == "MOMENT") {
      CutLocationBefore(location, last.word, word);
      CutClosingWord(location, "SAME");
      break;
    }
    break;
  }
  StripTrailingDashes(location);
  StripLeadingDashes(location);
  out.location = location;

  if (!out.scene.empty() && out.scene.back() == '/') {
    out.scene.pop_back();
    if (!out.scene.empty() && out.scene.back() == '.') out.scene.pop_back();
  }

  const std::string timeOfDay = knownTime ? Upper(Trim(*knownTime)) : Upper(out.time);
  out.day = IsOneOf(timeOfDay, kDayWords);
  out.night = IsOneOf(timeOfDay, kNightWords);
  const std::string upperHeading = Upper(heading);
  const std::string_view tail =
      std::string_view(upperHeading)
          .substr(upperHeading.size() > 21 ? upperHeading.size() - 21 : 0);
  out.continuing = Upper(out.time) == "CONTINUOUS" || Upper(out.time) == "LATER" ||
                   tail.find(kImmediatelyFollowing) != std::string_view::npos ||
                   (knownTime && timeOfDay == "LATER");
  return out;
}

}  // namespace vantprint
