// The translator reads the tokens once, left to right. Clause words (SELECT, FROM, ORDER BY...)
// are copied; between them every expression is parsed with Jet's operator precedence and written
// back in SQLite's, with parentheses only where SQLite would group the operands differently.
#include "data/jet_sql.h"
#include "data/sql_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <vector>

#include "data/jet_date.h"
#include "data/jet_lexer.h"

namespace vantprint {

namespace {

using jet::IsSymbol;
using jet::IsWord;
using jet::Token;
using jet::TokenKind;
using jet::Upper;

// SQLite's precedence levels, loosest first.
enum Prec : int {
  kOr = 1,
  kAnd,
  kNot,
  kEquality,  // = <> IS IN LIKE BETWEEN
  kRelational,
  kBitwise,
  kAdditive,
  kMultiplicative,
  kConcat,
  kUnary,
  kPrimary,
};

// Words that never begin an operand: clause words and the word operators. LEFT and RIGHT are
// here only before JOIN or OUTER; elsewhere they are the functions or a column.
constexpr std::array kReserved = {
    "ALL",       "AND",         "AS",         "ASC",         "BETWEEN", "BY",     "CROSS",
    "DELETE",    "DESC",        "DISTINCT",   "DISTINCTROW", "EQV",     "FROM",   "GROUP",
    "HAVING",    "IMP",         "IN",         "INNER",       "INSERT",  "INTO",   "IS",
    "JOIN",      "LIKE",        "MOD",        "ON",          "OPTION",  "OR",     "ORDER",
    "OUTER",     "OWNERACCESS", "PARAMETERS", "PERCENT",     "PIVOT",   "SELECT", "SET",
    "TRANSFORM", "UNION",       "UPDATE",     "VALUES",      "WHERE",   "WITH",   "XOR",
};

// SQLite keywords that cannot stand bare as a column name; a Jet query may use them so.
constexpr std::array kNotBareInSqlite = {
    "ADD",       "ALTER",       "AUTOINCREMENT", "CASE",      "CAST",    "CHECK",
    "COLLATE",   "COMMIT",      "CONSTRAINT",    "CREATE",    "DEFAULT", "DEFERRABLE",
    "DROP",      "ELSE",        "ESCAPE",        "EXCEPT",    "FOREIGN", "INDEX",
    "INTERSECT", "ISNULL",      "LIMIT",         "NOTHING",   "NOTNULL", "NULLS",
    "PRIMARY",   "RAISE",       "REFERENCES",    "RETURNING", "TABLE",   "THEN",
    "TO",        "TRANSACTION", "UNIQUE",        "USING",     "WHEN",
};

// Names SQLite's grammar does not take as a function name unless quoted.
constexpr std::array kNotFunctionInSqlite = {"CROSS", "FULL",    "INNER", "ISNULL",
                                             "LEFT",  "NATURAL", "OUTER", "RIGHT"};

// Functions whose SQLite namesakes mean something else: Date() would give ISO text where the
// project holds date serials.
constexpr std::array kUnsupportedFunctions = {"DATE", "NOW", "TIME"};

// Jet functions that always give text (so that + beside them joins text, as Jet's + does).
constexpr std::array kTextFunctions = {"CSTR",  "FORMAT", "LCASE", "LEFT", "LTRIM", "MID",
                                       "RIGHT", "RTRIM",  "STR",   "TRIM", "UCASE"};

template <size_t N>
bool Listed(const std::array<const char*, N>& list, std::string_view upper) {
  return std::any_of(list.begin(), list.end(), [&](const char* w) { return upper == w; });
}

struct Expr {
  std::string lead;  // the blanks written before it
  std::string body;
  int prec = kPrimary;
  bool text = false;                   // certainly text-valued
  std::optional<std::string> literal;  // the value, when the expression is one string literal
  bool Empty() const { return body.empty(); }
};

Expr Leaf(std::string_view lead, std::string body, int prec = kPrimary) {
  Expr e;
  e.lead = lead;
  e.body = std::move(body);
  e.prec = prec;
  return e;
}

bool IsWordByte(char c) {
  return static_cast<unsigned char>(c) >= 0x80 || c == '_' || c == '$' || (c >= '0' && c <= '9') ||
         (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.';
}

// Appends a piece, keeping it from fusing with what is before: - - would open a comment, two
// words or a number and a word would read as one, two quoted texts as one with a quote inside.
void Append(std::string& out, std::string_view piece) {
  if (!out.empty() && !piece.empty()) {
    char a = out.back(), b = piece.front();
    if ((a == '-' && b == '-') || (a == '/' && b == '*') || (IsWordByte(a) && IsWordByte(b)) ||
        (a == '\'' && b == '\'') || (a == '"' && b == '"')) {
      out += ' ';
    }
  }
  out += piece;
}

// The operand's text, in parentheses when SQLite would otherwise bind it differently.
std::string Operand(const Expr& e, int prec, bool rightSide = false) {
  bool paren = e.prec < prec || (rightSide && e.prec == prec && e.prec != kPrimary);
  return paren ? "(" + e.body + ")" : e.body;
}

std::string SqlString(std::string_view value) {
  std::string out = "'";
  for (char c : value) {
    out += c;
    if (c == '\'') out += '\'';
  }
  return out + "'";
}

std::string SerialText(double serial) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, serial);
  std::string text(buf, end);
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

// A LIKE pattern SQLite's own LIKE runs the same way: only * and ? as wildcards and only ASCII
// (SQLite folds case for ASCII letters only).
bool SqliteCanMatch(std::string_view pattern) {
  return std::none_of(pattern.begin(), pattern.end(), [](char c) {
    return c == '[' || c == '#' || static_cast<unsigned char>(c) >= 0x80;
  });
}

// The pattern in SQLite's wildcards; % _ and \ escaped with \ when the pattern holds % or _.
std::string SqlitePattern(std::string_view pattern, bool& escaped) {
  escaped = pattern.find_first_of("%_") != std::string_view::npos;
  std::string out;
  for (char c : pattern) {
    if (c == '*') {
      out += '%';
    } else if (c == '?') {
      out += '_';
    } else {
      if (escaped && (c == '%' || c == '_' || c == '\\')) out += '\\';
      out += c;
    }
  }
  return out;
}

class Translator {
 public:
  explicit Translator(std::string_view jet) : jet_(jet), tokens_(jet::Tokenize(jet)) {}

