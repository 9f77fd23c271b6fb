// A document kept in the report directory for later comparison: its display list as compressed
// JSON, with what it was printed from. The file holds one object: "kept" (the record below) and
// "document" (the display list exactly as the JSON writer writes it).
#pragma once

#include <string>
#include <vector>

#include "output/display_list.h"

namespace vantprint {

// What a kept document was printed from. Two printings compare when their report, options and
// project are the same.
struct KeptRecord {
  std::string report;                // the report's name, as the dialog lists it
  std::vector<std::string> options;  // "Caption=value" as the dialog stood, the day first
  std::string project;               // the production: its title and production number
  std::string projectFile;           // the project file it was printed from
  std::string printed;               // when: "YYYY-MM-DD HH:MM:SS" of the clock

  bool SamePrinting(const KeptRecord& other) const {
    return report == other.report && options == other.options && project == other.project;
  }
};

// The extension of a kept display list beside its PDF.
inline constexpr const char* kKeptListExtension = ".json.gz";

// Writes record and document to path (compressed as it is written); the file takes its name only
// when complete. Throws KeptFileError naming the file when it cannot be written.
void WriteKeptDocument(const std::string& path, const KeptRecord& record, const Document& doc);

struct KeptDocument {
  KeptRecord record;  // empty for a plain display list
  Document document;
};

// Reads a kept document: a kept display list (compressed or not) or a plain display list as the
// print command writes it (.json); a PDF kept in the report directory is read through the kept
// display list beside it. Pictures come back by size only. Throws KeptFileError naming the file
// and what is wrong with it.
KeptDocument ReadKeptDocument(const std::string& path);

// The record alone, read from the head of the file; nullopt-like: ok false when the file is not a
// kept display list.
struct KeptHead {
  bool ok = false;
  KeptRecord record;
};
KeptHead ReadKeptHead(const std::string& path);

// The kept display list that belongs to a kept PDF (same name, kKeptListExtension).
std::string KeptListPathFor(const std::string& pdfPath);

}  // namespace vantprint
