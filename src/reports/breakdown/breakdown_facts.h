// What a breakdown sheet shows, read from the project: the scene's facts and its category boxes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "output/display_list.h"

namespace vantprint {

struct Component;

inline constexpr int kMaxBreakdownBoxes = 14;

struct BreakdownScene {
  std::string sceneList;  // "5, 5A"
  std::string scriptPage;
  std::string intExt;     // "INT", "EXT", "OTHER"
  std::string dayNight;   // "DAY", "NIGHT", "OTHER"
  std::string pageCount;  // "1-3/8"
  std::string description;
  std::string setting;
  std::string location;
  std::string storyDay;
};

// One category box: its title, colours and element lines.
struct BreakdownBox {
  std::int32_t category = 0;
  std::string title;
  RgbColor band = kWhite;
  RgbColor text = kBlack;
  std::vector<std::string> lines;
};

struct BreakdownFacts {
  BreakdownScene scene;
  std::string projectTitle;  // "(Untitled Project)" when the project has none
  std::string notes;
  std::vector<BreakdownBox> boxes;  // at most kMaxBreakdownBoxes, the numbered (cast) one first
};

BreakdownFacts ReadBreakdownFacts(Component& c, std::int32_t stripID);

}  // namespace vantprint
