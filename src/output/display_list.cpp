/*
 * Text look-ups over recorded pages, filtering ops to text ops in drawing order; the returned
 * pointers stay valid only while the pages' op vectors are unchanged.
 */
#include "output/display_list.h"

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
  // An empty part matches the first text op.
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

}  // namespace vantprint
