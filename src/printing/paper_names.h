// Paper sizes as the print server names them (self-describing media names such as
// "iso_a4_210x297mm") and as people and the print set-up know them.
#pragma once

#include <string>

namespace vantprint::printing {

// "Letter", "Legal", "A4", ... for the sizes an office uses; any other media name as it is.
std::string PaperName(const std::string& mediaName);

}  // namespace vantprint::printing