  std::string Run() { return Sequence(); }

 private:
  const Token* Peek(size_t ahead = 0) const {
    return pos_ + ahead < tokens_.size() ? &tokens_[pos_ + ahead] : nullptr;
  }
  bool PeekWord(std::string_view upper, size_t ahead = 0) const {
    const Token* t = Peek(ahead);
    return t && IsWord(*t, upper);
  }
  bool PeekSymbol(std::string_view symbol, size_t ahead = 0) const {
    const Token* t = Peek(ahead);
    return t && IsSymbol(*t, symbol);
  }
  const Token& Take() { return tokens_[pos_++]; }
  [[noreturn]] void Fail(std::string_view reason) const { jet::FailTranslation(reason, jet_); }

  // Counts the parentheses and prefix operators open around the parser, so that a text of
  // thousands of ( or - is refused instead of exhausting the stack.
  class Nesting {
   public:
    explicit Nesting(Translator& t) : t_(t) {
      if (++t_.nesting_ > kMaxNesting) t_.Fail("The query nests too deeply");
    }
    ~Nesting() { --t_.nesting_; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

   private:
    static constexpr int kMaxNesting = 200;
    Translator& t_;
  };

  bool IsReservedAt(size_t ahead) const {
    const Token* t = Peek(ahead);
    if (!t || t->kind != TokenKind::Word) return false;
    std::string upper = Upper(t->text);
    if (upper == "LEFT" || upper == "RIGHT") {
      return PeekWord("JOIN", ahead + 1) || PeekWord("OUTER", ahead + 1);
    }
    return Listed(kReserved, upper);
  }

