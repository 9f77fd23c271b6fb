/*
 * Writes gzip files through zlib and reads files back whether or not they are compressed.
 * GzipFileOutput is an ostream over a private Buffer. Written bytes fill a 64 KiB input area, and
 * each time that area fills, the bytes are deflated through a 64 KiB output area into path +
 * ".part". Commit finishes the gzip stream, closes the file, makes it owner-only and renames it
 * onto the real path. Destroying the stream without a successful Commit removes the partial file
 * instead. ReadMaybeCompressed reads through gzread, which also returns a file that is not gzip
 * exactly as stored.
 */
#include "revisions/gzip_file.h"

#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <vector>

namespace vantprint {

namespace {

constexpr std::size_t kChunk = 1 << 16;
// Deflate's window bits, plus 16 for a gzip header and trailer rather than a zlib one.
constexpr int kGzipWindowBits = 15 + 16;
constexpr int kMemoryLevel = 8;

}  // namespace

// Collects what the stream writes and deflates it a chunk at a time into the file.
class GzipFileOutput::Buffer : public std::streambuf {
 public:
  // The temporary file is truncated on open, so any leftover .part file from an earlier run is
  // overwritten rather than appended to.
  Buffer(const std::string& temp, const std::string& path)
      : path_(path), in_(kChunk), out_(kChunk) {
    file_.open(temp, std::ios::binary | std::ios::trunc);
    if (!file_) throw KeptFileError("cannot write " + path);
    if (deflateInit2(&z_, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK)
      throw KeptFileError("cannot compress " + path);
    // The put area is the whole input vector, so the stream calls overflow only once all 64 KiB
    // are full.
    setp(in_.data(), in_.data() + in_.size());
  }
  ~Buffer() override { deflateEnd(&z_); }

  void Finish() {
    Deflate(Z_FINISH);
    file_.close();
    if (!file_) throw KeptFileError("cannot write " + path_);
  }

 protected:
  // When the area is full, its contents are deflated and the area is reset to empty, so there is
  // room for the overflowing character. Returning not_eof keeps an eof argument from reporting a
  // failure.
  int_type overflow(int_type ch) override {
    Deflate(Z_NO_FLUSH);
    if (ch != traits_type::eof()) {
      *pptr() = traits_type::to_char_type(ch);
      pbump(1);
    }
    return traits_type::not_eof(ch);
  }

 private:
  // Each pass hands deflate an empty output buffer. The loop repeats while a pass fills the buffer
  // completely, meaning more output may be pending, and when finishing it also repeats until zlib
  // reports the stream's end. Once a pass leaves output space unused, deflate has consumed all of
  // the input.
  void Deflate(int flush) {
    z_.next_in = reinterpret_cast<Bytef*>(pbase());
    z_.avail_in = static_cast<uInt>(pptr() - pbase());
    int status = Z_OK;
    do {
      z_.next_out = reinterpret_cast<Bytef*>(out_.data());
      z_.avail_out = static_cast<uInt>(out_.size());
      status = deflate(&z_, flush);
      if (status == Z_STREAM_ERROR) throw KeptFileError("cannot compress " + path_);
      file_.write(out_.data(), static_cast<std::streamsize>(out_.size() - z_.avail_out));
      if (!file_) throw KeptFileError("cannot write " + path_);
    } while (z_.avail_out == 0 || (flush == Z_FINISH && status != Z_STREAM_END));
    // The put area can be reset to empty here because the loop has consumed all of its bytes.
    setp(in_.data(), in_.data() + in_.size());
  }

  std::string path_;
  std::ofstream file_;
  std::vector<char> in_, out_;
  // Value-initialisation leaves zalloc, zfree and opaque null, which makes deflateInit2 use zlib's
  // default allocator.
  z_stream z_{};
};

// The base stream starts without a buffer, and rdbuf is attached once the Buffer exists. With
// badbit in the exception mask, a KeptFileError thrown inside the buffer is rethrown to the caller
// of << or write.
GzipFileOutput::GzipFileOutput(std::string path)
    : std::ostream(nullptr), path_(std::move(path)), temp_(path_ + ".part") {
  buffer_ = std::make_unique<Buffer>(temp_, path_);
  rdbuf(buffer_.get());
  exceptions(std::ios::badbit);
}

GzipFileOutput::~GzipFileOutput() {
  // buffer_ is still set only when Commit did not get as far as releasing it. The stream is
  // detached from the buffer before the buffer is destroyed, and the partial file is then deleted.
  if (buffer_) {
    exceptions(std::ios::goodbit);
    rdbuf(nullptr);
    buffer_.reset();
    std::remove(temp_.c_str());
  }
}

void GzipFileOutput::Commit() {
  // Finish deflates whatever still sits in the input area, so no pending bytes are lost before the
  // trailer is written.
  flush();
  buffer_->Finish();
  exceptions(std::ios::goodbit);
  rdbuf(nullptr);
  buffer_.reset();
  std::error_code ec;
  // Kept documents are the office's own papers: readable by their owner only, as the PDFs are.
  std::filesystem::permissions(
      temp_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ec);
  // The real path is replaced only by a complete, closed file; if the rename fails, the temporary
  // file is removed and the error names the real path.
  std::filesystem::rename(temp_, path_, ec);
  if (ec) {
    std::remove(temp_.c_str());
    throw KeptFileError("cannot write " + path_ + ": " + ec.message());
  }
}

// The loop stops once at least limit bytes are held, so it can overshoot by up to one chunk; the
// resize trims that excess. With the default limit of npos, the whole file is read.
std::string ReadMaybeCompressed(const std::string& path, std::size_t limit) {
  gzFile file = gzopen(path.c_str(), "rb");
  if (!file) throw KeptFileError("cannot read " + path);
  gzbuffer(file, kChunk);
  std::string text;
  std::vector<char> chunk(kChunk);
  while (text.size() < limit) {
    int got = gzread(file, chunk.data(), static_cast<unsigned>(chunk.size()));
    if (got < 0) {
      int code = 0;
      std::string why = gzerror(file, &code);
      gzclose(file);
      throw KeptFileError("cannot read " + path + ": " + why);
    }
    if (got == 0) break;
    text.append(chunk.data(), static_cast<std::size_t>(got));
  }
  gzclose(file);
  if (text.size() > limit) text.resize(limit);
  return text;
}

}  // namespace vantprint
