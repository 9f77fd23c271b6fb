// The tables as RFC 4180 CSV.
#include <charconv>
#include <cmath>
#include <cstdio>

#include "data/civil_date.h"
#include "output/atomic_file.h"
#include "output/data_files.h"
#include "output/dates.h"
#include "output/output_device.h"

namespace vantprint {

namespace {

std::string NumberText(double n) {
  char text[32];
  // to_chars with no format gives the shortest text that reads back as the same double; an error
  // leaves the field empty.
  auto [end, error] = std::to_chars(text, text + sizeof text, n);
  return error == std::errc() ? std::string(text, end) : std::string();
}

std::string CellText(const TableCell& cell) {
  switch (cell.kind) {
    case TableCell::Kind::Empty:
      return "";
    case TableCell::Kind::Text:
      return cell.text;
    case TableCell::Kind::Number:
    case TableCell::Kind::Amount:
      return NumberText(cell.number);
    case TableCell::Kind::Date: {
      // The cell holds a serial day number, and its whole part, truncated toward zero, is the
      // date.
      const CivilDate d = CivilOfSerialDay(static_cast<long long>(cell.number));
      return MakeStoredDate(d.year, d.month, d.day);
    }
    case TableCell::Kind::Time: {
      // The day fraction becomes minutes wrapped into one day: 0.5 gives 720, which prints as
      // "12:00", and 1.25 gives 1800 % 1440 = 360, which prints as "06:00".
      const long minutes = std::lround(cell.number * 24 * 60) % (24 * 60);
      char text[8];
      std::snprintf(text, sizeof text, "%02ld:%02ld", minutes / 60, minutes % 60);
      return text;
    }
  }
  return "";
}

void AppendField(std::string& line, const std::string& field) {
  // Only a comma, quote, CR or LF forces quoting; inside the quotes each quote is doubled, so a"b
  // becomes "a""b".
  if (field.find_first_of(",\"\r\n") == std::string::npos) {
    line += field;
    return;
  }
  line += '"';
  for (char ch : field) {
    if (ch == '"') line += '"';
    line += ch;
  }
  line += '"';
}

class CsvLines {
 public:
  explicit CsvLines(AtomicFile& file) : file_(file) {}
  void Field(const std::string& text) {
    if (!first_) line_ += ',';
    first_ = false;
    AppendField(line_, text);
  }
  // Each line is written as it ends, so only one line is held in memory at a time.
  void End() {
    line_ += "\r\n";
    file_.Write(line_.data(), line_.size());
    line_.clear();
    first_ = true;
  }

 private:
  AtomicFile& file_;
  std::string line_;
  bool first_ = true;
};

}  // namespace

void WriteCsv(const TableBook& book, const std::string& path) {
  AtomicFile file(path);
  CsvLines csv(file);
  const bool sections = book.Tables().size() > 1;
  const std::vector<std::string>* lastHeader = nullptr;
  for (const Table& table : book.Tables()) {
    // A header row is written again only when a table's header differs from the one before it.
    if (!lastHeader || *lastHeader != table.header) {
      if (sections) csv.Field("Section");
      for (const std::string& title : table.header) csv.Field(title);
      csv.End();
      lastHeader = &table.header;
    }
    for (const std::vector<TableCell>& row : table.rows) {
      if (sections) csv.Field(table.name);
      for (const TableCell& cell : row) csv.Field(CellText(cell));
      csv.End();
    }
  }
  file.Commit();
}

}  // namespace vantprint
