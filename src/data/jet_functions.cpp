// The Jet functions as SQLite functions. Names are case-blind in SQL (UCase, ucase, UCASE).
// Text is measured in characters, not UTF-8 bytes; numbers become text as Jet writes them (12,
// 2.5); Null in gives Null out where Jet would answer Null or fail on it.
#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <string>

#include "data/jet_args.h"
#include "data/jet_format.h"
#include "data/jet_like.h"
#include "data/jet_sql.h"
#include "data/jet_text.h"
#include "data/value.h"

namespace vantprint {

namespace {

using namespace jet;

void UCase(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (auto s = TextOf(argv[0])) ResultText(ctx, UpperText(*s));
}

void LCase(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (auto s = TextOf(argv[0])) ResultText(ctx, LowerText(*s));
}

// Jet's Trim functions take off blanks (spaces) only.
template <bool kLeft, bool kRight>
void TrimBlanks(sqlite3_context* ctx, int, sqlite3_value** argv) {
  auto s = TextOf(argv[0]);
  if (!s) return;
  size_t b = 0, e = s->size();
  if (kLeft) {
    while (b < e && (*s)[b] == ' ') ++b;
  }
  if (kRight) {
    while (e > b && (*s)[e - 1] == ' ') --e;
  }
  ResultText(ctx, s->substr(b, e - b));
}

// Left, Right and Mid share the character slicing.
void Slice(sqlite3_context* ctx, const std::string& s, long long start, long long count) {
  std::u32string chars = Decode(s);
  long long size = static_cast<long long>(chars.size());
  if (start >= size || count <= 0) {
    ResultText(ctx, "");
    return;
  }
  ResultText(ctx, Encode(std::u32string_view(chars).substr(static_cast<size_t>(start),
                                                           static_cast<size_t>(count))));
}

void Left(sqlite3_context* ctx, int, sqlite3_value** argv) {
  auto s = TextOf(argv[0]);
  auto n = CountOf(ctx, argv[1], "Left");
  if (!s || !n) return;
  if (*n < 0) return Fail(ctx, "Left", "Invalid procedure call or argument");
  Slice(ctx, *s, 0, *n);
}

void Right(sqlite3_context* ctx, int, sqlite3_value** argv) {
  auto s = TextOf(argv[0]);
  auto n = CountOf(ctx, argv[1], "Right");
  if (!s || !n) return;
  if (*n < 0) return Fail(ctx, "Right", "Invalid procedure call or argument");
  long long size = static_cast<long long>(Decode(*s).size());
  Slice(ctx, *s, std::max(0LL, size - *n), *n);
}

// Mid(text, start[, length]): start counts from 1.
void Mid(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  auto s = TextOf(argv[0]);
  auto start = CountOf(ctx, argv[1], "Mid");
  std::optional<long long> length = LLONG_MAX;
  if (argc == 3) length = CountOf(ctx, argv[2], "Mid");
  if (!s || !start || !length) return;
  if (*start < 1 || *length < 0) return Fail(ctx, "Mid", "Invalid procedure call or argument");
  Slice(ctx, *s, *start - 1, *length);
}

void Len(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (auto s = TextOf(argv[0])) {
    sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(Decode(*s).size()));
  }
}

// InStr([start,] text, sought[, compare]): the 1-based place of sought at or after start, 0
// when it is not there. Compares without regard to case (compare 1, the default for queries)
// or exactly (compare 0).
void InStr(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  long long start = 1;
  int first = 0;
  if (argc >= 3) {
    auto s = CountOf(ctx, argv[0], "InStr");
    if (!s) return;
    start = *s;
    first = 1;
  }
  bool caseBlind = true;
  if (argc == 4) {
    auto mode = CountOf(ctx, argv[3], "InStr");
    if (!mode) return;
    caseBlind = *mode != 0;
  }
  auto text = TextOf(argv[first]);
  auto sought = TextOf(argv[first + 1]);
  if (!text || !sought) return;
  if (start < 1) return Fail(ctx, "InStr", "Invalid procedure call or argument");
  std::u32string t = Decode(*text), k = Decode(*sought);
  if (caseBlind) {
    for (char32_t& c : t) c = FoldChar(c);
    for (char32_t& c : k) c = FoldChar(c);
  }
  long long size = static_cast<long long>(t.size());
  if (t.empty() || start > size) return sqlite3_result_int64(ctx, 0);
  if (k.empty()) return sqlite3_result_int64(ctx, start);
  size_t at = t.find(k, static_cast<size_t>(start - 1));
  sqlite3_result_int64(ctx, at == std::u32string::npos ? 0 : static_cast<sqlite3_int64>(at) + 1);
}

void Val(sqlite3_context* ctx, int, sqlite3_value** argv) {
  int type = sqlite3_value_type(argv[0]);
  if (type == SQLITE_NULL) return;
  if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
    return sqlite3_result_double(ctx, sqlite3_value_double(argv[0]));
  }
  sqlite3_result_double(ctx, LeadingNumber(*TextOf(argv[0])));
}

