// vantprint heading: how the scene-heading parser reads one slug line.
#include <cstdio>

#include "schedule/scene_heading.h"
#include "tool.h"

namespace vantprint::tool {

namespace {

// Prints one field of the parsed heading as NAME=VALUE on its own line.
void PrintLine(const char* name, const std::string& value) {
  std::printf("%s=%s\n", name, value.c_str());
}
// Bool fields go through the string overload as the words "true" or "false".
void PrintLine(const char* name, bool value) {
  PrintLine(name, std::string(value ? "true" : "false"));
}

}  // namespace

void AddHeadingCommand(CLI::App& app, Tool& /*tool*/, ExitCode& code) {
  auto* cmd = app.add_subcommand("heading", "print how a scene heading is read");
  auto text = std::make_shared<std::string>();
  auto knownTime = std::make_shared<std::string>();
  cmd->add_option("TEXT", *text, "the scene heading")->required();
  auto* timeOption =
      cmd->add_option("--time", *knownTime, "a time of day already known for the scene");
  cmd->callback([text, knownTime, timeOption, &code] {
    std::optional<std::string_view> known;
    // The option's count, not whether the string is empty, decides if a time is known, so --time
    // "" passes an empty known time rather than none.
    if (timeOption->count() > 0) known = *knownTime;
    const SceneHeading h = ParseSceneHeading(*text, known);
    PrintLine("time", h.time);
    PrintLine("scene", h.scene);
    PrintLine("heading", h.heading);
    PrintLine("interior", h.interior);
    PrintLine("exterior", h.exterior);
    PrintLine("day", h.day);
    PrintLine("night", h.night);
    PrintLine("continuing", h.continuing);
    PrintLine("location", h.location);
    // Exit status 0 once every field of the parse is printed; nothing in this callback judges the
    // result.
    code = 0;
  });
}

}  // namespace vantprint::tool
