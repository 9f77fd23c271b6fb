// The data form a path's extension asks for.
#include "output/data_files.h"

#include <algorithm>

namespace vantprint {

namespace {

std::string Extension(const std::string& path) {
  std::string ext;
  // Only a dot after the last slash starts an extension, so "dir.v2/report" has none, while
  // "a.CSV" gives ".csv".
  if (const std::size_t dot = path.find_last_of("./"); dot != std::string::npos && path[dot] == '.')
    ext = path.substr(dot);
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char ch) { return std::tolower(ch); });
  return ext;
}

}  // namespace

OutputForm OutputFormOf(const std::string& path) {
  const std::string ext = Extension(path);
  if (ext == ".xlsx" || ext == ".csv") return OutputForm::Tables;
  if (ext == ".ics") return OutputForm::Calendar;
  return OutputForm::Pages;
}

void WriteTables(const TableBook& book, const std::string& path) {
  // Any other extension goes to the XLSX writer.
  if (Extension(path) == ".csv") {
    WriteCsv(book, path);
  } else {
    WriteXlsx(book, path);
  }
}

}  // namespace vantprint
