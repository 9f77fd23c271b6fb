// How the Jet functions read their arguments and give their answers, shared by the text, number
// and date functions. A function that fails sets the error on the context (Jet's message and the
// function's name) and the reader gives nothing; a Null argument also gives nothing, without an
// error, so that the answer is Null.
#pragma once

#include <sqlite3.h>

#include <optional>
#include <string>

namespace vantprint::jet {

bool IsNullArg(sqlite3_value* v);

// The value as Jet's text: numbers in their usual decimal form; nothing for Null.
std::optional<std::string> TextOf(sqlite3_value* v);

// The value as a number; a text must spell one whole ("True" and "False" are -1 and 0). Other
// texts fail with "Type mismatch".
std::optional<double> NumberOf(sqlite3_context* ctx, sqlite3_value* v, const char* function);

// A whole-number argument, rounded half to even as Jet does; fails with "Overflow" past a Long.
std::optional<long long> CountOf(sqlite3_context* ctx, sqlite3_value* v, const char* function);

// A date argument as a date serial: a number is one; a text must read as a date ("3/1/2027",
// "March 1, 2027 7:00 PM") or a number. Other texts fail with "Type mismatch".
std::optional<double> DateOf(sqlite3_context* ctx, sqlite3_value* v, const char* function);

// Jet's truth of a value: not Null and not 0.
std::optional<bool> TruthOf(sqlite3_context* ctx, sqlite3_value* v, const char* function);

void ResultText(sqlite3_context* ctx, const std::string& text);
// A number as Jet gives it: whole numbers as integers, others as reals.
void ResultNumber(sqlite3_context* ctx, double v);
void Fail(sqlite3_context* ctx, const char* function, const char* why);

// Jet's message for an argument out of its range.
inline constexpr const char* kInvalidArgument = "Invalid procedure call or argument";

// Registers the date functions (jet_date_functions.cpp) and the others (jet_more_functions.cpp).
void RegisterDateFunctions(sqlite3* db);
void RegisterMoreFunctions(sqlite3* db);

// Registers one function for UTF-8 text, deterministic (giving its answers a subtype when
// withSubtype); throws DatabaseError naming it.
void RegisterFunction(sqlite3* db, const char* name, int argc,
                      void (*call)(sqlite3_context*, int, sqlite3_value**),
                      bool withSubtype = false);

}  // namespace vantprint::jet