  // Clauses, commas and expressions up to a ) that closes the enclosing ( or the end. A SELECT
  // TOP n at this level becomes LIMIT n at the end of its statement.
  std::string Sequence() {
    std::string out, limit, previous;
    auto flushLimit = [&] {
      if (!limit.empty()) out += " LIMIT " + limit;
      limit.clear();
    };
    while (const Token* t = Peek()) {
      if (IsSymbol(*t, ")")) {
        if (depth_ == 0) Fail("A ) without its (");
        break;
      }
      if (IsSymbol(*t, ";")) {
        flushLimit();
        Append(out, t->space);
        out += ';';
        Take();
        previous.clear();
        continue;
      }
      if (t->kind == TokenKind::Word) {
        std::string upper = Upper(t->text);
        // SELECT TOP 5 ... is the clause; SELECT TOP, LEFT FROM FORMS names columns.
        if (upper == "TOP" && Peek(1) && Peek(1)->kind == TokenKind::Number &&
            (previous == "SELECT" || previous == "DISTINCT" || previous == "DISTINCTROW" ||
             previous == "ALL")) {
          Take();
          const Token& n = Take();
          if (n.text.find_first_not_of("0123456789") != std::string_view::npos) {
            Fail("TOP must be followed by a whole number");
          }
          limit = std::string(n.text);
          if (PeekWord("PERCENT")) Fail("TOP n PERCENT is not supported");
          previous = "TOP";
          continue;
        }
        if (IsReservedAt(0)) {
          if (upper == "TRANSFORM" || upper == "PIVOT") {
            Fail("Crosstab queries (TRANSFORM ... PIVOT) are not supported");
          }
          if (upper == "XOR" || upper == "EQV" || upper == "IMP") {
            Fail("The operator " + upper + " is not supported");
          }
          if (upper == "UNION" && !limit.empty()) Fail("TOP in a UNION query is not supported");
          Append(out, t->space);
          Append(out, upper == "DISTINCTROW" ? std::string_view("DISTINCT") : t->text);
          previous = upper;
          Take();
          continue;
        }
      }
      Expr e = Or();
      if (e.Empty()) {  // punctuation such as , that no expression takes
        Append(out, t->space);
        Append(out, t->text);
        Take();
      } else {
        Append(out, e.lead);
        Append(out, e.body);
      }
      previous.clear();
    }
    flushLimit();
    return out;
  }

  // The left operand begins the operator's expression. It is moved, not copied, so that a long
  // chain (a OR b OR c ...) costs time in proportion to its length.
  static Expr Opening(Expr&& left, int prec) {
    Expr e;
    e.lead = std::move(left.lead);
    e.body = left.prec < prec ? "(" + left.body + ")" : std::move(left.body);
    e.prec = prec;
    return e;
  }

  Expr Binary(Expr&& left, const Token& op, std::string_view sqlOp, const Expr& right, int prec) {
    Expr e = Opening(std::move(left), prec);
    Append(e.body, op.space);
    Append(e.body, sqlOp);
    Append(e.body, right.lead);
    Append(e.body, Operand(right, prec, true));
    return e;
  }

  Expr Or() {
    Expr left = And();
    while (!left.Empty() && PeekWord("OR")) {
      const Token& op = Take();
      left = Binary(std::move(left), op, op.text, And(), kOr);
    }
    return left;
  }

  Expr And() {
    Expr left = Not();
    while (!left.Empty() && PeekWord("AND")) {
      const Token& op = Take();
      left = Binary(std::move(left), op, op.text, Not(), kAnd);
    }
    return left;
  }

  Expr Not() {
    if (!PeekWord("NOT")) return Compare();
    const Token& op = Take();
    Nesting nesting(*this);
    Expr operand = Not();
    Expr e = Leaf(op.space, std::string(op.text), kNot);
    Append(e.body, operand.lead);
    Append(e.body, Operand(operand, kNot));
    return e;
  }

