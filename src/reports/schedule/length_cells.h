// A page length in the tables: the eighths as a number beside the text the page prints.
#pragma once

#include <string>

#include "output/table_book.h"
#include "schedule/page_length.h"

namespace vantprint {

// The length in eighths of a page ("1-3/8" is 11); empty for a length not printed.
inline TableCell EighthsCell(const std::string& pageText) {
  if (pageText.empty()) return TableCell::Blank();
  const PageLength length = ReadPageLength(pageText);
  return TableCell::Number(length.pages * 8 + length.eighths);
}

}  // namespace vantprint
