// libxlsxwriter, which writes workbooks (.xlsx), loaded when a workbook is first written.
#pragma once

#include <xlsxwriter.h>

namespace vantprint {

// The functions of libxlsxwriter that the workbook files are written with, under their own names.
struct XlsxLibrary {
  decltype(&::format_set_bg_color) format_set_bg_color = nullptr;
  decltype(&::format_set_bold) format_set_bold = nullptr;
  decltype(&::format_set_bottom) format_set_bottom = nullptr;
  decltype(&::format_set_num_format) format_set_num_format = nullptr;
  decltype(&::format_set_pattern) format_set_pattern = nullptr;
  decltype(&::lxw_strerror) lxw_strerror = nullptr;
  decltype(&::workbook_add_format) workbook_add_format = nullptr;
  decltype(&::workbook_add_worksheet) workbook_add_worksheet = nullptr;
  decltype(&::workbook_close) workbook_close = nullptr;
  decltype(&::workbook_new_opt) workbook_new_opt = nullptr;
  decltype(&::worksheet_freeze_panes) worksheet_freeze_panes = nullptr;
  decltype(&::worksheet_set_column) worksheet_set_column = nullptr;
  decltype(&::worksheet_write_blank) worksheet_write_blank = nullptr;
  decltype(&::worksheet_write_number) worksheet_write_number = nullptr;
  decltype(&::worksheet_write_string) worksheet_write_string = nullptr;
};

// The library, loaded on the first call and kept for the rest of the process (see
// component/loaded_library.h). Throws OutputError naming the library when it cannot be loaded.
const XlsxLibrary& Xlsx();

}  // namespace vantprint
