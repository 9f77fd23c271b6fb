// The scene heading parser over any heading text, with and without a known time of day.
#include "fuzz_input.h"
#include "schedule/scene_heading.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vantprint;
  const std::vector<std::string> parts = fuzz::Parts(fuzz::Text(data, size), 2);
  const std::string& heading = parts[0];
  ParseSceneHeading(heading);
  if (parts.size() > 1) ParseSceneHeading(heading, std::string_view(parts[1]));
  ClassifyHeadingMarker(heading);
  FirstWord(heading);
  LastWord(heading, false);
  LastWord(heading, true);
  return 0;
}
