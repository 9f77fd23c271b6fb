#include "schedule/page_length.h"

#include <cmath>
#include <cstdio>

#include "component/number_text.h"

namespace vantprint {

namespace {

// The leading number of a text (blanks ignored, 0 when there is none), rounded half to even.
int LeadingWholeNumber(std::string_view text) {
  return static_cast<int>(RoundHalfEven(LeadingNumber(text)));
}

}  // namespace

PageLength ReadPageLength(std::string_view text) {
  PageLength length;
  bool sawDash = false;
  if (auto dash = text.find('-'); dash != std::string_view::npos) {
    length.pages = LeadingWholeNumber(text.substr(0, dash));
    text.remove_prefix(dash + 1);
    sawDash = true;
  }
  if (auto slash = text.find('/'); slash != std::string_view::npos) {
    length.eighths = LeadingWholeNumber(text.substr(0, slash));
  } else if (sawDash) {
    length.eighths = LeadingWholeNumber(text);
  } else {
    length.pages = LeadingWholeNumber(text);
  }
  return length;
}

std::string PageLengthText(PageLength length) {
  length.pages += length.eighths / 8;
  length.eighths %= 8;
  std::string text;
  if (length.pages != 0) text = std::to_string(length.pages);
  if (length.eighths != 0) {
    if (length.pages != 0) text += "-";
    text += std::to_string(length.eighths) + "/8";
  }
  return text;
}

std::string FormatPageLength(long lines, int linesPerPage) {
  if (lines == 0) return "";
  long pages = 0;
  long eighths = 0;
  if (linesPerPage != 0) {
    pages = lines / linesPerPage;
    // The fraction of a page is kept in single precision and turned into whole percent (halves
    // to even); every full 12 percent is an eighth, so under 12 percent gives none.
    float fraction = static_cast<float>(static_cast<double>(lines) / linesPerPage - pages);
    long percent = std::lrint(fraction * 100.0f);
    eighths = percent / 12;
    if (eighths == 8) {
      ++pages;
      eighths = 0;
    }
  } else {
    long units = lines / 6;  // 48 lines to the page, 6 to the eighth
    pages = units / 8;
    eighths = units % 8;
  }
  if (pages != 0 && eighths != 0)
    return std::to_string(pages) + "-" + std::to_string(eighths) + "/8";
  if (pages != 0) return std::to_string(pages);
  // A strip with lines is at least an eighth long.
  if (eighths == 0) eighths = 1;
  return std::to_string(eighths) + "/8";
}

std::string AddPageLengths(std::string_view a, std::string_view b) {
  PageLength x = ReadPageLength(a), y = ReadPageLength(b);
  return PageLengthText({x.pages + y.pages, x.eighths + y.eighths});
}

std::chrono::seconds PageLengthToTime(std::string_view pageText) {
  PageLength length = ReadPageLength(pageText);
  // One page is a minute; an eighth is 7.5 seconds, so odd eighths round to the even second.
  long seconds = std::lrint(length.eighths / 8.0 * 60.0);
  return std::chrono::seconds(length.pages * 60L + seconds);
}

std::string TimeText(std::chrono::seconds time) {
  long long total = time.count();
  const char* sign = "";
  if (total < 0) {
    sign = "-";
    total = -total;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%s%02lld:%02lld:%02lld", sign, total / 3600, total / 60 % 60,
                total % 60);
  return text;
}

std::string ShortTimeText(std::string_view timeText) {
  if (timeText.size() != 8 || timeText.substr(0, 3) != "00:") return std::string(timeText);
  std::string_view rest = timeText.substr(3);
  if (rest.substr(0, 3) == "00:") return std::string(rest.substr(2));
  if (rest.substr(0, 1) == "0") return std::string(rest.substr(1));
  return std::string(rest);
}

}  // namespace vantprint
