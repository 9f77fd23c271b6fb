/*
 * Builds the SQLite statements that recreate a Jet table: each column's declared type with checks
 * keeping its Jet range, the CREATE TABLE text, and CREATE INDEX text. IndexNames has to run over
 * every table of the file before any CreateIndexSql. An index's name depends on all the table and
 * index names together.
 */
#include "jetfile/jet_schema.h"

#include <map>

#include "data/sql_text.h"

namespace vantprint::jet {

namespace {

std::string Range(const std::string& column, const char* low, const char* high) {
  return "INTEGER CHECK (" + QuotedIdentifier(column) + " BETWEEN " + low + " AND " + high + ")";
}

}  // namespace

std::string DeclaredType(const JetColumn& column) {
  switch (column.type) {
    case JetType::YesNo:
      // The reader gives -1 for yes and 0 for no and never Null, so only those two values are
      // admitted.
      return "INTEGER NOT NULL DEFAULT 0 CHECK (" + QuotedIdentifier(column.name) + " IN (-1, 0))";
    case JetType::Byte:
      return Range(column.name, "0", "255");
    case JetType::Integer:
      return Range(column.name, "-32768", "32767");
    case JetType::Long:
      return Range(column.name, "-2147483648", "2147483647");
    case JetType::Complex:
      return "INTEGER";
    case JetType::Currency:
    case JetType::Single:
    case JetType::Double:
    case JetType::Decimal:
      return "REAL";
    case JetType::DateTime:
      return "DATE";
    case JetType::Text:
      // definedSize is already in characters, so a Text column of 40 becomes "TEXT(40) COLLATE
      // NOCASE".
      return "TEXT(" + std::to_string(column.definedSize) + ") COLLATE NOCASE";
    case JetType::ReplicationId:
      return "TEXT(38) COLLATE NOCASE";
    case JetType::Memo:
      return "TEXT COLLATE NOCASE";
    case JetType::Ole:
    case JetType::Binary:
      break;
  }
  return "BLOB";
}

std::string CreateTableSql(const JetTableShape& table) {
  std::string sql = "CREATE TABLE " + QuotedIdentifier(table.name) + " (";
  for (size_t i = 0; i < table.columns.size(); ++i) {
    const JetColumn& column = table.columns[i];
    // The first column gets no leading comma; each later one is preceded by ",\n  ".
    sql += (i ? ",\n  " : "\n  ") + QuotedIdentifier(column.name) + " " + DeclaredType(column);
  }
  return sql + "\n)";
}

std::vector<std::vector<std::string>> IndexNames(const std::vector<JetTableShape>& tables) {
  // SQLite compares names without regard to ASCII case.
  std::map<std::string, int> uses;
  for (const JetTableShape& table : tables) {
    // Table names are counted too, so an index named like any table counts as taken. For example,
    // tables A and B each with "PrimaryKey" give a count of 2, and the names become "A.PrimaryKey"
    // and "B.PrimaryKey".
    ++uses[AsciiUpper(table.name)];
    for (const JetIndex& index : table.indexes) ++uses[AsciiUpper(index.name)];
  }
  std::vector<std::vector<std::string>> names;
  for (const JetTableShape& table : tables) {
    std::vector<std::string>& own = names.emplace_back();
    for (const JetIndex& index : table.indexes) {
      own.push_back(uses[AsciiUpper(index.name)] == 1 ? index.name : table.name + "." + index.name);
    }
  }
  return names;
}

std::string CreateIndexSql(const JetTableShape& table, const JetIndex& index,
                           const std::string& name) {
  std::string sql = std::string(index.unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ") +
                    QuotedIdentifier(name) + " ON " + QuotedIdentifier(table.name) + " (";
  for (size_t i = 0; i < index.keys.size(); ++i) {
    // Keys are joined by ", ", and " DESC" is added only to descending ones.
    sql += (i ? ", " : "") + QuotedIdentifier(index.keys[i].column) +
           (index.keys[i].descending ? " DESC" : "");
  }
  return sql + ")";
}

}  // namespace vantprint::jet
