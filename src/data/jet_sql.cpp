// The translator reads the tokens once, left to right. Clause words (SELECT, FROM, ORDER BY...)
// are copied; between them every expression is parsed with Jet's operator precedence and written
// back in SQLite's, with parentheses only where SQLite would group the operands differently.
#include "data/jet_sql.h"
#include "data/sql_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <utility>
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
constexpr std::array kTextFunctions = {"CSTR", "FORMAT",    "LCASE", "LEFT",  "LTRIM",
                                       "MID",  "MONTHNAME", "RIGHT", "RTRIM", "SPACE",
                                       "STR",  "STRING",    "TRIM",  "UCASE", "WEEKDAYNAME"};

template <size_t N>
bool Listed(const std::array<const char*, N>& list, std::string_view upper) {
  return std::any_of(list.begin(), list.end(), [&](const char* w) { return upper == w; });
}

struct Expr {
  std::string lead;  // the blanks written before it
  std::string body;
  int prec = kPrimary;
  bool text = false;                   // certainly text-valued
  bool column = false;                 // a bare column name (its own collation decides)
  bool number = false;                 // a number literal
  bool truth = false;                  // a condition: SQLite gives 1 or 0 where Jet gives -1 or 0
  std::optional<std::string> literal;  // the value, when the expression is one string literal
  bool Empty() const { return body.empty(); }
};

// The expression as a value: a condition becomes -(condition), Jet's -1 for true.
Expr Value(Expr e) {
  if (!e.truth) return e;
  e.body = e.prec == kPrimary ? "-" + e.body : "-(" + e.body + ")";
  e.prec = kUnary;
  e.truth = false;
  return e;
}

