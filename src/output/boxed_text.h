// How much of a text a text box shows: lets a drawing of a long text into a small box measure and
// wrap only what the box can hold.
#pragma once

#include <cstddef>
#include <string_view>

#include "output/output_device.h"

namespace vantprint {

// What a text box shows of a text (TextBox, in the device's font and alignment): `bytes` is the
// length of a leading part of the text that wraps to the same lines as the whole text as far down
// as the height reaches, so drawing that part draws what drawing the whole text would; `whole`
// says whether the whole text fits in the height. Measures a window of doubling length, so the
// cost follows what the box holds, not the length of the text. Leaves TextHei and TextWid changed.
struct BoxedText {
  std::size_t bytes = 0;
  bool whole = true;
};
BoxedText TextInBox(OutputDevice& device, std::string_view text, double width, double height);

}  // namespace vantprint
