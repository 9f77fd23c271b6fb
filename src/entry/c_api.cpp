// The C interface: each call catches what the component throws and turns it into a status code
// and a message kept on the handle.
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "component/component.h"
#include "component/launch_record.h"
#include "data/database_error.h"
#include "data/settings_store.h"
#include "entry/console_ui.h"
#include "progress/launch_job.h"
#include "vantprint/vantprint.h"
#include "vantprint/vantprint_c.h"

// The opaque handle of the C interface, which is also the Host handed to SetPointersFromFile. ui
// is declared before reports, so it is built first and is ready when reports is constructed with
// it.
struct vantprint_component : vantprint::Host {
  explicit vantprint_component(const char* settingsPath)
      : reports(ui, settingsPath ? settingsPath : "") {}

  std::string GetUserPath() override { return userPath; }
  void SetDirtyFlag(const std::string&) override {}

  vantprint::ConsoleUi ui;
  vantprint::cVantrelReports reports;
  std::string userPath;
  // True only after SetPointersFromFile has returned without throwing; the calls that print or
  // launch refuse to run before that.
  bool hasProject = false;
  // Cleared at the start of each guarded call, so vantprint_last_error reports only the latest
  // call, and its pointer is valid until the next call on this handle.
  std::string lastError;
};

namespace {

// For example, "/tmp" becomes "/tmp/" and "" becomes "/".
std::string WithTrailingSlash(std::string path) {
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

// Runs the body; turns every exception into a status and a message.
template <typename Body>
int Guarded(vantprint_component* component, Body body) {
  // A null handle has nowhere to keep a message, so only the status reports it.
  if (!component) return VANTPRINT_INVALID_ARGUMENT;
  component->lastError.clear();
  try {
    return body();
  } catch (const vantprint::DatabaseError& e) {
    component->lastError = e.what();
    return VANTPRINT_DATABASE_ERROR;
  } catch (const std::invalid_argument& e) {
    component->lastError = e.what();
    return VANTPRINT_INVALID_ARGUMENT;
  } catch (const std::exception& e) {
    component->lastError = e.what();
    return VANTPRINT_FAILED;
  } catch (...) {
    component->lastError = "unknown failure";
    return VANTPRINT_FAILED;
  }
}

// A copy the caller releases with vantprint_free_string.
char* CopyText(const std::string& text) {
  // One byte more than the text, for the terminating nul that memcpy copies along with it.
  char* copy = static_cast<char*>(std::malloc(text.size() + 1));
  if (!copy) throw std::bad_alloc();
  std::memcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}

// Display modes outside 0 to 5 are rejected before the narrowing cast.
std::int16_t DisplayMode(int mode) {
  if (mode < 0 || mode > 5) {
    throw std::invalid_argument("display modes are 0 to 5, not " + std::to_string(mode));
  }
  return static_cast<std::int16_t>(mode);
}

std::vector<std::string> ReportNamesOf(int mode) {
  return vantprint::cVantrelReports::ReportNames(DisplayMode(mode));
}

}  // namespace

extern "C" {

// Any failure, including running out of memory, gives nullptr; with no handle, there is no message
// to read.
vantprint_component* vantprint_create(const char* settings_path) {
  try {
    return new vantprint_component(settings_path);
  } catch (...) {
    return nullptr;
  }
}

int vantprint_set_pointers(vantprint_component* component, const char* project_path,
                           const char* user_path, const char* tmp_path) {
  return Guarded(component, [&] {
    if (!project_path || !user_path) {
      throw std::invalid_argument("vantprint_set_pointers needs a project file and a user path");
    }
    component->userPath = WithTrailingSlash(user_path);
    // The project file's absolute parent folder is passed as both folder arguments of
    // SetPointersFromFile.
    std::string folder =
        WithTrailingSlash(std::filesystem::absolute(project_path).parent_path().string());
    // Without a tmp path, the system's temporary directory is used.
    std::string tmp = WithTrailingSlash(tmp_path ? std::string(tmp_path)
                                                 : std::filesystem::temp_directory_path().string());
    // Cleared first, so a set-up that throws leaves the handle without a project even if an
    // earlier one had succeeded.
    component->hasProject = false;
    component->reports.SetPointersFromFile(*component, project_path, folder, folder, tmp, "SQLite",
                                           vantprint::kCurrentUserRoot);
    component->hasProject = true;
    return VANTPRINT_OK;
  });
}

int vantprint_get_callsheet_variable(vantprint_component* component, const char* item_name,
                                     float strip_seq, char** value) {
  return Guarded(component, [&] {
    if (!item_name || !value)
      throw std::invalid_argument("a variable name and a result are needed");
    if (!component->hasProject)
      throw std::invalid_argument("no project: call vantprint_set_pointers first");
    *value = CopyText(component->reports.GetCallsheetVariable(item_name, strip_seq));
    return VANTPRINT_OK;
  });
}

int vantprint_launch(vantprint_component* component, int code, const char* arg1, const char* arg2,
                     const char* arg3, const char* arg4, int* succeeded) {
  return Guarded(component, [&] {
    if (!succeeded) throw std::invalid_argument("a result is needed");
    if (!component->hasProject)
      throw std::invalid_argument("no project: call vantprint_set_pointers first");
    // The range is checked before the cast to a 16-bit code, so out-of-range values are refused
    // instead of wrapped.
    if (code < -32768 || code > 32767)
      throw std::invalid_argument("launch codes are 16-bit numbers");
    // Null arguments are passed on as empty strings.
    vantprint::LaunchArguments arguments{arg1 ? arg1 : "", arg2 ? arg2 : "", arg3 ? arg3 : "",
                                         arg4 ? arg4 : ""};
    *succeeded = vantprint::LaunchJob(component->reports.component(),
                                      static_cast<std::int16_t>(code), arguments)
                     ? 1
                     : 0;
    return VANTPRINT_OK;
  });
}

int vantprint_report_count(vantprint_component* component, int display_mode, int* count) {
  return Guarded(component, [&] {
    if (!count) throw std::invalid_argument("a result is needed");
    *count = static_cast<int>(ReportNamesOf(display_mode).size());
    return VANTPRINT_OK;
  });
}

int vantprint_report_name(vantprint_component* component, int display_mode, int index,
                          char** name) {
  return Guarded(component, [&] {
    if (!name) throw std::invalid_argument("a result is needed");
    std::vector<std::string> names = ReportNamesOf(display_mode);
    if (index < 0 || static_cast<size_t>(index) >= names.size()) {
      throw std::invalid_argument("display mode " + std::to_string(display_mode) + " lists " +
                                  std::to_string(names.size()) + " reports, not report " +
                                  std::to_string(index));
    }
    *name = CopyText(names[static_cast<size_t>(index)]);
    return VANTPRINT_OK;
  });
}

int vantprint_print_report(vantprint_component* component, const char* report, int display_mode,
                           const char* day, const char* const* settings, int create_document,
                           const char* output_path, int* pages) {
  return Guarded(component, [&] {
    if (!report || !output_path || !pages) {
      throw std::invalid_argument("a report, an output file and a result are needed");
    }
    if (!component->hasProject)
      throw std::invalid_argument("no project: call vantprint_set_pointers first");
    vantprint::ReportRequest request;
    request.report = report;
    request.displayMode = DisplayMode(display_mode);
    request.day = day ? day : "";
    // settings is a null-terminated array; a null pointer means no settings.
    for (const char* const* setting = settings; setting && *setting; ++setting) {
      request.settings.push_back(*setting);
    }
    request.createDocument = create_document != 0;
    request.outputPath = output_path;
    *pages = 0;
    vantprint::ReportResult result;
    // A report that prints nothing still returns VANTPRINT_OK; lastError then holds the ui's last
    // message or "REPORT: nothing was printed".
    if (component->reports.PrintReport(request, &result)) {
      *pages = static_cast<int>(result.pages);
    } else {
      component->lastError = component->ui.ShowedMessage()
                                 ? component->ui.LastMessage()
                                 : std::string(report) + ": nothing was printed";
    }
    return VANTPRINT_OK;
  });
}

// A null handle gets a fixed "no component" text instead of a handle's message.
const char* vantprint_last_error(const vantprint_component* component) {
  return component ? component->lastError.c_str() : "no component";
}

void vantprint_free_string(char* text) {
  // Releases strings from CopyText, which allocated them with malloc.
  std::free(text);
}

void vantprint_free(vantprint_component* component) {
  delete component;
}

}  // extern "C"
