/*
 * Binds, at run time, the libxlsxwriter functions the workbook writer calls, and hands out one
 * shared table of them through Xlsx().
 */
#include "output/xlsx_library.h"

#include "component/loaded_library.h"
#include "output/output_device.h"

namespace vantprint {

namespace {

XlsxLibrary Load() {
  // Opened by its versioned run-time name, so only a library of that major version is opened.
  const LoadedLibrary library("libxlsxwriter.so.4");
  XlsxLibrary functions;
  // Each pointer in XlsxLibrary starts as nullptr and is filled here by its own symbol name; a
  // function added to the struct must be bound here too.
  library.Bind(functions.format_set_bg_color, "format_set_bg_color");
  library.Bind(functions.format_set_bold, "format_set_bold");
  library.Bind(functions.format_set_bottom, "format_set_bottom");
  library.Bind(functions.format_set_num_format, "format_set_num_format");
  library.Bind(functions.format_set_pattern, "format_set_pattern");
  library.Bind(functions.lxw_strerror, "lxw_strerror");
  library.Bind(functions.workbook_add_format, "workbook_add_format");
  library.Bind(functions.workbook_add_worksheet, "workbook_add_worksheet");
  library.Bind(functions.workbook_close, "workbook_close");
  library.Bind(functions.workbook_new_opt, "workbook_new_opt");
  library.Bind(functions.worksheet_freeze_panes, "worksheet_freeze_panes");
  library.Bind(functions.worksheet_set_column, "worksheet_set_column");
  library.Bind(functions.worksheet_write_blank, "worksheet_write_blank");
  library.Bind(functions.worksheet_write_number, "worksheet_write_number");
  library.Bind(functions.worksheet_write_string, "worksheet_write_string");
  return functions;
}

}  // namespace

const XlsxLibrary& Xlsx() {
  return LoadedOnce<XlsxLibrary, OutputError>(Load);
}

}  // namespace vantprint
