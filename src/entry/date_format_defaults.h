// The seven display date formats a project gets when its settings leave one empty. Index 1 to 7
// are the formats; index 0 is unused.
#pragma once

#include <array>
#include <string_view>

namespace vantprint {

inline constexpr std::array<std::string_view, 8> kDefaultDateFormats = {
    "",                   // unused
    "mmmm d, yyyy",       // 1 long date
    "ddd mmm d, yyyy",    // 2 short day and date
    "dddd mmmm d, yyyy",  // 3 full day and date
    "m-d-yyyy",           // 4 dash date
    "mm/dd/yy",           // 5 slash date
    "ddd m-d-yy",         // 6 shooting schedule and production board
    "mm/dd",              // 7 month and day
};

}  // namespace vantprint