  // Comparisons, IS [NOT] NULL, [NOT] LIKE, [NOT] IN, [NOT] BETWEEN: one level in Jet.
  Expr Compare() {
    Expr left = Concat();
    while (!left.Empty() && Peek()) {
      const Token& t = *Peek();
      if (t.kind == TokenKind::Symbol && (t.text == "=" || t.text == "<>" || t.text == "<" ||
                                          t.text == ">" || t.text == "<=" || t.text == ">=")) {
        const Token& op = Take();
        int prec = (op.text == "=" || op.text == "<>") ? kEquality : kRelational;
        left = Binary(std::move(left), op, op.text, Concat(), prec);
        continue;
      }
      bool negated =
          IsWord(t, "NOT") && (PeekWord("LIKE", 1) || PeekWord("IN", 1) || PeekWord("BETWEEN", 1));
      const Token& keyword = negated ? *Peek(1) : t;
      std::string word = Upper(keyword.text);
      if (keyword.kind != TokenKind::Word ||
          (word != "LIKE" && word != "IN" && word != "BETWEEN" && word != "IS")) {
        break;
      }
      std::string op;
      if (negated) {
        const Token& no = Take();
        Append(op, no.space);
        Append(op, no.text);
      }
      Append(op, keyword.space);
      Append(op, keyword.text);
      Take();
      if (word == "LIKE") {
        left = Like(left, negated, op);
        continue;
      }
      Expr e = Opening(std::move(left), kEquality);
      Append(e.body, op);
      if (word == "IS") {
        if (PeekWord("NOT")) {
          const Token& no = Take();
          Append(e.body, no.space);
          Append(e.body, no.text);
        }
        Expr right = Concat();
        Append(e.body, right.lead);
        Append(e.body, Operand(right, kRelational));
      } else if (word == "IN") {
        Expr list = Primary();
        Append(e.body, list.lead);
        Append(e.body, list.body);
      } else {  // BETWEEN low AND high
        Expr low = Concat();
        Append(e.body, low.lead);
        Append(e.body, Operand(low, kRelational));
        if (!PeekWord("AND")) Fail("BETWEEN without its AND");
        const Token& andWord = Take();
        Append(e.body, andWord.space);
        Append(e.body, andWord.text);
        Expr high = Concat();
        Append(e.body, high.lead);
        Append(e.body, Operand(high, kRelational));
      }
      left = std::move(e);
    }
    return left;
  }

  // value [NOT] LIKE pattern. A literal pattern that SQLite's LIKE matches alike is translated
  // to its wildcards (so an index on the column still serves); any other pattern is matched at
  // run time by jet_like, which follows Jet's rules exactly.
  Expr Like(const Expr& value, bool negated, const std::string& op) {
    Expr pattern = Concat();
    if (pattern.literal && SqliteCanMatch(*pattern.literal)) {
      bool escaped = false;
      std::string sqlitePattern = SqlitePattern(*pattern.literal, escaped);
      Expr e = Leaf(value.lead, Operand(value, kEquality), kEquality);
      Append(e.body, op);
      Append(e.body, pattern.lead);
      Append(e.body, SqlString(sqlitePattern));
      if (escaped) e.body += " ESCAPE '\\'";
      return e;
    }
    std::string call = "jet_like(" + pattern.body + ", " + value.body + ")";
    return negated ? Leaf(value.lead, "NOT " + call, kNot) : Leaf(value.lead, call);
  }

  // a & b & c: Jet joins the texts with Null as "", and gives Null only when all are Null.
  Expr Concat() {
    Expr first = Add();
    if (first.Empty() || !PeekSymbol("&")) return first;
    Expr e = Leaf(first.lead, "jet_concat(" + first.body);
    while (PeekSymbol("&")) {
      Take();
      e.body += ", " + Add().body;
    }
    e.body += ")";
    e.text = true;
    return e;
  }

