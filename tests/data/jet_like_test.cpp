// Jet's LIKE matcher, for the patterns SQLite's LIKE cannot run.
#include "data/jet_like.h"

#include <gtest/gtest.h>

namespace vantprint::jet {
namespace {

TEST(JetLike, MatchesTheWholeTextByJetsRules) {
  struct Case {
    const char* text;
    const char* pattern;
    bool match;
  };
  const Case kCases[] = {
      {"abc", "a", false},         // the whole text must match, not a prefix
      {"", "*", true},             // * takes nothing too
      {"aXbYbZc", "a*b*c", true},  // the first b is not the one: * must give back
      {"aXbYbZ", "a*b*c", false},
      {"B", "[a-c]", true},  // ranges ignore case
      {"Ü", "[ü]", true},    // so do letters beyond ASCII
      {"d", "[a-c]", false},
      {"d", "[!a-c]", true},
      {"-", "[a-]", true},  // a - at the end of a set is itself
      {"a]", "a]", true},   // a ] outside a set is itself
      {"[", "[[]", true},
      {"#5", "[#]#", true},  // [#] is the sign, # a digit
      {"x5", "[#]#", false},
      {"2027-03-01 Day", "####-##-##*", true},
      {"12", "#", false},  // # is one digit only
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(JetLike(c.text, c.pattern), std::optional<bool>(c.match))
        << c.text << " LIKE " << c.pattern;
  }
}

TEST(JetLike, RefusesMalformedPatterns) {
  EXPECT_EQ(JetLike("a", "[a"), std::nullopt);     // a set never closed
  EXPECT_EQ(JetLike("b", "[c-a]"), std::nullopt);  // a range that runs backwards
}

}  // namespace
}  // namespace vantprint::jet
