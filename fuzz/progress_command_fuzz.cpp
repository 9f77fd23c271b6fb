// The one-line commands other programs send to the progress window's socket.
#include <cstring>

#include "fuzz_input.h"
#include "progress/progress_command.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vantprint;
  ParseProgressCommand(fuzz::Text(data, size));
  if (size >= sizeof(double)) {
    double fraction = 0;
    std::memcpy(&fraction, data, sizeof fraction);
    ProgressBarValue(fraction);
  }
  return 0;
}