  // Jet's + joins two texts (Null when either is Null) and adds numbers; jet_add decides at run
  // time when either side is known to be text.
  Expr Add() {
    Expr left = Modulo();
    while (!left.Empty() && (PeekSymbol("+") || PeekSymbol("-"))) {
      const Token& op = Take();
      Expr right = Modulo();
      if (op.text == "+" && (left.text || right.text)) {
        Expr e = Leaf(left.lead, "jet_add(" + left.body + ", " + right.body + ")");
        e.text = true;
        left = std::move(e);
      } else {
        left = Binary(std::move(left), op, op.text, right, kAdditive);
      }
    }
    return left;
  }

  Expr Modulo() {
    Expr left = IntegerDivision();
    while (!left.Empty() && PeekWord("MOD")) {
      const Token& op = Take();
      left = Binary(std::move(left), op, "%", IntegerDivision(), kMultiplicative);
    }
    return left;
  }

  Expr IntegerDivision() {
    Expr left = Multiply();
    while (!left.Empty() && PeekSymbol("\\")) {
      const Token& op = Take();
      Expr right = Multiply();
      Expr e = Leaf(left.lead, "CAST(" + left.body + " AS INTEGER)", kMultiplicative);
      Append(e.body, op.space);
      Append(e.body, "/");
      Append(e.body, right.lead);
      Append(e.body, "CAST(" + right.body + " AS INTEGER)");
      left = std::move(e);
    }
    return left;
  }

  // Jet's / always divides as reals (7 / 2 is 3.5); SQLite's divides integers as integers.
  Expr Multiply() {
    Expr left = Unary();
    while (!left.Empty() && (PeekSymbol("*") || PeekSymbol("/"))) {
      const Token& op = Take();
      Expr right = Unary();
      if (op.text == "*") {
        left = Binary(std::move(left), op, op.text, right, kMultiplicative);
      } else {
        Expr e = Leaf(left.lead, "CAST(" + left.body + " AS REAL)", kMultiplicative);
        Append(e.body, op.space);
        Append(e.body, "/");
        Append(e.body, right.lead);
        Append(e.body, Operand(right, kMultiplicative, true));
        left = std::move(e);
      }
    }
    return left;
  }

  Expr Unary() {
    if (!PeekSymbol("-") && !PeekSymbol("+")) return Power();
    const Token& op = Take();
    Nesting nesting(*this);
    Expr operand = Unary();
    Expr e = Leaf(op.space, std::string(op.text), kUnary);
    Append(e.body, operand.lead);
    Append(e.body, Operand(operand, kUnary));
    return e;
  }

  // a ^ b, left to right; the exponent may carry its own sign (2 ^ -1).
  Expr Power() {
    Expr left = Primary();
    while (!left.Empty() && PeekSymbol("^")) {
      Take();
      std::string sign;
      while (PeekSymbol("-") || PeekSymbol("+")) sign += Take().text;
      Expr right = Primary();
      left = Leaf(left.lead, "jet_pow(" + left.body + ", " + sign + right.body + ")");
    }
    return left;
  }

