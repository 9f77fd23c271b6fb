/*
 * Splits a Jet SQL text into tokens in one left-to-right pass. Each token keeps a view of its own
 * text and of the blanks written before it, so the source string must outlive the token vector.
 * Quoted texts, bracketed or backquoted names, #dates# and numbers are each taken whole by a
 * scanner helper, and an unclosed delimiter throws through FailTranslation. IsWord, IsSymbol,
 * TextContent and Upper then read the tokens, folding case for ASCII letters only.
 */
#include "data/jet_lexer.h"

#include "data/database_error.h"

namespace vantprint::jet {

namespace {

bool IsBlank(char c) {
  // Every control byte counts as a blank too, so a tab or a newline separates tokens as a space
  // does.
  return static_cast<unsigned char>(c) <= ' ';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
// Letters, digits, underscores and every byte of a multi-byte UTF-8 character.
bool IsWordChar(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return u >= 0x80 || IsDigit(c) || c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Index just past the closing quote of a literal that opens at start; doubled quotes stay
// inside. npos when the literal never closes.
size_t EndOfQuoted(std::string_view s, size_t start, char quote) {
  // For 'it''s' the doubled quote is stepped over by i += 2, and the result points just past the
  // final quote.
  size_t i = start + 1;
  while (i < s.size()) {
    if (s[i] == quote) {
      if (i + 1 < s.size() && s[i + 1] == quote) {
        i += 2;
        continue;
      }
      return i + 1;
    }
    ++i;
  }
  return std::string_view::npos;
}

// The fraction and the exponent are optional. An e not followed by digits (after an optional sign)
// is left out, so for 1E the number ends after 1 and E starts a Word token.
size_t EndOfNumber(std::string_view s, size_t i) {
  while (i < s.size() && IsDigit(s[i])) ++i;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i;
  }
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j < s.size() && IsDigit(s[j])) {
      i = j;
      while (i < s.size() && IsDigit(s[i])) ++i;
    }
  }
  return i;
}

}  // namespace

void FailTranslation(std::string_view reason, std::string_view jet) {
  throw DatabaseError(std::string(reason) + " in the query: " + std::string(jet));
}

std::vector<Token> Tokenize(std::string_view s) {
  std::vector<Token> tokens;
  size_t i = 0;
  while (true) {
    size_t blanksStart = i;
    while (i < s.size() && IsBlank(s[i])) ++i;
    // Blanks at the very end produce no token and are dropped.
    if (i >= s.size()) break;
    std::string_view space = s.substr(blanksStart, i - blanksStart);
    size_t start = i;
    char c = s[i];
    TokenKind kind = TokenKind::Symbol;
    if (c == '"' || c == '\'') {
      i = EndOfQuoted(s, i, c);
      if (i == std::string_view::npos) FailTranslation("Unterminated string", s);
      kind = TokenKind::Text;
    } else if (c == '[') {
      // The name ends at the first ], so a bracketed name cannot hold a ].
      i = s.find(']', i);
      if (i == std::string_view::npos) FailTranslation("Unclosed [ of a name", s);
      ++i;
      kind = TokenKind::Name;
    } else if (c == '`') {
      i = EndOfQuoted(s, i, c);
      if (i == std::string_view::npos) FailTranslation("Unclosed ` of a name", s);
      kind = TokenKind::Name;
    } else if (c == '#') {
      i = s.find('#', i + 1);
      if (i == std::string_view::npos) FailTranslation("Unclosed # of a date", s);
      ++i;
      kind = TokenKind::Date;
    } else if (c == ']') {
      FailTranslation("A ] without its [", s);
    } else if (IsDigit(c) || (c == '.' && i + 1 < s.size() && IsDigit(s[i + 1]))) {
      i = EndOfNumber(s, i);
      kind = TokenKind::Number;
    } else if (IsWordChar(c)) {
      while (i < s.size() && IsWordChar(s[i])) ++i;
      if (i < s.size() && s[i] == '$') ++i;  // Left$, Mid$: the text-typed function names
      kind = TokenKind::Word;
    } else {
      // Any other byte is a one-byte Symbol, except <>, <= and >=, which are kept as two-byte
      // Symbols.
      ++i;
      if (i < s.size() &&
          ((c == '<' && (s[i] == '>' || s[i] == '=')) || (c == '>' && s[i] == '='))) {
        ++i;
      }
    }
    tokens.push_back({kind, s.substr(start, i - start), space});
  }
  return tokens;
}

bool IsWord(const Token& t, std::string_view upperWord) {
  // Only ASCII letters are folded, so upperWord must already be in capitals.
  if (t.kind != TokenKind::Word || t.text.size() != upperWord.size()) return false;
  for (size_t i = 0; i < upperWord.size(); ++i) {
    char c = t.text[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != upperWord[i]) return false;
  }
  return true;
}

bool IsSymbol(const Token& t, std::string_view symbol) {
  return t.kind == TokenKind::Symbol && t.text == symbol;
}

std::string TextContent(const Token& t) {
  // The token must be a Text token, since its first byte is taken as the quote. Example: 'it''s'
  // gives it's.
  char quote = t.text.front();
  std::string out;
  out.reserve(t.text.size());
  for (size_t i = 1; i + 1 < t.text.size(); ++i) {
    out += t.text[i];
    if (t.text[i] == quote) ++i;  // the second of a doubled quote
  }
  return out;
}

std::string Upper(std::string_view word) {
  std::string out(word);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

}  // namespace vantprint::jet