constexpr std::string_view kCollate = " COLLATE NOCASE";
static_assert(std::string_view(kJetCollation) == "NOCASE", "kCollate names Jet's collation");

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
  // SQLite reads statement text only up to a NUL byte, so a NUL inside a text (a value read back
  // from the project into a query) is joined in as char(0) instead of ending the statement.
  const bool hasNul = value.find('\0') != std::string_view::npos;
  std::string out = hasNul ? "('" : "'";
  for (char c : value) {
    if (c == '\0') {
      out += "' || char(0) || '";
      continue;
    }
    out += c;
    if (c == '\'') out += '\'';
  }
  return out + (hasNul ? "')" : "'");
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

  // A statement, or a criteria alone (which stays a condition).
  std::string Run() {
    Expr e = Sequence();
    return e.lead + e.body;
  }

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

  // Clauses, commas and expressions up to a ) that closes the enclosing ( or the end. An
  // expression alone (a criteria, or the inside of a parenthesis) comes back as it is, its
  // flags kept, for the caller to use as a condition or a value. A SELECT TOP n at this level
  // becomes a LIMIT at the end of its statement.
  Expr Sequence() {
    std::string out, previous;
    Statement st;
    Expr sole;
    int pieces = 0;
    while (const Token* t = Peek()) {
      if (IsSymbol(*t, ")")) {
        if (depth_ == 0) Fail("A ) without its (");
        break;
      }
      ++pieces;
      if (IsSymbol(*t, ";")) {
        out += st.Limit(out);
        Append(out, t->space);
        out += ';';
        Take();
        previous.clear();
        st = Statement();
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
          st.top = std::string(n.text);
          st.listAt = out.size();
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
          if (upper == "UNION" && !st.top.empty()) Fail("TOP in a UNION query is not supported");
          st.Enter(upper, out.size());
          Append(out, t->space);
          Append(out, upper == "DISTINCTROW" ? std::string_view("DISTINCT") : t->text);
          if (st.clause == "ORDER" && (upper == "ASC" || upper == "DESC")) {
            Append(st.windowKeys, " " + upper);
            Append(st.distinctKeys, " " + upper);
          }
          previous = upper;
          Take();
          continue;
        }
      }
      Expr e = Or();
      if (e.Empty()) {  // punctuation such as , that no expression takes
        Append(out, t->space);
        Append(out, t->text);
        if (st.clause == "ORDER") {
          st.windowKeys += t->text;
          st.distinctKeys += t->text;
        }
        Take();
      } else {
        if (pieces == 1) sole = e;
        std::string lead = e.lead;
        std::string body = Place(std::move(e), st);
        Append(out, lead);
        Append(out, body);
      }
      previous.clear();
    }
    out += st.Limit(out);
    if (pieces == 1 && !sole.Empty()) return sole;
    Expr all;
    all.body = std::move(out);
    return all;
  }

  // Where the translator is in one SELECT statement: its clause, whether it is DISTINCT, its
  // TOP, the select list's aliases and, for TOP n with ties, where its parts begin.
  struct Statement {
    std::string clause;  // SELECT, FROM, WHERE, GROUP, HAVING, ORDER, or "" before any
    bool distinct = false;
    std::string top;
    size_t listAt = 0, fromAt = std::string::npos, orderAt = std::string::npos;
    std::string windowKeys;  // the ORDER BY keys with select-list aliases replaced
    std::vector<std::pair<std::string, std::string>> aliases;  // upper-case alias, expression
    // SELECT DISTINCT: the list's expressions and the names of their columns, and the ORDER BY
    // keys as those names (so that the rows can be ranked after DISTINCT), when every key is one.
    std::vector<std::pair<std::string, std::string>> outputs;
    std::string distinctKeys;
    bool distinctKeysKnown = true;

    void Enter(const std::string& word, size_t at) {
      static constexpr std::array kClauses = {"SELECT", "FROM", "WHERE", "GROUP", "HAVING",
                                              "ORDER",  "ON",   "UNION", "JOIN"};
      if (word == "DISTINCT" || word == "DISTINCTROW") distinct = clause == "SELECT";
      if (!Listed(kClauses, word)) return;
      if (word == "UNION" || word == "SELECT") distinct = false;
      if (word == "FROM" && fromAt == std::string::npos) fromAt = at;
      if (word == "ORDER") orderAt = at;
      clause = word == "JOIN" ? "FROM" : word;
    }

    bool Condition() const { return clause == "WHERE" || clause == "HAVING" || clause == "ON"; }

    // The LIMIT of a SELECT TOP n; with an ORDER BY it counts the rows ranked n or better, so
    // that the rows tied with the n-th come too.
    std::string Limit(const std::string& out) const {
      if (top.empty()) return "";
      if (orderAt == std::string::npos || fromAt == std::string::npos || orderAt < fromAt ||
          (distinct && !distinctKeysKnown)) {
        return " LIMIT " + top;
      }
      if (distinct) {  // ranked among the distinct rows
        return " LIMIT (SELECT count(*) FROM (SELECT rank() OVER (ORDER BY" + distinctKeys +
               ") AS jet_rank FROM (SELECT DISTINCT" + out.substr(listAt, orderAt - listAt) +
               ")) WHERE jet_rank <= " + top + ")";
      }
      return " LIMIT (SELECT count(*) FROM (SELECT rank() OVER (ORDER BY" + windowKeys +
             ") AS jet_rank" + out.substr(fromAt, orderAt - fromAt) + ") WHERE jet_rank <= " + top +
             ")";
    }
  };

  // An expression in its place in the statement: a condition where one is asked for, a value
  // elsewhere; case-blind ordering and grouping of expressions; a DISTINCT list's expressions
  // compared case-blind under the name SQLite would have given them.
  std::string Place(Expr e, Statement& st) {
    if (st.Condition()) return e.body;
    e = Value(std::move(e));
    bool collate = !e.column && !e.number;
    if (st.clause == "ORDER") {
      std::string key = e.body;
      if (e.column) {
        for (const auto& [alias, expression] : st.aliases) {
          if (Upper(e.body) == alias) key = "(" + expression + ")";
        }
      }
      Append(st.windowKeys, " " + key + (collate ? std::string(kCollate) : ""));
      if (st.distinct) {
        std::optional<std::string> name;  // the list's expression, or a column of that name
        for (const auto& [expression, column] : st.outputs) {
          if (!name &&
              (expression == e.body || (e.column && Upper(column) == Upper(ColumnName(e.body))))) {
            name = column;
          }
        }
        if (!name && e.column) name = ColumnName(e.body);
        if (!name) st.distinctKeysKnown = false;
        std::string keyName = name ? QuotedIdentifier(*name) : std::string();
        Append(st.distinctKeys, " " + keyName + (collate ? std::string(kCollate) : ""));
      }
    }
    if (st.clause == "ORDER" || st.clause == "GROUP") {
      return collate ? Operand(e, kPrimary) + std::string(kCollate) : e.body;
    }
    if (st.clause == "SELECT") {
      bool named = PeekWord("AS") && Peek(1) &&
                   (Peek(1)->kind == TokenKind::Word || Peek(1)->kind == TokenKind::Name);
      if (named) {
        const Token& name = *Peek(1);
        std::string alias = name.kind == TokenKind::Name
                                ? std::string(name.text.substr(1, name.text.size() - 2))
                                : std::string(name.text);
        st.aliases.emplace_back(Upper(alias), e.body);
        st.outputs.emplace_back(e.body, alias);
      } else {
        st.outputs.emplace_back(e.body, e.column ? ColumnName(e.body) : e.body);
      }
      if (st.distinct && collate && e.body != "*") {
        std::string body = Operand(e, kPrimary) + std::string(kCollate);
        if (!named) body += " AS " + QuotedIdentifier(e.body);
        return body;
      }
    }
    return e.body;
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

  // And, Or and Not take conditions as they are: SQLite's 1 and Jet's -1 are both true.
  Expr Logic(Expr&& left, const Token& op, const Expr& right, int prec) {
    Expr e = Binary(std::move(left), op, op.text, right, prec);
    e.truth = true;
    return e;
  }

  Expr Or() {
    Expr left = And();
    while (!left.Empty() && PeekWord("OR")) {
      const Token& op = Take();
      left = Logic(std::move(left), op, And(), kOr);
    }
    return left;
  }

  Expr And() {
    Expr left = Not();
    while (!left.Empty() && PeekWord("AND")) {
      const Token& op = Take();
      left = Logic(std::move(left), op, Not(), kAnd);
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
    e.truth = true;
    return e;
  }

  // Text compares without regard to case: the comparison takes Jet's collation unless a bare
  // column's own decides (and its index serves) against something that is not known text.
  static bool NeedsCollation(const Expr& left, const Expr& right) {
    if (left.number || right.number) return false;  // a number never compares as text
    return left.text || right.text || (!left.column && !right.column);
  }

  // The operand with the text collation on it.
  static std::string Collated(const Expr& e) {
    return Operand(e, kPrimary) + std::string(kCollate);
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
        left = Value(std::move(left));
        Expr right = Value(Concat());
        if (NeedsCollation(left, right)) {
          Expr collated = Leaf(right.lead, Collated(right), kPrimary);
          left = Binary(std::move(left), op, op.text, collated, prec);
        } else {
          left = Binary(std::move(left), op, op.text, right, prec);
        }
        left.truth = true;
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
      left = Value(std::move(left));
      if (word == "LIKE") {
        left = Like(left, negated, op);
        left.truth = true;
        continue;
      }
      if (word == "IS") {
        Expr e = Opening(std::move(left), kEquality);
        Append(e.body, op);
        if (PeekWord("NOT")) {
          const Token& no = Take();
          Append(e.body, no.space);
          Append(e.body, no.text);
        }
        Expr right = Value(Concat());
        Append(e.body, right.lead);
        Append(e.body, Operand(right, kRelational));
        e.truth = true;
        left = std::move(e);
        continue;
      }
      // IN and BETWEEN compare with the left operand's collation: Jet's, unless it is a column.
      bool collate = !left.column;
      std::string lead = left.lead;
      Expr e =
          collate ? Leaf(lead, Collated(left), kEquality) : Opening(std::move(left), kEquality);
      Append(e.body, op);
      if (word == "IN") {
        Expr list = Value(Primary());
        Append(e.body, list.lead);
        Append(e.body, list.body);
      } else {  // BETWEEN low AND high
        Expr low = Value(Concat());
        Append(e.body, low.lead);
        Append(e.body, Operand(low, kRelational));
        if (!PeekWord("AND")) Fail("BETWEEN without its AND");
        const Token& andWord = Take();
        Append(e.body, andWord.space);
        Append(e.body, andWord.text);
        Expr high = Value(Concat());
        Append(e.body, high.lead);
        Append(e.body, Operand(high, kRelational));
      }
      e.truth = true;
      left = std::move(e);
    }
    return left;
  }

  // value [NOT] LIKE pattern. A literal pattern that SQLite's LIKE matches alike is translated
  // to its wildcards (so an index on the column still serves); any other pattern is matched at
  // run time by jet_like, which follows Jet's rules exactly.
  Expr Like(const Expr& value, bool negated, const std::string& op) {
    Expr pattern = Value(Concat());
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
    Expr e = Leaf(first.lead, "jet_concat(" + Value(first).body);
    while (PeekSymbol("&")) {
      Take();
      e.body += ", " + Value(Add()).body;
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
      left = Value(std::move(left));
      Expr right = Value(Modulo());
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

  // Mod and \ round both operands to whole numbers (half to even) before they divide; a call of
  // ours, since SQLite's % and / truncate.
  Expr Call(Expr&& left, const char* function, const Expr& right) {
    std::string lead = left.lead;
    return Leaf(lead, std::string(function) + "(" + Value(std::move(left)).body + ", " +
                          Value(right).body + ")");
  }

  Expr Modulo() {
    Expr left = IntegerDivision();
    while (!left.Empty() && PeekWord("MOD")) {
      Take();
      left = Call(std::move(left), "jet_mod", IntegerDivision());
    }
    return left;
  }

  Expr IntegerDivision() {
    Expr left = Multiply();
    while (!left.Empty() && PeekSymbol("\\")) {
      Take();
      left = Call(std::move(left), "jet_intdiv", Multiply());
    }
    return left;
  }

  // Jet's / always divides as reals (7 / 2 is 3.5); SQLite's divides integers as integers.
  Expr Multiply() {
    Expr left = Unary();
    while (!left.Empty() && (PeekSymbol("*") || PeekSymbol("/"))) {
      const Token& op = Take();
      left = Value(std::move(left));
      Expr right = Value(Unary());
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
    Expr operand = Value(Unary());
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
      Expr right = Value(Primary());
      std::string lead = left.lead;
      left = Leaf(lead, "jet_pow(" + Value(std::move(left)).body + ", " + sign +
                            Operand(right, kUnary) + ")");
    }
    return left;
  }

  Expr Primary() {
    const Token* t = Peek();
    if (!t) return {};
    switch (t->kind) {
      case TokenKind::Number: {
        Take();
        Expr e = Leaf(t->space, std::string(t->text));
        e.number = true;
        return e;
      }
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
        {
          Expr e = Qualified(Leaf(t->space, NameText(*t)));  // a column, or a parameter
          e.column = true;
          return e;
        }
      case TokenKind::Symbol:
        if (t->text == "(") {
          Take();
          Expr inner = Parenthesized();
          inner.lead = t->space;
          inner.body = "(" + inner.body + ")";
          inner.prec = kPrimary;  // (column) is still the column, with its collation
          inner.literal.reset();
          return inner;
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
      Expr e = upper == "TRUE" ? Leaf(t->space, "-1", kUnary) : Leaf(t->space, "0");
      e.number = true;
      return e;
    }
    if (upper == "NOT") return Not();
    if (PeekSymbol("(", 1)) {
      if (upper == "EXISTS") {
        Take();
        Expr sub = Primary();
        Expr e = Leaf(t->space, std::string(t->text) + sub.lead + sub.body);
        e.truth = true;
        return e;
      }
      return FunctionCall();
    }
    Take();
    Expr e = Qualified(Leaf(t->space, IdentifierText(t->text)));
    e.column = true;
    return e;
  }

  // What stands between ( and ): its blanks kept inside, and an expression alone with its flags.
  Expr Parenthesized() {
    Nesting nesting(*this);
    ++depth_;
    Expr inner = Sequence();
    --depth_;
    if (!PeekSymbol(")")) Fail("A ( without its )");
    inner.body = inner.lead + inner.body + std::string(Take().space);
    inner.lead.clear();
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
    Take();                              // (
    Expr args = Value(Parenthesized());  // one argument alone: a value, never a condition
    std::string callee =
        Listed(kNotFunctionInSqlite, upper) ? QuotedIdentifier(name) : std::string(name);
    Expr e = Leaf(nameToken.space, callee + "(" + args.body + ")");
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

  // The name SQLite gives the result column of a column reference: its last part, unquoted.
  static std::string ColumnName(const std::string& body) {
    if (!body.empty() && (body.back() == '"' || body.back() == '`')) {
      size_t open = body.rfind(body.back(), body.size() - 2);
      if (open == std::string::npos) return body;
      std::string name;
      for (size_t i = open + 1; i + 1 < body.size(); ++i) {
        name += body[i];
        if (body[i] == body.back()) ++i;  // a doubled quote is one
      }
      return name;
    }
    size_t dot = body.rfind('.');
    return dot == std::string::npos ? body : body.substr(dot + 1);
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
