/*
 * Writes and reads kept documents, which are gzip files holding one JSON object: {"kept": record,
 * "document": display list}. WriteKeptDocument puts the record first and streams the display list
 * after it into a GzipFileOutput, which is committed only at the end. ReadKeptDocument reads a
 * whole file, resolving a .pdf path to the list file beside it. It walks the JSON with JsonReader
 * through ReadRecord, ReadDisplayList, ReadPage and ReadOp, and it also accepts a plain display
 * list. ReadKeptHead reads just the first 64 KiB to get the record and never throws.
 */
#include "revisions/kept_document.h"

#include <filesystem>

#include "revisions/gzip_file.h"
#include "revisions/json_reader.h"

namespace vantprint {

namespace {

// The head of a kept file holds its record; records are short, so this much always covers it.
constexpr std::size_t kHeadBytes = 1 << 16;

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char ch : text) {
    auto byte = static_cast<unsigned char>(ch);
    if (ch == '"' || ch == '\\') {
      out += '\\';
      out += ch;
    } else if (byte < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", byte);
      out += escape;
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

std::string RecordJson(const KeptRecord& r) {
  std::string options = "[";
  for (const std::string& option : r.options) {
    // Once anything follows the opening bracket, a separator is needed, so the options A4 and
    // color come out as ["A4", "color"].
    if (options.size() > 1) options += ", ";
    options += Quoted(option);
  }
  options += "]";
  return "{\"report\": " + Quoted(r.report) + ", \"options\": " + options +
         ", \"project\": " + Quoted(r.project) + ", \"projectFile\": " + Quoted(r.projectFile) +
         ", \"printed\": " + Quoted(r.printed) + "}";
}

// Keys the record does not know are skipped, and absent keys keep KeptRecord's defaults. A
// repeated scalar key overwrites the earlier value, while a repeated options array appends to it.
KeptRecord ReadRecord(JsonReader& in) {
  KeptRecord r;
  std::string key;
  in.BeginObject();
  while (in.NextMember(key)) {
    if (key == "report") {
      r.report = in.ReadString();
    } else if (key == "options") {
      in.BeginArray();
      while (in.NextElement()) r.options.push_back(in.ReadString());
    } else if (key == "project") {
      r.project = in.ReadString();
    } else if (key == "projectFile") {
      r.projectFile = in.ReadString();
    } else if (key == "printed") {
      r.printed = in.ReadString();
    } else {
      in.SkipValue();
    }
  }
  return r;
}

// Every member any op of the display list has; an op takes those of its kind.
struct OpFields {
  std::string op, text;
  FontSpec font;
  RgbColor color = kBlack;
  // Any coordinate an op's JSON leaves out stays 0.
  double x = 0, y = 0, width = 0, height = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0, left = 0, top = 0;
  int angle = 0;
  Pen pen;
  Brush brush;
};

// A font member missing from the object keeps the value FontSpec starts with.
void ReadFont(JsonReader& in, FontSpec& font) {
  std::string key;
  in.BeginObject();
  while (in.NextMember(key)) {
    if (key == "name")
      font.name = in.ReadString();
    else if (key == "size")
      font.size = in.ReadNumber();
    else if (key == "bold")
      font.bold = in.ReadBool();
    else if (key == "italic")
      font.italic = in.ReadBool();
    else if (key == "underline")
      font.underline = in.ReadBool();
    else if (key == "strikethru")
      font.strikethru = in.ReadBool();
    else
      in.SkipValue();
  }
}

void ReadPen(JsonReader& in, Pen& pen) {
  std::string key;
  in.BeginObject();
  while (in.NextMember(key)) {
    if (key == "width")
      pen.width = in.ReadNumber();
    else if (key == "style")
      pen.style = static_cast<int>(in.ReadNumber());
    else if (key == "color")
      pen.color = static_cast<RgbColor>(in.ReadNumber());
    else
      in.SkipValue();
  }
}

void ReadBrush(JsonReader& in, Brush& brush) {
  std::string key;
  in.BeginObject();
  while (in.NextMember(key)) {
    if (key == "style")
      brush.style = static_cast<int>(in.ReadNumber());
    else if (key == "color")
      brush.color = static_cast<RgbColor>(in.ReadNumber());
    else
      in.SkipValue();
  }
}

// All members are collected before the kind is examined, so "op" may appear before or after its
// fields, and members that do not belong to the kind are ignored.
DrawOp ReadOp(JsonReader& in) {
  OpFields f;
  std::string key;
  in.BeginObject();
  while (in.NextMember(key)) {
    if (key == "op")
      f.op = in.ReadString();
    else if (key == "text")
      f.text = in.ReadString();
    else if (key == "font")
      ReadFont(in, f.font);
    else if (key == "color")
      f.color = static_cast<RgbColor>(in.ReadNumber());
    else if (key == "x")
      f.x = in.ReadNumber();
    else if (key == "y")
      f.y = in.ReadNumber();
    else if (key == "width")
      f.width = in.ReadNumber();
    else if (key == "height")
      f.height = in.ReadNumber();
    else if (key == "angle")
      f.angle = static_cast<int>(in.ReadNumber());
    else if (key == "x1")
      f.x1 = in.ReadNumber();
    else if (key == "y1")
      f.y1 = in.ReadNumber();
    else if (key == "x2")
      f.x2 = in.ReadNumber();
    else if (key == "y2")
      f.y2 = in.ReadNumber();
    else if (key == "left")
      f.left = in.ReadNumber();
    else if (key == "top")
      f.top = in.ReadNumber();
    else if (key == "pen")
      ReadPen(in, f.pen);
    else if (key == "brush")
      ReadBrush(in, f.brush);
    else
      in.SkipValue();
  }
  if (f.op == "text") return TextOp{f.text, f.font, f.color, f.x, f.y, f.width, f.height, f.angle};
  if (f.op == "line") return LineOp{f.x1, f.y1, f.x2, f.y2, f.pen};
  if (f.op == "rectangle") return RectOp{f.x1, f.y1, f.x2, f.y2, f.pen, f.brush};
  if (f.op == "ellipse") return EllipseOp{f.x1, f.y1, f.x2, f.y2, f.pen, f.brush};
  // A picture op comes back with its place and size and a null picture pointer.
  if (f.op == "picture") return PictureOp{nullptr, f.left, f.top, f.width, f.height};
  // This JsonReadError reaches ReadKeptDocument, which rethrows it as a KeptFileError naming the
  // file.
  throw JsonReadError("an op of unknown kind \"" + f.op + "\"");
}

Page ReadPage(JsonReader& in) {
  Page page;
  std::string key;
  in.BeginObject();
  while (in.NextMember(key)) {
    if (key == "width") {
      page.width = in.ReadNumber();
    } else if (key == "height") {
      page.height = in.ReadNumber();
    } else if (key == "ops") {
      in.BeginArray();
      while (in.NextElement()) page.ops.push_back(ReadOp(in));
    } else {
      in.SkipValue();
    }
  }
  return page;
}

Document ReadDisplayList(JsonReader& in) {
  Document doc;
  std::string key;
  in.BeginObject();
  while (in.NextMember(key)) {
    if (key == "pages") {
      in.BeginArray();
      while (in.NextElement()) doc.pages.push_back(ReadPage(in));
    } else {
      in.SkipValue();
    }
  }
  return doc;
}

// The file to read for a path the user named: a kept PDF stands for the list beside it.
std::string ListPathOf(const std::string& path) {
  // The comparison of extensions is exact, so only a lower-case .pdf is redirected to its list
  // file.
  if (std::filesystem::path(path).extension() == ".pdf") {
    std::string list = KeptListPathFor(path);
    if (!std::filesystem::exists(list))
      throw KeptFileError(path + " has no kept display list beside it (" + list + ")");
    return list;
  }
  return path;
}

}  // namespace

std::string KeptListPathFor(const std::string& pdfPath) {
  std::filesystem::path p(pdfPath);
  // Only the last extension is replaced: /out/call.v2.pdf becomes /out/call.v2 followed by
  // kKeptListExtension.
  return (p.parent_path() / p.stem()).string() + kKeptListExtension;
}

void WriteKeptDocument(const std::string& path, const KeptRecord& record, const Document& doc) {
  // If anything throws before Commit, the stream's destructor removes the partial file and leaves
  // any existing file at path unchanged.
  GzipFileOutput out(path);
  // The record is written as the first member so that ReadKeptHead can find it within the first
  // bytes of the file.
  out << "{\"kept\": " << RecordJson(record) << ",\n\"document\": ";
  StreamJson(doc, [&out](std::string_view piece) {
    out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
  });
  out << "}\n";
  out.Commit();
}

KeptDocument ReadKeptDocument(const std::string& path) {
  const std::string file = ListPathOf(path);
  // The whole file is read without a limit.
  const std::string text = ReadMaybeCompressed(file);
  KeptDocument kept;
  try {
    JsonReader in(text);
    std::string key;
    // Once "kept" or "document" has been seen, a later "pages" member is skipped. In a plain list
    // such as {"pageCount": 3, "pages": [...]}, pageCount is skipped and the pages are read.
    bool wrapped = false;
    in.BeginObject();
    // A kept file starts with "kept"; a plain display list with "pageCount".
    while (in.NextMember(key)) {
      if (key == "kept") {
        wrapped = true;
        kept.record = ReadRecord(in);
      } else if (key == "document") {
        wrapped = true;
        kept.document = ReadDisplayList(in);
      } else if (key == "pages" && !wrapped) {
        in.BeginArray();
        while (in.NextElement()) kept.document.pages.push_back(ReadPage(in));
      } else {
        in.SkipValue();
      }
    }
    // After the closing brace only blanks may remain.
    in.ExpectEnd();
  } catch (const JsonReadError& e) {
    // Only JSON errors are converted here. A KeptFileError from resolving or reading the file
    // passes through unchanged.
    throw KeptFileError(file + " is not a display list: " + e.what());
  }
  return kept;
}

// ok becomes true only when the first member is "kept" and its record parses within the first 64
// KiB. A plain display list, a record that runs past the limit, or an unreadable file all return
// ok false without throwing.
KeptHead ReadKeptHead(const std::string& path) {
  KeptHead head;
  try {
    const std::string text = ReadMaybeCompressed(path, kHeadBytes);
    JsonReader in(text);
    std::string key;
    in.BeginObject();
    if (in.NextMember(key) && key == "kept") {
      head.record = ReadRecord(in);
      head.ok = true;
    }
  } catch (const JsonReadError&) {
  } catch (const KeptFileError&) {
  }
  return head;
}

}  // namespace vantprint
