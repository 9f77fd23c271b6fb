// The JSON dump of a recorded document, written as it goes: one op at a time into a small buffer
// handed on when full. The layout is that of nlohmann's dump with an indent of one space (keys in
// the order written, ": " between key and value, "[]" for a page with nothing on it), and every
// number and string is formatted by nlohmann itself, so the text is the same as the whole-tree
// dump it replaces.
#include <nlohmann/json.hpp>

#include "output/display_list.h"

namespace vantprint {

namespace {

// Pieces smaller than this are gathered before they are handed on.
constexpr std::size_t kFlushSize = 1 << 16;

class JsonWriter {
 public:
  explicit JsonWriter(const JsonSink& sink) : sink_(sink) { buffer_.reserve(kFlushSize * 2); }

  // Ends the text with a newline and hands on what is left.
  void Finish() {
    buffer_ += '\n';
    Flush();
  }

  void Flush() {
    if (buffer_.empty()) return;
    sink_(buffer_);
    buffer_.clear();
  }

  // Starts an object or array as the value of the member or element just begun.
  void Open(char bracket) {
    buffer_ += bracket;
    ++depth_;
    empty_ = true;
  }
  void Close(char bracket) {
    --depth_;
    if (!empty_) NewLine();
    buffer_ += bracket;
    empty_ = false;
    if (buffer_.size() >= kFlushSize) Flush();
  }

  // Begins the next member of an object ("key": ) or the next element of an array.
  void Key(std::string_view key) {
    Next();
    buffer_ += '"';
    buffer_ += key;  // the keys are plain names, nothing to escape
    buffer_ += "\": ";
  }
  void Element() { Next(); }

  void Value(double v) { buffer_ += nlohmann::json(v).dump(); }
  void Value(int v) { buffer_ += std::to_string(v); }
  void Value(bool v) { buffer_ += v ? "true" : "false"; }
  void Value(const std::string& v) { buffer_ += nlohmann::json(v).dump(); }
  void Value(const char* v) { Value(std::string(v)); }

  template <class T>
  void Member(std::string_view key, const T& v) {
    Key(key);
    Value(v);
  }

 private:
  void Next() {
    if (!empty_) buffer_ += ',';
    NewLine();
    empty_ = false;
  }
  void NewLine() {
    buffer_ += '\n';
    buffer_.append(static_cast<std::size_t>(depth_), ' ');
  }

  const JsonSink& sink_;
  std::string buffer_;
  int depth_ = 0;
  bool empty_ = true;
};

void WritePen(JsonWriter& out, const Pen& p) {
  out.Key("pen");
  out.Open('{');
  out.Member("width", p.width);
  out.Member("style", p.style);
  out.Member("color", p.color);
  out.Close('}');
}

void WriteBrush(JsonWriter& out, const Brush& b) {
  out.Key("brush");
  out.Open('{');
  out.Member("style", b.style);
  out.Member("color", b.color);
  out.Close('}');
}

void WriteCorners(JsonWriter& out, double x1, double y1, double x2, double y2) {
  out.Member("x1", x1);
  out.Member("y1", y1);
  out.Member("x2", x2);
  out.Member("y2", y2);
}

struct OpWriter {
  JsonWriter& out;

  void operator()(const TextOp& t) const {
    out.Member("op", "text");
    out.Member("x", t.x);
    out.Member("y", t.y);
    out.Member("width", t.width);
    out.Member("height", t.height);
    out.Member("angle", t.angle);
    out.Key("font");
    out.Open('{');
    out.Member("name", t.font.name);
    out.Member("size", t.font.size);
    out.Member("bold", t.font.bold);
    out.Member("italic", t.font.italic);
    out.Member("underline", t.font.underline);
    out.Member("strikethru", t.font.strikethru);
    out.Close('}');
    out.Member("color", t.color);
    out.Member("text", t.text);
  }
  void operator()(const LineOp& l) const {
    out.Member("op", "line");
    WriteCorners(out, l.x1, l.y1, l.x2, l.y2);
    WritePen(out, l.pen);
  }
  void operator()(const RectOp& r) const {
    out.Member("op", "rectangle");
    WriteCorners(out, r.x1, r.y1, r.x2, r.y2);
    WritePen(out, r.pen);
    WriteBrush(out, r.brush);
  }
  void operator()(const EllipseOp& e) const {
    out.Member("op", "ellipse");
    WriteCorners(out, e.x1, e.y1, e.x2, e.y2);
    WritePen(out, e.pen);
    WriteBrush(out, e.brush);
  }
  void operator()(const PictureOp& p) const {
    out.Member("op", "picture");
    out.Member("left", p.left);
    out.Member("top", p.top);
    out.Member("width", p.width);
    out.Member("height", p.height);
    out.Key("pixels");
    out.Open('[');
    out.Element();
    out.Value(p.picture ? p.picture->width : 0);
    out.Element();
    out.Value(p.picture ? p.picture->height : 0);
    out.Close(']');
  }
};

}  // namespace

void StreamJson(const Document& doc, const JsonSink& write) {
  JsonWriter out(write);
  out.Open('{');
  out.Member("pageCount", doc.PageCount());
  out.Key("pages");
  out.Open('[');
  for (int n = 1; n <= doc.PageCount(); ++n) {
    const Page& page = doc.PageAt(n);
    out.Element();
    out.Open('{');
    out.Member("page", n);
    out.Member("width", page.width);
    out.Member("height", page.height);
    out.Key("ops");
    out.Open('[');
    for (const DrawOp& op : page.ops) {
      out.Element();
      out.Open('{');
      std::visit(OpWriter{out}, op);
      out.Close('}');
    }
    out.Close(']');
    out.Close('}');
  }
  out.Close(']');
  out.Close('}');
  out.Finish();
}

std::string DumpJson(const Document& doc) {
  std::string json;
  StreamJson(doc, [&json](std::string_view piece) { json += piece; });
  return json;
}

}  // namespace vantprint
