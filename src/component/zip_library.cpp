/*
 * Loads libzip by its shared-object name and binds each function the picture unpacker uses into a
 * ZipLibrary. Zip builds that table through LoadedOnce on the first call and hands out the same
 * one afterwards.
 */
#include "component/zip_library.h"

#include "component/loaded_library.h"

namespace vantprint {

namespace {

ZipLibrary Load() {
  const LoadedLibrary library("libzip.so.4");
  ZipLibrary functions;
  // Each symbol is named as libzip spells it and fills the field of that name, so call sites read
  // as Zip().zip_fread.
  library.Bind(functions.zip_discard, "zip_discard");
  library.Bind(functions.zip_error_fini, "zip_error_fini");
  library.Bind(functions.zip_error_init, "zip_error_init");
  library.Bind(functions.zip_fclose, "zip_fclose");
  library.Bind(functions.zip_fopen_index, "zip_fopen_index");
  library.Bind(functions.zip_fread, "zip_fread");
  library.Bind(functions.zip_get_num_entries, "zip_get_num_entries");
  library.Bind(functions.zip_open_from_source, "zip_open_from_source");
  library.Bind(functions.zip_source_buffer_create, "zip_source_buffer_create");
  library.Bind(functions.zip_source_free, "zip_source_free");
  library.Bind(functions.zip_stat_index, "zip_stat_index");
  return functions;
}

}  // namespace

const ZipLibrary& Zip() {
  return LoadedOnce<ZipLibrary, LibraryError>(Load);
}

}  // namespace vantprint
