/*
 * Compiles a Jet LIKE pattern, decoded to UTF-32, into a list of Elements, then matches the whole
 * decoded text against them with a single backtrack point. Each Element is one literal character,
 * ?, #, a * run or a bracketed set of ranges. Compile gives nullopt for an unclosed [ or a
 * backwards range, and JetLike passes that on. Case is ignored through FoldChar, UpperChar and
 * LowerChar.
 */
#include "data/jet_like.h"

#include <string>
#include <utility>
#include <vector>

#include "data/jet_text.h"

namespace vantprint::jet {

namespace {

// A Char uses c; a Set uses ranges and negated, with a single character stored as the range (c,
// c).
struct Element {
  enum class Kind { Char, AnyChar, AnyRun, Digit, Set } kind = Kind::Char;
  char32_t c = 0;
  bool negated = false;
  std::vector<std::pair<char32_t, char32_t>> ranges;
};

bool Same(char32_t a, char32_t b) {
  return a == b || FoldChar(a) == FoldChar(b);
}

bool InSet(const Element& e, char32_t c) {
  // A character is in the set when it, or its upper or lower form, falls in a range, so [a-z]
  // takes Q.
  char32_t upper = UpperChar(c), lower = LowerChar(c);
  bool in = false;
  for (const auto& [from, to] : e.ranges) {
    if ((c >= from && c <= to) || (upper >= from && upper <= to) ||
        (lower >= from && lower <= to)) {
      in = true;
      break;
    }
  }
  return in != e.negated;
}

bool Matches(const Element& e, char32_t c) {
  switch (e.kind) {
    case Element::Kind::Char:
      return Same(e.c, c);
    case Element::Kind::AnyChar:
      return true;
    case Element::Kind::Digit:
      return c >= U'0' && c <= U'9';
    case Element::Kind::Set:
      return InSet(e, c);
    // AnyRun never matches a character here; JetLike handles it before calling Matches.
    case Element::Kind::AnyRun:
      break;
  }
  return false;
}

std::optional<std::vector<Element>> Compile(const std::u32string& p) {
  std::vector<Element> out;
  for (size_t i = 0; i < p.size(); ++i) {
    Element e;
    switch (p[i]) {
      case U'*':
        e.kind = Element::Kind::AnyRun;
        break;
      case U'?':
        e.kind = Element::Kind::AnyChar;
        break;
      case U'#':
        e.kind = Element::Kind::Digit;
        break;
      case U'[': {
        // The set ends at the first ], so [[] holds just [, and []] is the empty set followed by a
        // literal ].
        size_t close = p.find(U']', i + 1);
        if (close == std::u32string::npos) return std::nullopt;
        std::u32string_view body(p.data() + i + 1, close - i - 1);
        i = close;
        if (body.empty()) continue;  // [] matches the empty text: nothing to add
        e.kind = Element::Kind::Set;
        // A lone ! is the character itself: [!] matches !.
        if (body[0] == U'!' && body.size() > 1) {
          e.negated = true;
          body.remove_prefix(1);
        }
        for (size_t k = 0; k < body.size(); ++k) {
          // A - is a range only between two characters; at either end it is literal, so [a-] holds
          // a and -.
          if (k + 2 < body.size() && body[k + 1] == U'-') {
            if (body[k + 2] < body[k]) return std::nullopt;
            e.ranges.emplace_back(body[k], body[k + 2]);
            k += 2;
          } else {
            e.ranges.emplace_back(body[k], body[k]);
          }
        }
        break;
      }
      default:
        e.c = p[i];
        break;
    }
    out.push_back(std::move(e));
  }
  return out;
}

}  // namespace

std::optional<bool> JetLike(std::string_view text, std::string_view pattern) {
  std::optional<std::vector<Element>> compiled = Compile(Decode(pattern));
  if (!compiled) return std::nullopt;
  const std::vector<Element>& p = *compiled;
  std::u32string s = Decode(text);
  // Wildcard matching with one backtrack point: the last * seen and where its run ended.
  size_t si = 0, pi = 0;
  // Pattern *b on "ab": the * is recorded with runEnd 0, a fails against b, the run grows to take
  // a, and b then matches.
  size_t starAt = std::string::npos, runEnd = 0;
  while (si < s.size()) {
    if (pi < p.size() && p[pi].kind == Element::Kind::AnyRun) {
      starAt = pi++;
      runEnd = si;
    } else if (pi < p.size() && Matches(p[pi], s[si])) {
      ++pi, ++si;
    } else if (starAt != std::string::npos) {
      pi = starAt + 1;
      si = ++runEnd;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi].kind == Element::Kind::AnyRun) ++pi;
  return pi == p.size();
}

}  // namespace vantprint::jet
