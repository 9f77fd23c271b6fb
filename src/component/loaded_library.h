// A shared library loaded the first time it is needed rather than with the program. The file
// formats that only some runs write or read (calendars, workbooks, zipped pictures) and the print
// server's client bring a few dozen more libraries with them, which every run would otherwise
// load and link before it starts.
#pragma once

#include <stdexcept>
#include <string>

namespace vantprint {

class LibraryError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

class LoadedLibrary {
 public:
  // Loads the library by its run-time name (the one a program linked against it asks for; one
  // already in the process is shared). Throws LibraryError naming it when it cannot be loaded.
  explicit LoadedLibrary(const char* name);

  // Sets function to the library's function of this name. Throws LibraryError when it lacks it.
  template <class Function>
  void Bind(Function& function, const char* name) const {
    function = reinterpret_cast<Function>(Symbol(name));
  }

 private:
  void* Symbol(const char* name) const;

  std::string name_;
  // Never closed: the functions are used until the process ends.
  void* handle_;
};

// The function table load() makes, made on the first call and kept. A load that fails throws
// Error with `context` and the library's message, and the next call tries again.
template <class Table, class Error>
const Table& LoadedOnce(Table (*load)(), const std::string& context = "") {
  try {
    static const Table table = load();
    return table;
  } catch (const LibraryError& e) {
    throw Error(context + e.what());
  }
}

}  // namespace vantprint
