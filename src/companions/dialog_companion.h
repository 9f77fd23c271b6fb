// The dialog companion: when the print dialog loads it is handed the launch record and leaves the
// project's script lines per page at index 6 ("0" when the project has no such setting).
#pragma once

#include <memory>

#include "component/companion.h"
#include "component/launch_record.h"

namespace vantprint {

// The project's script lines per page: the DATA row with this key, DATA1.
inline constexpr const char* kLinesPerPageKey = "[*LINESPERPAGE*]";

class DialogCompanion : public Companion {
 public:
  virtual void FillLaunchRecord(LaunchRecord& record) = 0;
};

std::unique_ptr<DialogCompanion> CreateDialogCompanion(Component& c);

}  // namespace vantprint
