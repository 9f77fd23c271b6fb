#include "output/atomic_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "output/output_device.h"

namespace vantprint {

// Writes a file under a unique temporary name beside its target and renames it over the target
// only after flush, fsync and close all succeed. Write errors are held until Commit. Any failure
// removes the temporary file and throws OutputError.
AtomicFile::AtomicFile(std::string target) : target_(std::move(target)) {
  std::filesystem::path t(target_);
  std::filesystem::path dir = t.has_parent_path() ? t.parent_path() : std::filesystem::path(".");
  // The temporary file sits in the target's directory so the rename stays within one file system;
  // mkstemp fills in the six X's in place.
  std::string pattern = (dir / ("." + t.filename().string() + ".XXXXXX")).string();
  int fd = mkstemp(pattern.data());
  if (fd < 0) Fail(std::strerror(errno));
  temp_ = pattern;
  file_ = fdopen(fd, "wb");
  if (!file_) {
    int e = errno;
    close(fd);
    Fail(std::strerror(e));
  }
}

AtomicFile::~AtomicFile() {
  if (file_) std::fclose(file_);
  if (!temp_.empty()) std::remove(temp_.c_str());
}

void AtomicFile::Write(const void* data, std::size_t size) {
  if (error_ || size == 0) return;
  // errno may still be 0 after a short write, so EIO keeps error_ non-zero.
  if (std::fwrite(data, 1, size, file_) != size) error_ = errno ? errno : EIO;
}

void AtomicFile::Commit() {
  if (!error_ && std::fflush(file_) != 0) error_ = errno;
  if (!error_ && fsync(fileno(file_)) != 0) error_ = errno;
  int closed = std::fclose(file_);
  file_ = nullptr;
  if (!error_ && closed != 0) error_ = errno;
  if (error_) Fail(std::strerror(error_));
  if (std::rename(temp_.c_str(), target_.c_str()) != 0) Fail(std::strerror(errno));
  temp_.clear();
}

void AtomicFile::Fail(const std::string& why) {
  if (file_) {
    std::fclose(file_);
    file_ = nullptr;
  }
  if (!temp_.empty()) {
    std::remove(temp_.c_str());
    temp_.clear();
  }
  throw OutputError("cannot write " + target_ + ": " + why);
}

}  // namespace vantprint
