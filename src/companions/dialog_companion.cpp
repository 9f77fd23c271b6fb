/*
 * Answers the print dialog's launch record with the project's script lines per page. The value is
 * read from DATA through the component pointer that SetPointers stores.
 */
#include "companions/dialog_companion.h"

#include <string>

#include "component/component.h"
#include "component/number_text.h"
#include "component/query_helpers.h"

namespace vantprint {

namespace {

class ProjectDialogCompanion : public DialogCompanion {
 public:
  void SetPointers(Component& c) override { c_ = &c; }

  void FillLaunchRecord(LaunchRecord& record) override {
    // A missing row gives "", and TextToInt32 reads that as 0; a negative setting such as "-3" is
    // written as "0". Only index 6 is written.
    std::int32_t lines = TextToInt32(DataLookup(*c_, kLinesPerPageKey, "", "DATA1"));
    record[6] = std::to_string(lines < 0 ? 0 : lines);
  }

 private:
  Component* c_ = nullptr;
};

}  // namespace

std::unique_ptr<DialogCompanion> CreateDialogCompanion(Component& c) {
  auto companion = std::make_unique<ProjectDialogCompanion>();
  ForwardPointers(c, *companion);
  return companion;
}

}  // namespace vantprint
