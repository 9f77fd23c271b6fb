// Libraries loaded when first used: a function comes from the library asked for, and a library or
// a function that is not there is an error that names it.
#include "component/loaded_library.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

namespace vantprint {
namespace {

// Binding through a LoadedLibrary of the soname the test links against must give the very pointer
// already in the process, not a second copy.
TEST(LoadedLibrary, BindsTheLibrarysOwnFunctions) {
  const LoadedLibrary sqlite("libsqlite3.so.0");
  decltype(&::sqlite3_libversion) version = nullptr;
  sqlite.Bind(version, "sqlite3_libversion");
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version, &::sqlite3_libversion) << "the one SQLite already in the process is shared";
}

TEST(LoadedLibrary, AMissingLibraryOrFunctionIsNamed) {
  // The function is nullptr in the first case because the load itself must fail before Bind is
  // reached. The named text only has to appear somewhere in what().
  const struct {
    const char* library;
    const char* function;
    const char* named;
  } cases[] = {
      {"libvantprint-nothing.so.9", nullptr, "cannot load libvantprint-nothing.so.9"},
      {"libsqlite3.so.0", "noSuchFunction", "libsqlite3.so.0 has no noSuchFunction"},
  };
  for (const auto& k : cases) {
    try {
      const LoadedLibrary library(k.library);
      void (*function)() = nullptr;
      library.Bind(function, k.function);
      // Reaching this line means neither the constructor nor Bind threw.
      ADD_FAILURE() << "no error for " << k.library;
    } catch (const LibraryError& e) {
      EXPECT_NE(std::string(e.what()).find(k.named), std::string::npos) << e.what();
    }
  }
}

struct Table {
  int calls = 0;
};
// The static counter makes the first call throw. Later calls return a Table whose calls field
// equals the number of attempts so far.
Table LoadFailingOnce() {
  static int loads = 0;
  if (++loads == 1) throw LibraryError("cannot load libexample.so.1");
  return Table{loads};
}

TEST(LoadedLibrary, ATableIsLoadedOnceAndAFailedLoadIsTriedAgain) {
  try {
    // The prefix given here is put in front of the load error, and the result is thrown as the
    // named exception type.
    LoadedOnce<Table, std::runtime_error>(LoadFailingOnce, "cannot print: ");
    ADD_FAILURE() << "the first load fails";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "cannot print: cannot load libexample.so.1");
  }
  // Since LoadedOnce returns a reference, the address identifies the kept Table. A value of 2
  // shows the failed attempt was not kept. A reload would produce a new Table with calls at 3.
  auto load = [] { return &LoadedOnce<Table, std::runtime_error>(LoadFailingOnce); };
  const Table* table = load();
  EXPECT_EQ(table->calls, 2);
  EXPECT_EQ(load(), table) << "kept";
  EXPECT_EQ(load()->calls, 2) << "not loaded again";
}

}  // namespace
}  // namespace vantprint
