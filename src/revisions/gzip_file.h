// Gzip files through zlib: a stream that compresses what is written to it as it is written, into
// a file that takes its name only once complete, and a reader of a whole file, compressed or not.
#pragma once

#include <fstream>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

namespace vantprint {

// A file that cannot be read, written or uncompressed; the message names it.
struct KeptFileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class GzipFileOutput : public std::ostream {
 public:
  // Writes to a temporary file beside path; throws KeptFileError when it cannot be made.
  explicit GzipFileOutput(std::string path);
  ~GzipFileOutput() override;
  // Finishes the compressed stream and renames the file into place; throws KeptFileError on
  // failure. Without Commit the temporary file is removed and path is untouched.
  void Commit();

 private:
  class Buffer;
  std::string path_, temp_;
  std::unique_ptr<Buffer> buffer_;
};

// The bytes of the file, uncompressed when it is gzip, as they are otherwise. At most limit bytes
// (of the uncompressed text) are read.
std::string ReadMaybeCompressed(const std::string& path, std::size_t limit = std::string::npos);

}  // namespace vantprint
