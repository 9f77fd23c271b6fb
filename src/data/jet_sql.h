// Jet SQL to SQLite SQL. A tokenizer walks the text once: string literals are kept whole,
// double-quoted strings become single-quoted, LIKE patterns take SQL wildcards, True and False
// become -1 and 0, DISTINCTROW becomes DISTINCT, & joins texts, [names] and #dates# are rewritten.
// The Jet functions (UCase, Left, Mid, IIf, Nz, DateAdd, Format, ...) are SQLite functions of the
// same names, registered on every connection.
//
// Expressions are parsed with Jet's operator precedence and written back with parentheses where
// SQLite's differs. Operators that mean something else in SQLite become functions of ours:
// a & b is jet_concat(a, b) (Null counts as ""), text + text is jet_add, a ^ b is jet_pow, a LIKE
// pattern with [sets] or # digits is jet_like(pattern, value), and \ and Mod are jet_intdiv and
// jet_mod, which round both operands to whole numbers (half to even) first, as Jet does:
// 11.6 \ 4 is 3 and 19 Mod 6.7 is 5. / divides as reals.
//
// True is -1. Where a comparison, LIKE, BETWEEN, IN, Is Null, Not, And or Or is a value (selected,
// added, compared, passed to a function) it is written -(...), so that (2 > 1) is -1 and
// -Sum(X > 75) counts; where it is a condition (WHERE, HAVING, ON, inside And/Or/Not) it stays
// SQLite's own, so that indexes still serve. And, Or and Not stay logical: on numbers other than
// -1 and 0 they do not give Jet's bitwise answers (5 And 3 is -1 here, 1 in Jet).
//
// Text compares without regard to case, everywhere: the NOCASE collation of the schema's text
// columns is replaced on every connection by Jet's (case folded for every letter, not only A-Z),
// and the translator puts COLLATE NOCASE on comparisons, IN and BETWEEN unless a side is a number
// literal or one side is a bare column and the other is not known to be text (the column's own
// collation then decides, and an index on it still serves), on ORDER BY and GROUP BY terms that are
// not bare columns, and on the expressions a SELECT DISTINCT lists (keeping the name SQLite gives
// the column).
//
// SELECT TOP n becomes a LIMIT; with an ORDER BY, the rows tied with the n-th are returned too,
// as Jet does: the LIMIT counts the rows whose rank() is n or less. Keys in that ORDER BY are
// read against the FROM (a select-list alias is replaced by its expression). With DISTINCT the
// distinct rows are ranked, each key read as the name of a column of the list; a key that is not
// one (which Jet refuses anyway) leaves a plain LIMIT n.
#pragma once

#include <string>
#include <string_view>

#include "data/database_error.h"

struct sqlite3;

namespace vantprint {

// Translates one statement (or a criteria expression alone, as FindFirst uses). Throws
// DatabaseError naming the query when it cannot: an unterminated string, [name] or #date#, a
// date that does not exist, unbalanced parentheses, TOP n PERCENT, a crosstab, Date(), Now() or
// Time() (today comes from the component's Clock, not from the query).
std::string TranslateJetSql(std::string_view jet);

// True when the Jet text is a plain query (SELECT or TRANSFORM-free read); false for statements
// that would change anything: anything but a SELECT, SELECT ... INTO, a second statement after
// a ;, or a text that does not tokenize.
bool IsReadOnlyQuery(std::string_view jet);

// Registers the Jet functions on a connection: UCase, LCase, Trim, LTrim, RTrim, Left, Right,
// Mid, Len, InStr, Val, IIf, Nz, Str, CStr, CInt, CLng, CDbl, CDate, Int, Fix, Format, IsNull,
// Switch, Choose, Space, String, the date functions (DateAdd, DateDiff, DatePart, DateSerial,
// TimeSerial, DateValue, TimeValue, Year, Month, Day, Hour, Minute, Second, Weekday,
// WeekdayName, MonthName), the aggregates First and Last, the operator functions jet_like,
// jet_concat, jet_add, jet_pow, jet_intdiv, jet_mod, and the text collation (below). Also makes
// "double quotes" in statements name columns only (SQLite would otherwise read "NOSUCH" as a
// text when no column has that name), so that a misspelt [name] fails by name. Throws
// DatabaseError when SQLite refuses.
void RegisterJetFunctions(sqlite3* db);

// The subtype the date functions (DateAdd, DateSerial, CDate, ...) give their answers, so that
// a recordset reads a date selected straight from one as a date, not as a number.
inline constexpr unsigned kDateSubtype = 'D';

// The collation of text: the name the schema's text columns declare, so that databases built
// before it (and by tools that know only SQLite's own NOCASE) still open.
inline constexpr const char* kJetCollation = "NOCASE";

// Replaces NOCASE on the connection with Jet's text order (jet::CompareFolded): case folded for
// every Unicode letter, so "É" = "é" as "E" = "e". Whatever builds a database with NOCASE indexes
// registers it before the first CREATE INDEX or INSERT, so that the indexes are in the order
// the readers use; a file built without it is put in order by REINDEX NOCASE. Throws
// DatabaseError when SQLite refuses.
void RegisterJetCollation(sqlite3* db);

// The date serial (days since 1899-12-30) of a calendar date and time. Months and days out of
// range carry over (month 13 is January of the next year).
double DateSerialOf(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

}  // namespace vantprint
