// The import of a Jet database file: the input is the file. It is listed and copied into a SQLite
// file as `vantprint import` does; a damaged file must end in JetFileError (or DatabaseError for
// what cannot be written), never in a crash, a hang or a partial output.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/database_error.h"
#include "jetfile/jetfile.h"

namespace {

// One folder per process for the input and the copy.
const std::string& Folder() {
  static const std::string folder = [] {
    char pattern[] = "/tmp/vantprint-fuzz-jet-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made) std::abort();
    return std::string(made);
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input = Folder() + "/project.mdb";
  const std::string output = Folder() + "/project.db";
  {
    std::FILE* file = std::fopen(input.c_str(), "wb");
    if (!file) std::abort();
    std::fwrite(data, 1, size, file);
    std::fclose(file);
  }
  std::filesystem::remove(output);
  bool copied = false;
  try {
    vantprint::jet::ListJetTables(input);
    vantprint::jet::ImportJetFile(input, output, {});
    copied = true;
  } catch (const vantprint::DatabaseError&) {
  }
  // The copy exists exactly when the import succeeded, and nothing else is left beside it.
  if (std::filesystem::exists(output) != copied) std::abort();
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
    (void)entry;
    ++files;
  }
  if (files != (copied ? 2u : 1u)) std::abort();
  return 0;
}
