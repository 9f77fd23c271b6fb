// Jet files opened directly: converted once into a SQLite copy in the cache folder, found again
// by the file's size, modification time and content hash.
#include <glib.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "jetfile/jet_header.h"
#include "jetfile/jetfile.h"

namespace vantprint::jet {

namespace fs = std::filesystem;

namespace {

constexpr size_t kHashChunk = 1 << 16;
// The copies are read-only, as every project is opened.
constexpr unsigned kCopyMode = 0444;

// The SHA-256 of the file's bytes, in hex.
std::string ContentHash(const std::string& path) {
  std::unique_ptr<GChecksum, void (*)(GChecksum*)> sum(g_checksum_new(G_CHECKSUM_SHA256),
                                                       g_checksum_free);
  std::ifstream in(path, std::ios::binary);
  std::vector<char> chunk(kHashChunk);
  while (in) {
    in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    if (in.gcount() > 0) {
      g_checksum_update(sum.get(), reinterpret_cast<const guchar*>(chunk.data()),
                        static_cast<gssize>(in.gcount()));
    }
  }
  if (in.bad()) throw JetFileError("Cannot read \"" + path + "\".");
  return g_checksum_get_string(sum.get());
}

}  // namespace

std::string CacheFolder() {
  const char* cacheHome = std::getenv("XDG_CACHE_HOME");
  if (cacheHome && *cacheHome) return std::string(cacheHome) + "/vantprint";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.cache/vantprint";
}

std::string ReadablePath(const std::string& path, bool* converted,
                         const std::function<void(const ImportProgress&)>& onProgress) {
  if (converted) *converted = false;
  if (!IsJetFile(path)) return path;
  const JetHeader header = RequireJetFile(path);
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) throw JetFileError("Cannot read \"" + path + "\".");
  const long long modified =
      static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
  const std::string folder = CacheFolder();
  const std::string copy = folder + "/jet-" + ContentHash(path) + "-" +
                           std::to_string(header.fileSize) + "-" + std::to_string(modified) +
                           ".sqlite";
  std::error_code ec;
  if (fs::is_regular_file(copy, ec)) return copy;
  fs::create_directories(folder, ec);
  if (ec) throw DatabaseError("Cannot make the cache folder \"" + folder + "\": " + ec.message());
  ImportOptions options;
  options.onProgress = onProgress;
  options.replace = true;  // another run may have made the same copy meanwhile
  options.fileMode = kCopyMode;
  ImportJetFile(path, copy, options);
  if (converted) *converted = true;
  return copy;
}

}  // namespace vantprint::jet
