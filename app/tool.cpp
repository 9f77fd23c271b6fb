#include "tool.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "component/project_tables.h"
#include "jetfile/jetfile.h"
#include "output/output.h"
#include "terminal_progress.h"

namespace vantprint::tool {

namespace {

std::string WithTrailingSlash(std::string path) {
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

std::unique_ptr<Clock> MakeClock(const std::string& now) {
  if (now.empty()) return std::make_unique<SystemClock>();
  std::tm moment{};
  int year = 0, month = 0, day = 0, hour = 0, minute = 0;
  int read = std::sscanf(now.c_str(), "%d-%d-%d %d:%d", &year, &month, &day, &hour, &minute);
  if (read < 3 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 ||
      minute < 0 || minute > 59) {
    throw ToolFailure("--now takes \"YYYY-MM-DD HH:MM\", not \"" + now + "\"");
  }
  moment.tm_year = year - 1900;
  moment.tm_mon = month - 1;
  moment.tm_mday = day;
  moment.tm_hour = hour;
  moment.tm_min = minute;
  moment.tm_isdst = -1;
  std::mktime(&moment);  // fills the weekday and day of the year
  return std::make_unique<FixedClock>(moment);
}

}  // namespace

std::string Tool::ProjectPath() const {
  if (!options.project.empty()) return options.project;
  return std::string(VANTPRINT_DEMO_DIR) + "/project.db";
}

std::string Tool::UserPathSetting() const {
  if (!options.userPath.empty()) return WithTrailingSlash(options.userPath);
  if (options.project.empty()) return std::string(VANTPRINT_DEMO_DIR) + "/user/";
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  std::string base =
      dataHome && *dataHome ? dataHome : std::string(home ? home : ".") + "/.local/share";
  return WithTrailingSlash(base + "/vantprint");
}

const std::string& Tool::ReadableProjectPath() {
  if (!readablePath_.empty()) return readablePath_;
  const std::string project = ProjectPath();
  TerminalProgress progress("Reading " + std::filesystem::path(project).filename().string());
  bool converted = false;
  readablePath_ = jet::ReadablePath(project, &converted, progress.Callback());
  progress.Finish();
  if (converted) {
    std::fprintf(stderr, "Read the Jet file %s once into %s\n", project.c_str(),
                 readablePath_.c_str());
  }
  return readablePath_;
}

Database& Tool::database() {
  if (!database_) database_ = Database::Open(ReadableProjectPath(), OpenMode::ReadOnly);
  return *database_;
}

cVantrelReports& Tool::reports() {
  if (reports_) return *reports_;
  RequireProjectTables(database(), ProjectPath());
  ui.SetAnswer(options.answer == "yes");
  clock_ = MakeClock(options.now);
  // The tool's process is nothing but reports: their fonts may be its fontconfig default.
  FontSystem::SharedAsProcessDefault();
  auto reports = std::make_unique<cVantrelReports>(ui, *clock_);
  // The folders are those of the file the user named, even when a copy of it is read.
  std::string projectFolder =
      WithTrailingSlash(std::filesystem::absolute(ProjectPath()).parent_path().string());
  std::string tmpPath = WithTrailingSlash(std::filesystem::temp_directory_path().string());
  // The tool hands over the project it has open, as a host hands over its own: the file is
  // opened, and its schema read, once.
  Database& db = database();
  reports->SetPointers(*this, database_, db.OpenTable("CR"), db.OpenTable("SCN"),
                       db.OpenTable("SCD"), db.OpenTable("DATA"), db.OpenTable("SCR"),
                       db.OpenTable("BD"), projectFolder, projectFolder, tmpPath, "SQLite",
                       kCurrentUserRoot);
  reports_ = std::move(reports);
  return *reports_;
}

}  // namespace vantprint::tool
