// The small texts of the take log shared by both logs: padded keys and running times.
#include "reports/logs/logs.h"
#include "schedule/blank_text.h"

namespace vantprint {

std::string PadKey(const std::string& value, int width) {
  const std::string trimmed = schedule_text::Trim(value);
  if (static_cast<int>(trimmed.size()) >= width) return trimmed;
  return std::string(width - trimmed.size(), ' ') + trimmed;
}

std::string TakeRunningTime(int type, const std::string& cameraTime,
                            const std::string& actionTime) {
  std::string time;
  if (type == 0) {
    time = cameraTime;
  } else if (type == 1) {
    time = actionTime;
  } else {
    return "n/a";
  }
  if (time.compare(0, 3, "00:") == 0) time = "  " + time.substr(3);
  return time;
}

}  // namespace vantprint
