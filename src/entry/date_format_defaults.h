// The seven display date formats a project gets when its settings leave one empty. Index 1 to 7
// are the formats; index 0 is unused.
#pragma once

namespace vantprint {

inline constexpr const char* kDefaultDateFormats[8] = {
    "",         "mmmm d, yyyy", "ddd mmm d, yyyy", "dddd mmmm d, yyyy",
    "m-d-yyyy", "mm/dd/yy",     "ddd m-d-yy",      "mm/dd"};

}  // namespace vantprint
