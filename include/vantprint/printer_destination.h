// A printer of the system, as the print set-up offers it and the printing code lists it.
#pragma once

#include <string>

namespace vantprint {

struct PrinterDestination {
  std::string name;      // the queue name documents are sent to
  std::string info;      // the description the administrator gave it ("" when none)
  std::string location;  // where it stands ("" when not said)
  bool isDefault = false;
  std::string paper;       // its default paper: "Letter", "Legal", "A4", ... ("" when not said)
  bool landscape = false;  // its default orientation is landscape
};

}  // namespace vantprint
