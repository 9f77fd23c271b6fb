/*
 * Wraps dlopen and dlsym. A failed load or a missing function becomes a LibraryError that names
 * the library.
 */
#include "component/loaded_library.h"

#include <dlfcn.h>

namespace vantprint {

LoadedLibrary::LoadedLibrary(const char* name)
    : name_(name), handle_(dlopen(name, RTLD_LAZY | RTLD_LOCAL)) {
  if (!handle_) {
    // dlerror may give null, so the reason is added only when there is one.
    const char* why = dlerror();
    throw LibraryError("cannot load " + name_ + (why ? std::string(": ") + why : std::string()));
  }
}

void* LoadedLibrary::Symbol(const char* name) const {
  void* symbol = dlsym(handle_, name);
  if (!symbol) throw LibraryError(name_ + " has no " + name);
  return symbol;
}

}  // namespace vantprint
