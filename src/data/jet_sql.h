// Jet SQL to SQLite SQL. A tokenizer walks the text once: string literals are kept whole,
// double-quoted strings become single-quoted, LIKE patterns take SQL wildcards, True and False
// become -1 and 0, DISTINCTROW becomes DISTINCT, & becomes ||, [names] and #dates# are rewritten.
// The Jet functions (UCase, Left, Mid, IIf, Nz, ...) are SQLite functions of the same names,
// registered on every connection.
#pragma once

#include <string>
#include <string_view>

#include "data/database_error.h"

struct sqlite3;

namespace vantprint {

// Translates one statement. Throws DatabaseError naming the query when it cannot.
std::string TranslateJetSql(std::string_view jet);

// True when the Jet text is a plain query (SELECT or TRANSFORM-free read); false for statements
// that would change anything.
bool IsReadOnlyQuery(std::string_view jet);

// Registers the Jet functions on a connection.
void RegisterJetFunctions(sqlite3* db);

// The date serial (days since 1899-12-30) of a calendar date and time.
double DateSerialOf(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

}  // namespace vantprint
