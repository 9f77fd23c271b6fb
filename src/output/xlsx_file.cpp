// The tables as an XLSX workbook, written with libxlsxwriter in its constant-memory mode: each
// row goes to the file as it is written, so a chart of thousands of rows costs little memory.
#include "output/xlsx_library.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>

#include "output/atomic_file.h"
#include "output/data_files.h"
#include "output/output_device.h"

namespace vantprint {

namespace {

constexpr std::size_t kSheetNameLimit = 31;  // characters, as spreadsheet programs allow
constexpr double kNarrowest = 4;             // column widths, in characters
constexpr double kWidest = 60;
constexpr double kDateWidth = 10;
constexpr double kTimeWidth = 8;
constexpr std::uint32_t kShade = 0xC0C0C0;  // the grey of the days off on paper

// The length of a UTF-8 text in characters.
std::size_t Characters(const std::string& text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char ch) {
    return (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
  }));
}

// The first n characters of a UTF-8 text.
std::string FirstCharacters(const std::string& text, std::size_t n) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (seen++ == n) return text.substr(0, i);
  }
  return text;
}

// A sheet name a workbook accepts: no []:*?/\, not empty, at most 31 characters, and unlike every
// name before it (without regard to case).
std::string SheetName(const std::string& wanted, std::set<std::string>& taken) {
  std::string name = wanted;
  for (char& ch : name) {
    if (std::string_view("[]:*?/\\").find(ch) != std::string_view::npos) ch = '-';
  }
  if (name.empty()) name = "Sheet";
  if (name.front() == '\'') name.front() = '-';
  auto folded = [](std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char ch) { return std::tolower(ch); });
    return text;
  };
  std::string candidate = FirstCharacters(name, kSheetNameLimit);
  for (int n = 2; taken.count(folded(candidate)); ++n) {
    const std::string suffix = " (" + std::to_string(n) + ")";
    candidate = FirstCharacters(name, kSheetNameLimit - suffix.size()) + suffix;
  }
  taken.insert(folded(candidate));
  return candidate;
}

double DisplayWidth(const TableCell& cell) {
  switch (cell.kind) {
    case TableCell::Kind::Empty:
      return 0;
    case TableCell::Kind::Text:
      return static_cast<double>(Characters(cell.text));
    case TableCell::Kind::Number: {
      char text[32];
      return static_cast<double>(std::snprintf(text, sizeof text, "%.15g", cell.number));
    }
    case TableCell::Kind::Amount:
      return static_cast<double>(std::to_string(static_cast<long long>(cell.number)).size() + 4);
    case TableCell::Kind::Date:
      return kDateWidth;
    case TableCell::Kind::Time:
      return kTimeWidth;
  }
  return 0;
}

// The formats of a workbook: one per kind of cell, plain and shaded, and the header's.
class Formats {
 public:
  explicit Formats(lxw_workbook* book) {
    header_ = Xlsx().workbook_add_format(book);
    Xlsx().format_set_bold(header_);
    Xlsx().format_set_bottom(header_, LXW_BORDER_THIN);
    for (int heading = 0; heading < 2; ++heading) {
      for (int shaded = 0; shaded < 2; ++shaded) {
        for (std::size_t kind = 0; kind < kKinds; ++kind) {
          lxw_format* f = Xlsx().workbook_add_format(book);
          if (heading) Xlsx().format_set_bold(f);
          switch (static_cast<TableCell::Kind>(kind)) {
            case TableCell::Kind::Amount:
              Xlsx().format_set_num_format(f, "#,##0.00");
              break;
            case TableCell::Kind::Date:
              Xlsx().format_set_num_format(f, "yyyy-mm-dd");
              break;
            case TableCell::Kind::Time:
              Xlsx().format_set_num_format(f, "h:mm AM/PM");
              break;
            default:
              break;
          }
          if (shaded) {
            Xlsx().format_set_pattern(f, LXW_PATTERN_SOLID);
            Xlsx().format_set_bg_color(f, kShade);
          }
          cells_[heading][shaded][kind] = f;
        }
      }
    }
  }
  lxw_format* Header() const { return header_; }
  lxw_format* Of(const TableCell& cell, bool heading) const {
    return cells_[heading ? 1 : 0][cell.shaded ? 1 : 0][static_cast<std::size_t>(cell.kind)];
  }

