// A cVantrelReports over a fixture project, handed over the way a host does it, with a scripted
// Ui, a fixed clock and a settings store of its own.
#pragma once

#include <memory>
#include <string>

#include "component/component.h"
#include "data/settings_store.h"
#include "support/fixture_db.h"
#include "support/scripted_ui.h"
#include "vantprint/vantprint.h"

namespace vantprint::testing {

class TestHost : public Host {
 public:
  std::string userPath = "/nowhere/user/";
  std::string dirtyFlag;
  int userPathCalls = 0;
  std::string GetUserPath() override {
    ++userPathCalls;
    return userPath;
  }
  void SetDirtyFlag(const std::string& flag) override { dirtyFlag = flag; }
};

struct ComponentFixture {
  // The project holds the schema and the fixture SQL.
  explicit ComponentFixture(const std::string& fixtureSql = "");

  // Hands the project to the component again (SetPointers).
  void SetPointers(FixtureDatabase& project);

  Component& component() { return reports->component(); }

  ScriptedUi ui;
  TestHost host;
  FixedClock clock;
  TempDir settingsDir;
  std::string settingsPath;
  FixtureDatabase project;
  std::unique_ptr<cVantrelReports> reports;
};

}  // namespace vantprint::testing
