// Finding a strip of the item in the strip table (index SCD6) and working out its length.
#pragma once

#include <cstdint>
#include <string>

#include "data/recordset.h"

namespace vantprint {

struct Component;

// The strip table of one run, open on index SCD6 (set once: the table sorts by it then).
// The first strips asked for are read one by one, so that a print of one day reads that day's
// strips only; a run that asks for more reads the strip table once and seeks in it.
class StripFinder {
 public:
  explicit StripFinder(Component& c);
  // A recordset standing on the strip; null when there is no such strip (or the text is not a
  // number).
  const Recordset* Find(std::int32_t stripId);
  const Recordset* Find(const std::string& stripIdText);

 private:
  Component& c_;
  int readOneByOne_ = 0;
  Recordset strip_;  // the strip last read on its own
  Recordset table_;  // the strip table, once more strips were asked for
};

// The scenes, page and (short) time texts of a strip on the board: for the head of a combined
// strip, of all its parts, the scene numbers in script order ("20, 21, 22"). Omitted scenes are
// marked "OMITTED" in the scenes and have no length. A page text of "?" is taken as empty.
struct PrintedLength {
  std::string scenes;
  std::string pages;
  std::string time;
};
PrintedLength BoardLengthOf(Component& c, const Recordset& strip);
// The strip's own length, parts of a combined strip each on their own (the scene list).
PrintedLength OwnLengthOf(Component& c, const Recordset& strip);

}  // namespace vantprint
