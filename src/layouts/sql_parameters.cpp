#include "layouts/sql_parameters.h"

#include <cmath>

#include "component/query_helpers.h"
#include "data/database_error.h"
#include "data/value.h"
#include "layouts/row_values.h"
#include "output/dates.h"
#include "vantprint/ui.h"

namespace vantprint {

namespace {

struct Parameter {
  std::string field;
  int level = 1;
  bool levelOutOfRange = false;
};

// Reads "_digits_field" or "field" against the open levels.
Parameter ReadParameter(Ui& ui, const std::string& name, int currentLevel, int openLevels) {
  Parameter p;
  if (name.empty() || name[0] != '_') {
    p.field = name;
    p.level = currentLevel > 1 ? currentLevel - 1 : 1;
    return p;
  }
  std::string rest = name.substr(1);
  size_t cut = rest.find('_');
  std::string digits = cut == std::string::npos ? rest : rest.substr(0, cut);
  p.field = cut == std::string::npos ? std::string() : rest.substr(cut + 1);
  double number = LeadingNumber(digits);
  std::string numberText = NumberText(number);
  if (numberText != TrimBlanks(digits) || number != std::floor(number)) {
    ui.Notify(digits + " is not a supported parameter in ReplaceSQLparms().");
    p.level = 1;
  } else if (number < 1) {
    // A level below 1 names no result set: the same message and fallback as level 0, never a
    // read before the first level.
    ui.Notify("Replacable parameter cannot specify a result set of 0 (zero).");
    p.level = 1;
  } else if (number > openLevels) {
    ui.Notify(
        "Target index for result set is larger than the number of results.  Query will fail.");
    p.levelOutOfRange = true;
  } else {
    p.level = static_cast<int>(number);
  }
  return p;
}

// A field value as the query holds it: text quoted, numbers and dates as numbers.
std::string Replacement(Ui& ui, const Recordset& row, const std::string& field,
                        const std::string& name) {
  const Value& v = row.Field(field);
  bool textField = v.Kind() == ValueKind::Text || row.FieldSize(field) > 0;
  if (textField) return SqlQuote(v.Kind() == ValueKind::Text ? v.TextRef() : std::string());
  std::string text = v.IsNumber() ? NumberText(v.Number()) : std::string();
  if (text.empty())
    ui.Notify("Error resolving variable " + name +
              ". Expected numeric result, but received empty string.");
  return text;
}

// True when the place at stands outside every string literal and [name] of the query, read as the
// query language reads them (a doubled quote stays inside its string).
bool OutsideLiterals(const std::string& query, size_t at) {
  char closing = 0;
  for (size_t i = 0; i < at; ++i) {
    char c = query[i];
    if (closing) {
      if (c == closing) closing = 0;  // a doubled quote closes and opens again
    } else if (c == '"' || c == '\'') {
      closing = c;
    } else if (c == '[') {
      closing = ']';
    }
  }
  return closing == 0;
}

// A whole number that can be bound in place of the parameter at: written right after a comparison,
// outside literals, 0 or more and below 2^31 (its text then is its digits, as a literal would be).
bool Bindable(const std::string& query, size_t at, const Value& v) {
  if (v.Kind() != ValueKind::Integer || v.Number() < 0 || v.Number() > 2147483647.0) return false;
  if (!OutsideLiterals(query, at)) return false;
  size_t before = query.find_last_not_of(" \t\r\n", at == 0 ? std::string::npos : at - 1);
  if (at == 0 || before == std::string::npos) return false;
  char c = query[before];
  return c == '=' || c == '<' || c == '>';
}

}  // namespace

void ReplaceSQLparms(Ui& ui, std::string& query, const ResultSetTable& resultSets, int group,
                     int currentLevel, std::vector<std::int64_t>* marks) {
  if (marks && query.find('?') != std::string::npos) marks = nullptr;
  const std::vector<Recordset>& levels = resultSets.at(static_cast<size_t>(group));
  int openLevels = static_cast<int>(levels.size()) - 1;
  size_t from = 0;
  for (size_t at = query.find('@', from); at != std::string::npos; at = query.find('@', from)) {
    std::string rest = query.substr(at + 1);
    size_t end = rest.find("\r\n");
    if (end == std::string::npos) end = rest.find(' ');
    if (end == std::string::npos) end = rest.size();
    std::string name = rest.substr(0, end);
    Parameter p = ReadParameter(ui, name, currentLevel, openLevels);
    if (p.levelOutOfRange)
      throw DatabaseError("The query parameter @" + name + " names result set level " +
                          "beyond the " + std::to_string(openLevels) + " open");
    if (p.level > openLevels || !levels[static_cast<size_t>(p.level)].IsOpen())
      throw DatabaseError("The query parameter @" + name + " needs result set level " +
                          std::to_string(p.level) + ", which is not open");
    const Recordset& row = levels[static_cast<size_t>(p.level)];
    if (!row.HasField(p.field) || row.IsEOF() || row.IsBOF())
      throw DatabaseError("The query parameter @" + name + " names no field of the current row" +
                          " of result set level " + std::to_string(p.level));
    if (marks && Bindable(query, at, row.Field(p.field)) && row.FieldSize(p.field) == 0) {
      marks->push_back(static_cast<std::int64_t>(row.Field(p.field).Number()));
      query = query.substr(0, at) + "?" + rest.substr(end);
      from = at + 1;
      continue;
    }
    std::string value = Replacement(ui, row, p.field, name);
    query = query.substr(0, at) + value + rest.substr(end);
    from = at + value.size();
  }
}

}  // namespace vantprint
