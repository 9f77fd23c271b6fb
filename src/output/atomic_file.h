// Inside output/ only: a file written under a temporary name beside its target and renamed into
// place by Commit; dropped without Commit, the temporary file is removed and the target untouched.
#pragma once

#include <cstdio>
#include <string>

namespace vantprint {

class AtomicFile {
 public:
  // Creates the temporary file; throws OutputError naming the target when it cannot.
  explicit AtomicFile(std::string target);
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  std::FILE* Stream() { return file_; }
  // The temporary file's name, for a writer that opens the file by name; Commit then moves what
  // it wrote into place.
  const std::string& TempPath() const { return temp_; }
  // Appends bytes; a failed write is remembered and reported by Commit.
  void Write(const void* data, std::size_t size);
  // Flushes, closes and renames over the target; throws OutputError naming it on failure.
  void Commit();

 private:
  [[noreturn]] void Fail(const std::string& why);
  std::string target_, temp_;
  std::FILE* file_ = nullptr;
  int error_ = 0;
};

}  // namespace vantprint