// IIf(condition, if true, if false): Null and 0 are false.
void IIf(sqlite3_context* ctx, int, sqlite3_value** argv) {
  bool truth = false;
  if (!IsNullArg(argv[0])) {
    auto n = NumberOf(ctx, argv[0], "IIf");
    if (!n) return;
    truth = *n != 0;
  }
  sqlite3_result_value(ctx, argv[truth ? 1 : 2]);
}

// Nz(value[, if null]): in a query a Null without a replacement becomes "".
void Nz(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (!IsNullArg(argv[0])) return sqlite3_result_value(ctx, argv[0]);
  if (argc == 2) return sqlite3_result_value(ctx, argv[1]);
  ResultText(ctx, "");
}

// Str: a number with a leading blank when it is not negative; no 0 before the point (" .5").
void Str(sqlite3_context* ctx, int, sqlite3_value** argv) {
  auto n = NumberOf(ctx, argv[0], "Str");
  if (!n) return;
  std::string text = NumberText(*n);
  if (text.rfind("0.", 0) == 0) text.erase(0, 1);
  if (text.rfind("-0.", 0) == 0) text.erase(1, 1);
  ResultText(ctx, *n < 0 ? text : " " + text);
}

void CStr(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (auto s = TextOf(argv[0])) ResultText(ctx, *s);
}

template <long long kMin, long long kMax>
void ToWhole(sqlite3_context* ctx, int, sqlite3_value** argv) {
  const char* name = kMax == 32767 ? "CInt" : "CLng";
  auto n = NumberOf(ctx, argv[0], name);
  if (!n) return;
  double r = RoundHalfEven(*n);
  if (r < static_cast<double>(kMin) || r > static_cast<double>(kMax)) {
    return Fail(ctx, name, "Overflow");
  }
  sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(r));
}

void CDbl(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (auto n = NumberOf(ctx, argv[0], "CDbl")) sqlite3_result_double(ctx, *n);
}

// Format(value[, format[, first day of week[, first week of year]]]): numbers, date serials and
// texts (see FormatValue). Registered for any count of arguments, so that SQLite's own format()
// (printf) never answers a Jet call.
void Format(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (argc < 1 || argc > 4) return Fail(ctx, "Format", "Wrong number of arguments");
  FormatInput input;
  switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL:
      break;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
      input.kind = FormatInput::Kind::Number;
      input.number = sqlite3_value_double(argv[0]);
      break;
    default:
      input.kind = FormatInput::Kind::Text;
      input.text = *TextOf(argv[0]);
  }
  std::string format = argc >= 2 ? TextOf(argv[1]).value_or("") : "";
  std::optional<long long> firstDay = 1, firstWeek = 1;
  if (argc >= 3 && !IsNullArg(argv[2])) firstDay = CountOf(ctx, argv[2], "Format");
  if (argc >= 4 && !IsNullArg(argv[3])) firstWeek = CountOf(ctx, argv[3], "Format");
  if (!firstDay || !firstWeek) return;
  if (*firstDay < 0 || *firstDay > 7 || *firstWeek < 0 || *firstWeek > 3) {
    return Fail(ctx, "Format", kInvalidArgument);
  }
  std::optional<std::string> text =
      FormatValue(input, format, static_cast<int>(*firstDay), static_cast<int>(*firstWeek));
  if (text) ResultText(ctx, *text);
}

void IsNull(sqlite3_context* ctx, int, sqlite3_value** argv) {
  sqlite3_result_int(ctx, IsNullArg(argv[0]) ? -1 : 0);
}

// jet_like(pattern, text): Jet's LIKE for the patterns SQLite's LIKE cannot run.
void Like(sqlite3_context* ctx, int, sqlite3_value** argv) {
  auto pattern = TextOf(argv[0]);
  auto text = TextOf(argv[1]);
  if (!pattern || !text) return;
  std::optional<bool> match = JetLike(*text, *pattern);
  if (!match) return Fail(ctx, "LIKE", "Invalid pattern string");
  sqlite3_result_int(ctx, *match ? 1 : 0);
}

