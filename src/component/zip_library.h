// libzip, which unpacks the zipped pictures some projects store, loaded when the first is read.
#pragma once

#include <zip.h>

namespace vantprint {

// The functions of libzip that stored pictures are unpacked with, under their own names.
struct ZipLibrary {
  decltype(&::zip_discard) zip_discard = nullptr;
  decltype(&::zip_error_fini) zip_error_fini = nullptr;
  decltype(&::zip_error_init) zip_error_init = nullptr;
  decltype(&::zip_fclose) zip_fclose = nullptr;
  decltype(&::zip_fopen_index) zip_fopen_index = nullptr;
  decltype(&::zip_fread) zip_fread = nullptr;
  decltype(&::zip_get_num_entries) zip_get_num_entries = nullptr;
  decltype(&::zip_open_from_source) zip_open_from_source = nullptr;
  decltype(&::zip_source_buffer_create) zip_source_buffer_create = nullptr;
  decltype(&::zip_source_free) zip_source_free = nullptr;
  decltype(&::zip_stat_index) zip_stat_index = nullptr;
};

// The library, loaded on the first call and kept for the rest of the process (see
// component/loaded_library.h). Throws LibraryError naming the library when it cannot be loaded.
const ZipLibrary& Zip();

}  // namespace vantprint
