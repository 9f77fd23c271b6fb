/*
 * Builds a reports component for tests from a fixed clock, a settings file in its own temporary
 * folder and a fixture project, then hands it the project's database and tables the way a host
 * does.
 */
#include "support/component_fixture.h"

#include "data/database.h"
#include "data/recordset.h"

namespace vantprint::testing {

namespace {

std::tm FixedMoment() {
  std::tm moment{};
  moment.tm_year = 2009 - 1900;
  moment.tm_mon = 11;
  moment.tm_mday = 31;
  moment.tm_hour = 9;
  return moment;
}

}  // namespace

// The initialisers rely on the header's member order: settingsDir exists before settingsPath is
// built from it, and ui, clock and settingsPath all exist before reports.
ComponentFixture::ComponentFixture(const std::string& fixtureSql)
    : clock(FixedMoment()),
      settingsPath(settingsDir.File("settings.db")),
      project(fixtureSql),
      reports(std::make_unique<cVantrelReports>(ui, clock, settingsPath)) {
  SetPointers(project);
}

void ComponentFixture::SetPointers(FixtureDatabase& p) {
  Database& db = *p.db;
  reports->SetPointers(host, p.db, db.OpenTable("CR"), db.OpenTable("SCN"), db.OpenTable("SCD"),
                       db.OpenTable("DATA"), db.OpenTable("SCR"), db.OpenTable("BD"), "/ap/",
                       "/wk/", settingsDir.path() + "/", "SQLite", kCurrentUserRoot);
}

}  // namespace vantprint::testing