 private:
  static constexpr std::size_t kKinds = 6;
  lxw_format* header_ = nullptr;
  // By heading row or not, shaded or not, and kind.
  std::array<std::array<std::array<lxw_format*, kKinds>, 2>, 2> cells_{};
};

void WriteSheet(lxw_worksheet* sheet, const Table& table, const Formats& formats) {
  std::size_t columns = table.header.size();
  for (const auto& row : table.rows) columns = std::max(columns, row.size());
  std::vector<double> widths(columns, kNarrowest);
  for (std::size_t col = 0; col < table.header.size(); ++col)
    widths[col] = std::max(widths[col], static_cast<double>(Characters(table.header[col])));
  for (const auto& row : table.rows) {
    for (std::size_t col = 0; col < row.size(); ++col)
      widths[col] = std::max(widths[col], DisplayWidth(row[col]));
  }
  // Constant-memory sheets take their column set-up and panes before the first row.
  for (std::size_t col = 0; col < columns; ++col) {
    Xlsx().worksheet_set_column(sheet, static_cast<lxw_col_t>(col), static_cast<lxw_col_t>(col),
                                std::min(kWidest, widths[col] + 1), nullptr);
  }
  const lxw_row_t headerRows =
      (table.header.empty() ? 0 : 1) + static_cast<lxw_row_t>(table.headingRows);
  if (headerRows || table.frozenColumns) {
    Xlsx().worksheet_freeze_panes(sheet, headerRows, static_cast<lxw_col_t>(table.frozenColumns));
  }
  for (std::size_t col = 0; col < table.header.size(); ++col) {
    Xlsx().worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(col), table.header[col].c_str(),
                                  formats.Header());
  }
  lxw_row_t r = table.header.empty() ? 0 : 1;
  for (const auto& row : table.rows) {
    const bool heading = r < headerRows;
    for (std::size_t col = 0; col < row.size(); ++col) {
      const TableCell& cell = row[col];
      const auto c = static_cast<lxw_col_t>(col);
      lxw_format* format = formats.Of(cell, heading);
      switch (cell.kind) {
        case TableCell::Kind::Empty:
          if (cell.shaded) Xlsx().worksheet_write_blank(sheet, r, c, format);
          break;
        case TableCell::Kind::Text:
          if (cell.text.empty()) {
            if (cell.shaded) Xlsx().worksheet_write_blank(sheet, r, c, format);
          } else {
            Xlsx().worksheet_write_string(sheet, r, c, cell.text.c_str(), format);
          }
          break;
        default:
          Xlsx().worksheet_write_number(sheet, r, c, cell.number, format);
          break;
      }
    }
    ++r;
  }
}

}  // namespace

void WriteXlsx(const TableBook& book, const std::string& path) {
  // The library opens the file by name: it writes the temporary file, which then takes the
  // target's place as every other output does.
  AtomicFile file(path);
  lxw_workbook_options options{};
  options.constant_memory = LXW_TRUE;
  lxw_workbook* workbook = Xlsx().workbook_new_opt(file.TempPath().c_str(), &options);
  if (!workbook) throw OutputError("cannot write " + path + ": the workbook could not be made");
  const Formats formats(workbook);
  std::set<std::string> names;
  // A workbook needs one sheet: an empty book gets one empty sheet.
  static const std::vector<Table> kOneEmptySheet(1);
  const std::vector<Table>& sheets = book.Tables().empty() ? kOneEmptySheet : book.Tables();
  for (const Table& table : sheets) {
    lxw_worksheet* sheet =
        Xlsx().workbook_add_worksheet(workbook, SheetName(table.name, names).c_str());
    if (!sheet) {
      Xlsx().workbook_close(workbook);
      throw OutputError("cannot write " + path + ": the sheet \"" + table.name +
                        "\" could not be added");
    }
    WriteSheet(sheet, table, formats);
  }
  const lxw_error error = Xlsx().workbook_close(workbook);
  if (error != LXW_NO_ERROR) {
    throw OutputError("cannot write " + path + ": " + Xlsx().lxw_strerror(error));
  }
  file.Commit();
}

}  // namespace vantprint
