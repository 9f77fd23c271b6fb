/*
 * Turns SQLite function arguments into Jet's text, numbers, whole numbers, dates and truths, and
 * sets answers and errors on the context. NumberOf underlies CountOf and TruthOf, and both
 * NumberOf and DateOf read a text argument through TextOf before parsing it. A reader that gives
 * nothing after a failure has already called sqlite3_result_error, so its caller only needs to
 * return. RegisterFunction adds one callback to a connection and throws when SQLite refuses it.
 */
#include "data/jet_args.h"

#include <cmath>

#include "data/database_error.h"
#include "data/jet_date.h"
#include "data/jet_text.h"
#include "data/value.h"

namespace vantprint::jet {

bool IsNullArg(sqlite3_value* v) {
  return sqlite3_value_type(v) == SQLITE_NULL;
}

std::optional<std::string> TextOf(sqlite3_value* v) {
  switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
      return std::nullopt;
    case SQLITE_INTEGER:
      return std::to_string(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
      return NumberText(sqlite3_value_double(v));
    default:
      // Text and blob values land here; the length comes from sqlite3_value_bytes, so the text is
      // not cut at a zero byte.
      return std::string(reinterpret_cast<const char*>(sqlite3_value_text(v)),
                         static_cast<size_t>(sqlite3_value_bytes(v)));
  }
}

std::optional<double> NumberOf(sqlite3_context* ctx, sqlite3_value* v, const char* function) {
  switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
      return std::nullopt;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
      return sqlite3_value_double(v);
    default:
      break;
  }
  // Only text or blob values reach this point, so TextOf gives a value and the dereference holds.
  std::optional<std::string> text = TextOf(v);
  if (std::optional<double> n = ParseNumber(*text)) return n;
  std::string upper = UpperText(*text);
  // Jet's True is -1; the comparison is on the upper-cased text, so "true" and "True" both give
  // -1.
  if (upper == "TRUE") return -1.0;
  if (upper == "FALSE") return 0.0;
  sqlite3_result_error(ctx, (std::string("Type mismatch in ") + function).c_str(), -1);
  return std::nullopt;
}

void ResultText(sqlite3_context* ctx, const std::string& text) {
  sqlite3_result_text(ctx, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void Fail(sqlite3_context* ctx, const char* function, const char* why) {
  sqlite3_result_error(ctx, (std::string(why) + " in " + function).c_str(), -1);
}

std::optional<long long> CountOf(sqlite3_context* ctx, sqlite3_value* v, const char* function) {
  std::optional<double> n = NumberOf(ctx, v, function);
  if (!n) return std::nullopt;
  double r = RoundHalfEven(*n);
  // The range of a 32-bit Long, checked after rounding, so a value that rounds past 2147483647
  // fails with "Overflow" as in "Overflow in DateAdd".
  if (r < -2147483648.0 || r > 2147483647.0) {
    Fail(ctx, function, "Overflow");
    return std::nullopt;
  }
  return static_cast<long long>(r);
}

std::optional<double> DateOf(sqlite3_context* ctx, sqlite3_value* v, const char* function) {
  int type = sqlite3_value_type(v);
  if (type == SQLITE_NULL) return std::nullopt;
  if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) return sqlite3_value_double(v);
  std::string text = *TextOf(v);
  // A date is tried before a number, so "3/1/2027" is a date serial, while "2027" is not a date
  // (it has no three parts) and is read as the number 2027.
  if (std::optional<double> serial = ParseDateLiteral(text)) return serial;
  if (std::optional<double> n = ParseNumber(text)) return n;
  Fail(ctx, function, "Type mismatch");
  return std::nullopt;
}

std::optional<bool> TruthOf(sqlite3_context* ctx, sqlite3_value* v, const char* function) {
  // Null counts as false here rather than giving nothing, so an optional flag passed as Null reads
  // as not set.
  if (IsNullArg(v)) return false;
  std::optional<double> n = NumberOf(ctx, v, function);
  if (!n) return std::nullopt;
  return *n != 0;
}

void ResultNumber(sqlite3_context* ctx, double v) {
  // Whole values under 9.2e18 in magnitude fit an int64 and go out as integers (3.0 gives 3); 2.5,
  // NaN, infinities and larger values stay reals.
  if (v == std::trunc(v) && std::fabs(v) < 9.2e18) {
    sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(v));
  } else {
    sqlite3_result_double(ctx, v);
  }
}

void RegisterFunction(sqlite3* db, const char* name, int argc,
                      void (*call)(sqlite3_context*, int, sqlite3_value**), bool withSubtype) {
  int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
#ifdef SQLITE_RESULT_SUBTYPE
  if (withSubtype) flags |= SQLITE_RESULT_SUBTYPE;  // newer SQLite asks for it to be declared
#else
  (void)withSubtype;
#endif
  // No user data or destructor is passed, and argc fixes one arity, so a name taking several
  // argument counts is registered once per count.
  int rc =
      sqlite3_create_function_v2(db, name, argc, flags, nullptr, call, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    throw DatabaseError(std::string("Cannot register the query function ") + name + ": " +
                        sqlite3_errmsg(db));
  }
}

}  // namespace vantprint::jet
