#include "output/display_list.h"

#include <nlohmann/json.hpp>

namespace vantprint {

std::vector<const TextOp*> Page::Texts() const {
  return OpsOf<TextOp>();
}

std::string Page::AllText() const {
  std::string out;
  for (const TextOp* t : Texts()) {
    if (!out.empty()) out += '\n';
    out += t->text;
  }
  return out;
}

const TextOp* Page::FindText(std::string_view part) const {
  for (const TextOp* t : Texts())
    if (t->text.find(part) != std::string::npos) return t;
  return nullptr;
}

std::vector<TextHit> Document::FindTexts(std::string_view part) const {
  std::vector<TextHit> hits;
  for (int n = 1; n <= PageCount(); ++n)
    for (const TextOp* t : PageAt(n).Texts())
      if (t->text.find(part) != std::string::npos) hits.push_back({n, t});
  return hits;
}

namespace {

using nlohmann::ordered_json;

ordered_json PenJson(const Pen& p) {
  return ordered_json{{"width", p.width}, {"style", p.style}, {"color", p.color}};
}

ordered_json BrushJson(const Brush& b) {
  return ordered_json{{"style", b.style}, {"color", b.color}};
}

struct OpToJson {
  ordered_json operator()(const TextOp& t) const {
    return ordered_json{{"op", "text"},
                        {"x", t.x},
                        {"y", t.y},
                        {"width", t.width},
                        {"height", t.height},
                        {"angle", t.angle},
                        {"font",
                         {{"name", t.font.name},
                          {"size", t.font.size},
                          {"bold", t.font.bold},
                          {"italic", t.font.italic},
                          {"underline", t.font.underline},
                          {"strikethru", t.font.strikethru}}},
                        {"color", t.color},
                        {"text", t.text}};
  }
  ordered_json operator()(const LineOp& l) const {
    return ordered_json{{"op", "line"}, {"x1", l.x1}, {"y1", l.y1},
                        {"x2", l.x2},   {"y2", l.y2}, {"pen", PenJson(l.pen)}};
  }
  ordered_json operator()(const RectOp& r) const {
    return ordered_json{{"op", "rectangle"},
                        {"x1", r.x1},
                        {"y1", r.y1},
                        {"x2", r.x2},
                        {"y2", r.y2},
                        {"pen", PenJson(r.pen)},
                        {"brush", BrushJson(r.brush)}};
  }
  ordered_json operator()(const EllipseOp& e) const {
    return ordered_json{{"op", "ellipse"},
                        {"x1", e.x1},
                        {"y1", e.y1},
                        {"x2", e.x2},
                        {"y2", e.y2},
                        {"pen", PenJson(e.pen)},
                        {"brush", BrushJson(e.brush)}};
  }
  ordered_json operator()(const PictureOp& p) const {
    return ordered_json{
        {"op", "picture"},
        {"left", p.left},
        {"top", p.top},
        {"width", p.width},
        {"height", p.height},
        {"pixels", {p.picture ? p.picture->width : 0, p.picture ? p.picture->height : 0}}};
  }
};

}  // namespace

std::string DumpJson(const Document& doc) {
  ordered_json pages = ordered_json::array();
  for (int n = 1; n <= doc.PageCount(); ++n) {
    const Page& page = doc.PageAt(n);
    ordered_json ops = ordered_json::array();
    for (const DrawOp& op : page.ops) ops.push_back(std::visit(OpToJson{}, op));
    pages.push_back(ordered_json{
        {"page", n}, {"width", page.width}, {"height", page.height}, {"ops", std::move(ops)}});
  }
  ordered_json root{{"pageCount", doc.PageCount()}, {"pages", std::move(pages)}};
  return root.dump(1) + "\n";
}

}  // namespace vantprint
