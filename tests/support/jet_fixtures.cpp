/*
 * Runs the mdbtools command-line readers on a Jet file and parses their text, giving an
 * independent account to compare an import against. mdb-export is told to use control bytes as
 * field, row and Null markers, so commas, quotes and line breaks inside the data need no
 * unquoting. The schema and index readers pick out matching lines with regular expressions and
 * skip the rest.
 */
#include "support/jet_fixtures.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <sstream>

#include "data/civil_date.h"
#include "support/tool_run.h"

namespace vantprint::testing {

namespace {

// mdb-export's separators: bytes that no text of the fixtures holds.
constexpr char kField = '\x1f';
constexpr char kRow = '\x1e';
// mdb-export prints this byte in place of a Null; only a field made of exactly this byte becomes
// nullopt.
constexpr char kNull = '\x02';

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // Empty output gives no lines, and a last line without a newline still counts.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  // Every separator ends a part and the remainder is always kept, so "a,b," gives "a", "b", "" and
  // an empty text gives one empty part.
  for (size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1) {
    parts.push_back(text.substr(start, at - start));
  }
  parts.push_back(text.substr(start));
  return parts;
}

}  // namespace

std::string JetFixture(const std::string& name) {
  // An empty result means the fixture is not a regular file at this path.
  const std::string path = std::string(VANTPRINT_SOURCE_DIR) + "/../shared/fixtures/jet/" + name;
  return std::filesystem::is_regular_file(path) ? path : "";
}

std::vector<std::string> MdbTables(const std::string& jet) {
  return Lines(CommandOutput("mdb-tables -1 " + ShellQuote(jet)));
}

long MdbCount(const std::string& jet, const std::string& table) {
  // The leading "0" makes empty output parse as 0 instead of throwing; "0" + "12\n" reads as 12,
  // because stol stops at the newline.
  return std::stol("0" + CommandOutput("mdb-count " + ShellQuote(jet) + " " + ShellQuote(table)));
}

std::vector<MdbRow> MdbExport(const std::string& jet, const std::string& table) {
  // The options drop the header row (-H), drop quoting (-Q), print binary as hex and fix the date
  // format.
  const std::string text = CommandOutput(
      std::string("mdb-export -H -Q -b hex -T '%Y-%m-%d %H:%M:%S'") + " -d '" + kField + "' -R '" +
      kRow + "' -0 '" + kNull + "' " + ShellQuote(jet) + " " + ShellQuote(table));
  std::vector<MdbRow> rows;
  std::vector<std::string> records = Split(text, kRow);
  // A full output ends with a row separator, so Split leaves an empty last piece; empty output
  // leaves no rows.
  records.pop_back();  // after the last separator
  for (const std::string& record : records) {
    MdbRow row;
    for (const std::string& field : Split(record, kField)) {
      if (field == std::string(1, kNull)) {
        row.emplace_back(std::nullopt);
      } else {
        row.emplace_back(field);
      }
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::map<std::string, std::vector<MdbColumnType>> MdbSchema(const std::string& jet) {
  std::map<std::string, std::vector<MdbColumnType>> tables;
  const std::regex create(R"(^CREATE TABLE \[(.*)\]$)");
  // The type is matched lazily so a trailing " NOT NULL", comma or space stays out of it.
  const std::regex column(R"(^\t\[(.*)\]\t+(.*?)( NOT NULL)?,? ?$)");
  std::string table;
  for (const std::string& line : Lines(CommandOutput("mdb-schema " + ShellQuote(jet)))) {
    std::smatch m;
    if (std::regex_match(line, m, create)) {
      table = m[1];
      // Touching the entry makes a table with no columns still appear.
      tables[table];
    } else if (!table.empty() && std::regex_match(line, m, column)) {
      tables[table].push_back({m[1], m[2]});
    }
  }
  return tables;
}

std::map<std::string, std::vector<MdbIndex>> MdbIndexes(const std::string& jet) {
  std::map<std::string, std::vector<MdbIndex>> indexes;
  const std::regex index(
      R"(^ALTER TABLE `(.*)` ADD (UNIQUE INDEX|INDEX|PRIMARY KEY) (?:`(.*)` )?\((.*)\);$)");
  for (const std::string& line :
       Lines(CommandOutput("mdb-schema --indexes " + ShellQuote(jet) + " mysql"))) {
    std::smatch m;
    if (!std::regex_match(line, m, index)) continue;
    MdbIndex entry;
    entry.primaryKey = m[2] == "PRIMARY KEY";
    entry.unique = entry.primaryKey || m[2] == "UNIQUE INDEX";
    entry.name = m[3];
    for (std::string column : Split(m[4], ',')) {
      // Keeps only what lies between the first and the last backtick: " `Scene Num`" becomes
      // "Scene Num".
      column.erase(0, column.find('`') + 1);
      column.erase(column.rfind('`'));
      entry.columns.push_back(column);
    }
    indexes[m[1]].push_back(std::move(entry));
  }
  return indexes;
}

std::string SerialText(double serial) {
  // The whole part is the day; the fraction, away from zero, the time of day.
  const double day = std::trunc(serial);
  // The fraction is taken without its sign, so a negative serial still gives a positive time of
  // day; 0.75 of a day is 64800 seconds, printed as 18:00:00.
  long long seconds = std::llround(std::fabs(serial - day) * 86400.0);
  CivilDate date = CivilOfSerialDay(static_cast<long long>(day));
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02lld:%02lld:%02lld", date.year, date.month,
                date.day, seconds / 3600, seconds / 60 % 60, seconds % 60);
  return text;
}

}  // namespace vantprint::testing
