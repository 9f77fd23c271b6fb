// The project's seven display date formats, loaded when the host hands over its project.
#pragma once

namespace vantprint {

struct Component;

// Empties the seven formats, reads 1 to 6 from the SYSDATA75 row (DATA1, DATA2, DATA3, DATA4,
// SUBKEY, SUBKEYUPLO) and 7 from the SYSDATA76 row (DATA1); every format still empty takes its
// default (kDefaultDateFormats).
void LoadDateFormats(Component& c);

}  // namespace vantprint
