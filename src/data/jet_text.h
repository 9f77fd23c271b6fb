// Text helpers of the Jet functions: characters rather than UTF-8 bytes, Jet's case-blind
// comparison, and the numeric readings of a text (Val, conversions).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantprint::jet {

// The characters of a UTF-8 text as code points (a malformed byte stands for itself).
std::u32string Decode(std::string_view utf8);
std::string Encode(std::u32string_view text);

// Upper and lower case of any Unicode letter (simple one-to-one mappings: ß stays ß); other
// characters unchanged.
char32_t UpperChar(char32_t c);
char32_t LowerChar(char32_t c);
// The form two letters share when they differ only in case.
char32_t FoldChar(char32_t c);

// Jet's text order: character by character after folding case, a shorter text before a longer
// one it begins; negative, zero or positive. This is the collation of every text comparison.
int CompareFolded(std::string_view a, std::string_view b);
std::string UpperText(std::string_view utf8);
std::string LowerText(std::string_view utf8);

// The number a whole text spells (blanks around it allowed): "12", " -1.5 ", "1E3". Nothing for
// "", "12abc" or "abc".
std::optional<double> ParseNumber(std::string_view text);

// Val: the number at the start of the text, blanks anywhere skipped, &H and &O prefixes read;
// 0 when the text does not start with one. "12 Main St" gives 12, "1 2 3" gives 123.
double LeadingNumber(std::string_view text);

// Rounds half to even, as Jet's integer conversions do (2.5 gives 2, 3.5 gives 4).
double RoundHalfEven(double v);

}  // namespace vantprint::jet