// jet_concat(a, b, ...): Jet's &. Null counts as ""; all Null gives Null.
void Concat(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  std::string out;
  bool any = false;
  for (int i = 0; i < argc; ++i) {
    if (auto s = TextOf(argv[i])) {
      out += *s;
      any = true;
    }
  }
  if (any) ResultText(ctx, out);
}

// jet_add(a, b): Jet's + where a side may be text. Two texts are joined; otherwise the sides
// are added as numbers. Null on either side gives Null.
void Add(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (IsNullArg(argv[0]) || IsNullArg(argv[1])) return;
  auto isText = [](sqlite3_value* v) {
    int t = sqlite3_value_type(v);
    return t == SQLITE_TEXT || t == SQLITE_BLOB;
  };
  if (isText(argv[0]) && isText(argv[1]))
    return ResultText(ctx, *TextOf(argv[0]) + *TextOf(argv[1]));
  if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER &&
      sqlite3_value_type(argv[1]) == SQLITE_INTEGER) {
    sqlite3_int64 sum = 0;
    if (!__builtin_add_overflow(sqlite3_value_int64(argv[0]), sqlite3_value_int64(argv[1]), &sum)) {
      return sqlite3_result_int64(ctx, sum);
    }
  }
  auto a = NumberOf(ctx, argv[0], "+");
  if (!a) return;
  auto b = NumberOf(ctx, argv[1], "+");
  if (!b) return;
  sqlite3_result_double(ctx, *a + *b);
}

void Pow(sqlite3_context* ctx, int, sqlite3_value** argv) {
  auto a = NumberOf(ctx, argv[0], "^");
  if (!a) return;
  auto b = NumberOf(ctx, argv[1], "^");
  if (!b) return;
  sqlite3_result_double(ctx, std::pow(*a, *b));
}

// jet_intdiv(a, b) and jet_mod(a, b): Jet's \ and Mod. Both operands are rounded to whole
// numbers (half to even) first; the quotient is truncated toward zero and the remainder takes
// the sign of the dividend. Null on either side gives Null; dividing by 0 fails.
template <bool kRemainder>
void WholeDivision(sqlite3_context* ctx, int, sqlite3_value** argv) {
  const char* name = kRemainder ? "Mod" : "\\";
  if (IsNullArg(argv[0]) || IsNullArg(argv[1])) return;
  auto a = CountOf(ctx, argv[0], name);
  if (!a) return;
  auto b = CountOf(ctx, argv[1], name);
  if (!b) return;
  if (*b == 0) return Fail(ctx, name, "Division by zero");
  sqlite3_result_int64(ctx, kRemainder ? *a % *b : *a / *b);
}

struct JetFunction {
  const char* name;
  int argc;  // -1: any number
  void (*call)(sqlite3_context*, int, sqlite3_value**);
};

constexpr JetFunction kFunctions[] = {
    {"UCase", 1, UCase},
    {"LCase", 1, LCase},
    {"Trim", 1, TrimBlanks<true, true>},
    {"LTrim", 1, TrimBlanks<true, false>},
    {"RTrim", 1, TrimBlanks<false, true>},
    {"Left", 2, Left},
    {"Right", 2, Right},
    {"Mid", 2, Mid},
    {"Mid", 3, Mid},
    {"Len", 1, Len},
    {"InStr", 2, InStr},
    {"InStr", 3, InStr},
    {"InStr", 4, InStr},
    {"Val", 1, Val},
    {"IIf", 3, IIf},
    {"Nz", 1, Nz},
    {"Nz", 2, Nz},
    {"Str", 1, Str},
    {"CStr", 1, CStr},
    {"CInt", 1, ToWhole<-32768, 32767>},
    {"CLng", 1, ToWhole<-2147483648LL, 2147483647LL>},
    {"CDbl", 1, CDbl},
    {"Format", -1, Format},
    {"IsNull", 1, IsNull},
    {"jet_like", 2, Like},
    {"jet_concat", -1, Concat},
    {"jet_add", 2, Add},
    {"jet_pow", 2, Pow},
    {"jet_intdiv", 2, WholeDivision<false>},
    {"jet_mod", 2, WholeDivision<true>},
};

}  // namespace

void RegisterJetFunctions(sqlite3* db) {
  // Translated [names] are "names": with SQLite's default a "name" that is no column silently
  // becomes the text 'name', so a misspelt column would print its own name instead of failing.
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  RegisterJetCollation(db);
  for (const JetFunction& f : kFunctions) jet::RegisterFunction(db, f.name, f.argc, f.call);
  jet::RegisterDateFunctions(db);
  jet::RegisterMoreFunctions(db);
}

}  // namespace vantprint
