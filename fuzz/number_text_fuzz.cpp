// Reading numbers from text the way the reports read typed-in fields.
#include "component/number_text.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vantprint;
  std::string_view text = fuzz::Text(data, size);
  double n = LeadingNumber(text);
  RoundHalfEven(n);
  ToInt16(n);
  ToInt32(n);
  TextToInt16(text);
  TextToInt32(text);
  return 0;
}