  Expr Primary() {
    const Token* t = Peek();
    if (!t) return {};
    switch (t->kind) {
      case TokenKind::Number:
        Take();
        return Leaf(t->space, std::string(t->text));
      case TokenKind::Text: {
        Take();
        std::string value = jet::TextContent(*t);
        Expr e = Leaf(t->space, SqlString(value));
        e.text = true;
        e.literal = std::move(value);
        return e;
      }
      case TokenKind::Date: {
        Take();
        std::optional<double> serial = jet::ParseDateLiteral(t->text.substr(1, t->text.size() - 2));
        if (!serial) Fail("Cannot read the date " + std::string(t->text));
        return Leaf(t->space, SerialText(*serial), *serial < 0 ? kUnary : kPrimary);
      }
      case TokenKind::Name:
        Take();
        return Qualified(Leaf(t->space, NameText(*t)));
      case TokenKind::Symbol:
        if (t->text == "(") {
          Take();
          std::string inner = Parenthesized();
          return Leaf(t->space, "(" + inner + ")");
        }
        if (t->text == "*") {  // SELECT *, COUNT(*)
          Take();
          return Leaf(t->space, "*");
        }
        return {};
      case TokenKind::Word:
        break;
    }
    if (IsReservedAt(0)) return {};
    std::string upper = Upper(t->text);
    if (upper == "TRUE" || upper == "FALSE") {
      Take();
      return upper == "TRUE" ? Leaf(t->space, "-1", kUnary) : Leaf(t->space, "0");
    }
    if (upper == "NOT") return Not();
    if (PeekSymbol("(", 1)) {
      if (upper == "EXISTS") {
        Take();
        Expr sub = Primary();
        return Leaf(t->space, std::string(t->text) + sub.lead + sub.body);
      }
      return FunctionCall();
    }
    Take();
    return Qualified(Leaf(t->space, IdentifierText(t->text)));
  }

  std::string Parenthesized() {
    Nesting nesting(*this);
    ++depth_;
    std::string inner = Sequence();
    --depth_;
    if (!PeekSymbol(")")) Fail("A ( without its )");
    inner += Take().space;
    return inner;
  }

  Expr FunctionCall() {
    const Token& nameToken = Take();
    std::string_view name = nameToken.text;
    if (name.size() > 1 && name.back() == '$') name.remove_suffix(1);  // Left$ is Left
    std::string upper = Upper(name);
    if (Listed(kUnsupportedFunctions, upper)) {
      Fail("The function " + std::string(name) + "() is not supported in queries");
    }
    Take();  // (
    std::string args = Parenthesized();
    std::string callee =
        Listed(kNotFunctionInSqlite, upper) ? QuotedIdentifier(name) : std::string(name);
    Expr e = Leaf(nameToken.space, callee + "(" + args + ")");
    e.text = Listed(kTextFunctions, upper);
    return e;
  }

  // table.column, [table].[column], table.*, and Jet's table!column.
  Expr Qualified(Expr e) {
    while ((PeekSymbol(".") || PeekSymbol("!")) && Peek(1) &&
           (Peek(1)->kind == TokenKind::Word || Peek(1)->kind == TokenKind::Name ||
            IsSymbol(*Peek(1), "*"))) {
      Take();
      const Token& part = Take();
      e.body += '.';
      e.body += part.kind == TokenKind::Name   ? NameText(part)
                : part.kind == TokenKind::Word ? IdentifierText(part.text)
                                               : std::string("*");
    }
    return e;
  }

  static std::string IdentifierText(std::string_view word) {
    return Listed(kNotBareInSqlite, Upper(word)) ? QuotedIdentifier(word) : std::string(word);
  }

  static std::string NameText(const Token& t) {
    if (t.text.front() == '`') return std::string(t.text);
    return QuotedIdentifier(t.text.substr(1, t.text.size() - 2));
  }

  std::string_view jet_;
  std::vector<Token> tokens_;
  size_t pos_ = 0;
  int depth_ = 0;
  int nesting_ = 0;
};

}  // namespace

std::string TranslateJetSql(std::string_view jet) {
  return Translator(jet).Run();
}

bool IsReadOnlyQuery(std::string_view jetText) {
  std::vector<Token> tokens;
  try {
    tokens = jet::Tokenize(jetText);
  } catch (const DatabaseError&) {
    return false;
  }
  size_t i = 0;
  while (i < tokens.size() && IsSymbol(tokens[i], "(")) ++i;
  if (i >= tokens.size() || !IsWord(tokens[i], "SELECT")) return false;
  bool ended = false;
  for (const Token& t : tokens) {
    if (IsSymbol(t, ";")) {
      ended = true;
    } else if (ended) {
      return false;  // a second statement
    } else if (IsWord(t, "INTO")) {
      return false;  // SELECT ... INTO makes a table
    }
  }
  return true;
}

}  // namespace vantprint
