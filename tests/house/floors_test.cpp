// The library is a house of floors: each folder of src/ may include its own headers and those of
// the folders below it, never one above. The build enforces this (one object library per folder);
// this test reads the same floor plan from CMakeLists.txt and lists every include that runs up, so
// the reason a build fails is spelt out, and an include that dodges the include paths ("../")
// is caught too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = VANTPRINT_SOURCE_DIR;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each floor and the floors it stands on directly, as the vantprint_floor(...) calls give them.
std::map<std::string, std::vector<std::string>> FloorPlan() {
  std::map<std::string, std::vector<std::string>> plan;
  const std::string cmake = ReadFile(kSource / "CMakeLists.txt");
  const std::regex call(R"(\bvantprint_floor\(([^)]*)\))");
  for (auto it = std::sregex_iterator(cmake.begin(), cmake.end(), call);
       it != std::sregex_iterator(); ++it) {
    std::istringstream words((*it)[1].str());
    std::string name, word;
    words >> name;
    bool below = false;
    std::vector<std::string>& floors = plan[name];
    while (words >> word) {
      if (word == "BELOW") {
        below = true;
      } else if (word == "PRIVATE_LIBS") {
        below = false;
      } else if (below) {
        floors.push_back(word);
      }
    }
  }
  return plan;
}

// A floor with every floor beneath it.
std::set<std::string> Reachable(const std::map<std::string, std::vector<std::string>>& plan,
                                const std::string& floor) {
  std::set<std::string> seen{floor};
  std::vector<std::string> todo{floor};
  while (!todo.empty()) {
    const std::string next = todo.back();
    todo.pop_back();
    auto found = plan.find(next);
    if (found == plan.end()) continue;
    for (const std::string& below : found->second) {
      if (seen.insert(below).second) todo.push_back(below);
    }
  }
  return seen;
}

TEST(Floors, PlanNamesEveryFolderOfTheLibrary) {
  const auto plan = FloorPlan();
  ASSERT_FALSE(plan.empty()) << "no vantprint_floor(...) calls found in CMakeLists.txt";
  for (const auto& entry : fs::directory_iterator(kSource / "src")) {
    if (!entry.is_directory()) continue;
    EXPECT_TRUE(plan.count(entry.path().filename().string()))
        << entry.path().filename() << " is not a floor of CMakeLists.txt";
  }
  for (const auto& [floor, below] : plan) {
    for (const std::string& name : below) {
      EXPECT_TRUE(plan.count(name)) << floor << " stands on an unknown floor " << name;
      EXPECT_FALSE(Reachable(plan, name).count(floor)) << floor << " and " << name << " circle";
    }
  }
}

TEST(Floors, NoSourceIncludesAFolderAboveItsOwn) {
  const auto plan = FloorPlan();
  const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<std::string> upward;
  for (const auto& entry : fs::recursive_directory_iterator(kSource / "src")) {
    const fs::path& path = entry.path();
    if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp")) {
      continue;
    }
    const fs::path relative = fs::relative(path, kSource / "src");
    const std::string floor = relative.begin()->string();
    const std::set<std::string> allowed = Reachable(plan, floor);
    std::ifstream in(path);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      std::smatch match;
      if (!std::regex_search(line, match, include)) continue;
      const std::string target = match[1].str();
      const std::string where = "src/" + relative.string() + ":" + std::to_string(number) + " ";
      if (target.find("..") != std::string::npos) {
        upward.push_back(where + target + " (a relative path)");
        continue;
      }
      const size_t slash = target.find('/');
      if (slash == std::string::npos) continue;  // a header beside the file
      const std::string folder = target.substr(0, slash);
      if (folder == "vantprint") continue;  // the public headers
      if (!allowed.count(folder)) upward.push_back(where + target);
    }
  }
  std::string list;
  for (const std::string& item : upward) list += "\n  " + item;
  EXPECT_TRUE(upward.empty()) << "includes that run up a floor:" << list;
}

}  // namespace
