/*
 * Blanks every index of the record except the unused index 0.
 */
#include "component/launch_record.h"

namespace vantprint {

void ClearLaunchRecord(LaunchRecord& record) {
  for (size_t i = 1; i < record.size(); ++i) record[i].clear();
}

}  // namespace vantprint
