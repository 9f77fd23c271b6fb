// Jet SQL to SQLite SQL. A tokenizer walks the text once: string literals are kept whole,
// double-quoted strings become single-quoted, LIKE patterns take SQL wildcards, True and False
// become -1 and 0, DISTINCTROW becomes DISTINCT, & joins texts, [names] and #dates# are rewritten.
// The Jet functions (UCase, Left, Mid, IIf, Nz, ...) are SQLite functions of the same names,
// registered on every connection.
//
// Expressions are parsed with Jet's operator precedence and written back with parentheses where
// SQLite's differs. Operators that mean something else in SQLite become functions of ours:
// a & b is jet_concat(a, b) (Null counts as ""), text + text is jet_add, a ^ b is jet_pow, and a
// LIKE pattern with [sets] or # digits is jet_like(pattern, value). / divides as reals, \ as
// whole numbers, Mod is %. SELECT TOP n becomes LIMIT n.
#pragma once

#include <string>
#include <string_view>

#include "data/database_error.h"

struct sqlite3;

namespace vantprint {

// Translates one statement (or a criteria expression alone, as FindFirst uses). Throws
// DatabaseError naming the query when it cannot: an unterminated string, [name] or #date#, a
// date that does not exist, unbalanced parentheses, TOP n PERCENT, a crosstab, Date() or Now().
std::string TranslateJetSql(std::string_view jet);

// True when the Jet text is a plain query (SELECT or TRANSFORM-free read); false for statements
// that would change anything: anything but a SELECT, SELECT ... INTO, a second statement after
// a ;, or a text that does not tokenize.
bool IsReadOnlyQuery(std::string_view jet);

// Registers the Jet functions on a connection: UCase, LCase, Trim, LTrim, RTrim, Left, Right,
// Mid, Len, InStr, Val, IIf, Nz, Str, CStr, CInt, CLng, CDbl, Format, IsNull, and the operator
// functions jet_like, jet_concat, jet_add, jet_pow. Also makes "double quotes" in statements
// name columns only (SQLite would otherwise read "NOSUCH" as a text when no column has that
// name), so that a misspelt [name] fails by name. Throws DatabaseError when SQLite refuses.
void RegisterJetFunctions(sqlite3* db);

// The date serial (days since 1899-12-30) of a calendar date and time. Months and days out of
// range carry over (month 13 is January of the next year).
double DateSerialOf(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

}  // namespace vantprint
