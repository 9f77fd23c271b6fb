// The tokens of a Jet SQL text. Literals come out whole, so nothing that rewrites the query ever
// looks inside a string, a [bracketed name] or a #date#.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantprint::jet {

enum class TokenKind {
  Word,    // a bare name or keyword: SEQ_NUM, Select, UCase
  Number,  // 12, 1.5, .25, 1E3
  Text,    // a string literal in double or single quotes, quotes included
  Name,    // a [bracketed] or `quoted` name, delimiters included
  Date,    // a #date# literal, the # signs included
  Symbol,  // an operator or punctuation: = <> <= >= ( ) , ; . * & + - / \ ^ ...
};

struct Token {
  TokenKind kind;
  std::string_view text;   // as written
  std::string_view space;  // the blanks written before it
};

// Splits the query into tokens in one pass. Throws DatabaseError naming the query for an
// unterminated string, [name] or #date#, and for a ] that closes nothing.
std::vector<Token> Tokenize(std::string_view jet);

// True when the token is the word (compared without regard to case; word given in capitals).
bool IsWord(const Token& t, std::string_view upperWord);
bool IsSymbol(const Token& t, std::string_view symbol);

// The content of a string literal: quotes removed, doubled quotes made single.
std::string TextContent(const Token& t);

// The upper-cased ASCII form of a word.
std::string Upper(std::string_view word);

// Throws DatabaseError with the reason and the query text.
[[noreturn]] void FailTranslation(std::string_view reason, std::string_view jet);

}  // namespace vantprint::jet
