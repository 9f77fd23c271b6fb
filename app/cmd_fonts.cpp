// vantprint fonts: the face each font name of the reports resolves to, and its line height.
#include <cstdio>

#include "output/output.h"
#include "tool.h"

namespace vantprint::tool {

namespace {

// A report font name paired with the face families accepted for it; a resolved face outside this
// list is printed as a fallback.
struct Expected {
  const char* family;                // as the reports ask for it
  std::vector<std::string> matches;  // faces that are the intended ones
};

// Exact, case-sensitive comparison with each accepted family; an empty list never matches.
bool Matches(const std::string& family, const std::vector<std::string>& expected) {
  for (const std::string& e : expected)
    if (family == e) return true;
  return false;
}

}  // namespace

void AddFontsCommand(CLI::App& app, Tool&, ExitCode& code) {
  auto* cmd = app.add_subcommand(
      "fonts", "show the face each report font resolves to and its line height at 10 points");
  cmd->callback([&code] {
    FontSystem& fonts = *FontSystem::SharedAsProcessDefault();
    const Expected expected[] = {
        {"Arial", {"Liberation Sans", "Arimo", "Arial"}},
        {"Courier New", {"Liberation Mono", "Cousine", "Courier New"}},
        {"Times New Roman", {"Liberation Serif", "Tinos", "Times New Roman"}},
        {"Small Fonts", {"DejaVu Sans Condensed", "Liberation Sans", "DejaVu Sans", "Small Fonts"}},
    };
    std::printf("font configuration: %s\n", fonts.ConfigFile().c_str());
    bool allResolved = true;
    for (const Expected& e : expected) {
      FaceInfo face = fonts.Resolve(e.family);
      FontSpec font;
      font.name = e.family;
      font.size = 10;
      // Height of one "X" set at 10 points, printed with %.0f, so it shows rounded to a whole
      // number on the line labelled twips.
      double lineHeight = fonts.Measure(font, "X").height;
      bool ok = Matches(face.family, e.matches);
      // The style is appended only when the family name does not already end with it: family
      // "DejaVu Sans Condensed" with style "Condensed" adds nothing, while style "Bold" adds "
      // Bold"; an empty style adds nothing.
      std::string style = face.family.ends_with(face.style) ? "" : " " + face.style;
      allResolved = allResolved && ok;
      std::printf("%-16s -> %s%s (%s), line height %.0f twips at 10 points%s\n", e.family,
                  face.family.c_str(), style.c_str(), face.file.c_str(), lineHeight,
                  ok ? "" : "  FALLBACK: not a face made for this name");
    }
    // Exit status 1 when any of the four names fell back, 0 only when every one resolved to an
    // accepted face.
    code = allResolved ? 0 : 1;
  });
}

}  // namespace vantprint::tool
