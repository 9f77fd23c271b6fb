// Jet's LIKE, exactly: the pattern must match the whole text, without regard to case.
//   *        any run of characters (also none)
//   ?        one character
//   #        one digit 0-9
//   [abc]    one of the characters; [a-z] one in the range; [!a-z] one not in the set
//   [*] [?] [#] [[]  the character itself
// A ] outside a set and % and _ are ordinary characters.
#pragma once

#include <optional>
#include <string_view>

namespace vantprint::jet {

// Whether the text matches the pattern; nothing for a malformed pattern (an unclosed [ or a
// range that runs backwards, [z-a]).
std::optional<bool> JetLike(std::string_view text, std::string_view pattern);

}  // namespace vantprint::jet
