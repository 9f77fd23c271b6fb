/*
 * Recognises Jet and ACE database files by their first bytes. ReadJetHeader checks the leading
 * bytes and the format name, then takes the version byte and the file's size, giving nothing on
 * any mismatch or read failure. RequireJetFile adds the checks that the file exists, holds a whole
 * number of pages and has at least three, and throws JetFileError with a reason when a check
 * fails.
 */
#include "jetfile/jet_header.h"

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "jetfile/jetfile.h"

namespace vantprint::jet {

namespace {

// Bytes 0-3 are 00 01 00 00, then the format's name; the version byte follows at 0x14.
constexpr std::array<unsigned char, 4> kMagic{0x00, 0x01, 0x00, 0x00};
// sizeof counts the closing zero, so 16 bytes are compared: 4 + 16 = 20, which puts the version
// byte at 0x14.
constexpr const char kJetName[] = "Standard Jet DB";
constexpr const char kAceName[] = "Standard ACE DB";
constexpr size_t kNameOffset = 4;
constexpr size_t kVersionOffset = 0x14;
constexpr int kJet3PageSize = 2048;
constexpr int kJet4PageSize = 4096;
// The header page, the free-space map and the catalog's first page come before any table.
constexpr std::uintmax_t kFewestPages = 3;

}  // namespace

std::optional<JetHeader> ReadJetHeader(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Reads 0x15 = 21 bytes; a shorter file fails the read and gives no header.
  std::array<unsigned char, kVersionOffset + 1> head{};
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
  if (std::memcmp(head.data(), kMagic.data(), kMagic.size()) != 0) return std::nullopt;
  const char* name = reinterpret_cast<const char*>(head.data() + kNameOffset);
  if (std::memcmp(name, kJetName, sizeof kJetName) != 0 &&
      std::memcmp(name, kAceName, sizeof kAceName) != 0) {
    return std::nullopt;
  }
  JetHeader header;
  header.version = head[kVersionOffset];
  // Version 0 means 2048-byte pages, and any other version 4096.
  header.pageSize = header.version == 0 ? kJet3PageSize : kJet4PageSize;
  std::error_code ec;
  header.fileSize = std::filesystem::file_size(path, ec);
  if (ec) return std::nullopt;
  return header;
}

JetHeader RequireJetFile(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    throw JetFileError("The file \"" + path + "\" does not exist.");
  }
  std::optional<JetHeader> header = ReadJetHeader(path);
  if (!header) throw JetFileError("\"" + path + "\" is not a Jet database file.");
  const auto pageSize = static_cast<std::uintmax_t>(header->pageSize);
  // With 4096-byte pages a 10000-byte file leaves 1808 bytes over and is rejected.
  if (header->fileSize % pageSize != 0) {
    throw JetFileError("\"" + path + "\" is cut short: " + std::to_string(header->fileSize) +
                       " bytes is not a whole number of its " + std::to_string(pageSize) +
                       "-byte pages.");
  }
  // With 4096-byte pages at least 12288 bytes are needed, so an 8192-byte file is rejected.
  if (header->fileSize < kFewestPages * pageSize) {
    throw JetFileError("\"" + path + "\" is cut short: " + std::to_string(header->fileSize) +
                       " bytes is fewer pages than any Jet file has.");
  }
  return *header;
}

}  // namespace vantprint::jet
