// The first bytes of a Jet database file: what says it is one, and the page size of its version.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vantprint::jet {

struct JetHeader {
  int version = 0;   // 0 Jet 3, 1 Jet 4, 2 and above the ACE formats
  int pageSize = 0;  // 2048 for Jet 3, 4096 after
  std::uintmax_t fileSize = 0;
};

// The header of the file, or nothing when the file cannot be read or does not begin as a Jet
// database does.
std::optional<JetHeader> ReadJetHeader(const std::string& path);

// Throws JetFileError (one line naming the file) when the file is missing, is not a Jet file, or
// is cut short (not a whole number of pages, or fewer than the pages every Jet file has).
JetHeader RequireJetFile(const std::string& path);

}  // namespace vantprint::jet
