// The Jet functions of numbers, choices and repeated characters, and the aggregates First and
// Last, as SQLite functions.
#include <sqlite3.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "data/jet_args.h"
#include "data/jet_sql.h"
#include "data/jet_text.h"

namespace vantprint::jet {

namespace {

// Int rounds down (Int(-2.5) is -3), Fix toward zero (Fix(-2.5) is -2); a whole number stays.
template <bool kTowardZero>
void Whole(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER) return sqlite3_result_value(ctx, argv[0]);
  auto n = NumberOf(ctx, argv[0], kTowardZero ? "Fix" : "Int");
  if (!n) return;
  sqlite3_result_double(ctx, kTowardZero ? std::trunc(*n) : std::floor(*n));
}

// Switch(condition1, value1, condition2, value2, ...): the value of the first true condition;
// Null when none is.
void Switch(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (argc == 0 || argc % 2 != 0) return Fail(ctx, "Switch", kInvalidArgument);
  for (int i = 0; i < argc; i += 2) {
    std::optional<bool> truth = TruthOf(ctx, argv[i], "Switch");
    if (!truth) return;
    if (*truth) return sqlite3_result_value(ctx, argv[i + 1]);
  }
}

// Choose(index, choice1, choice2, ...): the index-th choice (index rounded to a whole number);
// Null when there is no such choice.
void Choose(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (argc < 2) return Fail(ctx, "Choose", kInvalidArgument);
  if (IsNullArg(argv[0])) return;
  auto index = CountOf(ctx, argv[0], "Choose");
  if (!index || *index < 1 || *index >= argc) return;
  sqlite3_result_value(ctx, argv[*index]);
}

// Space(n): n blanks.
void Space(sqlite3_context* ctx, int, sqlite3_value** argv) {
  auto n = CountOf(ctx, argv[0], "Space");
  if (!n) return;
  if (*n < 0) return Fail(ctx, "Space", kInvalidArgument);
  ResultText(ctx, std::string(static_cast<size_t>(*n), ' '));
}

// The characters codes 128 to 159 stand for in the Windows Latin-1 code page that character
// codes in Jet refer to (the others are Unicode's own).
constexpr std::array<char32_t, 32> kCodePage1252 = {
    0x20AC, 0x81,   0x201A, 0x192,  0x201E, 0x2026, 0x2020, 0x2021, 0x2C6,  0x2030, 0x160,
    0x2039, 0x152,  0x8D,   0x17D,  0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x2DC,  0x2122, 0x161,  0x203A, 0x153,  0x9D,   0x17E,  0x178};

// String(n, character): the character n times; a text gives its first character, a number is
// a character code (taken Mod 256).
void String(sqlite3_context* ctx, int, sqlite3_value** argv) {
  auto n = CountOf(ctx, argv[0], "String");
  if (!n) return;
  if (*n < 0) return Fail(ctx, "String", kInvalidArgument);
  char32_t c = 0;
  int type = sqlite3_value_type(argv[1]);
  if (type == SQLITE_NULL) return;
  if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
    auto code = CountOf(ctx, argv[1], "String");
    if (!code) return;
    long long byte = ((*code % 256) + 256) % 256;
    c = byte >= 128 && byte < 160 ? kCodePage1252[static_cast<size_t>(byte - 128)]
                                  : static_cast<char32_t>(byte);
  } else {
    std::u32string text = Decode(*TextOf(argv[1]));
    if (text.empty()) return Fail(ctx, "String", kInvalidArgument);
    c = text.front();
  }
  ResultText(ctx, Encode(std::u32string(static_cast<size_t>(*n), c)));
}

// First and Last: the value of the first (last) row of the group, Null or not.
struct Kept {
  sqlite3_value* value;
  bool seen;
};

template <bool kLast>
void KeepStep(sqlite3_context* ctx, int, sqlite3_value** argv) {
  auto* kept = static_cast<Kept*>(sqlite3_aggregate_context(ctx, sizeof(Kept)));
  if (!kept) return sqlite3_result_error_nomem(ctx);
  if (kept->seen && !kLast) return;
  sqlite3_value_free(kept->value);
  kept->value = sqlite3_value_dup(argv[0]);
  kept->seen = true;
  if (!kept->value) sqlite3_result_error_nomem(ctx);
}

void KeepFinal(sqlite3_context* ctx) {
  auto* kept = static_cast<Kept*>(sqlite3_aggregate_context(ctx, 0));
  if (!kept || !kept->value) return sqlite3_result_null(ctx);
  sqlite3_result_value(ctx, kept->value);
  sqlite3_value_free(kept->value);
  kept->value = nullptr;
}

void RegisterAggregate(sqlite3* db, const char* name,
                       void (*step)(sqlite3_context*, int, sqlite3_value**)) {
  if (sqlite3_create_function_v2(db, name, 1, SQLITE_UTF8 | SQLITE_INNOCUOUS, nullptr, nullptr,
                                 step, KeepFinal, nullptr) != SQLITE_OK) {
    throw DatabaseError(std::string("Cannot register the query function ") + name + ": " +
                        sqlite3_errmsg(db));
  }
}

}  // namespace

void RegisterMoreFunctions(sqlite3* db) {
  RegisterFunction(db, "Int", 1, Whole<false>);
  RegisterFunction(db, "Fix", 1, Whole<true>);
  RegisterFunction(db, "Switch", -1, Switch);
  RegisterFunction(db, "Choose", -1, Choose);
  RegisterFunction(db, "Space", 1, Space);
  RegisterFunction(db, "String", 2, String);
  RegisterAggregate(db, "First", KeepStep<false>);
  RegisterAggregate(db, "Last", KeepStep<true>);
}

}  // namespace vantprint::jet
